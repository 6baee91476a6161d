/*
 * Logs a decoder in and out through the device library and keeps its outputs and decode channels
 * in step with the device and the database. The constructor loads the stored outputs; Login asks
 * the device for its abilities, rebuilds the outputs if device or counts differ, and publishes the
 * result. m_loginMutex keeps Login, Logout and the Modify calls apart and is taken before m_mutex,
 * which guards the members for short copies and swaps. Device calls, SQL and notifications run
 * without m_mutex.
 */
#include "module/InfoMgr/DecoderMgr/Decoder.h"

#include "module/InfoMgr/DataProcess/DecoderOutputWndDivideDataProcess.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/Utilities/LoginAddress.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Vantic {

namespace {

constexpr size_t kSerialBytes = 48;
// The two record sizes are passed to DLK_GetDeviceAbility together with buffers of that length, so
// the offsets below must stay inside them.
constexpr size_t kDecoderAbilityBytes = 276;
constexpr size_t kMultiAbilityBytes = 1032;

// The 276-byte decoder ability record.
constexpr size_t kDecChanCountAt = 4;
// The multi-interface record is read at this same offset for its start channel.
constexpr size_t kStartDecChanAt = 5;
constexpr size_t kVGACountAt = 6;
constexpr size_t kBNCCountAt = 7;
// Eight VGA slots of 12 bytes fill bytes 8 to 103, which is why the BNC list starts at 104.
constexpr size_t kVGADivisionsAt = 8;
constexpr int kVGADivisionBytes = 12;
constexpr int kMaxVGAOutputs = 8;
constexpr size_t kBNCDivisionsAt = 104;
constexpr int kBNCDivisionBytes = 4;
constexpr size_t kHDMICountAt = 109;
constexpr size_t kDVICountAt = 110;
// One byte per resolution index. The highest index read is 33, which is byte 157.
constexpr size_t kResolutionFlagsAt = 124;
// Four HDMI slots of 8 bytes take bytes 188 to 219, and four DVI slots take 220 to 251.
constexpr size_t kHDMIDivisionsAt = 188;
constexpr size_t kDVIDivisionsAt = 220;
constexpr int kDisplayDivisionBytes = 8;
constexpr int kMaxHDMIOrDVIOutputs = 4;

// The 1032-byte multi-interface ability record and its 160-byte entries.
constexpr size_t kEntryCountAt = 4;
constexpr size_t kEntriesAt = 8;
constexpr size_t kEntryBytes = 160;
// (1032 - 8) / 160 is cut to 6 whole entries, the last of which ends at byte 967.
constexpr int kMaxEntries = static_cast<int>((kMultiAbilityBytes - kEntriesAt) / kEntryBytes);
constexpr size_t kEntryKindAt = 0;
constexpr size_t kEntryDecChanCountAt = 1;
constexpr size_t kEntryOutputCountAt = 2;
constexpr size_t kEntryFirstDecChanAt = 3;
constexpr size_t kEntryFirstOutputAt = 4;
// The 80 resolution flags take bytes 5 to 84 of an entry and the 8 interface flags 85 to 92, so
// the divisions follow at 93.
constexpr size_t kEntryResolutionsAt = 5;
constexpr int kEntryResolutionFlags = 80;
constexpr size_t kEntryInterfacesAt = 85;
constexpr int kEntryInterfaceFlags = 8;
constexpr size_t kEntryDivisionsAt = 93;
// Eight lists of 8 bytes from 93 end at byte 156, still inside the 160-byte entry.
constexpr int kEntryMaxDivisionOutputs = 8;

constexpr int kDisplayEntryKind = 2;

// Entry 2 starts at 8 + 2 * 160 = 328. The index is not checked here, so loops must stay below
// EntryCount.
const uint8_t* Entry(const uint8_t* ability, int index)
{
    return ability + kEntriesAt + kEntryBytes * static_cast<size_t>(index);
}

// The device's own count is capped at 6, so a larger value cannot lead Entry past the end of the
// record.
int EntryCount(const uint8_t* ability)
{
    return std::min<int>(ability[kEntryCountAt], kMaxEntries);
}

// Kinds 0 and 1 are treated alike. An entry that is neither of these nor a display entry adds no
// outputs.
bool IsBNCEntry(const uint8_t* entry)
{
    return entry[kEntryKindAt] == 0 || entry[kEntryKindAt] == 1;
}

bool IsDisplayEntry(const uint8_t* entry)
{
    return entry[kEntryKindAt] == kDisplayEntryKind;
}

// The entry of the right kind whose outputs hold the number, and the output's place.
const uint8_t* FindEntryOfOutput(const uint8_t* ability, int relativeNo, bool display,
                                 int& outputIndex)
{
    for (int e = 0; e < EntryCount(ability); ++e) {
        const uint8_t* entry = Entry(ability, e);
        if (display ? !IsDisplayEntry(entry) : !IsBNCEntry(entry))
            continue;
        // An entry whose first output is 4 and whose count is 2 holds numbers 4 and 5; asking for
        // 5 gives place 1.
        const int k = relativeNo - entry[kEntryFirstOutputAt];
        if (k >= 0 && k < entry[kEntryOutputCountAt]) {
            outputIndex = k;
            return entry;
        }
    }
    // A place of -1 goes with the null entry, so callers must test the entry before they compute
    // an offset from the place.
    outputIndex = -1;
    return nullptr;
}

std::string OutputName(int position)
{
    // The kind prefixes are empty; the pages decide whether to show a kind name.
    char name[16] = {};
    // Padded to two digits: position 3 gives "03" and 12 gives "12". Any int fits the 16 bytes.
    std::snprintf(name, sizeof(name), "%s%02d", "", position);
    return name;
}

} // namespace

