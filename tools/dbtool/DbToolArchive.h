#pragma once

#include <string>
#include <vector>

struct zip;

// Zip archives of the two databases, through libzip.
class CDbToolArchive
{
public:
    // Packs each file under its own base name.
    static bool Compress(const std::vector<std::string>& files, const std::string& archive,
                         std::string& errorText);
    // Unpacks into folder. The whole archive is refused, and the folder left as
    // it was, when an entry is not one of the two database files as a regular
    // file, is too large or packed too tightly, or cannot be read in full.
    static bool Decompress(const std::string& archive, const std::string& folder,
                           std::string& errorText);

private:
    struct Entry;
    static bool CheckEntries(struct zip* pArchive, std::vector<Entry>& entries,
                             std::string& errorText);
    static bool Extract(struct zip* pArchive, const std::string& folder, Entry& entry,
                        std::string& errorText);
};
