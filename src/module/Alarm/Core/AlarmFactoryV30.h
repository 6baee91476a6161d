// The alarm factory: the device library's message callback queues copies of the
// alarm messages; the factory thread converts them into alarm objects and hands
// each message's alarms to the alarm centre.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <devlink/Devlink.h>

#include "module/Alarm/Core/BaseAlarmFactory.h"
#include "module/Alarm/Core/FixedBlockPool.h"
#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Handle.h"
#include "zrt/ZRT_Mutex.h"

namespace Vantic {

class CAlarmCenter;
class CAlarmInfo;
class CCachestoreClient;
class CModuleContext;
class CDecoderMgr;
class CDeviceMgr;
class CFileMgr;
class CNVRMgr;
struct tagAlarmMessage;

// What the factory reads and hands its alarms to besides the device library.
struct tagAlarmFactoryServices
{
    CAlarmCenter& Center;        // not owned
    CCachestoreClient& Pictures; // not owned
    CDeviceMgr& Devices;         // not owned
    CNVRMgr& NVRs;               // not owned
    CDecoderMgr& Decoders;       // not owned
    CFileMgr& Files;             // not owned
};

using AlarmInfoPtr = std::shared_ptr<CAlarmInfo>;
using AlarmInfoVector = std::vector<AlarmInfoPtr>;

class CAlarmFactoryV30 : public CBaseAlarmFactory, public CBaseThread
{
public:
    // A flood cannot take more than this many queued messages; the oldest go first.
    static constexpr size_t kDefaultQueueLimit = 50000;
    static constexpr unsigned int kPassIntervalMs = 40;

    explicit CAlarmFactoryV30(const tagAlarmFactoryServices& services);
    // The services of a context, built there when missing.
    static tagAlarmFactoryServices ServicesIn(CModuleContext& context);
    ~CAlarmFactoryV30() override;

    void Start() override;
    void Stop() override;

    static void MessageCallback(int32_t command, DLK_ALARM_SENDER* pSender, char* pRecord,
                                uint32_t lengthBytes, void* pUser);
    // False when the message was not queued (unknown, malformed or no memory).
    bool PushMessage(int32_t command, const DLK_ALARM_SENDER* pSender, const char* pRecord,
                     uint32_t lengthBytes);
    static void StorageCallback(int32_t code, const char* pText, int32_t number,
                                void* pRecord);

    // The converters; each clears the output first. False when the sending device
    // is not, or no longer, listed: the message is dropped. An unknown v30 sender
    // is quiet (it may be a server), so ConvertAlarmV30 is always true.
    bool ConvertAlarmInfo(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                          const uint8_t* pRecord);
    bool ConvertAlarmV30(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                         const uint8_t* pRecord);
    bool ConvertRuleAlarm(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                          const uint8_t* pRecord, const std::string& picturePath);
    bool ConvertAuxAlarm(AlarmInfoVector& alarms, const DLK_ALARM_SENDER& sender,
                         const uint8_t* pRecord);

    void SetQueueLimit(size_t limit);
    size_t GetQueuedCount();
    // Messages dropped because the queue was full, since construction.
    uint64_t GetDroppedCount() const { return m_droppedCount.load(); }
    // Messages whose conversion failed, since construction.
    uint64_t GetFailedCount() const { return m_failedCount.load(); }

    // The picture name of a rule alarm: address_port_channel; an address that is no
    // IPv4 text becomes "unknown".
    static std::string MakePictureName(const char* pAddressField, size_t fieldBytes,
                                       uint16_t port, uint8_t channel);
    // " A<n+1>" below 32, " D<n-31>" from 32 to 159, empty from 160.
    static std::string GetAlarmInLabel(uint32_t inputNumber);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct CSelected
    {
        std::vector<int> channelLSHs;
        std::vector<std::string> names;
    };

    void ProcessMessage(tagAlarmMessage* pMessage);
    void DestroyMessage(tagAlarmMessage* pMessage);
    void ConvertDeviceAlarm(AlarmInfoVector& alarms, CDevice& device, uint32_t alarmType,
                            uint32_t inputNumber, const uint8_t* pLinked,
                            const uint8_t* pChannels, size_t flagBytes, size_t flagCount,
                            const uint8_t* pDisks, size_t diskBytes, size_t diskCount,
                            bool v30);
    void ConvertServerAlarm(AlarmInfoVector& alarms, int sourceKind, int sourceLSH,
                            const std::string& name, uint32_t alarmType, const uint8_t* pDisks,
                            size_t diskCount);
    static CSelected SelectFlaggedChannels(CDevice& device, const uint8_t* pFlags,
                                           size_t flagBytes, size_t flagCount);
    static CSelected SelectChannelByNumber(CDevice& device, int channelNo);
    static std::string FormatDiskList(const uint8_t* pDisks, size_t diskBytes, size_t diskCount);
    // The display-control plug-in's decoders; the decoder manager's when it finds none
    // (the plug-in is absent or knows no such decoder).
    bool LookupDecoder(const std::string& serial, tagDecoderData& data);

    tagAlarmFactoryServices m_services;
    std::deque<tagAlarmMessage*> m_queue;
    size_t m_queueLimit = kDefaultQueueLimit;
    CFixedBlockPool m_messagePool;
    ZRT_Mutex m_queueMutex;
    std::atomic<bool> m_bAccepting{false};
    std::atomic<int> m_callbacksInFlight{0};
    std::atomic<uint64_t> m_droppedCount{0};
    std::atomic<uint64_t> m_failedCount{0};
};

} // namespace Vantic