CDecoder::CDecoder(const tagDecoderData& data)
    : m_decoderData(data)
{
    LoadOutputs();
}

CDecoder::~CDecoder()
{
    try {
        Logout();
    } catch (...) {
        // An observer failing must not stop the decoder from going.
    }
    // The lists are detached under the lock and released after it, because an output that goes
    // away may notify observers, and they could call getters that need m_mutex.
    std::vector<CHandle<CDecChannel>> channels;
    Outputs outputs;
    {
        ZRT_Guard guard(m_mutex);
        channels.swap(m_decChannels);
        outputs.swap(m_outputs);
    }
    Release(channels);
    Release(outputs);
}

void CDecoder::LoadOutputs()
{
    std::vector<tagDecoderOutputData> rows;
    CDecoderOutputDataProcess::SelectByDecoderLSH(rows, m_decoderData.LSH);
    const int expected = m_decoderData.BNCOutputNum + m_decoderData.VGAOutputNum
                         + m_decoderData.HDMIOutputNum + m_decoderData.DVIOutputNum;
    // The counts in the decoder's record and the stored output rows must agree; if they do not,
    // neither is kept.
    if (static_cast<int>(rows.size()) != expected) {
        // The next login rebuilds them.
        CDecoderOutputDataProcess::DeleteByDecoderLSH(m_decoderData.LSH);
        // With the counts at 0, the next login sees a difference as soon as the device reports an
        // output, and so builds new rows.
        m_decoderData.BNCOutputNum = 0;
        m_decoderData.VGAOutputNum = 0;
        m_decoderData.HDMIOutputNum = 0;
        m_decoderData.DVIOutputNum = 0;
        CDecoderDataProcess::Update(m_decoderData);
        return;
    }
    for (const tagDecoderOutputData& row : rows) {
        std::vector<int> divisions;
        CDecoderOutputWndDivideDataProcess::SelectByOutputLSH(divisions, row.LSH);
        // Stored outputs start logged out; a login that keeps them switches them over with
        // SetLogin.
        m_outputs.emplace_back(std::make_shared<CDecOutput>(row, divisions, false), true);
    }
}

// Works on a list already detached from the members, so it needs no lock.
void CDecoder::Release(std::vector<CHandle<CDecChannel>>& channels)
{
    for (CHandle<CDecChannel>& hChannel : channels)
        hChannel.Reset(nullptr, false);
    channels.clear();
}

void CDecoder::Release(Outputs& outputs)
{
    for (CHandle<CDecOutput>& hOutput : outputs)
        hOutput.Reset(nullptr, false);
    outputs.clear();
}

// A type or BNC count without a case keeps the kind known before: type 27 with 2 BNC outputs
// returns currentKind. Type 28 and the multi-interface type ignore the count.
int CDecoder::ClassifyKind(int deviceType, int bncCount, int currentKind)
{
    switch (deviceType) {
    case 29:
        return bncCount == 1 ? DECODER_KIND_29_ONE_BNC : currentKind;
    case 27:
        if (bncCount == 1)
            return DECODER_KIND_27_ONE_BNC;
        if (bncCount == 4)
            return DECODER_KIND_27_FOUR_BNC;
        if (bncCount == 8)
            return DECODER_KIND_27_EIGHT_BNC;
        return currentKind;
    case 28:
        return DECODER_KIND_28;
    case kMultiInterfaceDecoderType:
        return DECODER_KIND_MULTI_INTERFACE;
    default:
        return currentKind;
    }
}

