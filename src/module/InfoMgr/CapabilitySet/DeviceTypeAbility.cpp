#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <initializer_list>

namespace Vantic {

namespace {

// An inclusive range of type codes; a single code is a range of one.
struct TypeRange
{
    std::uint16_t first;
    std::uint16_t last;
};

using TypeList = std::initializer_list<TypeRange>;

bool InList(const TypeList& list, std::uint16_t type)
{
    for (const TypeRange& range : list) {
        if (type >= range.first && type <= range.last)
            return true;
    }
    return false;
}

// The type lists of the feature predicates, one table each.
const TypeList g_advancedRecordTypes = {
    {27, 27},     {65, 65},     {67, 68},     {71, 77},     {81, 88},     {90, 92},
    {95, 98},     {101, 101},   {105, 109},   {112, 113},   {116, 120},   {171, 176},
    {181, 182},   {185, 191},   {194, 199},   {204, 205},   {2001, 2002}, {2004, 2005},
    {2007, 2007}, {2201, 2205}};
const TypeList g_channelsPageTypes = {{65, 65},     {76, 77},     {90, 90},    {95, 97},
                                      {173, 173},   {181, 181},   {194, 199},  {2005, 2005},
                                      {2201, 2205}, {2301, 2301}};
const TypeList g_atmTypes = {{87, 88}, {118, 119}};
const TypeList g_resourceUsageTypes = {{186, 189},   {194, 199},   {204, 204}, {2001, 2002},
                                       {2005, 2005}, {2007, 2007}, {2201, 2205}};
const TypeList g_holidayTypes = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                 {2004, 2005}, {2007, 2007}, {2201, 2205}};
const TypeList g_ipcTypes = {{30, 32}, {35, 36}, {38, 38}, {40, 44}};
const TypeList g_ftpTypes = {{31, 31},   {120, 120},   {185, 191},   {199, 199},
                             {204, 205}, {2001, 2002}, {2004, 2004}, {2007, 2007}};
const TypeList g_secondFtpTypes = {{188, 189}, {2004, 2004}};
const TypeList g_snmpTypes = {{120, 120},   {186, 191},   {194, 199},  {204, 205},
                              {2001, 2002}, {2004, 2005}, {2201, 2205}};
const TypeList g_netWorkModeTypes = {{187, 188},   {194, 199},   {204, 204},
                                     {2001, 2001}, {2004, 2005}, {2202, 2202},
                                     {2204, 2204}};
const TypeList g_netBondingTypes = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                    {2004, 2005}, {2007, 2007}, {2201, 2205}};
const TypeList g_hddQuotaTypes = {{185, 191},   {194, 199},   {204, 204},
                                  {2001, 2002}, {2004, 2005}, {2201, 2204}};
const TypeList g_raidSwitchTypes = {{199, 199}};
const TypeList g_snapshotSwitchTypes = {{30, 31},     {41, 41},     {185, 191},  {194, 199},
                                        {204, 204},   {2001, 2001}, {2004, 2005},
                                        {2201, 2205}};
const TypeList g_snapshotConfigTypes = {{30, 31},   {41, 41},     {120, 120},   {185, 191},
                                        {194, 197}, {199, 199},   {204, 205},   {2001, 2001},
                                        {2004, 2005}, {2201, 2204}};
const TypeList g_snapshotScheduleTypes = {{185, 191},   {194, 197},   {199, 199},
                                          {204, 204},   {2001, 2001}, {2004, 2005},
                                          {2201, 2204}};
const TypeList g_advancedSnapshotTypes = {{30, 31},    {185, 191},   {194, 197},
                                          {204, 204},  {2001, 2002}, {2004, 2005},
                                          {2201, 2204}};
const TypeList g_pictureToFtpTypes = {{30, 31},    {41, 41},     {120, 120},   {185, 191},
                                      {194, 199},  {204, 205},   {2001, 2002}, {2004, 2005},
                                      {2201, 2204}};
const TypeList g_pictureFileTypes = {{30, 31},   {41, 41},     {185, 191},   {194, 199},
                                     {204, 204}, {2001, 2002}, {2004, 2005}, {2201, 2204}};
const TypeList g_recordLabelTypes = {{185, 191},   {194, 199},   {204, 204},  {2001, 2002},
                                     {2004, 2005}, {2007, 2007}, {2201, 2205}};
