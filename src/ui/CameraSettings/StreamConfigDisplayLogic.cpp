// The Display tab's reads and writes: the name and OSD fields and the privacy zones of the
// camera's picture block, and its text overlays; the OSD fields go to the copy targets.
#include "ui/CameraSettings/StreamConfigLogic.h"

#include "ui/CameraSettings/StreamSavePlan.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/InfoMgr/CapabilitySet/VideoPicAbility.h"
#include "module/Public/DeviceWriteGate.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

using namespace Vantic;

namespace {


// What a Display read brings back. Only the name and OSD request decides ok. A refused overlay
// request is carried separately in textFailed, so the tab still counts as read without its
// overlays.
struct tagDisplayRead
{
    bool ok = false;
    tagDisplayBlocks blocks;
    bool textFailed = false;
    bool dateTypes = false;
    std::vector<std::string> dateCodes;
};

// What a Display save did, part by part. The three flags let the result move just the parts the
// camera took into the as-read copy; loggedTargets holds the copies that took the OSD record.
struct tagDisplayWrite
{
    bool osd = false;
    bool text = false;
    bool privacy = false;
    tagSaveOutcome outcome;
    std::vector<CHandle<CStream>> loggedTargets;
};

// Entry j starts kEntryBytes * j bytes behind kFirst. The index is not checked, so callers keep it
// below TextOverlay::kEntries.
const std::uint8_t* Entry(const ConfigBlock<420>& block, int entry)
{
    return block.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(entry);
}

} // namespace

// IsTabModified uses this to tell an edit from what was read. The name is compared over its full
// width, so bytes behind its first zero count as a difference too.
bool operator==(const DisplayConfigRecord& a, const DisplayConfigRecord& b)
{
    return a.nameDisplay == b.nameDisplay && a.nameX == b.nameX && a.nameY == b.nameY
           && a.name == b.name && a.osdDisplay == b.osdDisplay && a.osdX == b.osdX
           && a.osdY == b.osdY && a.osdFields == b.osdFields;
}

// The areas count even while the mask is disabled, so moving a zone with the mask off still marks
// the tab as modified.
bool operator==(const PrivacyMaskRecord& a, const PrivacyMaskRecord& b)
{
    return a.enabled == b.enabled && a.areas == b.areas;
}

namespace {

// The writable twin of the function above, for SetDisplay; both must compute the same offset.
std::uint8_t* Entry(ConfigBlock<420>& block, int entry)
{
    return block.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(entry);
}

// A text field of the device's language codec, up to its first zero or its width.
QString DeviceFieldText(const char* field, std::size_t width)
{
    // A field filled to its last byte has no zero, so strnlen stops at the width; the temporary
    // string then supplies the terminator that c_str() needs.
    return ToQString(std::string(field, strnlen(field, width)).c_str(), TEXT_ENCODING_LANGUAGE);
}

// Reads four 16-bit values at bytes 0, 2, 4 and 6 and fills the area's members in their declared
// order. SetArea writes x, y, width and height to the same offsets, so the two must change
// together.
tagPictureArea AreaOf(const std::array<std::uint8_t, 8>& area)
{
    return {ConfigRecord::U16(area.data(), 0), ConfigRecord::U16(area.data(), 2),
            ConfigRecord::U16(area.data(), 4), ConfigRecord::U16(area.data(), 6)};
}

// The inverse of AreaOf. Each cast keeps the low 16 bits, so values have to lie between 0 and
// 65535.
void SetArea(std::array<std::uint8_t, 8>& area, const tagPictureArea& values)
{
    ConfigRecord::SetU16(area.data(), 0, std::uint16_t(values.x));
    ConfigRecord::SetU16(area.data(), 2, std::uint16_t(values.y));
    ConfigRecord::SetU16(area.data(), 4, std::uint16_t(values.width));
    ConfigRecord::SetU16(area.data(), 6, std::uint16_t(values.height));
}

} // namespace