bool CDecoder::Login()
{
    // The device and the database are asked with no lock but the login lock: the TV wall's
    // save reads the outputs inside a database batch.
    ZRT_Guard loginGuard(m_loginMutex);
    // The login works on these copies and leaves the members alone until device and database have
    // answered, so a failed login leaves the decoder's record, outputs and channels as they were.
    tagDecoderData data;
    Outputs outputs;
    int kind = DECODER_KIND_NONE;
    {
        ZRT_Guard guard(m_mutex);
        // Being logged in already counts as success, with no second session and no notification.
        if (m_nUserID >= 0)
            return true;
        data = m_decoderData;
        outputs = m_outputs;
        kind = m_nKind;
    }

    DLK_DEVICEINFO_V30 reply;
    std::memset(&reply, 0, sizeof(reply));
    int32_t userId = -1;

    LoginAddressKind addressKind = LoginAddressKind::Address;
    switch (data.LoginType) {
    case DECODER_LOGIN_ADDRESS:
        break;
    case DECODER_LOGIN_DOMAIN:
        addressKind = LoginAddressKind::DomainName;
        break;
    case DECODER_LOGIN_IPSERVER:
        addressKind = LoginAddressKind::ResolveServer;
        break;
    default:
        // An unknown type is thrown and not reported as false, so a caller of Login has to expect
        // CError as well.
        throw CError(ERROR_LEVEL1_VALUE, "未知的登录类型", 0);
    }
    // The IP server knows a decoder by its name and serial number together.
    LoginAddressQuery query = LoginAddressQueryOf(data, addressKind);
    query.serverPort = GetIPServerPort();
    query.lookup = DeviceIdLookup::NameAndSerial;
    query.deviceName = FieldText(data.Name);
    query.serialNumber = FieldText(data.Identifier);
    const LoginAddress target = ResolveLoginAddress(query);
    // Only an unresolved name gets its own error. Any other invalid target leaves userId at -1 and
    // ends in the failure branch below.
    if (target.error == LoginAddressError::NameNotResolved) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DECODER_ERROR_DNS);
        return false;
    }
    if (target.IsValid()) {
        userId = DLK_Login_V30(target.address.c_str(), target.port, data.UserName,
                               data.UserPwd, &reply);
    }

    if (userId < 0) {
        int32_t code = static_cast<int32_t>(DLK_GetLastError());
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CDecoder]Login decoder failed, decoder name: '%s', error code: %d, "
                   "error message: '%s'",
                   data.Name, code, DLK_GetErrorMsg(&code));
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK, code);
        return false;
    }

    const std::string serial = FieldText(reply.serialNumber, kSerialBytes);
    // The serial number is known only after the device has answered, so a decoder that is already
    // registered under another address is found here. From this point each early return must log
    // userId out, or the session on the device would stay open.
    if (CDecoderDataProcess::ExistsIdentifier(serial.c_str(), data.LSH)) {
        DLK_Logout_V30(userId);
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DECODER_ERROR_EXISTS);
        return false;
    }
    // The address found through the IP server goes into the record, and into the row too if the
    // outputs are rebuilt below.
    if (data.LoginType == DECODER_LOGIN_IPSERVER)
        CopyTextToBuffer(data.Address, target.address, 64);

    const int deviceType = reply.deviceType;
    // Zero-filled, so that bytes the device leaves alone read as a count of 0, the end of a
    // division list or a flag that is not set.
    std::vector<uint8_t> decoderAbility(kDecoderAbilityBytes, 0);
    std::vector<uint8_t> multiAbility(kMultiAbilityBytes, 0);
    bool hasMultiAbility = false;
    int bncCount = 0;
    int vgaCount = 0;
    int hdmiCount = 0;
    int dviCount = 0;
    int decChanCount = 0;
    int startDecChan = 0;
    // Counts come from the first source that works: the decoder ability record for types 27, 28
    // and 29, then the multi-interface record, then the login reply for types 20 and 4. A type
    // that does not fit the first or last source is logged out and refused as no decoder.
    if (DLK_GetDeviceAbility(userId, DLK_ABILITY_DECODER, nullptr, 0,
                             reinterpret_cast<char*>(decoderAbility.data()),
                             static_cast<uint32_t>(kDecoderAbilityBytes))
        != 0) {
        if (deviceType != 27 && deviceType != 28 && deviceType != 29) {
            DLK_Logout_V30(userId);
            SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DECODER_ERROR_NOT_DECODER);
            return false;
        }
        bncCount = decoderAbility[kBNCCountAt];
        vgaCount = decoderAbility[kVGACountAt];
        hdmiCount = decoderAbility[kHDMICountAt];
        dviCount = decoderAbility[kDVICountAt];
        decChanCount = decoderAbility[kDecChanCountAt];
        startDecChan = decoderAbility[kStartDecChanAt];
    } else if (DLK_GetDeviceAbility(userId, DLK_ABILITY_MULTI_DECODER, nullptr, 0,
                                    reinterpret_cast<char*>(multiAbility.data()),
                                    static_cast<uint32_t>(kMultiAbilityBytes))
               != 0) {
        hasMultiAbility = true;
        // Display outputs are added up as VGA here, while the HDMI and DVI counts stay 0. Two
        // display entries with 2 and 4 outputs give a vgaCount of 6.
        for (int e = 0; e < EntryCount(multiAbility.data()); ++e) {
            const uint8_t* entry = Entry(multiAbility.data(), e);
            if (IsBNCEntry(entry))
                bncCount += entry[kEntryOutputCountAt];
            else if (IsDisplayEntry(entry))
                vgaCount += entry[kEntryOutputCountAt];
            // Decode channels are summed over all the entries counted, whatever their kind.
            decChanCount += entry[kEntryDecChanCountAt];
        }
        startDecChan = multiAbility[kStartDecChanAt];
    } else {
        if (deviceType != 20 && deviceType != 4) {
            SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_MODULE, DECODER_ERROR_NOT_DECODER);
            DLK_Logout_V30(userId);
            return false;
        }
        // Without an ability record, each analog channel stands for one BNC output and one decode
        // channel.
        bncCount = reply.analogChannelCount;
        decChanCount = reply.analogChannelCount;
        startDecChan = reply.startChannel;
    }

    std::vector<CHandle<CDecChannel>> decChannels;
    // Channels are made anew at each login and numbered without gaps: a start of 33 and a count of
    // 4 give 33 to 36.
    for (int i = 0; i < decChanCount; ++i)
        decChannels.emplace_back(std::make_shared<CDecChannel>(startDecChan + i, true), true);

    const bool sameDevice = serial == FieldText(data.Identifier, sizeof(data.Identifier));
    bool replaced = false;
    // The same serial number with the same four counts keeps the stored rows, and with them the
    // names, places and divisions set by the user. Any difference discards them all, as they may
    // no longer describe this device.
    if (!sameDevice || bncCount != data.BNCOutputNum || vgaCount != data.VGAOutputNum
        || hdmiCount != data.HDMIOutputNum || dviCount != data.DVIOutputNum) {
        // This must come before the new outputs are built: it deletes by decoder, so run later it
        // would take the new rows as well.
        CDecoderOutputDataProcess::DeleteByDecoderLSH(data.LSH);
        if (!sameDevice)
            CopyTextToBuffer(data.Identifier, serial, kSerialBytes);
        data.BNCOutputNum = bncCount;
        data.VGAOutputNum = vgaCount;
        data.HDMIOutputNum = hdmiCount;
        data.DVIOutputNum = dviCount;
        if (deviceType == kMultiInterfaceDecoderType && hasMultiAbility)
            outputs = BuildOutputsFromMultiAbility(data, multiAbility.data());
        else
            outputs = BuildOutputsFromDecoderAbility(data, decoderAbility.data());
        // LoadOutputs compares these counts with the stored rows when the decoder is next
        // constructed, so a rebuild has to store them too.
        CDecoderDataProcess::Update(data);
        replaced = true;
    }

    // The stored rows do not supply resolutions, interfaces or channel lists to the outputs, so
    // they are set at each login, for kept outputs as well as new ones.
    if (deviceType == kMultiInterfaceDecoderType && hasMultiAbility)
        SetCapabilitiesFromMultiAbility(outputs, multiAbility.data());
    else
        SetCapabilitiesFromDecoderAbility(outputs, decoderAbility.data());

    Outputs released;
    std::vector<CHandle<CDecChannel>> releasedChannels;
    {
        // Published field by field: the record is read without the lock (GetDecoderInfo).
        ZRT_Guard guard(m_mutex);
        if (data.LoginType == DECODER_LOGIN_IPSERVER)
            CopyTextToBuffer(m_decoderData.Address, FieldText(data.Address), 64);
        if (!sameDevice)
            CopyTextToBuffer(m_decoderData.Identifier, serial, kSerialBytes);
        // Kept outputs are the same handles that m_outputs already holds, so the list is exchanged
        // only after a rebuild.
        if (replaced) {
            m_decoderData.BNCOutputNum = data.BNCOutputNum;
            m_decoderData.VGAOutputNum = data.VGAOutputNum;
            m_decoderData.HDMIOutputNum = data.HDMIOutputNum;
            m_decoderData.DVIOutputNum = data.DVIOutputNum;
            released.swap(m_outputs);
            m_outputs = outputs;
        }
        releasedChannels.swap(m_decChannels);
        m_decChannels = std::move(decChannels);
        m_nKind = ClassifyKind(deviceType, bncCount, kind);
        // A user id of 0 or more is what IsLogin reports. It is set in the same locked section as
        // the channels and outputs, so nobody sees a logged-in decoder with the lists from before.
        m_nUserID = userId;
    }
    // Released once m_mutex is free, for the same reason as in the destructor.
    Release(released);
    Release(releasedChannels);
    // Outputs built during this login were created logged in, so SetLogin does nothing for them;
    // kept outputs change state here and notify.
    for (CHandle<CDecOutput>& hOutput : outputs)
        hOutput->SetLogin();
    // Observers run while m_loginMutex is held but m_mutex is free, so they can call the getters.
    NotifyState(DECODER_STATE_LOGIN);
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CDecoder]Login decoder successful, decoder name: '%s'",
               data.Name);
    return true;
}

