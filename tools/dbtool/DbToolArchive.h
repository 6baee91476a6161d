#pragma once

#include <string>
#include <vector>

// Zip archives of the two databases, through libzip.
class CDbToolArchive
{
public:
    // Packs each file under its own base name.
    static bool Compress(const std::vector<std::string>& files, const std::string& archive,
                         std::string& errorText);
    // Unpacks into folder; refuses the whole archive when an entry names a
    // folder, an absolute path or "..".
    static bool Decompress(const std::string& archive, const std::string& folder,
                           std::string& errorText);
};
