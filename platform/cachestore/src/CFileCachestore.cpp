#include "CFileCachestore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const g_storeFolder = "AlarmPicture";

std::string DayText(const std::tm& local)
{
    // Room for any int, so a bad date is cut by nothing.
    char text[40] = {};
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

bool IsDayText(const std::string& name)
{
    if (name.size() != 10 || name[4] != '-' || name[7] != '-')
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (i != 4 && i != 7 && (name[i] < '0' || name[i] > '9'))
            return false;
    }
    return true;
}

bool WriteWhole(const fs::path& path, const void* data, uint32_t sizeBytes, bool sync,
                int& errorNumber)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        errorNumber = errno;
        return false;
    }
    const char* pBytes = static_cast<const char*>(data);
    size_t left = sizeBytes;
    while (left > 0) {
        const ssize_t written = ::write(file, pBytes, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            errorNumber = errno;
            ::close(file);
            ::unlink(path.c_str());
            return false;
        }
        pBytes += written;
        left -= static_cast<size_t>(written);
    }
    if (sync)
        ::fsync(file);
    ::close(file);
    return true;
}

} // namespace

int CFileCachestore::Init(const CACHESTORE_CONFIG& config)
{
    if (config.nPathCount < 0 || config.nPathCount > CACHESTORE_MAX_PATHS)
        return -1;
    std::lock_guard<std::mutex> guard(m_lock);
    m_config = config;
    m_roots.clear();
    for (int i = 0; i < config.nPathCount; ++i) {
        const std::string root(config.szPaths[i],
                               strnlen(config.szPaths[i], CACHESTORE_MAX_PATH));
        if (!root.empty())
            m_roots.push_back(fs::path(root) / g_storeFolder);
    }
    if (m_config.nMaxFilesPerFolder <= 0)
        m_config.nMaxFilesPerFolder = 1024;
    m_strCurrentDay.clear();
    m_nCurrentSubfolder = 0;
    m_bInitialised = true;
    return 0;
}

void CFileCachestore::Report(int32_t code, const std::string& text, int32_t number)
{
    if (m_config.nReportEvents != 0 && m_config.fnCallback != nullptr)
        m_config.fnCallback(code, text.c_str(), number, nullptr);
}

fs::path CFileCachestore::PrepareFolder()
{
    const std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    const std::string day = DayText(local);
    if (day != m_strCurrentDay) {
        m_strCurrentDay = day;
        m_nCurrentSubfolder = 0;
    }
    for (const fs::path& root : m_roots) {
        fs::path dayFolder = m_config.nFolderPerDay != 0 ? root / day : root;
        std::error_code error;
        for (;;) {
            char sub[16] = {};
            std::snprintf(sub, sizeof(sub), "%03d", m_nCurrentSubfolder);
            const fs::path folder = dayFolder / sub;
            fs::create_directories(folder, error);
            if (error)
                break;
            size_t count = 0;
            for (fs::directory_iterator it(folder, error), end; !error && it != end;
                 it.increment(error))
                ++count;
            if (count < static_cast<size_t>(m_config.nMaxFilesPerFolder))
                return folder;
            ++m_nCurrentSubfolder;
        }
    }
    return fs::path();
}

bool CFileCachestore::StoreData(const char* name, const void* data, uint32_t sizeBytes,
                                char* storedPath)
{
    if (storedPath != nullptr)
        storedPath[0] = '\0';
    if (data == nullptr && sizeBytes > 0)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bInitialised)
        return false;
    const fs::path folder = PrepareFolder();
    if (folder.empty()) {
        Report(CACHESTORE_EVENT_NO_FOLDER, "no folder can be written", 0);
        return false;
    }
    char safeName[CACHESTORE_MAX_PATH] = {};
    CachestoreSanitizeName(name, safeName, 200);
    fs::path target = folder / safeName;
    if (m_config.byOverwrite != 0) {
        std::error_code ignored;
        fs::remove(target, ignored);
    }
    // A name already taken gets a number before its extension.
    const fs::path stem = target.stem();
    const fs::path extension = target.extension();
    int errorNumber = 0;
    bool stored = false;
    for (int attempt = 1; attempt < 10000 && !stored; ++attempt) {
        stored = WriteWhole(target, data, sizeBytes, m_config.nSyncWrite != 0, errorNumber);
        if (stored)
            break;
        if (errorNumber != EEXIST)
            break;
        target = folder / (stem.string() + "_" + std::to_string(attempt) + extension.string());
    }
    if (!stored) {
        Report(CACHESTORE_EVENT_WRITE_FAILED, target.string(), errorNumber);
        return false;
    }
    const std::string path = target.string();
    if (storedPath != nullptr) {
        if (path.size() >= static_cast<size_t>(CACHESTORE_MAX_PATH)) {
            std::error_code ignored;
            fs::remove(target, ignored);
            Report(CACHESTORE_EVENT_WRITE_FAILED, path, ENAMETOOLONG);
            return false;
        }
        std::memcpy(storedPath, path.c_str(), path.size() + 1);
    }
    return true;
}

bool CFileCachestore::DeleteBefore(const CACHESTORE_TIME& before)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (!m_bInitialised)
        return false;
    std::tm local = {};
    local.tm_year = before.wYear - 1900;
    local.tm_mon = before.byMonth - 1;
    local.tm_mday = before.byDay;
    local.tm_hour = before.byHour;
    local.tm_min = before.byMinute;
    local.tm_sec = before.bySecond;
    local.tm_isdst = -1;
    const std::time_t limit = std::mktime(&local);
    if (limit == static_cast<std::time_t>(-1))
        return false;
    char dayText[16] = {};
    std::snprintf(dayText, sizeof(dayText), "%04d-%02d-%02d", before.wYear, before.byMonth,
                  before.byDay);
    const std::string limitDay = dayText;

    bool allGone = true;
    for (const fs::path& root : m_roots) {
        std::error_code error;
        if (!fs::is_directory(root, error))
            continue;
        for (fs::directory_iterator it(root, error), end; !error && it != end;
             it.increment(error)) {
            const std::string day = it->path().filename().string();
            if (!it->is_directory() || !IsDayText(day) || day > limitDay)
                continue;
            if (day < limitDay) {
                std::error_code removeError;
                fs::remove_all(it->path(), removeError);
                if (removeError) {
                    allGone = false;
                    Report(CACHESTORE_EVENT_DELETE_FAILED, it->path().string(),
                           removeError.value());
                }
                continue;
            }
            // The limit's own day: only what was written before the moment.
            for (fs::recursive_directory_iterator file(it->path(), error), fileEnd;
                 !error && file != fileEnd; file.increment(error)) {
                struct stat info = {};
                if (!file->is_regular_file() || ::stat(file->path().c_str(), &info) != 0)
                    continue;
                if (info.st_mtime < limit && ::unlink(file->path().c_str()) != 0) {
                    allGone = false;
                    Report(CACHESTORE_EVENT_DELETE_FAILED, file->path().string(), errno);
                }
            }
        }
    }
    return allGone;
}
