#include "DbToolArchive.h"

#include <zip.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsSafeEntryName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos
           && name.find('\\') == std::string::npos && name != "." && name != "..";
}

} // namespace

bool CDbToolArchive::Compress(const std::vector<std::string>& files, const std::string& archive,
                              std::string& errorText)
{
    int error = 0;
    zip_t* pArchive = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (pArchive == nullptr) {
        errorText = "cannot create " + archive;
        return false;
    }
    for (const std::string& file : files) {
        zip_source_t* pSource = zip_source_file(pArchive, file.c_str(), 0, 0);
        if (pSource == nullptr
            || zip_file_add(pArchive, BaseName(file).c_str(), pSource, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(pSource);
            errorText = "cannot add " + file;
            zip_discard(pArchive);
            return false;
        }
    }
    if (zip_close(pArchive) != 0) {
        errorText = std::string("cannot write ") + archive + ": " + zip_strerror(pArchive);
        zip_discard(pArchive);
        return false;
    }
    return true;
}

bool CDbToolArchive::Decompress(const std::string& archive, const std::string& folder,
                                std::string& errorText)
{
    int error = 0;
    zip_t* pArchive = zip_open(archive.c_str(), ZIP_RDONLY, &error);
    if (pArchive == nullptr) {
        errorText = "cannot open " + archive;
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(pArchive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(pArchive, static_cast<zip_uint64_t>(i), 0);
        if (name == nullptr || !IsSafeEntryName(name)) {
            errorText = std::string("refused entry ") + (name ? name : "(none)");
            zip_discard(pArchive);
            return false;
        }
    }
    bool result = true;
    for (zip_int64_t i = 0; i < count && result; ++i) {
        const std::string name = zip_get_name(pArchive, static_cast<zip_uint64_t>(i), 0);
        zip_file_t* pEntry = zip_fopen_index(pArchive, static_cast<zip_uint64_t>(i), 0);
        const std::string target = folder + "/" + name;
        const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
        const int output = pEntry ? ::open(target.c_str(), flags, 0600) : -1;
        if (output < 0) {
            errorText = "cannot write " + target;
            result = false;
        }
        char buffer[65536];
        zip_int64_t readBytes = 0;
        while (result && (readBytes = zip_fread(pEntry, buffer, sizeof(buffer))) > 0) {
            if (::write(output, buffer, static_cast<size_t>(readBytes)) != readBytes) {
                errorText = "cannot write " + target;
                result = false;
            }
        }
        if (readBytes < 0) {
            errorText = "cannot read " + name;
            result = false;
        }
        if (output >= 0)
            ::close(output);
        if (pEntry != nullptr)
            zip_fclose(pEntry);
    }
    zip_discard(pArchive);
    return result;
}
