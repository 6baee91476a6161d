#pragma once

#include <exception>

namespace Vantic {

// A media file could not be written or renamed; the writer's owner ends what it wrote.
class CStorageException : public std::exception
{
public:
    const char* what() const noexcept override { return "Write file exception."; }
};

} // namespace Vantic