void CDecoder::AppendOutput(const tagDecoderData& decoder, tagDecoderOutputData& data,
                            const std::vector<int>& divisions, Outputs& outputs)
{
    data.DecoderLSH = decoder.LSH;
    // An output whose row is refused is left out, so the list can end up shorter than the count.
    // The row comes first because the divisions are stored under its LSH.
    if (!CDecoderOutputDataProcess::Insert(data))
        return;
    CDecoderOutputWndDivideDataProcess::InsertAll(divisions, data.LSH);
    outputs.emplace_back(std::make_shared<CDecOutput>(data, divisions, true), true);
}

CDecoder::Outputs CDecoder::BuildOutputsFromDecoderAbility(const tagDecoderData& decoder,
                                                           const uint8_t* ability)
{
    Outputs outputs;
    // Outputs of one kind, numbered from firstNo; the record describes the divisions of
    // the first describedCount of them, later ones support one window.
    const auto appendOutputs = [&](int count, int firstNo, int type, int describedCount,
                                   int divisionsAt, int divisionBytes) {
        for (int i = 0; i < count; ++i) {
            tagDecoderOutputData data;
            CopyTextToBuffer(data.Name, OutputName(i + 1), 64);
            data.OutputNo = firstNo + i;
            data.OutputType = type;
            // The second HDMI output (i = 1) reads the 8 bytes from 188 + 8 * 1 = 196. Past the
            // described slots the record holds other fields, so those outputs must not be looked
            // up there.
            const std::vector<int> divisions =
                i < describedCount ? CDecOutput::DivisionsFromBytes(
                                         ability + divisionsAt + divisionBytes * i, divisionBytes)
                                   : std::vector<int>{1};
            AppendOutput(decoder, data, divisions, outputs);
        }
    };
    // Each kind numbers its outputs from its own base: VGA from 1, BNC from 9, HDMI from 25 and
    // DVI from 29.
    appendOutputs(decoder.VGAOutputNum, 1, DEC_OUTPUT_VGA, kMaxVGAOutputs, kVGADivisionsAt,
                  kVGADivisionBytes);
    // The BNC outputs share one list.
    const std::vector<int> bncDivisions =
        CDecOutput::DivisionsFromBytes(ability + kBNCDivisionsAt, kBNCDivisionBytes);
    for (int j = 0; j < decoder.BNCOutputNum; ++j) {
        tagDecoderOutputData data;
        CopyTextToBuffer(data.Name, OutputName(j + 1), 64);
        data.OutputNo = j + 9;
        data.OutputType = DEC_OUTPUT_BNC;
        AppendOutput(decoder, data, bncDivisions, outputs);
    }
    appendOutputs(decoder.HDMIOutputNum, 25, DEC_OUTPUT_HDMI, kMaxHDMIOrDVIOutputs,
                  kHDMIDivisionsAt, kDisplayDivisionBytes);
    appendOutputs(decoder.DVIOutputNum, 29, DEC_OUTPUT_DVI, kMaxHDMIOrDVIOutputs,
                  kDVIDivisionsAt, kDisplayDivisionBytes);
    return outputs;
}

