// The detection tabs' reads and writes: the motion, tamper and video-loss parts of the
// camera's picture block with their holiday handling, and the device's alarm outputs and
// IP channels they list.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"

#include <algorithm>
#include <memory>

using namespace Vantic;

namespace {

const tagDetectionLayout kLayouts[] = {
    {TAB_MOTION, 6536, 6145, 1, 6148, 6248, 1242, 1243, 605,
     QT_TRANSLATE_NOOP("CStreamConfigLogic", "Motion Detection configuration")},
    {TAB_TAMPER, 336, 0, 4, 12, 112, 1246, 1247, 606,
     QT_TRANSLATE_NOOP("CStreamConfigLogic", "Tampering Detection configuration")},
    {TAB_VIDEO_LOSS, 328, 0, 1, 4, 104, 1244, 1245, 607,
     QT_TRANSLATE_NOOP("CStreamConfigLogic", "Video Loss Detection configuration")},
};

struct tagDetectionRead
{
    bool ok = false;
    tagDetectionBlocks blocks;
    tagDetectionDevice device;
    bool holidayEnabled = false;
};

int ReadPart(int tab, int userID, int channel, std::vector<std::uint8_t>& part)
{
    switch (tab) {
    case TAB_MOTION: {
        auto pBlock = std::make_unique<ConfigBlock<6536>>();
        std::copy(part.begin(), part.end(), pBlock->begin());
        const int result = CRemoteCfgApi::GetMotionConfig(userID, channel, *pBlock);
        part.assign(pBlock->begin(), pBlock->end());
        return result;
    }
    case TAB_TAMPER: {
        ConfigBlock<336> block{};
        std::copy(part.begin(), part.end(), block.begin());
        const int result = CRemoteCfgApi::GetTamperConfig(userID, channel, block);
        part.assign(block.begin(), block.end());
        return result;
    }
    default: {
        ConfigBlock<328> block{};
        std::copy(part.begin(), part.end(), block.begin());
        const int result = CRemoteCfgApi::GetVideoLossConfig(userID, channel, block);
        part.assign(block.begin(), block.end());
        return result;
    }
    }
}

int WritePart(int tab, int userID, int channel, const std::vector<std::uint8_t>& part)
{
    switch (tab) {
    case TAB_MOTION: {
        auto pBlock = std::make_unique<ConfigBlock<6536>>();
        std::copy(part.begin(), part.end(), pBlock->begin());
        return CRemoteCfgApi::SetMotionConfig(userID, channel, *pBlock);
    }
    case TAB_TAMPER: {
        ConfigBlock<336> block{};
        std::copy(part.begin(), part.end(), block.begin());
        return CRemoteCfgApi::SetTamperConfig(userID, channel, block);
    }
    default: {
        ConfigBlock<328> block{};
        std::copy(part.begin(), part.end(), block.begin());
        return CRemoteCfgApi::SetVideoLossConfig(userID, channel, block);
    }
    }
}

} // namespace

const tagDetectionLayout* Detection::Layout(int tab)
{
    for (const tagDetectionLayout& layout : kLayouts) {
        if (layout.tab == tab)
            return &layout;
    }
    return nullptr;
}

void CStreamConfigLogic::ClearDetection()
{
    for (const tagDetectionLayout& layout : kLayouts) {
        const std::size_t i = std::size_t(layout.tab - TAB_MOTION);
        m_detection[i] = tagDetectionBlocks();
        m_detection[i].part.assign(layout.bytes, 0);
        m_detectionRead[i] = m_detection[i];
    }
    m_detectionDevice.fill(tagDetectionDevice());
}

tagDetectionBlocks& CStreamConfigLogic::DetectionBlocks(int tab)
{
    return m_detection[std::size_t(std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION)];
}

const tagDetectionDevice& CStreamConfigLogic::DetectionDevice(int tab) const
{
    const int at = std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION;
    return m_detectionDevice[std::size_t(at)];
}

const tagDetectionBlocks& CStreamConfigLogic::DetectionRead(int tab) const
{
    return m_detectionRead[std::size_t(std::clamp(tab, int(TAB_MOTION), int(TAB_VIDEO_LOSS)) - TAB_MOTION)];
}

bool CStreamConfigLogic::HolidaySupported() const
{
    return m_context.Module<CDeviceTypeAbility>()->SupportsHolidaySchedule(DeviceTypeCode());
}

bool CStreamConfigLogic::IsNoDetectionType() const
{
    return m_context.Module<CDeviceTypeAbility>()->IsNoDetectionType(
        std::uint16_t(m_pLoad->dvrType & 0xFFFF));
}