// The limit is in bytes of the device's codec, not in characters: a name in a multi-byte codec
// reaches it with fewer characters. It follows the record's field type.
int CStreamConfigLogic::NameLimitBytes()
{
    return int(std::tuple_size<decltype(DisplayConfigRecord::name)>::value);
}

// Also in bytes; it is the same bound SetDisplay cuts an overlay's text to.
int CStreamConfigLogic::OverlayTextLimitBytes()
{
    return int(TextOverlay::kTextBytes);
}

// Translates one copy of the records into values for the page. Nothing is asked of the device, and
// changing the returned values does not change the records; edits come back through SetDisplay.
tagDisplayValues CStreamConfigLogic::Display(ConfigCopy copy) const
{
    const tagDisplayBlocks& b = copy == ConfigCopy::Working ? m_display : m_displayRead;
    const DisplayConfigRecord& osd = b.nameOSD;
    tagDisplayValues values;
    values.showName = osd.nameDisplay == 1;
    values.name = DeviceFieldText(osd.name.data(), osd.name.size());
    // The drawn name takes every byte of the field undecoded, zeros included, while values.name
    // above is decoded and stops at the first zero.
    values.drawnName.assign(osd.name.begin(), osd.name.end());
    values.nameX = osd.nameX;
    values.nameY = osd.nameY;
    // The two flags differ for values above 1: an osdDisplay of 2 gives showDate true but
    // dateDrawn false, while 1 gives both and 0 neither.
    values.showDate = osd.osdDisplay != 0;
    values.dateDrawn = osd.osdDisplay == 1;
    values.showWeek = osd.osdFields[OSD_WEEK] != 0;
    values.dateX = osd.osdX;
    values.dateY = osd.osdY;
    values.dateFormat = osd.osdFields[OSD_DATE_FORMAT];
    values.hourFormat = osd.osdFields[OSD_HOUR_FORMAT];
    values.attribute = osd.osdFields[OSD_ATTRIBUTE];
    values.fontSize = osd.osdFields[OSD_FONT_SIZE];
    for (int j = 0; j < TextOverlay::kEntries; ++j) {
        const std::uint8_t* entry = Entry(b.showString, j);
        tagTextOverlayValues& overlay = values.overlays[std::size_t(j)];
        // Same rule as for the date: 0 is unchecked, 1 is checked and drawn, any other value is
        // checked but not drawn.
        const std::uint16_t show = ConfigRecord::U16(entry, TextOverlay::kShow);
        overlay.checked = show != 0;
        overlay.drawn = show == 1;
        const char* text = reinterpret_cast<const char*>(entry + TextOverlay::kText);
        overlay.text = DeviceFieldText(text, TextOverlay::kTextBytes);
        overlay.drawnText.assign(text, TextOverlay::kTextBytes);
        overlay.x = ConfigRecord::U16(entry, TextOverlay::kX);
        overlay.y = ConfigRecord::U16(entry, TextOverlay::kY);
    }
    values.privacy = b.privacy.enabled != 0;
    for (std::size_t z = 0; z < values.privacyAreas.size(); ++z)
        values.privacyAreas[z] = AreaOf(b.privacy.areas[z]);
    return values;
}