CDecoder::Outputs CDecoder::BuildOutputsFromMultiAbility(const tagDecoderData& decoder,
                                                         const uint8_t* ability)
{
    Outputs outputs;
    const int start = ability[kStartDecChanAt];
    std::vector<int> displayList;
    std::vector<int> bncList;
    std::vector<int> bncDivisions{1};
    for (int e = 0; e < EntryCount(ability); ++e) {
        const uint8_t* entry = Entry(ability, e);
        std::vector<int>* pList = IsDisplayEntry(entry) ? &displayList
                                  : IsBNCEntry(entry)   ? &bncList
                                                        : nullptr;
        if (pList == nullptr)
            continue;
        // An entry with first output 2 and 3 outputs adds 2, 3 and 4.
        for (int j = 0; j < entry[kEntryOutputCountAt]; ++j)
            pList->push_back(entry[kEntryFirstOutputAt] + j);
        // All BNC outputs get one shared list, the first one of the last BNC entry; with no BNC
        // entry it stays {1}.
        if (IsBNCEntry(entry)) {
            bncDivisions = CDecOutput::DivisionsFromBytes(entry + kEntryDivisionsAt,
                                                          kDisplayDivisionBytes);
        }
    }
    // Login takes the count from these same entries; the bound on the list keeps the index valid
    // even if the two should differ.
    for (int l = 0; l < decoder.BNCOutputNum && l < static_cast<int>(bncList.size());
         ++l) {
        tagDecoderOutputData data;
        CopyTextToBuffer(data.Name, OutputName(l + 1), 64);
        // The start channel is added to the entry's own number: with a start of 1, output 4 is
        // stored as 5. SetCapabilitiesFromMultiAbility subtracts it again to find the entry, so
        // both sides must use the same byte.
        data.OutputNo = start + bncList[static_cast<size_t>(l)];
        data.OutputType = DEC_OUTPUT_BNC;
        AppendOutput(decoder, data, bncDivisions, outputs);
    }
    for (int m = 0; m < decoder.VGAOutputNum && m < static_cast<int>(displayList.size());
         ++m) {
        tagDecoderOutputData data;
        CopyTextToBuffer(data.Name, OutputName(m + 1), 64);
        const int relativeNo = displayList[static_cast<size_t>(m)];
        data.OutputNo = start + relativeNo;
        data.OutputType = DEC_OUTPUT_MULTI;
        int k = -1;
        const uint8_t* entry = FindEntryOfOutput(ability, relativeNo, true, k);
        std::vector<int> divisions{1};
        // k counts within the entry, which has room for the division lists of 8 outputs. From the
        // ninth on, an output offers one window.
        if (entry != nullptr && k < kEntryMaxDivisionOutputs) {
            divisions = CDecOutput::DivisionsFromBytes(
                entry + kEntryDivisionsAt + kDisplayDivisionBytes * static_cast<size_t>(k),
                kDisplayDivisionBytes);
        }
        AppendOutput(decoder, data, divisions, outputs);
    }
    return outputs;
}

