/*
 * Packs files into a zip archive and unpacks an archive of the two databases, with libzip doing
 * the format work. Unpacking runs in three stages that share a list of entries: the directory of
 * the archive is checked, each entry is written to a temporary file in the target folder, and the
 * temporary files are renamed to their final names. A failure in one stage stops the later ones
 * and removes the temporary files still left. Errors come back as false with a text for the user.
 */
#include "DbToolArchive.h"

#include <zip.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Gives the part after the last slash, or the whole path when it has none: "/data/NetSys.db"
// becomes "NetSys.db".
std::string BaseName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What an archive of the two databases may hold. A database of this client
// stays far below these sizes; SQLite pages compress well, but not a
// thousandfold over many megabytes.
const char* const g_entryNames[] = {"NetSys.db", "ResourceSys.db"};
constexpr zip_uint64_t kMaxEntryBytes = 4ull << 30;
constexpr zip_uint64_t kRatioFreeBytes = 16ull << 20;
constexpr zip_uint64_t kMaxCompressionRatio = 100;

// The match is exact, so a name with a folder in it, such as "../NetSys.db", is refused.
// Decompress relies on this when it joins the name to the target folder.
bool IsExpectedName(const std::string& name)
{
    for (const char* expected : g_entryNames) {
        if (name == expected)
            return true;
    }
    return false;
}

// A regular file, by the Unix mode bits when the archive carries them.
bool IsRegularFile(zip_t* pArchive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(pArchive, index, 0, &system, &attributes) != 0)
        return false;
    // Attributes from other systems hold no Unix mode, so there is no file type to judge.
    if (system != ZIP_OPSYS_UNIX)
        return true;
    // The mode sits in the upper 16 bits. A type of zero means none was recorded and passes; a
    // directory or symbolic link does not.
    const mode_t type = static_cast<mode_t>(attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG;
}

} // namespace

// Carries one entry through the stages. The temporary path stays empty until Extract has created
// the file, and the cleanup in Decompress goes by that.
struct CDbToolArchive::Entry
{
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t sizeBytes = 0;
    std::string temporaryPath;
};

// Judges the entries by the archive's directory alone, before anything is written. It stops at the
// first refusal. An archive with only one of the databases passes.
bool CDbToolArchive::CheckEntries(struct zip* pArchive, std::vector<Entry>& entries,
                                  std::string& errorText)
{
    const zip_int64_t count = zip_get_num_entries(pArchive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(pArchive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0) {
            errorText = "unreadable entry " + std::to_string(i);
            return false;
        }
        const std::string name = stat.name;
        if (!IsExpectedName(name) || !IsRegularFile(pArchive, index)) {
            errorText = "refused entry " + name;
            return false;
        }
        // Two entries of one name would be renamed onto the same file, the later replacing the
        // earlier.
        for (const Entry& other : entries) {
            if (other.name == name) {
                errorText = "refused second entry " + name;
                return false;
            }
        }
        const zip_uint64_t sizeBytes = stat.size;
        const zip_uint64_t packedBytes = stat.comp_size;
        // Dividing the size avoids an overflow that multiplying the packed size could cause. An
        // entry of 20 MiB, 20971520 bytes, needs at least 209715 packed bytes; up to 16 MiB the
        // ratio is not looked at.
        if (sizeBytes > kMaxEntryBytes
            || (sizeBytes > kRatioFreeBytes
                && sizeBytes / kMaxCompressionRatio > packedBytes)) {
            errorText = "refused entry " + name + ": " + std::to_string(sizeBytes)
                        + " bytes from " + std::to_string(packedBytes);
            return false;
        }
        Entry entry;
        entry.index = index;
        entry.name = name;
        entry.sizeBytes = sizeBytes;
        entries.push_back(entry);
    }
    return true;
}

