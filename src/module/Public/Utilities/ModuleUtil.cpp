/*
 * Gathers helpers for paths, time text, device names, alarm labels, host addresses and memory
 * figures. They are largely independent; the folder cached by GetExeDir is the one result kept
 * between calls. Failures show in the return value as an empty text or list, false, 0 or
 * "Unknown", except in CreateDirectories, which reports nothing. The alarm label functions are
 * thin wrappers that fix the direction and share two private formatters.
 */
#include "module/Public/Utilities/ModuleUtil.h"

#include "module/Log/Log.h"
#include "module/Public/Utilities/AppFolder.h"

#include <zrt/ZRT_File.h>
#include <zrt/ZRT_Mutex.h>
#include <zrt/ZRT_Net.h>
#include <zrt/ZRT_System.h>

#include <netdb.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace Vantic {

const std::string& GetExeDir()
{
    static std::string s_exeDir;
    static ZRT_Mutex s_lock;
    // The flag is set with release order after the string is written and read with acquire order,
    // so a thread that sees true without taking the lock also sees the complete string.
    static std::atomic<bool> s_found{false};
    if (!s_found.load(std::memory_order_acquire)) {
        ZRT_Guard guard(s_lock);
        // Another thread may have stored the folder while this one waited for the lock. Relaxed
        // order is enough here because the mutex already orders the two.
        if (!s_found.load(std::memory_order_relaxed)) {
            const std::string folder = GetApplicationFolder().toLocal8Bit().toStdString();
            // An empty answer is asked for again next time.
            if (!folder.empty() && folder.size() <= kMaxPathLength) {
                s_exeDir = folder;
                s_found.store(true, std::memory_order_release);
            }
        }
    }
    return s_exeDir;
}

void CreateDirectories(const std::string& path)
{
    // Each separator ends a prefix to create, parents first: "/a/b/c" makes "/a" and "/a/b", while
    // "/a/b/c/" makes "/a/b/c" too.
    for (size_t position = 0; position < path.size(); ++position) {
        if (path[position] != '/' && path[position] != '\\')
            continue;
        // The position equals the prefix length. Once one is too long, all later ones are as well;
        // the levels made so far remain.
        if (position > kMaxPathLength)
            return;
        // A leading "/" would give an empty prefix. The result of the call is ignored, so a level
        // that already exists does not stop the deeper ones.
        if (position > 0)
            ZRT_MakeDir(path.substr(0, position).c_str());
    }
}

bool DeleteDirectory(const std::string& path)
{
    if (path.size() > kMaxPathLength)
        return false;
    ZRT_HANDLE hDir = ZRT_OpenDir(path.c_str());
    // Whatever does not open as a folder is handled as a file, which is also how the recursion
    // deletes the files it meets.
    if (hDir == nullptr)
        return ZRT_DeleteFile(path.c_str()) == 0;
    ZRT_FileInfo info;
    while (ZRT_FindFileInDir(hDir, &info) == 0) {
        // Following these two entries would recurse into the same folder or climb into its parent.
        if (std::strcmp(info.name, ".") == 0 || std::strcmp(info.name, "..") == 0)
            continue;
        const std::string child = path + "/" + info.name;
        // Children go first because a folder must be empty before it can be removed. A failure
        // stops the whole walk through every level, and what was deleted before it stays deleted.
        // The handle is closed on this path too.
        if (child.size() > kMaxPathLength || !DeleteDirectory(child)) {
            ZRT_CloseDir(hDir);
            return false;
        }
    }
    ZRT_CloseDir(hDir);
    return ZRT_RemoveDir(path.c_str()) == 0;
}

// Reads the text once, with each colon closing and checking the field before it. "7:05:9" passes;
// "24:0:0", "7::9" and "7:5" do not.
bool IsValidTimeText(const std::string& text)
{
    int colonCount = 0;
    int digitCount = 0;
    int value = 0;
    for (const char character : text) {
        if (character >= '0' && character <= '9') {
            ++digitCount;
            // Three digits are refused anyway; stop the value from growing.
            if (digitCount <= 3)
                value = value * 10 + (character - '0');
            continue;
        }
        if (character != ':')
            return false;
        // Refuses a third colon, an empty field and a field of three or more digits, so "007:1:1"
        // fails although its value is in range.
        if (colonCount == 2 || digitCount == 0 || digitCount > 2)
            return false;
        if (colonCount == 0 && value > 23)
            return false;
        if (colonCount == 1 && value >= 60)
            return false;
        ++colonCount;
        digitCount = 0;
        value = 0;
    }
    // No colon follows the seconds, so they are checked here: "1:2:" fails for want of digits and
    // "1:2:60" for its value.
    return colonCount == 2 && digitCount >= 1 && digitCount <= 2 && value < 60;
}