const TypeList g_cameraImageTypes = {{185, 191}, {194, 198}, {2001, 2002}, {2004, 2004}};
const TypeList g_accessCameraTypes = {{204, 205}};
const TypeList g_videoEffectModeTypes = {{185, 191}, {194, 198}, {2001, 2002}, {2004, 2004}};
const TypeList g_osdFontSizeTypes = {{204, 205}, {2007, 2007}};
const TypeList g_smartDeviceTypes = {{40, 40}, {43, 43}};
const TypeList g_intelligentAnalysisTypes = {{43, 43}};
const TypeList g_synchronousIPCTypes = {{194, 199},   {2001, 2001}, {2005, 2005},
                                        {2201, 2202}, {2204, 2205}};
const TypeList g_ipcPasswordTypes = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2205}};
const TypeList g_ipcNetTypes = {{194, 199}, {2001, 2001}, {2005, 2005}, {2201, 2205}};
const TypeList g_digitalChannelViewTypes = {{194, 199}, {2001, 2001}, {2005, 2005},
                                            {2202, 2205}};
const TypeList g_logBackupTypes = {{188, 189}, {194, 198}, {2005, 2005}, {2201, 2204}};
const TypeList g_rebootAfterFormatTypes = {{200, 200}, {2301, 2301}};
const TypeList g_rebootAfterImportTypes = {{65, 65},     {68, 68},     {76, 77},    {90, 92},
                                           {95, 98},     {112, 113},   {116, 119},  {186, 191},
                                           {194, 198},   {2007, 2007}, {2202, 2203},
                                           {2205, 2205}};
const TypeList g_cardNumberTypes = {{2, 2},   {18, 18}, {61, 61}, {66, 67},   {87, 88},
                                    {93, 94}, {118, 119}, {171, 172}};
const TypeList g_perChannelRightTypes = {{65, 65},   {68, 68},     {76, 77},     {90, 92},
                                         {95, 98},   {112, 113},   {116, 118},   {185, 191},
                                         {194, 199}, {204, 204},   {2001, 2002}, {2004, 2007},
                                         {2201, 2205}};
const TypeList g_laterGenerationTypes = {{186, 191},   {194, 199},   {204, 205},  {2001, 2002},
                                         {2004, 2005}, {2007, 2007}, {2201, 2205}};
const TypeList g_ftpCapableNVRTypes = {{120, 120}, {188, 188}, {199, 199}, {205, 205},
                                       {2004, 2004}};
const TypeList g_decoderTypes = {{27, 29},   {102, 102}, {130, 133}, {201, 201},
                                 {309, 313}, {701, 702}};
// Types whose net-disk type selector depends on the firmware version.
const TypeList g_netDiskV32Types = {{71, 75}, {81, 88}, {2201, 2201}};
const TypeList g_netDiskMinor2Types = {{65, 65}, {68, 68}, {90, 92}, {95, 98}, {173, 174},
                                       {181, 182}};
const TypeList g_netDiskTypes = {{112, 113},   {116, 120},   {185, 191},   {194, 198},
                                 {204, 205},   {2001, 2001}, {2004, 2005}, {2201, 2201},
                                 {2204, 2204}, {76, 77},     {199, 199},   {2002, 2002},
                                 {2007, 2007}, {2202, 2203}, {2205, 2205}};

constexpr std::uint16_t g_firstTypes[] = {27,  28,  29,  102, 130, 131, 132, 133,
                                          201, 309, 310, 311, 312, 313, 701, 702};
constexpr std::uint16_t g_secondTypes[] = {121, 142, 143, 144, 145, 146};
constexpr std::uint16_t g_thirdTypes[] = {100, 103, 122, 123, 124, 126, 127,
                                          128, 129, 135, 141, 161, 301, 302};
constexpr std::uint16_t g_fourthTypes[] = {101, 104, 125, 130, 134, 303, 304, 305, 306, 307,
                                           308, 314, 315, 316, 317, 318, 319, 320, 321, 322};

int MajorVersion(std::uint32_t version)
{
    return int((version >> 24) & 0xFF);
}

int MinorVersion(std::uint32_t version)
{
    return int((version >> 16) & 0xFF);
}

} // namespace

