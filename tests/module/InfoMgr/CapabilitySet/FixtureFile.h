#pragma once

#include <fstream>
#include <sstream>
#include <string>

// An ability document kept beside the tests.
inline std::string ReadFixture(const std::string& name)
{
    std::ifstream file(std::string(CAPABILITY_FIXTURE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