void CDecoder::SetCapabilitiesFromDecoderAbility(const Outputs& outputs, const uint8_t* ability)
{
    for (const CHandle<CDecOutput>& hOutput : outputs) {
        // 0 to -1 is an empty range, so an output without a case below, such as BNC, gets an empty
        // resolution list.
        int first = 0;
        int last = -1;
        // The flags are grouped by kind: 0 to 9 for VGA, 10 to 21 for HDMI and 22 to 33 for DVI.
        // The first HDMI flag is byte 124 + 10 = 134.
        switch (hOutput->GetDecOutputInfo()->OutputType) {
        case DEC_OUTPUT_VGA:
            first = 0;
            last = 9;
            break;
        case DEC_OUTPUT_HDMI:
            first = 10;
            last = 21;
            break;
        case DEC_OUTPUT_DVI:
            first = 22;
            last = 33;
            break;
        default:
            break;
        }
        std::vector<int> resolutions;
        for (int index = first; index <= last; ++index) {
            // Only the value 1 marks a resolution as supported, and the flag's index itself goes
            // into the list.
            if (ability[kResolutionFlagsAt + static_cast<size_t>(index)] == 1)
                resolutions.push_back(index);
        }
        hOutput->SetResolutionList(resolutions);
    }
}

void CDecoder::SetCapabilitiesFromMultiAbility(const Outputs& outputs, const uint8_t* ability)
{
    const int start = ability[kStartDecChanAt];
    std::vector<int> bncChannels;
    std::vector<int> displayChannels;
    for (int e = 0; e < EntryCount(ability); ++e) {
        const uint8_t* entry = Entry(ability, e);
        std::vector<int>* pList = IsDisplayEntry(entry) ? &displayChannels
                                  : IsBNCEntry(entry)   ? &bncChannels
                                                        : nullptr;
        if (pList == nullptr)
            continue;
        // Channel numbers stay as the entry gives them, without the start channel that OutputNo
        // includes.
        for (int j = 0; j < entry[kEntryDecChanCountAt]; ++j)
            pList->push_back(entry[kEntryFirstDecChanAt] + j);
    }
    for (const CHandle<CDecOutput>& hOutput : outputs) {
        const tagDecoderOutputData* pData = hOutput->GetDecOutputInfo();
        const bool display = pData->OutputType == DEC_OUTPUT_MULTI;
        int k = -1;
        // Entries use their own numbering, so the start channel comes off first: with a start of
        // 1, OutputNo 5 looks for 4.
        const uint8_t* entry = FindEntryOfOutput(ability, pData->OutputNo - start, display, k);
        std::vector<int> resolutions;
        std::vector<int> interfaces;
        if (display && entry != nullptr) {
            for (int f = 0; f < kEntryResolutionFlags; ++f) {
                // Numbering starts at 1 here, unlike in the decoder ability record: the flag at
                // position 0 gives 1 and the one at 7 gives 8.
                if (entry[kEntryResolutionsAt + static_cast<size_t>(f)] == 1)
                    resolutions.push_back(f + 1);
            }
            for (int n = 0; n < kEntryInterfaceFlags; ++n) {
                // Each flag becomes one bit of an interface mask: position 0 gives 1 and position
                // 3 gives 8.
                if (entry[kEntryInterfacesAt + static_cast<size_t>(n)] == 1)
                    interfaces.push_back(1 << n);
            }
        }
        hOutput->SetResolutionList(resolutions);
        hOutput->SetInterfaceList(interfaces);
        // Each output is offered all the channels of its kind, not just those of its own entry.
        hOutput->SetDecChannelList(display ? displayChannels : bncChannels);
        int preferred = 0;
        if (entry != nullptr && entry[kEntryOutputCountAt] > 0) {
            // Spreads the entry's channels evenly over its outputs. With first channel 4, 8
            // channels and 2 outputs the step is 4, so place 0 gets 4 and place 1 gets 8. With
            // fewer channels than outputs the step is 0 and all of them prefer the first channel.
            preferred = entry[kEntryFirstDecChanAt]
                        + k * (entry[kEntryDecChanCountAt] / entry[kEntryOutputCountAt]);
        }
        hOutput->SetPreferredDecChannel(preferred);
    }
}