void CStreamConfigLogic::ReadDetection(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (userID < 0 || pLayout == nullptr) {
        FinishTabRead(tab, true);
        return;
    }
    const tagDetectionLayout layout = *pLayout;
    const bool holiday = HolidaySupported();
    auto pStart = std::make_shared<tagDetectionRead>();
    pStart->blocks = DetectionBlocks(tab);
    Calls()
        .Call([pStart, layout, holiday, userID, channel,
               stale = IsStale(serial)](const CDeviceCallToken&) {
            tagDetectionRead read = *pStart;
            if (stale())
                return read;
            // A failed read keeps what the records held.
            read.ok = ReadPart(layout.tab, userID, channel, read.blocks.part) == 0;
            if (holiday)
                CRemoteCfgApi::GetHolidayHandleConfig(userID, channel,
                                                      layout.holidayRead,
                                                      read.blocks.holiday);
            read.holidayEnabled = CRemoteCfgApi::HasHolidayEnabled(userID);
            auto pOutputs = std::make_unique<AlarmOutputSettings>();
            if (CRemoteCfgApi::GetAlarmOutputSettings(userID, *pOutputs) == 0) {
                for (std::size_t i = 0; i < 32; ++i)
                    read.device.localOutputs[i] =
                        ConfigRecord::U32(pOutputs->ports[i].data(), 0) != 0;
                for (std::size_t k = 0; k < 64; ++k) {
                    const std::size_t at =
                        IPAlarmTable::kEntries + IPAlarmTable::kEntryBytes * k;
                    read.device.ipOutputs[k] =
                        IPChanRef{pOutputs->ipTable[at + IPAlarmTable::kDeviceId],
                                  pOutputs->ipTable[at + IPAlarmTable::kNumber]};
                }
            }
            auto pIp = std::make_unique<ConfigBlock<IPParams::kBytes>>();
            pIp->fill(0);
            if (CRemoteCfgApi::GetIPParametersV40(userID, *pIp) == 0) {
                read.device.firstIpChannel =
                    int(ConfigRecord::U32(pIp->data(), IPParams::kFirstDigital));
                for (int k = 0; k < IPParams::kChannels; ++k)
                    read.device.ipChannelDevices[std::size_t(k)] =
                        (*pIp)[IPParams::Source(k) + IPParams::kSourceDevice];
            }
            if (layout.tab == TAB_MOTION) {
                BasicCapability basic;
                int error = 0;
                CCapabilityApp::GetBasicCapability(basic, &error, userID);
                read.device.basicValid = basic.present && basic.software.present;
                read.device.uploadFtp = basic.software.UploadFTP;
            }
            return read;
        })
        .OnResult([this, serial, tab](tagDetectionRead read) {
            if (serial != m_nSerial)
                return;
            DetectionBlocks(tab) = read.blocks;
            m_detectionRead[std::size_t(tab - TAB_MOTION)] = read.blocks;
            m_detectionDevice[std::size_t(tab - TAB_MOTION)] = read.device;
            m_bHolidayEnabled = read.holidayEnabled;
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

void CStreamConfigLogic::SaveDetection(int tab)
{
    const tagDetectionLayout* pLayout = Detection::Layout(tab);
    if (pLayout == nullptr)
        return;
    const tagDetectionLayout layout = *pLayout;
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    const tagDetectionBlocks blocks = DetectionBlocks(tab);
    const bool holiday = HolidaySupported();
    struct tagWrite
    {
        bool part = false;
        bool holiday = false;
    };
    Calls()
        .Call([=](const CDeviceCallToken&) {
            tagWrite write;
            if (userID < 0 || channel < 0)
                return write;
            write.part = WritePart(layout.tab, userID, channel, blocks.part) == 0;
            if (write.part && holiday) {
                ConfigBlock<276> block = blocks.holiday;
                write.holiday = CRemoteCfgApi::SetHolidayHandleConfig(
                                    userID, channel, layout.holidayWrite, block)
                                == 0;
            }
            return write;
        })
        .OnResult([this, serial, tab, hStream, blocks, holiday, layout](tagWrite write) {
            const std::size_t i = std::size_t(tab - TAB_MOTION);
            if (serial == m_nSerial && write.part)
                m_detectionRead[i].part = blocks.part;
            if (serial == m_nSerial && holiday && write.holiday)
                m_detectionRead[i].holiday = blocks.holiday;
            const bool saved = write.part && (!holiday || write.holiday);
            if (saved)
                WriteOperationLog(hStream, layout.logCode, tr(layout.name));
            emit SignalDetectionSaved(tab, saved);
        })
        .OnEnd([this, tab](DeviceCallEnd) { emit SignalDetectionSaved(tab, false); })
        .Start();
}