bool CDbToolArchive::Extract(struct zip* pArchive, const std::string& folder, Entry& entry,
                             std::string& errorText)
{
    // The temporary file lies in the target folder itself, so the later rename stays within one
    // file system. mkstemp replaces the X characters in place, which is why the string is passed
    // as writable data.
    std::string pattern = folder + "/." + entry.name + ".XXXXXX";
    const int output = ::mkstemp(pattern.data());
    if (output < 0) {
        errorText = "cannot write into " + folder;
        return false;
    }
    // Noted as soon as the file exists, so that Decompress can remove it whatever fails from here
    // on.
    entry.temporaryPath = pattern;
    zip_file_t* pEntry = zip_fopen_index(pArchive, entry.index, 0);
    bool result = pEntry != nullptr;
    zip_uint64_t writtenBytes = 0;
    char buffer[65536];
    zip_int64_t readBytes = 0;
    while (result && (readBytes = zip_fread(pEntry, buffer, sizeof(buffer))) > 0) {
        writtenBytes += static_cast<zip_uint64_t>(readBytes);
        // The stored size was checked; data beyond it is not trusted either.
        if (writtenBytes > entry.sizeBytes) {
            errorText = "entry " + entry.name + " is larger than it says";
            result = false;
        } else if (::write(output, buffer, static_cast<size_t>(readBytes)) != readBytes) {
            errorText = "cannot write " + entry.temporaryPath;
            result = false;
        }
    }
    // A negative count is a read error, which is also how libzip reports a checksum that does not
    // match. Too few bytes count as damage too.
    if (result && (readBytes < 0 || writtenBytes != entry.sizeBytes)) {
        errorText = "damaged entry " + entry.name;
        result = false;
    }
    if (!result && pEntry == nullptr)
        errorText = "cannot read " + entry.name;
    if (pEntry != nullptr)
        zip_fclose(pEntry);
    // The data must be on disk before the rename gives it the final name. After an earlier failure
    // the first error text is kept.
    if (::fsync(output) != 0 && result) {
        errorText = "cannot write " + entry.temporaryPath;
        result = false;
    }
    ::close(output);
    return result;
}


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
        // A successful zip_file_add takes over the source; after a failure it still belongs to the
        // caller and has to be freed here.
        if (pSource == nullptr
            || zip_file_add(pArchive, BaseName(file).c_str(), pSource, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(pSource);
            errorText = "cannot add " + file;
            zip_discard(pArchive);
            return false;
        }
    }
    // libzip reads the files and writes the archive only in zip_close, so a file that cannot be
    // read may show up first here. A failed close leaves the handle open, hence the error text and
    // then the discard.
    if (zip_close(pArchive) != 0) {
        errorText = std::string("cannot write ") + archive + ": " + zip_strerror(pArchive);
        zip_discard(pArchive);
        return false;
    }
    // An archive that was there before keeps its mode through libzip's rewrite.
    ::chmod(archive.c_str(), 0600);
    return true;
}

bool CDbToolArchive::Decompress(const std::string& archive, const std::string& folder,
                               std::string& errorText)
{
    int error = 0;
    zip_t* pArchive = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (pArchive == nullptr) {
        errorText = "cannot open " + archive;
        return false;
    }
    std::vector<Entry> entries;
    bool result = CheckEntries(pArchive, entries, errorText);
    // Every entry lands in a temporary file first; the folder changes only
    // once the whole archive has been read without a fault.
    for (size_t i = 0; i < entries.size() && result; ++i)
        result = Extract(pArchive, folder, entries[i], errorText);
    // Nothing was changed in the archive, so it is dropped without writing.
    zip_discard(pArchive);
    // Renames while all is well. After a failure the same loop deletes the temporary files
    // instead, starting with the one whose rename failed.
    for (Entry& entry : entries) {
        if (result && ::rename(entry.temporaryPath.c_str(), (folder + "/" + entry.name).c_str())
                          != 0) {
            errorText = "cannot write " + folder + "/" + entry.name;
            result = false;
        }
        if (!result && !entry.temporaryPath.empty())
            ::unlink(entry.temporaryPath.c_str());
    }
    return result;
}