void CDecoder::Logout()
{
    // Sent before a lock is taken and while a session is still open, but also when there is none.
    // An observer must therefore cope with a begin that no DECODER_STATE_LOGOUT follows.
    NotifyState(DECODER_STATE_LOGOUT_BEGIN);
    ZRT_Guard loginGuard(m_loginMutex);
    int32_t userId = -1;
    std::vector<CHandle<CDecChannel>> channels;
    Outputs outputs;
    {
        ZRT_Guard guard(m_mutex);
        if (m_nUserID < 0)
            return;
        userId = m_nUserID;
        // Cleared before the session is closed, so GetUserID stops handing out the id first, and a
        // second Logout finds nothing to do.
        m_nUserID = -1;
        channels.swap(m_decChannels);
        // Outputs are copied and not swapped out: they stay with the decoder while it is logged
        // out, whereas the channels last only as long as the login.
        outputs = m_outputs;
    }
    Release(channels);
    for (CHandle<CDecOutput>& hOutput : outputs)
        hOutput->SetLogout();
    // The session ends only after the channels are released and the outputs have told their
    // observers.
    DLK_Logout_V30(userId);
    NotifyState(DECODER_STATE_LOGOUT);
}

// Copied under the lock, so that fields which Login publishes together are also read together.
tagDecoderData CDecoder::GetDecoderInfoCopy() const
{
    ZRT_Guard guard(m_mutex);
    return m_decoderData;
}

bool CDecoder::IsLogin()
{
    ZRT_Guard guard(m_mutex);
    return m_nUserID >= 0;
}

// Negative when logged out. The lock is gone on return, so a logout on another thread can end the
// session while the caller still has the id.
int CDecoder::GetUserID()
{
    ZRT_Guard guard(m_mutex);
    return m_nUserID;
}

int CDecoder::GetDecoderKind()
{
    ZRT_Guard guard(m_mutex);
    return m_nKind;
}

int CDecoder::GetOutputCount()
{
    ZRT_Guard guard(m_mutex);
    return static_cast<int>(m_outputs.size());
}

CHandle<CDecOutput> CDecoder::GetOutput(int index)
{
    ZRT_Guard guard(m_mutex);
    // An index out of range gives an empty handle, which callers have to test for, as a login can
    // change the number of outputs between GetOutputCount and this call.
    if (index < 0 || index >= static_cast<int>(m_outputs.size()))
        return CHandle<CDecOutput>();
    return m_outputs[static_cast<size_t>(index)];
}