CDeviceTypeAbility::CDeviceTypeAbility()
    : m_firstTypeSet(std::begin(g_firstTypes), std::end(g_firstTypes))
    , m_secondTypeSet(std::begin(g_secondTypes), std::end(g_secondTypes))
    , m_thirdTypeSet(std::begin(g_thirdTypes), std::end(g_thirdTypes))
    , m_fourthTypeSet(std::begin(g_fourthTypes), std::end(g_fourthTypes))
{
}

bool CDeviceTypeAbility::IsInFirstTypeSet(std::uint16_t type) const
{
    return m_firstTypeSet.count(type) != 0;
}

bool CDeviceTypeAbility::IsInSecondTypeSet(std::uint16_t type) const
{
    return m_secondTypeSet.count(type) != 0;
}

bool CDeviceTypeAbility::IsInThirdTypeSet(std::uint16_t type) const
{
    return m_thirdTypeSet.count(type) != 0;
}

bool CDeviceTypeAbility::IsNoDetectionType(std::uint16_t type) const
{
    return m_fourthTypeSet.count(type) != 0;
}

bool CDeviceTypeAbility::IsPlainEncoderType(std::uint16_t type) const
{
    return !IsInFirstTypeSet(type) && !IsInSecondTypeSet(type) && !IsInThirdTypeSet(type)
           && !IsType202(type);
}

bool CDeviceTypeAbility::IsType202(std::uint16_t type) const
{
    return type == 202;
}

#define VANTIC_TYPE_LIST_PREDICATE(name, list)                 \
    bool CDeviceTypeAbility::name(std::uint16_t type) const    \
    {                                                          \
        return InList(list, type);                             \
    }

VANTIC_TYPE_LIST_PREDICATE(SupportsAdvancedRecordParams, g_advancedRecordTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsChannelsPage, g_channelsPageTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsATM, g_atmTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsResourceUsagePage, g_resourceUsageTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsHolidaySchedule, g_holidayTypes)
VANTIC_TYPE_LIST_PREDICATE(IsIPCType, g_ipcTypes)
VANTIC_TYPE_LIST_PREDICATE(IsDecoderType, g_decoderTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsFtp, g_ftpTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSecondFtp, g_secondFtpTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSnmp, g_snmpTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsNetWorkMode, g_netWorkModeTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsNetBonding, g_netBondingTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsHDDQuota, g_hddQuotaTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsRaidSwitch, g_raidSwitchTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSnapshotSwitch, g_snapshotSwitchTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSnapshotConfig, g_snapshotConfigTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSnapshotSchedule, g_snapshotScheduleTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsAdvancedSnapshot, g_advancedSnapshotTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsPictureToFtpLinkage, g_pictureToFtpTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsPictureFiles, g_pictureFileTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsRecordLabel, g_recordLabelTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsCameraImageConfig, g_cameraImageTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsAccessCamera, g_accessCameraTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsVideoEffectMode, g_videoEffectModeTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsOsdFontSize, g_osdFontSizeTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSmartDeviceCfg, g_smartDeviceTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsIntelligentAnalysis, g_intelligentAnalysisTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSynchronousIPC, g_synchronousIPCTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsIPCPasswordCfg, g_ipcPasswordTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsIPCNetCfg, g_ipcNetTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsDigitalChannelView, g_digitalChannelViewTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsLogBackup, g_logBackupTypes)
VANTIC_TYPE_LIST_PREDICATE(NeedsRebootAfterFormat, g_rebootAfterFormatTypes)
VANTIC_TYPE_LIST_PREDICATE(RebootsAfterConfigImport, g_rebootAfterImportTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsCardNumberSearch, g_cardNumberTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsPerChannelRights, g_perChannelRightTypes)
VANTIC_TYPE_LIST_PREDICATE(IsLaterGenerationType, g_laterGenerationTypes)
VANTIC_TYPE_LIST_PREDICATE(IsFtpCapableNVRType, g_ftpCapableNVRTypes)
VANTIC_TYPE_LIST_PREDICATE(SupportsSecondFtpServer, g_secondFtpTypes)

bool CDeviceTypeAbility::LacksAdvancedRecordParams(std::uint16_t type) const
{
    return !SupportsAdvancedRecordParams(type);
}

