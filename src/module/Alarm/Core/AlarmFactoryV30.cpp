#include "module/Alarm/Core/AlarmFactoryV30.h"

#include <arpa/inet.h>

#include <cstddef>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "module/Alarm/Core/AlarmMessage.h"
#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/CachestoreClient.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Log/Log.h"
#include "zrt/ZRT_Time.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/Public/SoftAssert.h"

namespace Vantic {

namespace {

constexpr uint32_t kAlarmRecordBytes = sizeof(DLK_ALARM_RECORD);
constexpr uint32_t kAlarmRecordV30Bytes = sizeof(DLK_ALARM_RECORD_V30);
// Through the picture pointer, which is 64 bits wide here.
constexpr uint32_t kRuleRecordBytes = sizeof(DLK_RULE_ALARM_RECORD);
constexpr uint32_t kAuxRecordMinBytes = 9;
constexpr size_t kPicturePointerBytes = sizeof(void*);
constexpr int kZeroChannelType = 2;
constexpr const char* kUndefinedTypeLine = "[kd]SDK未定义的报警类型，可能来源于定制的设备，[%d]";

CFixedBlockPool& RecordPool(int32_t command)
{
    // Never destroyed: queued messages may be freed while statics go.
    static CFixedBlockPool* s_pAlarmPool = new CFixedBlockPool(kAlarmRecordBytes, 32);
    static CFixedBlockPool* s_pAlarmV30Pool = new CFixedBlockPool(kAlarmRecordV30Bytes, 32);
    return command == DLK_COMM_ALARM ? *s_pAlarmPool : *s_pAlarmV30Pool;
}

bool IsPooledRecord(int32_t command)
{
    return command == DLK_COMM_ALARM || command == DLK_COMM_ALARM_V30;
}


uint32_t ReadU32(const uint8_t* pBytes)
{
    uint32_t value = 0;
    std::memcpy(&value, pBytes, sizeof(value));
    return value;
}

// A flag entry of 1 or 4 bytes; set when it equals 1.
bool IsFlagSet(const uint8_t* pFlags, size_t flagBytes, size_t index)
{
    if (flagBytes == 1)
        return pFlags[index] == 1;
    return ReadU32(pFlags + index * flagBytes) == 1;
}

template <class TClass>
void AddAlarm(AlarmInfoVector& alarms, TClass* pAlarm)
{
    alarms.emplace_back(pAlarm, [](CAlarmInfo* p) { FreeAlarmInfo(p); });
}

// A device-level alarm of the class of its type.
void AddDeviceLevelAlarm(AlarmInfoVector& alarms, uint32_t alarmType, int sourceKind,
                         int sourceLSH, const std::string& text)
{
    switch (alarmType) {
    case 1:
        AddAlarm(alarms, CHDDFullAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    case 4:
        AddAlarm(alarms, CHDDNotFormattedAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    case 5:
        AddAlarm(alarms, CHDDReadAndWriteFailedAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    case 7:
        AddAlarm(alarms, CVideoStandardNotMatchAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    case 8:
        AddAlarm(alarms, CIllegalAccessAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    case 12:
        AddAlarm(alarms, CRaidExceptedAlarmInfo::Create(sourceKind, sourceLSH, text));
        break;
    default:
        break;
    }
}

// A channel alarm of the class of its type.
void AddChannelAlarm(AlarmInfoVector& alarms, uint32_t alarmType, int sourceLSH,
                     int channelLSH, const std::string& text)
{
    const int kind = ALARM_SOURCE_DEVICE;
    switch (alarmType) {
    case 0:
        AddAlarm(alarms, CSemaphoreAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 2:
        AddAlarm(alarms, CSignalLossAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 3:
        AddAlarm(alarms, CMotionDetectionAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 6:
        AddAlarm(alarms, CMaskAlarmAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 9:
        AddAlarm(alarms,
                 CVidoSignalExceptedAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 10:
        AddAlarm(alarms, CRecordExceptedAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    case 13:
        AddAlarm(alarms,
                 CResolutionNotMatchAlarmInfo::Create(kind, sourceLSH, channelLSH, text));
        break;
    default:
        break;
    }
}

struct CRuleKind
{
    uint32_t event;
    const char* keyText;
};

const CRuleKind kRuleKinds[] = {
    {1, "AlarmVCATraversePlane"}, {2, "AlarmVCAEnterArea"}, {4, "AlarmVCAExitArea"},
    {8, "AlarmVCAIntrusion"},     {16, "AlarmVCALoiter"},   {32, "AlarmVCALeftTake"},
    {64, "AlarmVCAParking"},      {128, "AlarmVCARun"},     {256, "AlarmVCAHighDensity"},
};

void AddRuleAlarm(AlarmInfoVector& alarms, uint32_t ruleEvent, int sourceLSH, int channelLSH,
                  const std::string& text, int64_t timeSec, int pictureLSH)
{
    const int kind = ALARM_SOURCE_DEVICE;
#define VANTIC_RULE_CASE(EVENT, CLASS) \
    case EVENT: \
        AddAlarm(alarms, CLASS::Create(kind, sourceLSH, channelLSH, text, timeSec, pictureLSH)); \
        break;
    switch (ruleEvent) {
        VANTIC_RULE_CASE(1, CVCATraversePlaneAlarmInfo)
        VANTIC_RULE_CASE(2, CVCAEnterAreaAlarmInfo)
        VANTIC_RULE_CASE(4, CVCAExitAreaAlarmInfo)
        VANTIC_RULE_CASE(8, CVCAIntrusionAlarmInfo)
        VANTIC_RULE_CASE(16, CVCALoiterAlarmInfo)
        VANTIC_RULE_CASE(32, CVCALeftTakeAlarmInfo)
        VANTIC_RULE_CASE(64, CVCAParkingAlarmInfo)
        VANTIC_RULE_CASE(128, CVCARunAlarmInfo)
        VANTIC_RULE_CASE(256, CVCAHighDensityAlarmInfo)
    default:
        break;
    }
#undef VANTIC_RULE_CASE
}

} // namespace

uint32_t GetAlarmRecordCopyBytes(int32_t command, uint32_t lengthBytes)
{
    if (command == DLK_COMM_ALARM)
        return kAlarmRecordBytes;
    if (command == DLK_COMM_ALARM_V30)
        return kAlarmRecordV30Bytes;
    return lengthBytes;
}

uint8_t* AllocAlarmRecord(int32_t command, const void* pRecord, uint32_t lengthBytes)
{
    const uint32_t copyBytes = GetAlarmRecordCopyBytes(command, lengthBytes);
    uint8_t* pCopy = nullptr;
    if (IsPooledRecord(command))
        pCopy = static_cast<uint8_t*>(RecordPool(command).Take());
    else
        pCopy = new (std::nothrow) uint8_t[copyBytes == 0 ? 1 : copyBytes];
    if (pCopy == nullptr)
        return nullptr;
    const uint32_t fromRecord = lengthBytes < copyBytes ? lengthBytes : copyBytes;
    if (fromRecord > 0 && pRecord != nullptr)
        std::memcpy(pCopy, pRecord, fromRecord);
    if (fromRecord < copyBytes)
        std::memset(pCopy + fromRecord, 0, copyBytes - fromRecord);
    return pCopy;
}

void FreeAlarmRecord(int32_t command, uint8_t* pRecord)
{
    if (pRecord == nullptr)
        return;
    if (IsPooledRecord(command))
        RecordPool(command).GiveBack(pRecord);
    else
        delete[] pRecord;
}

size_t GetAlarmRecordBlocksInUse()
{
    return RecordPool(DLK_COMM_ALARM).GetBlocksInUse()
           + RecordPool(DLK_COMM_ALARM_V30).GetBlocksInUse();
}

tagAlarmFactoryServices CAlarmFactoryV30::ServicesIn(CModuleContext& context)
{
    return {*context.Get<CAlarmCenter>(), *context.Get<CCachestoreClient>(),
            *context.Get<CDeviceMgr>(),   *context.Get<CNVRMgr>(),
            *context.Get<CDecoderMgr>(),  *context.Get<CFileMgr>()};
}

CAlarmFactoryV30::CAlarmFactoryV30(const tagAlarmFactoryServices& services)
    : m_services(services)
    , m_messagePool(sizeof(tagAlarmMessage), 32)
{
}

CAlarmFactoryV30::~CAlarmFactoryV30()
{
    Stop();
    ZRT_Guard guard(m_queueMutex);
    // What came after the last pass is dropped, as a full queue drops; the log says how much.
    const size_t freed = m_queue.size();
    while (!m_queue.empty()) {
        DestroyMessage(m_queue.front());
        m_queue.pop_front();
    }
    guard.Release();
    if (freed > 0) {
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[kd][CAlarmFactoryV30::~CAlarmFactoryV30]%zu alarm messages received but "
                   "not yet turned into alarms freed at the end",
                   freed);
    }
}

void CAlarmFactoryV30::Start()
{
    if (IsRunning())
        return;
    m_services.Pictures.Create(&CAlarmFactoryV30::StorageCallback);
    if (!CBaseThread::Start())
        return;
    m_bAccepting.store(true);
    DLK_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::MessageCallback, this);
}

void CAlarmFactoryV30::Stop()
{
    DLK_SetDVRMessageCallBack_V30(nullptr, nullptr);
    m_bAccepting.store(false);
    // A callback already inside may still be storing a picture.
    while (m_callbacksInFlight.load() > 0)
        ZRT_Sleep(1);
    CBaseThread::Stop();
    m_services.Pictures.Destroy();
}

bool CAlarmFactoryV30::InitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CAlarmFactoryV30::InitInstance]开始线程");
    return true;
}

void CAlarmFactoryV30::ExitInstance()
{
    VANTIC_LOG(LOG_LEVEL_INF, "[kd][CAlarmFactoryV30::ExitInstance]结束线程");
}

void CAlarmFactoryV30::MessageCallback(int32_t command, DLK_ALARM_SENDER* pSender,
                                       char* pRecord, uint32_t lengthBytes, void* pUser)
{
    auto* pFactory = static_cast<CAlarmFactoryV30*>(pUser);
    // The factory registers itself as the callback's user data.
    VANTIC_ASSERT(pFactory != nullptr, return);
    pFactory->m_callbacksInFlight.fetch_add(1);
    if (pFactory->m_bAccepting.load() && pFactory->IsRunning())
        pFactory->PushMessage(command, pSender, pRecord, lengthBytes);
    pFactory->m_callbacksInFlight.fetch_sub(1);
}

bool CAlarmFactoryV30::PushMessage(int32_t command, const DLK_ALARM_SENDER* pSender,
                                   const char* pRecord, uint32_t lengthBytes)
{
    // Nothing may leave this function towards the device library.
    try {
        if (pSender == nullptr || pRecord == nullptr)
            return false;
        switch (command) {
        case DLK_COMM_ALARM:
        case DLK_COMM_ALARM_V30:
            break;
        case DLK_COMM_ALARM_RULE:
            if (lengthBytes < kRuleRecordBytes)
                return false;
            break;
        case DLK_COMM_ALARM_AUX:
            if (lengthBytes < kAuxRecordMinBytes)
                return false;
            break;
        default:
            return false;
        }
        void* pBlock = m_messagePool.Take();
        if (pBlock == nullptr)
            return false;
        std::string picturePath;
        if (command == DLK_COMM_ALARM_RULE) {
            // The picture bytes are valid during the callback only: store them now.
            const auto* pRule = reinterpret_cast<const DLK_RULE_ALARM_RECORD*>(pRecord);
            DLK_RULE_ALARM_RECORD rule;
            std::memcpy(&rule, pRule, sizeof(rule));
            if (rule.pictureLength != 0 && rule.picture != nullptr) {
                const std::string name = MakePictureName(rule.deviceAddress,
                                                         sizeof(rule.deviceAddress),
                                                         rule.devicePort, rule.channel);
                char storedPath[CACHESTORE_MAX_PATH + 1] = {};
                if (m_services.Pictures.StoreFile(name.c_str(), rule.picture,
                                                                rule.pictureLength,
                                                                storedPath)) {
                    picturePath = FieldText(storedPath, CACHESTORE_MAX_PATH);
                }
            }
        }
        uint8_t* pCopy = AllocAlarmRecord(command, pRecord, lengthBytes);
        if (pCopy == nullptr) {
            m_messagePool.GiveBack(pBlock);
            return false;
        }
        if (command == DLK_COMM_ALARM_RULE) {
            // The copy must not keep a pointer that dies with the callback.
            std::memset(pCopy + offsetof(DLK_RULE_ALARM_RECORD, picture), 0,
                        kPicturePointerBytes);
        }
        tagAlarmMessage* pMessage = nullptr;
        try {
            pMessage = new (pBlock)
                tagAlarmMessage(command, *pSender, pCopy, lengthBytes, std::move(picturePath));
        } catch (...) {
            FreeAlarmRecord(command, pCopy);
            m_messagePool.GiveBack(pBlock);
            return false;
        }
        tagAlarmMessage* pDropped = nullptr;
        size_t queued = 0;
        {
            ZRT_Guard guard(m_queueMutex);
            if (m_queue.size() >= m_queueLimit) {
                pDropped = m_queue.front();
                m_queue.pop_front();
            }
            m_queue.push_back(pMessage);
            queued = m_queue.size();
        }
        if (pDropped != nullptr) {
            const uint64_t dropped = m_droppedCount.fetch_add(1) + 1;
            // One line for the first drop and one per thousand after it.
            if (dropped % 1000 == 1) {
                VANTIC_LOG(LOG_LEVEL_ERR,
                           "[kd][CAlarmFactoryV30::PushMessage]queue full (%u), oldest alarm "
                           "message dropped, %llu dropped so far",
                           static_cast<unsigned>(queued),
                           static_cast<unsigned long long>(dropped));
            }
            DestroyMessage(pDropped);
        }
        return true;
    } catch (...) {
        return false;
    }
}

void CAlarmFactoryV30::DestroyMessage(tagAlarmMessage* pMessage)
{
    if (pMessage == nullptr)
        return;
    pMessage->~tagAlarmMessage();
    m_messagePool.GiveBack(pMessage);
}

void CAlarmFactoryV30::StorageCallback(int32_t code, const char* /*pText*/, int32_t /*number*/,
                                       void* /*pRecord*/)
{
    // The store's callback carries no user data: the current alarm core is meant.
    if (code == CACHESTORE_EVENT_NO_FOLDER)
        CAlarmMgr::GetInstance()->ReportNotice(1);
}

bool CAlarmFactoryV30::Run()
{
    ZRT_Guard guard(m_queueMutex);
    while (!m_queue.empty() && !IsQuitRequested()) {
        tagAlarmMessage* pMessage = m_queue.front();
        m_queue.pop_front();
        guard.Release();
        ProcessMessage(pMessage);
        DestroyMessage(pMessage);
        guard = ZRT_Guard(m_queueMutex);
    }
    guard.Release();
    ZRT_Sleep(kPassIntervalMs);
    return true;
}

void CAlarmFactoryV30::ProcessMessage(tagAlarmMessage* pMessage)
{
    // One bad message costs only itself: later alarms must not be lost.
    try {
        AlarmInfoVector alarms;
        bool senderListed = true;
        switch (pMessage->command) {
        case DLK_COMM_ALARM:
            senderListed = ConvertAlarmInfo(alarms, pMessage->sender, pMessage->pRecord);
            break;
        case DLK_COMM_ALARM_V30:
            senderListed = ConvertAlarmV30(alarms, pMessage->sender, pMessage->pRecord);
            break;
        case DLK_COMM_ALARM_RULE:
            senderListed = ConvertRuleAlarm(alarms, pMessage->sender, pMessage->pRecord,
                                            pMessage->picturePath);
            break;
        case DLK_COMM_ALARM_AUX:
            senderListed = ConvertAuxAlarm(alarms, pMessage->sender, pMessage->pRecord);
            break;
        default:
            break;
        }
        if (!senderListed) {
            VANTIC_LOG(LOG_LEVEL_INF,
                       "[kd][CAlarmFactoryV30::Run]由于设备或者流已经被删除，该条报警无效");
            return;
        }
        m_services.Center.ProcessAlarm(alarms);
    } catch (const std::exception& e) {
        m_failedCount.fetch_add(1);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmFactoryV30::Run]alarm message 0x%x dropped: %s",
                   static_cast<unsigned>(pMessage->command), e.what());
    } catch (...) {
        m_failedCount.fetch_add(1);
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmFactoryV30::Run]alarm message 0x%x dropped",
                   static_cast<unsigned>(pMessage->command));
    }
}

void CAlarmFactoryV30::SetQueueLimit(size_t limit)
{
    ZRT_Guard guard(m_queueMutex);
    m_queueLimit = limit == 0 ? 1 : limit;
}

size_t CAlarmFactoryV30::GetQueuedCount()
{
    ZRT_Guard guard(m_queueMutex);
    return m_queue.size();
}

bool CAlarmFactoryV30::LookupDecoder(const std::string& serial, tagDecoderData& data)
{
    // The plug-in is built after the alarm core, so it is asked for at the call.
    if (CScreenhubPlugin::GetInstance()->FindDecoderBySerial(serial, data))
        return true;
    const std::shared_ptr<CDecoder> pDecoder = m_services.Decoders.GetDecoderBySerial(serial).Lock();
    if (pDecoder == nullptr)
        return false;
    data = *pDecoder->GetDecoderInfo();
    return true;
}

std::string CAlarmFactoryV30::MakePictureName(const char* pAddressField, size_t fieldBytes,
                                              uint16_t port, uint8_t channel)
{
    // The name comes from device text: only a well-formed IPv4 address is taken.
    std::string address = FieldText(pAddressField, fieldBytes);
    in_addr parsed{};
    if (address.empty() || inet_pton(AF_INET, address.c_str(), &parsed) != 1)
        address = "unknown";
    return address + "_" + std::to_string(port) + "_" + std::to_string(channel);
}

std::string CAlarmFactoryV30::GetAlarmInLabel(uint32_t inputNumber)
{
    if (inputNumber < 32)
        return " A" + std::to_string(inputNumber + 1);
    if (inputNumber < 160)
        return " D" + std::to_string(inputNumber - 31);
    return std::string();
}

std::string CAlarmFactoryV30::FormatDiskList(const uint8_t* pDisks, size_t diskBytes,
                                             size_t diskCount)
{
    std::string text;
    for (size_t i = 0; i < diskCount; ++i) {
        if (IsFlagSet(pDisks, diskBytes, i))
            text += " HDD" + std::to_string(i + 1);
    }
    return text;
}

CAlarmFactoryV30::CSelected CAlarmFactoryV30::SelectFlaggedChannels(CDevice& device,
                                                                    const uint8_t* pFlags,
                                                                    size_t flagBytes,
                                                                    size_t flagCount)
{
    CSelected selected;
    std::vector<CHandle<CChannel>> channels;
    device.GetOnlineChannels(channels);
    const int startChannel = device.GetStartChannel();
    for (CHandle<CChannel>& hChannel : channels) {
        // A channel the device dropped since the list was taken has nothing to say.
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            continue;
        const tagChannelData* pInfo = pChannel->GetChannelInfo();
        if (pInfo->ChannelType == kZeroChannelType)
            continue;
        const long long index = static_cast<long long>(pInfo->ChannelNo) - startChannel;
        if (index < 0 || index >= static_cast<long long>(flagCount))
            continue;
        if (!IsFlagSet(pFlags, flagBytes, static_cast<size_t>(index)))
            continue;
        selected.channelLSHs.push_back(pInfo->LSH);
        selected.names.push_back(FieldText(pInfo->Name, sizeof(pInfo->Name)));
    }
    return selected;
}

CAlarmFactoryV30::CSelected CAlarmFactoryV30::SelectChannelByNumber(CDevice& device,
                                                                    int channelNo)
{
    CSelected selected;
    std::vector<CHandle<CChannel>> channels;
    device.GetOnlineChannels(channels);
    for (CHandle<CChannel>& hChannel : channels) {
        // A channel the device dropped since the list was taken has nothing to say.
        const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
        if (pChannel == nullptr)
            continue;
        const tagChannelData* pInfo = pChannel->GetChannelInfo();
        if (pInfo->ChannelType == kZeroChannelType || pInfo->ChannelNo != channelNo)
            continue;
        selected.channelLSHs.push_back(pInfo->LSH);
        selected.names.push_back(FieldText(pInfo->Name, sizeof(pInfo->Name)));
    }
    return selected;
}

void CAlarmFactoryV30::ConvertDeviceAlarm(AlarmInfoVector& alarms, CDevice& device,
                                          uint32_t alarmType, uint32_t inputNumber,
                                          const uint8_t* pLinked, const uint8_t* pChannels,
                                          size_t flagBytes, size_t flagCount,
                                          const uint8_t* pDisks, size_t diskBytes,
                                          size_t diskCount, bool v30)
{
    const tagDeviceData* pInfo = device.GetDeviceInfo();
    const int deviceLSH = pInfo->LSH;
    const std::string name = FieldText(pInfo->Name, sizeof(pInfo->Name));
    switch (alarmType) {
    case 0: {
        const std::string label = GetAlarmInLabel(inputNumber);
        const CSelected selected = SelectFlaggedChannels(device, pLinked, flagBytes, flagCount);
        if (selected.channelLSHs.empty()) {
            AddChannelAlarm(alarms, 0, deviceLSH, -1, name + " " + label);
            return;
        }
        for (size_t i = 0; i < selected.channelLSHs.size(); ++i) {
            AddChannelAlarm(alarms, 0, deviceLSH, selected.channelLSHs[i],
                            name + " " + selected.names[i] + label);
        }
        return;
    }
    case 1:
    case 4:
    case 5:
        AddDeviceLevelAlarm(alarms, alarmType, ALARM_SOURCE_DEVICE, deviceLSH,
                            name + FormatDiskList(pDisks, diskBytes, diskCount));
        return;
    case 7:
    case 8:
        AddDeviceLevelAlarm(alarms, alarmType, ALARM_SOURCE_DEVICE, deviceLSH, name);
        return;
    case 12:
        if (!v30)
            break;
        AddDeviceLevelAlarm(alarms, alarmType, ALARM_SOURCE_DEVICE, deviceLSH,
                            name + FormatDiskList(pDisks, diskBytes, diskCount));
        return;
    case 13:
        if (!v30)
            break;
        [[fallthrough]];
    case 2:
    case 3:
    case 6:
    case 9:
    case 10: {
        const CSelected selected =
            SelectFlaggedChannels(device, pChannels, flagBytes, flagCount);
        for (size_t i = 0; i < selected.channelLSHs.size(); ++i) {
            AddChannelAlarm(alarms, alarmType, deviceLSH, selected.channelLSHs[i],
                            name + " " + selected.names[i]);
        }
        return;
    }
    default:
        break;
    }
    VANTIC_LOG(LOG_LEVEL_INF, kUndefinedTypeLine, static_cast<int>(alarmType));
}

void CAlarmFactoryV30::ConvertServerAlarm(AlarmInfoVector& alarms, int sourceKind,
                                          int sourceLSH, const std::string& name,
                                          uint32_t alarmType, const uint8_t* pDisks,
                                          size_t diskCount)
{
    switch (alarmType) {
    case 1:
    case 4:
    case 5:
        AddDeviceLevelAlarm(alarms, alarmType, sourceKind, sourceLSH,
                            name + FormatDiskList(pDisks, 1, diskCount));
        return;
    case 7:
    case 8:
        AddDeviceLevelAlarm(alarms, alarmType, sourceKind, sourceLSH, name);
        return;
    case 0:
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
    case 12:
    case 13:
        return;
    default:
        VANTIC_LOG(LOG_LEVEL_INF, kUndefinedTypeLine, static_cast<int>(alarmType));
        return;
    }
}

namespace {

// The device that sent the alarm, pinned for the conversion; null for a sender
// that is not, or no longer, listed.
std::shared_ptr<CDevice> SenderDevice(CDeviceMgr& devices, const std::string& serial)
{
    return devices.GetDeviceBySerial(serial).Lock();
}

} // namespace

bool CAlarmFactoryV30::ConvertAlarmInfo(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                                        const uint8_t* pRecord)
{
    alarms.clear();
    const std::string serial = FieldText(sender.serialNumber, sizeof(sender.serialNumber));
    const std::shared_ptr<CDevice> pDevice = SenderDevice(m_services.Devices, serial);
    if (pDevice == nullptr)
        return false;
    CDevice& device = *pDevice;
    const uint32_t alarmType = ReadU32(pRecord + offsetof(DLK_ALARM_RECORD, alarmType));
    const uint32_t inputNumber =
        ReadU32(pRecord + offsetof(DLK_ALARM_RECORD, alarmInputNumber));
    ConvertDeviceAlarm(alarms, device, alarmType, inputNumber,
                       pRecord + offsetof(DLK_ALARM_RECORD, linkedChannels),
                       pRecord + offsetof(DLK_ALARM_RECORD, channels), 4, 16,
                       pRecord + offsetof(DLK_ALARM_RECORD, disks), 4, 16, false);
    return true;
}

bool CAlarmFactoryV30::ConvertAlarmV30(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                                       const uint8_t* pRecord)
{
    alarms.clear();
    const std::string serial = FieldText(sender.serialNumber, sizeof(sender.serialNumber));
    const uint32_t alarmType = ReadU32(pRecord + offsetof(DLK_ALARM_RECORD_V30, alarmType));
    const uint32_t inputNumber =
        ReadU32(pRecord + offsetof(DLK_ALARM_RECORD_V30, alarmInputNumber));
    const uint8_t* pDisks = pRecord + offsetof(DLK_ALARM_RECORD_V30, disks);
    const size_t diskCount = sizeof(DLK_ALARM_RECORD_V30::disks);

    const std::shared_ptr<CDevice> pDevice =
        m_services.Devices.GetDeviceBySerial(serial).Lock();
    if (pDevice != nullptr) {
        if (!pDevice->IsLogin())
            return true;
        ConvertDeviceAlarm(alarms, *pDevice, alarmType, inputNumber,
                           pRecord + offsetof(DLK_ALARM_RECORD_V30, linkedChannels),
                           pRecord + offsetof(DLK_ALARM_RECORD_V30, channels), 1,
                           sizeof(DLK_ALARM_RECORD_V30::channels), pDisks, 1, diskCount, true);
        return true;
    }
    if (const std::shared_ptr<CNVR> pNVR = m_services.NVRs.GetNVRBySerial(serial).Lock()) {
        if (!pNVR->IsLogin())
            return true;
        const tagNVRData* pInfo = pNVR->GetNVRInfo();
        ConvertServerAlarm(alarms, ALARM_SOURCE_NVR, pInfo->LSH,
                           FieldText(pInfo->Name, sizeof(pInfo->Name)), alarmType, pDisks,
                           diskCount);
        return true;
    }
    tagDecoderData decoder;
    if (!LookupDecoder(serial, decoder))
        return true;
    ConvertServerAlarm(alarms, ALARM_SOURCE_DECODER, decoder.LSH,
                       FieldText(decoder.Name, sizeof(decoder.Name)), alarmType, pDisks,
                       diskCount);
    return true;
}

bool CAlarmFactoryV30::ConvertAuxAlarm(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                                       const uint8_t* pRecord)
{
    alarms.clear();
    const std::string serial = FieldText(sender.serialNumber, sizeof(sender.serialNumber));
    const std::shared_ptr<CDevice> pDevice = SenderDevice(m_services.Devices, serial);
    if (pDevice == nullptr)
        return false;
    CDevice& device = *pDevice;
    const uint32_t channelNo = ReadU32(pRecord + offsetof(DLK_AUX_ALARM_RECORD, channel));
    const uint8_t kind = pRecord[offsetof(DLK_AUX_ALARM_RECORD, kind)];
    if (kind > 3) {
        VANTIC_LOG(LOG_LEVEL_INF, kUndefinedTypeLine, static_cast<int>(kind));
        return true;
    }
    const tagDeviceData* pInfo = device.GetDeviceInfo();
    const std::string name = FieldText(pInfo->Name, sizeof(pInfo->Name));
    if (channelNo > 0x7fffffffu)
        return true;
    const CSelected selected = SelectChannelByNumber(device, static_cast<int>(channelNo));
    for (size_t i = 0; i < selected.channelLSHs.size(); ++i) {
        const int channelLSH = selected.channelLSHs[i];
        const std::string text = name + " " + selected.names[i];
        const int src = ALARM_SOURCE_DEVICE;
        switch (kind) {
        case 0:
            AddAlarm(alarms, CAUXUnknowAlarmInfo::Create(src, pInfo->LSH, channelLSH, text));
            break;
        case 1:
            AddAlarm(alarms, CAUXPirAlarmInfo::Create(src, pInfo->LSH, channelLSH, text));
            break;
        case 2:
            AddAlarm(alarms, CAUXWirelessAlarmInfo::Create(src, pInfo->LSH, channelLSH, text));
            break;
        default:
            AddAlarm(alarms, CAUXCallhelpAlarmInfo::Create(src, pInfo->LSH, channelLSH, text));
            break;
        }
    }
    return true;
}

bool CAlarmFactoryV30::ConvertRuleAlarm(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                                        const uint8_t* pRecord, const std::string& picturePath)
{
    alarms.clear();
    const std::string serial = FieldText(sender.serialNumber, sizeof(sender.serialNumber));
    const std::shared_ptr<CDevice> pDevice = SenderDevice(m_services.Devices, serial);
    if (pDevice == nullptr)
        return false;
    CDevice& device = *pDevice;
    const int64_t timeSec = static_cast<int64_t>(std::time(nullptr));
    const uint32_t ruleEvent = ReadU32(pRecord + offsetof(DLK_RULE_ALARM_RECORD, ruleEvent));
    const uint8_t channelNo = pRecord[offsetof(DLK_RULE_ALARM_RECORD, channel)];
    const char* pKeyText = "UnknowVCAAlarm";
    bool known = false;
    for (const CRuleKind& ruleKind : kRuleKinds) {
        if (ruleKind.event == ruleEvent) {
            pKeyText = ruleKind.keyText;
            known = true;
        }
    }
    int pictureLSH = -1;
    if (!picturePath.empty()) {
        const tagSnapshotFileData row =
            m_services.Files.AddSnapshotFile(-1, -1, timeSec, pKeyText, picturePath, 0);
        pictureLSH = row.LSH;
    }
    if (!known) {
        VANTIC_LOG(LOG_LEVEL_INF, kUndefinedTypeLine, static_cast<int>(ruleEvent));
        return true;
    }
    const tagDeviceData* pInfo = device.GetDeviceInfo();
    const std::string name = FieldText(pInfo->Name, sizeof(pInfo->Name));
    const CSelected selected = SelectChannelByNumber(device, channelNo);
    for (size_t i = 0; i < selected.channelLSHs.size(); ++i) {
        AddRuleAlarm(alarms, ruleEvent, pInfo->LSH, selected.channelLSHs[i],
                     name + " " + selected.names[i], timeSec, pictureLSH);
    }
    return true;
}

} // namespace Vantic
