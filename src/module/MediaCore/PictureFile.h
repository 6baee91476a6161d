#pragma once

#include <string>

namespace Vantic {

// Whether a picture file holds a whole picture: a JPEG from its start to its end marker, or
// a bitmap as long as its header says. A write that ran out of room, or whose last buffer
// never reached the disk, leaves less, also when the library that wrote it said it did.
bool IsWholePictureFile(const std::string& path, bool bmp);

} // namespace Vantic