bool CDeviceTypeAbility::IsNotType30Or31(std::uint16_t type) const
{
    return type != 30 && type != 31;
}

bool CDeviceTypeAbility::IsTypeCode205(std::uint16_t type) const
{
    return type == 205;
}

bool CDeviceTypeAbility::IsNotType32(std::uint16_t type) const
{
    return type != 32;
}

bool CDeviceTypeAbility::SupportsDecoderLogPage(std::uint16_t type) const
{
    return !IsInFirstTypeSet(type) || type == 201;
}

bool CDeviceTypeAbility::SupportsNetDiskType(std::uint32_t version, std::uint16_t type) const
{
    const int major = MajorVersion(version);
    const int minor = MinorVersion(version);
    if (major >= 3 && minor >= 2 && InList(g_netDiskV32Types, type))
        return true;
    if (minor >= 2 && InList(g_netDiskMinor2Types, type))
        return true;
    return InList(g_netDiskTypes, type);
}

int CDeviceTypeAbility::GetVersionClass(std::uint32_t version) const
{
    return MajorVersion(version) >= 1 ? 3 : 2;
}

bool CDeviceTypeAbility::HasSupportBit0(std::uint8_t supportByte) const
{
    return (supportByte & 0x01) != 0;
}

bool CDeviceTypeAbility::HasSupportBit1(std::uint8_t supportByte) const
{
    return (supportByte & 0x02) != 0;
}

bool CDeviceTypeAbility::HasSupportBit5(std::uint8_t supportByte) const
{
    return (supportByte & 0x20) != 0;
}

bool CDeviceTypeAbility::HasSupportBit7(std::uint8_t supportByte) const
{
    return (supportByte & 0x80) != 0;
}

bool CDeviceTypeAbility::SupportsLocalRights(std::uint16_t type, int right) const
{
    return !IsInFirstTypeSet(type) && type != 200 && type != 202;
}

bool CDeviceTypeAbility::SupportsRemoteRight(std::uint16_t type, int right) const
{
    auto oneOf = [right](std::initializer_list<int> rights) {
        for (const int candidate : rights) {
            if (candidate == right)
                return true;
        }
        return false;
    };
    if (type == 201)
        return !oneOf({1, 5, 6, 7, 9, 10, 12});
    if (type == 200)
        return !oneOf({1, 9});
    if (type == 202)
        return !oneOf({0, 1, 6, 7, 9, 10});
    if (IsInFirstTypeSet(type))
        return !oneOf({0, 1, 2, 4, 5, 7, 9, 12});
    return true;
}

bool CDeviceTypeAbility::ShowsLocalRightChannels(std::uint16_t type, int right) const
{
    if (IsInFirstTypeSet(type) || type == 200 || type == 202)
        return false;
    if (SupportsPerChannelRights(type))
        return right == 0 || right == 1 || right == 2 || right == 8;
    return right == 2;
}

bool CDeviceTypeAbility::ShowsRemoteRightChannels(std::uint16_t type, int right) const
{
    if (IsInFirstTypeSet(type))
        return false;
    if (type == 202)
        return right == 2;
    if (type == 200)
        return right == 0 || right == 2 || right == 7;
    if (SupportsPerChannelRights(type))
        return right == 0 || right == 1 || right == 2 || right == 7;
    return right == 2 || right == 7;
}

bool CDeviceTypeAbility::SupportsLogMajorType(std::uint16_t type, int majorType) const
{
    if (type == 202)
        return majorType == 2 || majorType == 3 || majorType == 4;
    if (type == 200)
        return majorType == 1 || majorType == 2 || majorType == 3;
    if (type == 201)
        return majorType == 2 || majorType == 3;
    return true;
}

bool CDeviceTypeAbility::IsIPCOrType120(std::uint16_t type) const
{
    return IsIPCType(type) || type == 120;
}

bool CDeviceTypeAbility::AcceptsAll() const
{
    return true;
}

bool CDeviceTypeAbility::SupportsByVersionAndFlags(std::uint32_t version, std::uint16_t type,
                                                   std::uint32_t flags) const
{
    const int minor = MinorVersion(version);
    if (minor == 0 || !InList(g_netDiskMinor2Types, type))
        return false;
    return minor == 1 || (flags & 0x4) == 0;
}

} // namespace Vantic