// Puts the page's edits into the working copy only; the device sees them when SaveDisplay runs.
// Returns the indexes of the overlays whose text was removed since the read, so that the caller
// knows which positions were reset to zero.
std::vector<int> CStreamConfigLogic::SetDisplay(const tagDisplayEdit& edit)
{
    DisplayConfigRecord& osd = m_display.nameOSD;
    osd.nameDisplay = edit.showName ? 1 : 0;
    // The field need not be terminated; a longer name is cut at a character boundary.
    CopyTextToBuffer(osd.name.data(), osd.name.size(),
                     ToStdString(edit.name, TEXT_ENCODING_LANGUAGE), osd.name.size());
    // Only 0 or 1 is ever stored here. An osdDisplay read as 2 therefore becomes 1 when the date
    // is left shown, and the tab then counts as modified.
    osd.osdDisplay = edit.showDate ? 1 : 0;
    osd.osdFields[OSD_WEEK] = edit.showWeek ? 1 : 0;
    m_display.privacy.enabled = edit.privacy ? 1 : 0;
    // A list with no current item keeps what the record holds.
    for (const auto& [choice, field] :
         {std::pair<const ChoiceCode*, OsdField>{&edit.attribute, OSD_ATTRIBUTE},
          {&edit.dateFormat, OSD_DATE_FORMAT},
          {&edit.hourFormat, OSD_HOUR_FORMAT}}) {
        // choice points into the edit: *choice tells whether the list had a current item, and
        // **choice is its code, cut to one byte.
        if (*choice)
            osd.osdFields[field] = std::uint8_t(**choice);
    }
    // On a device type without a font size the byte keeps what was read and goes back unchanged.
    if (SupportsOsdFontSize() && edit.fontSize)
        osd.osdFields[OSD_FONT_SIZE] = std::uint8_t(*edit.fontSize);

    std::vector<int> cleared;
    // The smaller count wins: entries the edit has no row for stay untouched, and surplus rows are
    // ignored.
    const int rows = std::min<int>(TextOverlay::kEntries, int(edit.overlays.size()));
    for (int j = 0; j < rows; ++j) {
        const tagTextOverlayEdit& overlay = edit.overlays[std::size_t(j)];
        std::uint8_t* entry = Entry(m_display.showString, j);
        char* text = reinterpret_cast<char*>(entry + TextOverlay::kText);
        CopyTextToBuffer(text, TextOverlay::kTextBytes,
                         ToStdString(overlay.text, TEXT_ENCODING_LANGUAGE), TextOverlay::kTextBytes);
        // Measured in the stored field, after the copy has cut the text, so kLength matches the
        // bytes the record really holds and not the length the operator typed.
        const std::size_t length = strnlen(text, TextOverlay::kTextBytes);
        ConfigRecord::SetU16(entry, TextOverlay::kShow, overlay.checked ? 1 : 0);
        ConfigRecord::SetU16(entry, TextOverlay::kLength, std::uint16_t(length));
        const std::uint8_t* readEntry = Entry(m_displayRead.showString, j);
        // The comparison is with the as-read copy, so a removed text is reported again on each
        // call until a save or a read renews that copy. An entry that was empty before and still
        // is takes neither branch and keeps its position.
        if (length == 0 && ConfigRecord::U16(readEntry, TextOverlay::kLength) != 0) {
            // A text removed since the read goes back without a position.
            ConfigRecord::SetU16(entry, TextOverlay::kX, 0);
            ConfigRecord::SetU16(entry, TextOverlay::kY, 0);
            cleared.push_back(j);
        } else if (length != 0) {
            // The position is stored for an unchecked entry too; IsTextOverlayModified is what
            // ignores it while the entry is hidden.
            ConfigRecord::SetU16(entry, TextOverlay::kX, std::uint16_t(overlay.x));
            ConfigRecord::SetU16(entry, TextOverlay::kY, std::uint16_t(overlay.y));
        }
    }
    // A hidden name keeps the position in its record, so hiding it does not lose where it stood.
    // The date below follows the same rule.
    if (osd.nameDisplay == 1) {
        osd.nameX = std::uint16_t(edit.nameX);
        osd.nameY = std::uint16_t(edit.nameY);
    }
    if (osd.osdDisplay == 1) {
        osd.osdX = std::uint16_t(edit.dateX);
        osd.osdY = std::uint16_t(edit.dateY);
    }
    for (std::size_t z = 0; z < edit.privacyAreas.size(); ++z)
        SetArea(m_display.privacy.areas[z], edit.privacyAreas[z]);
    return cleared;
}