std::string GetDeviceTypeName(int deviceType)
{
    // Model families of the device library's type codes.
    static const std::map<int, const char*> s_names = {
        {1, "DVR"},          {2, "ATM DVR"},     {3, "DVS"},           {4, "DEC"},
        {5, "ENC_DEC"},      {6, "DVR_HC"},      {7, "DVR_HT"},        {8, "DVR_HF"},
        {9, "DVR_HS"},       {10, "DVR_HTS"},    {11, "DVR_HB"},       {12, "DVR_HCS"},
        {13, "DVS_A"},       {14, "DVR_HC_S"},   {15, "DVR_HT_S"},     {16, "DVR_HF_S"},
        {17, "DVR_HS_S"},    {18, "ATM DVR_S"},  {19, "DVR_7000H"},    {20, "DEC_MAT"},
        {21, "DVR_MOBILE"},  {22, "DVR_HD_S"},   {23, "DVR_HD_SL"},    {24, "DVR_HC_SL"},
        {25, "DVR_HS_ST"},   {26, "DVS_HW"},     {30, "IP Camera"},    {31, "MEGA IP Camera"},
        {32, "IPC_720P"},    {40, "IP Dome"},    {41, "IP Dome 2"},    {42, "IP Dome 3"},
        {50, "IP Module"},   {51, "IP Module 2"}, {52, "IP Module 3"}, {60, "IDS"},
        {61, "IDS_HTS"},     {62, "IDS_HFS"},    {70, "HDVR"},         {71, "HDVR_ATM"},
        {72, "HDVR_HTS"},    {73, "HDVR_HFS"},   {74, "HDVR_HSS"},     {75, "HDVR_LOW"},
        {76, "HDVR_MIN"},    {77, "HDVR_HI"},    {78, "HDVR_HIS"},     {79, "HDVR_ENC"},
        {80, "NVR"},         {81, "NVR_PRO"},    {82, "NVR_LOW"},      {83, "NVR_HI"},
        {84, "NVR_POE"},     {85, "NVR_HYB"},    {86, "NVR_ENT"},      {87, "NVR_MIN"},
        {90, "Encoder server"},      {91, "Decoder server"},     {92, "Codec server"},
        {93, "Matrix decoder"},      {94, "Matrix decoder S"},   {95, "Video control server"},
        {96, "Video wall controller"}, {97, "Video wall controller Pro"},
        {100, "DVR_EX"},     {101, "DVR_EX_S"},  {102, "DVR_EX_HD"},   {103, "DVR_EX_HDS"},
        {104, "DVR_EX_MIN"}, {105, "DVR_EX_LOW"}, {106, "DVR_EX_ATM"}, {107, "DVR_EX_CAR"},
        {110, "ENC_BOX"},    {111, "ENC_BOX_HD"}, {112, "ENC_BOX_4"},  {113, "ENC_BOX_8"},
        {120, "DEC_BOX"},    {121, "DEC_BOX_HD"}, {122, "DEC_BOX_4"},  {123, "DEC_BOX_8"},
        {130, "CVR"},        {131, "CVR_PRO"},   {140, "IPSAN"},       {141, "IPSAN_PRO"},
        {150, "PCNVR"},      {151, "PCNVR_PRO"}, {160, "SMS"},         {161, "SMS_PRO"},
        {170, "ALARM_HOST"}, {171, "ALARM_HOST_PRO"}, {180, "DOOR_CTRL"},
        {181, "DOOR_CTRL_PRO"}, {190, "THERMAL_IPC"}, {191, "THERMAL_DOME"},
        {200, "FISHEYE_IPC"}, {201, "FISHEYE_PRO"}, {210, "PANORAMA_IPC"},
        {2001, "ITS_ENC"},   {2002, "ITS_CAM"},  {2101, "TRAFFIC_IPC"}, {2201, "ANPR_IPC"},
    };
    // Codes in the gaps of the table, such as 27, end as "Unknown".
    const auto it = s_names.find(deviceType);
    return it != s_names.end() ? std::string(it->second) : std::string("Unknown");
}

namespace {

enum class AlarmDirection
{
    In,
    Out,
};

std::string FormatLabel(int position, int number, AlarmDirection direction)
{
    // Two ints of at most 11 characters each plus "D" and the arrow make 25 characters, so the
    // label is never cut.
    char text[32] = {};
    std::snprintf(text, sizeof(text), direction == AlarmDirection::In ? "D%d<-%d" : "D%d->%d",
                  position, number);
    return text;
}

std::string FormatFromTable(const uint8_t* pDeviceIds, size_t entryCount, IPChanRef ref,
                            AlarmDirection direction)
{
    // Id 0 must be refused before the search, or it would match the first zero entry of the table
    // and get a label.
    if (ref.byDeviceId == 0 || pDeviceIds == nullptr)
        return std::string();
    // The first match wins, and positions count from 1: in a table 5, 9, 9 the id 9 with number 3
    // gives "D2<-3" as input and "D2->3" as output.
    for (size_t i = 0; i < entryCount; ++i) {
        if (pDeviceIds[i] == ref.byDeviceId)
            return FormatLabel(static_cast<int>(i) + 1, ref.byNumber, direction);
    }
    return std::string();
}

std::string FormatFromId(IPChanRef ref, AlarmDirection direction)
{
    // Without a table the id is itself the printed position: id 9 with number 3 gives "D9<-3" as
    // input, and ids from 64 up give an empty text.
    if (ref.byDeviceId == 0 || ref.byDeviceId >= 64)
        return std::string();
    return FormatLabel(ref.byDeviceId, ref.byNumber, direction);
}

} // namespace

