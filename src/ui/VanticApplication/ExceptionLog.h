#pragma once

#include <string>

// Writes "Exception.log" in the log folder (the working folder when it is
// empty), replacing an earlier one: firstLine (the local time and the error),
// then the state dump. Nothing is written when the file cannot be opened.
void WriteExceptionLog(const std::string& logFolder, const std::string& firstLine,
                       const std::string& stateDump);