void CDecoder::GetOutputs(std::vector<CHandle<CDecOutput>>& outputs)
{
    ZRT_Guard guard(m_mutex);
    // The caller can go through its own list without m_mutex, while a later login may replace the
    // decoder's.
    outputs = m_outputs;
}

int CDecoder::GetDecChanCount()
{
    ZRT_Guard guard(m_mutex);
    return static_cast<int>(m_decChannels.size());
}

void CDecoder::GetDecChannels(std::vector<CHandle<CDecChannel>>& channels)
{
    ZRT_Guard guard(m_mutex);
    channels = m_decChannels;
}

int CDecoder::GetStartDecChannel()
{
    ZRT_Guard guard(m_mutex);
    // Channels exist only between Login and Logout, so a logged-out decoder answers 0.
    if (m_decChannels.empty())
        return 0;
    // Login creates the channels in ascending order, so the front one carries the start number.
    return m_decChannels.front()->GetChannelNo();
}

bool CDecoder::Modify(const std::string& name, const std::string& address, unsigned short port,
                      const std::string& userName, const std::string& password, int loginType)
{
    // The login lock keeps a login from starting meanwhile; the row is written outside the
    // mutex.
    ZRT_Guard loginGuard(m_loginMutex);
    tagDecoderData data;
    {
        ZRT_Guard guard(m_mutex);
        // A logged-in decoder refuses the change, so the caller has to log it out first.
        if (m_nUserID >= 0)
            return false;
        data = m_decoderData;
    }
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return false;
    CDecoderMgr* pMgr = CSingleton<CDecoderMgr>::GetInstance();
    if (pMgr->IsNameUsed(name, data.LSH) || pMgr->IsAddressUsed(address, port, data.LSH))
        return false;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    // Serial number and output counts stay as they are, so the outputs outlive a change of
    // address. If another device answers there, the next login notices by its serial number and
    // rebuilds them.
    data.LoginType = loginType;
    if (!CDecoderDataProcess::Update(data))
        return false;
    ZRT_Guard guard(m_mutex);
    // The object takes the new record only after the row did, so a refused update changes neither.
    m_decoderData = data;
    return true;
}

bool CDecoder::ModifyByAddress(const std::string& name, const std::string& address,
                               unsigned short port, const std::string& userName,
                               const std::string& password)
{
    return Modify(name, address, port, userName, password, DECODER_LOGIN_ADDRESS);
}

bool CDecoder::ModifyByDomain(const std::string& name, const std::string& address,
                              unsigned short port, const std::string& userName,
                              const std::string& password)
{
    return Modify(name, address, port, userName, password, DECODER_LOGIN_DOMAIN);
}

bool CDecoder::ModifyByIPServer(const std::string& name, unsigned short port,
                                const std::string& userName, const std::string& password,
                                const std::string& serverAddress, const std::string& serial)
{
    ZRT_Guard loginGuard(m_loginMutex);
    if (name.empty() || userName.empty() || password.empty() || serverAddress.empty())
        return false;
    tagDecoderData data;
    {
        ZRT_Guard guard(m_mutex);
        data = m_decoderData;
    }
    CDecoderMgr* pMgr = CSingleton<CDecoderMgr>::GetInstance();
    // The serial number may be left empty, and is then not checked against the other decoders.
    if (pMgr->IsNameUsed(name, data.LSH)
        || (!serial.empty() && pMgr->IsSerialUsed(serial, data.LSH))) {
        return false;
    }
    // Another serial number means that the stored outputs describe a different device. The counts
    // go to 0 along with the rows deleted below, so the two still agree, and the next login builds
    // the outputs of the new device.
    const bool otherDevice =
        !serial.empty() && serial != FieldText(data.Identifier, sizeof(data.Identifier));
    if (otherDevice) {
        data.BNCOutputNum = 0;
        data.VGAOutputNum = 0;
        data.HDMIOutputNum = 0;
        data.DVIOutputNum = 0;
    }
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.Identifier, serial, 256);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = DECODER_LOGIN_IPSERVER;
    if (!CDecoderDataProcess::Update(data))
        return false;
    // The rows go only after the decoder's own row was accepted, so a refused update loses no
    // outputs.
    if (otherDevice)
        CDecoderOutputDataProcess::DeleteByDecoderLSH(data.LSH);
    std::vector<CHandle<CDecChannel>> channels;
    Outputs outputs;
    {
        ZRT_Guard guard(m_mutex);
        // Lists and record change in one locked section, so no getter can pair the new device's
        // record with the old device's outputs.
        if (otherDevice) {
            channels.swap(m_decChannels);
            outputs.swap(m_outputs);
        }
        m_decoderData = data;
    }
    Release(channels);
    Release(outputs);
    return true;
}

} // namespace Vantic