std::string FormatIPChanLabelIn(const uint8_t* pDeviceIds, size_t entryCount, IPChanRef ref)
{
    return FormatFromTable(pDeviceIds, entryCount, ref, AlarmDirection::In);
}

std::string FormatIPChanLabelOut(const uint8_t* pDeviceIds, size_t entryCount, IPChanRef ref)
{
    return FormatFromTable(pDeviceIds, entryCount, ref, AlarmDirection::Out);
}

std::string FormatIPChanLabelInById(IPChanRef ref)
{
    return FormatFromId(ref, AlarmDirection::In);
}

std::string FormatIPChanLabelOutById(IPChanRef ref)
{
    return FormatFromId(ref, AlarmDirection::Out);
}

std::vector<std::string> GetHostAddresses(const std::string& hostName)
{
    std::vector<std::string> addresses;
    if (hostName.empty())
        return addresses;
    ZRT_AddrInfo* pHead = nullptr;
    if (ZRT_GetAddressInfo(hostName.c_str(), &pHead) != 0)
        return addresses;
    // The resolver's order is kept and repeated addresses are not removed; callers that take the
    // first entry depend on that order.
    for (const addrinfo* pEntry = pHead; pEntry != nullptr; pEntry = pEntry->ai_next) {
        char text[64] = {};
        if (pEntry->ai_family == AF_INET) {
            // The address is stored in network byte order, so reading it byte by byte gives the
            // dotted order on any host.
            const auto* pBytes = reinterpret_cast<const uint8_t*>(
                &reinterpret_cast<const sockaddr_in*>(pEntry->ai_addr)->sin_addr);
            std::snprintf(text, sizeof(text), "%d.%d.%d.%d", pBytes[0], pBytes[1], pBytes[2],
                          pBytes[3]);
        } else if (pEntry->ai_family == AF_INET6) {
            const auto* pBytes = reinterpret_cast<const uint8_t*>(
                &reinterpret_cast<const sockaddr_in6*>(pEntry->ai_addr)->sin6_addr);
            std::snprintf(text, sizeof(text),
                          "%02x%02x:%02x%02x:%02x%02x:%02x%02x:"
                          "%02x%02x:%02x%02x:%02x%02x:%02x%02x",
                          pBytes[0], pBytes[1], pBytes[2], pBytes[3], pBytes[4], pBytes[5],
                          pBytes[6], pBytes[7], pBytes[8], pBytes[9], pBytes[10], pBytes[11],
                          pBytes[12], pBytes[13], pBytes[14], pBytes[15]);
        } else {
            // Other address families are skipped, so the list can be empty even after a successful
            // resolution.
            continue;
        }
        addresses.emplace_back(text);
    }
    // The texts are copies, so the resolver's list can be freed before they are returned.
    ZRT_FreeAddressInfo(pHead);
    return addresses;
}

uint64_t ReadPrivateMemoryBytes(const std::string& statusPath)
{
    std::ifstream file(statusPath);
    std::uint64_t totalKiB = 0;
    std::string line;
    // A file that did not open yields no lines, and the total stays 0. Lines of 1200 kB for
    // "RssAnon:" and 300 kB for "VmSwap:" add up to 1500 KiB, returned as 1536000 bytes.
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t valueKiB = 0;
        fields >> key >> valueKiB;
        if (key == "RssAnon:" || key == "VmSwap:")
            totalKiB += valueKiB;
    }
    return totalKiB * 1024;
}

uint64_t GetProcessMemoryUsage(const std::string& statusPath)
{
    ZRT_ProcessMemory memory;
    // The path affects only the returned figure; the printed counters come from the ZRT call,
    // which is not given it.
    const uint64_t privateBytes = ReadPrivateMemoryBytes(statusPath);
    // Either reading failing is enough to log an error and return 0, with no counters printed.
    if (ZRT_GetProcessMemory(&memory) != 0 || privateBytes == 0) {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[kd]Failed to GetProcessMemoryInfo, error code: %d", ZRT_GetLastError());
        return 0;
    }
    // Linux has no paged pools: the virtual sizes stand in for the paged pool and
    // swapped-out memory for the page file.
    const unsigned long long values[] = {
        memory.pageFaults, memory.peakResidentBytes, memory.residentBytes,
        memory.peakVirtualBytes, memory.virtualBytes, 0, 0, memory.swapBytes, memory.swapBytes,
    };
    // Labels and values are paired by index, so both arrays must keep the same order and length;
    // the loop below takes its bound from the values alone.
    const char* const labels[] = {
        "缺页中断次数", "内存使用高峰值", "内存使用", "页面缓存池高峰", "页面缓存池",
        "非分页缓存池高峰", "非分页缓存池", "分页文件", "分页文件的高峰",
    };
    for (size_t i = 0; i < sizeof(values) / sizeof(values[0]); ++i)
        std::printf("%s: %lluK\n", labels[i], values[i] / 1024);
    return privateBytes;
}

} // namespace Vantic