// Empties the zones in the working copy and leaves the enabled flag alone. Until a save, RevertTab
// still brings the old zones back.
void CStreamConfigLogic::ClearPrivacyAreas()
{
    for (auto& area : m_display.privacy.areas)
        area.fill(0);
}

// Decided by the type code in the device parameters, so the answer means something only after Load
// has read them.
bool CStreamConfigLogic::SupportsOsdFontSize() const
{
    return m_context.Module<CDeviceTypeAbility>()->SupportsOsdFontSize(DeviceTypeCode());
}

bool CStreamConfigLogic::SupportsPrivacyMask() const
{
    return m_context.Module<CDeviceTypeAbility>()->IsNotType32(DeviceTypeCode());
}

// Compares entry by entry and ignores the bytes of the block outside the entries. For example,
// moving a hidden overlay from x 10 to x 20 is no change, but the same move of a shown one is,
// because a shown entry is compared whole.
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

// Started by ReadTab, which has already marked the tab as being read. While the page stays on this
// camera, each way out goes through FinishTabRead; a result for a camera the page has left is
// dropped.
void CStreamConfigLogic::ReadDisplay(int tab)
{
    const std::uint64_t serial = m_nSerial;
    const int userID = UserID();
    const int channel = m_pLoad->channel;
    // Without a login there is nothing to ask, and the tab counts as answered with the records it
    // already holds.
    if (userID < 0) {
        FinishTabRead(tab, true);
        return;
    }
    auto pStart = std::make_shared<tagDisplayRead>();
    // The worker starts from a copy of these blocks. With edits to keep, the result goes only to
    // the as-read copy, so that copy is the base.
    pStart->blocks = KeepsEdits(tab) ? m_displayRead : m_display;
    Calls()
        .Call([pStart, channel, stale = IsStale(serial)](const CDeviceCallToken& call) {
            const int login = call.Login();
            tagDisplayRead read = *pStart;
            // The page may have moved to another camera while the call waited its turn; the device
            // is then not asked.
            if (stale())
                return read;
            tagDisplayBlocks& b = read.blocks;
            read.ok = CRemoteCfgApi::GetDisplayConfig(login, channel, b.nameOSD) == 0;
            read.textFailed =
                CRemoteCfgApi::GetTextOverlayConfig(login, channel, b.showString) != 0;
            CRemoteCfgApi::GetPrivacyMaskConfig(login, channel, b.privacy);
            VideoPicAbility ability;
            int error = 0;
            CCapabilityApp::GetVideoPicAbility(ability, channel, std::string(), &error,
                                               login);
            read.dateTypes = ability.OSD.OSDType.present;
            read.dateCodes = ability.OSD.OSDType.options;
            return read;
        })
        .OnResult([this, serial, tab](tagDisplayRead read) {
            if (serial != m_nSerial)
                return;
            // Must come before FinishTabRead, which clears the keep-edits mark on success. When
            // edits are kept, only the as-read copy is renewed, and the tab shows as modified
            // against what the device holds now.
            if (!KeepsEdits(tab))
                m_display = read.blocks;
            m_displayRead = read.blocks;
            // Remembered for SaveDisplay, which then sends no overlay block.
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

// Writes the name and OSD record, the overlays and the privacy zones to the camera, then the OSD
// record to the copies. The three writes are independent: a refused one does not stop the next,
// unlike in SaveQuality.
void CStreamConfigLogic::SaveDisplay()
{
    const std::uint64_t serial = m_nSerial;
    const CHandle<CStream> hStream = m_hStream;
    const int channel = m_pLoad->channel;
    // A snapshot: edits made while the save runs change neither what is written nor what becomes
    // the as-read copy.
    const tagDisplayBlocks blocks = m_display;
    // After a failed overlay read the block may not hold this camera's texts, so it must not be
    // written over them.
    const bool writeText = !m_bTextOverlayFailed;
    const auto pPlan = std::make_shared<CStreamSavePlan>(hStream, TakeCopyTargets(TAB_DISPLAY));
    const QString cameraName = StreamName(hStream);
    tagTabSaveEnd ending = CopyTabEnding(TAB_DISPLAY, QString(), *pPlan, kOperationLogOSD,
                                         QT_TR_NOOP("OSD configuration"));
    // A camera the device took whole gets the entries a save's answer gives it.
    ending.log = [this](const CHandle<CStream>& hCamera, bool shown) {
        WriteOperationLog(hCamera, kOperationLogOSD, tr("OSD configuration"));
        if (!shown)
            return;
        WriteOperationLog(hCamera, kOperationLogTextOverlay,
                          tr("Text Display configuration"));
        WriteOperationLog(hCamera, kOperationLogPrivacy, tr("Privacy Zone configuration"));
    };
    // The save's writes, run by its call and, dry, by the survey of its end.
    const auto writeAll = [=](int login, const CStreamSavePlan& plan) {
        tagDisplayWrite write;
        tagSaveOutcome& out = write.outcome;
        // A camera without a channel is not written; without a login its writes are asked all
        // the same, and the gate notes they never left.
        if (channel < 0) {
            out.ok = false;
            out.failedCameras = cameraName + " ";
            return write;
        }
        // Each run of writeAll works on its own copy, so the survey's run starts from the same
        // records as the real one.
        tagDisplayBlocks b = blocks;
        // Section 0 stands for the page's own camera; the writes that follow are counted under it.
        plan.Enter(0);
        // The camera's own name is written even while copies are pending:
        // keeping names is for the copies.
        write.osd = CRemoteCfgApi::SetDisplayConfig(login, channel, b.nameOSD,
                                                    CRemoteCfgApi::NAME_WRITE)
                    == 0;
        write.text = !writeText
                     || CRemoteCfgApi::SetTextOverlayConfig(login, channel,
                                                            b.showString)
                            == 0;
        write.privacy =
            CRemoteCfgApi::SetPrivacyMaskConfig(login, channel, b.privacy) == 0;
        // One test for all three parts, so the camera is named once however many of them were
        // refused.
        if (!write.osd || !write.text || !write.privacy) {
            out.ok = false;
            out.failedCameras += cameraName + " ";
        }
        plan.ForEachCopy([&](std::size_t, const CHandle<CStream>& hTarget, int targetUser,
                             int targetChannel) {
            if (targetChannel < 0)
                return;
            if (CRemoteCfgApi::SetDisplayConfig(targetUser, targetChannel,
                                                b.nameOSD, CRemoteCfgApi::NAME_KEEP)
                != 0) {
                // The return leaves this target only; the other copies are not affected by its
                // failure.
                out.ok = false;
                out.failedCameras += StreamName(hTarget) + " ";
                return;
            }
            write.loggedTargets.push_back(hTarget);
        });
        return write;
    };
    CallTabSave(Calls(), pPlan, writeAll)
        .OnResult([this, serial, hStream, blocks, pPlan, ending](tagDisplayWrite write) {
            // Only what reached the device becomes the as-read copy and gets its log entry.
            const bool current = serial == m_nSerial;
            // The as-read copy changes only while the page still shows this camera, but the log
            // entry is written either way, because the device did take the part.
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
            // Writes that are held or were never sent are told by TellUnansweredSave; the plain
            // result is signalled only when there are none, so a save gets one message.
            if (!TellUnansweredSave(ending, pPlan, serial))
                emit SignalDisplaySaved(write.outcome);
        })
        .OnEnd([this, serial, pPlan, ending](DeviceCallEnd end, const CDeviceCallToken& call) {
            EndTabSave(ending, pPlan, serial, end, call);
        })
        .AlsoOnLanes(pPlan->Lanes())
        .Start();
}
