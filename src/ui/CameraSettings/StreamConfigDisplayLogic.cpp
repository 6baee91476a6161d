// The Display tab's reads and writes: the name and OSD fields and the privacy zones of the
// camera's picture block, and its text overlays; the OSD fields go to the copy targets.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"

#include <cstring>

using namespace Vantic;

namespace {


struct tagDisplayRead
{
    bool ok = false;
    tagDisplayBlocks blocks;
    bool textFailed = false;
    bool dateTypes = false;
    std::vector<std::string> dateCodes;
};

struct tagDisplayWrite
{
    bool osd = false;
    bool text = false;
    bool privacy = false;
    tagSaveOutcome outcome;
    std::vector<CHandle<CStream>> loggedTargets;
};

const std::uint8_t* Entry(const ConfigBlock<420>& block, int entry)
{
    return block.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(entry);
}

} // namespace

bool operator==(const DisplayConfigRecord& a, const DisplayConfigRecord& b)
{
    return a.nameDisplay == b.nameDisplay && a.nameX == b.nameX && a.nameY == b.nameY
           && a.name == b.name && a.osdDisplay == b.osdDisplay && a.osdX == b.osdX
           && a.osdY == b.osdY && a.osdFields == b.osdFields;
}

bool operator==(const PrivacyMaskRecord& a, const PrivacyMaskRecord& b)
{
    return a.enabled == b.enabled && a.areas == b.areas;
}

bool CStreamConfigLogic::SupportsOsdFontSize() const
{
    return m_context.Module<CDeviceTypeAbility>()->SupportsOsdFontSize(DeviceTypeCode());
}

bool CStreamConfigLogic::SupportsPrivacyMask() const
{
    return m_context.Module<CDeviceTypeAbility>()->IsNotType32(DeviceTypeCode());
}

bool CStreamConfigLogic::IsTextOverlayModified(const ConfigBlock<420>& working,
                                               const ConfigBlock<420>& asRead)
{
    for (int j = 0; j < TextOverlay::kEntries; ++j) {
        const std::uint8_t* w = Entry(working, j);
        const std::uint8_t* r = Entry(asRead, j);
        const std::uint16_t show = ConfigRecord::U16(w, TextOverlay::kShow);
        if (show != ConfigRecord::U16(r, TextOverlay::kShow))
            return true;
        if (show == 0) {
            // A hidden entry's position does not count.
            if (std::memcmp(w + TextOverlay::kText, r + TextOverlay::kText,
                            TextOverlay::kTextBytes)
                    != 0
                || ConfigRecord::U16(w, TextOverlay::kLength)
                       != ConfigRecord::U16(r, TextOverlay::kLength))
                return true;
        } else if (std::memcmp(w, r, TextOverlay::kEntryBytes) != 0) {
            return true;
        }
    }
    return false;
}

void CStreamConfigLogic::ReadDisplay(int tab)
{
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    if (userID < 0) {
        FinishTabRead(tab, true);
        return;
    }
    auto pStart = std::make_shared<tagDisplayRead>();
    pStart->blocks = m_display;
    Calls()
        .Call([pStart, userID, channel, stale = IsStale(serial)](const CDeviceCallToken&) {
            tagDisplayRead read = *pStart;
            if (stale())
                return read;
            tagDisplayBlocks& b = read.blocks;
            read.ok = CRemoteCfgApi::GetDisplayConfig(userID, channel, b.nameOSD) == 0;
            read.textFailed =
                CRemoteCfgApi::GetTextOverlayConfig(userID, channel, b.showString) != 0;
            CRemoteCfgApi::GetPrivacyMaskConfig(userID, channel, b.privacy);
            VideoPicAbility ability;
            int error = 0;
            CCapabilityApp::GetVideoPicAbility(ability, channel, std::string(), &error,
                                               userID);
            read.dateTypes = ability.OSD.OSDType.present;
            read.dateCodes = ability.OSD.OSDType.options;
            return read;
        })
        .OnResult([this, serial, tab](tagDisplayRead read) {
            if (serial != m_nSerial)
                return;
            m_display = read.blocks;
            m_displayRead = read.blocks;
            m_bTextOverlayFailed = read.textFailed;
            m_bDateTypes = read.dateTypes;
            m_dateTypes = std::move(read.dateCodes);
            FinishTabRead(tab, read.ok);
        })
        .OnEnd([this, serial, tab](DeviceCallEnd) {
            if (serial == m_nSerial)
                FinishTabRead(tab, false);
        })
        .Start();
}

void CStreamConfigLogic::SaveDisplay()
{
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    const tagDisplayBlocks blocks = m_display;
    const bool writeText = !m_bTextOverlayFailed;
    const std::vector<CHandle<CStream>> targets = TakeCopyTargets(TAB_DISPLAY);
    const QString cameraName = StreamName(hStream);
    Calls()
        .Call([=](const CDeviceCallToken&) {
            tagDisplayWrite write;
            tagSaveOutcome& out = write.outcome;
            if (userID < 0 || channel < 0) {
                out.ok = false;
                out.failedCameras = cameraName + " ";
                return write;
            }
            tagDisplayBlocks b = blocks;
            // The camera's own name is written even while copies are pending:
            // keeping names is for the copies.
            write.osd = CRemoteCfgApi::SetDisplayConfig(userID, channel, b.nameOSD,
                                                        CRemoteCfgApi::NAME_WRITE)
                        == 0;
            write.text = !writeText
                         || CRemoteCfgApi::SetTextOverlayConfig(userID, channel,
                                                                b.showString)
                                == 0;
            write.privacy =
                CRemoteCfgApi::SetPrivacyMaskConfig(userID, channel, b.privacy) == 0;
            if (!write.osd || !write.text || !write.privacy) {
                out.ok = false;
                out.failedCameras += cameraName + " ";
            }
            for (const CHandle<CStream>& hTarget : targets) {
                const auto [targetUser, targetChannel] = StreamAddress(hTarget);
                if (targetChannel < 0)
                    continue;
                if (CRemoteCfgApi::SetDisplayConfig(targetUser, targetChannel,
                                                    b.nameOSD, CRemoteCfgApi::NAME_KEEP)
                    != 0) {
                    out.ok = false;
                    out.failedCameras += StreamName(hTarget) + " ";
                    continue;
                }
                write.loggedTargets.push_back(hTarget);
            }
            return write;
        })
        .OnResult([this, serial, hStream, blocks](tagDisplayWrite write) {
            // Only what reached the device becomes the as-read copy and gets its log entry.
            const bool current = serial == m_nSerial;
            if (write.osd) {
                if (current)
                    m_displayRead.nameOSD = blocks.nameOSD;
                WriteOperationLog(hStream, kOperationLogOSD, tr("OSD configuration"));
            }
            if (write.text) {
                if (current)
                    m_displayRead.showString = blocks.showString;
                WriteOperationLog(hStream, kOperationLogTextOverlay,
                                  tr("Text Display configuration"));
            }
            if (write.privacy) {
                if (current)
                    m_displayRead.privacy = blocks.privacy;
                WriteOperationLog(hStream, kOperationLogPrivacy,
                                  tr("Privacy Zone configuration"));
            }
            for (const CHandle<CStream>& hTarget : write.loggedTargets)
                WriteOperationLog(hTarget, kOperationLogOSD, tr("OSD configuration"));
            emit SignalDisplaySaved(write.outcome);
        })
        .OnEnd([this, cameraName](DeviceCallEnd) {
            tagSaveOutcome outcome;
            outcome.ok = false;
            outcome.failedCameras = cameraName + " ";
            emit SignalDisplaySaved(outcome);
        })
        .Start();
}
