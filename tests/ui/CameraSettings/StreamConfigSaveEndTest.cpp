// A tab's save that ends before the device answered (the page's time-out, made short here),
// or whose writes the device held past the library's own wait or that never left: nothing
// more of it reaches a device, the page says which camera the device took, which may still
// take effect and which were not sent (never failed), the tab is read again behind the held
// write and keeps the operator's edits, and the next save sends what was left out. A save
// whose copies go to a camera of another device waits for that device's abandoned write.
#include "StreamConfigFixture.h"

#include "support/CallsSettled.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace {

using namespace VanticTest;
using namespace Vantic;
namespace Q = CameraQuality;
namespace R = CameraRecord;

// Long enough for the page's own writes to go before it ends the save.
constexpr int kShortTimeoutMs = 3000;

// One tab's save: the tab, an edit of its fields (and of the values its advanced dialogs
// hand it), the edit as shown and as a camera holds it once saved, and what the end says.
struct tagSaveCase
{
    const char* name;
    int tab;
    // The write the device holds, on the device of the copy to camera 5, or of the camera
    // shown for a tab without copies.
    const char* held;
    std::function<void(CStreamConfig&)> edit;
    std::function<bool(CStreamConfig&)> shown;
    std::function<bool(const CHandle<CStream>&)> onCamera;
    // The end, with %1 the camera shown and %2, %3 the copy targets.
    const char* said;
    // What the tab's words begin with.
    QString what;
};

class StreamConfigSaveEndTest : public StreamConfigTest
{
protected:
    void SetUp() override
    {
        StreamConfigTest::SetUp();
        // The copies start from a camera that records.
        for (const CHandle<CStream>& hStream : {m_streams[0], m_streams[1], m_streams[4]}) {
            const auto [user, channel] = CStreamConfigLogic::StreamAddress(hStream);
            ConfigBlock<508> record{};
            ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(user, channel, record), 0);
            ConfigRecord::SetU32(record.data(), R::kSwitch, 1);
            ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(user, channel, record), 0);
        }
    }
    void TearDown() override
    {
        for (const char* device : {"DVR-1", "IPC-1"}) {
            for (const char* key : {"set:1041", "set:1005", "set:1003", "set:1043"})
                Site().Simulator().SetCommandStalled(device, key, false);
        }
        Site().Simulator().ClearFaults("IPC-1");
        StreamConfigTest::TearDown();
    }
    // The page's calls have all returned, and no tab is being read.
    static bool Settled(CStreamConfig& page)
    {
        return CallsSettled(page.Logic().Calls(), 30000, [&page] {
            for (int tab = TAB_PICTURE; tab <= TAB_CONNECTION; ++tab) {
                if (page.Logic().IsReading(tab))
                    return false;
            }
            return true;
        });
    }
    static QToolButton* TabButton(CStreamConfigForm& f, int tab)
    {
        switch (tab) {
        case TAB_QUALITY: return f.btnQuality;
        case TAB_SCHEDULE: return f.btnShedule;
        case TAB_DISPLAY: return f.btnOSD;
        case TAB_PTZ: return f.btnPTZ;
        default: return f.btnMotion;
        }
    }
    static QAbstractButton* SaveButton(CStreamConfigForm& f, int tab)
    {
        switch (tab) {
        case TAB_QUALITY: return f.m_pbtnQalitySave;
        case TAB_SCHEDULE: return f.m_pbtnScheduleSave;
        case TAB_DISPLAY: return f.m_pbtnDisplaySave;
        case TAB_PTZ: return f.m_pbtnPTZSave;
        default: return f.m_pbtnMotionSave;
        }
    }
    // The tabs' saves, the four with copies first.
    std::vector<tagSaveCase> Cases()
    {
        return {
            {"Quality", TAB_QUALITY, "set:1041",
             [&](CStreamConfig& page) {
                 QComboBox* pCombo = page.Form().m_pcomboBox_Mainstream;
                 pCombo->setCurrentIndex(OtherItem(pCombo));
                 m_resolution = pCombo->currentData().toInt();
                 // What the advanced encoding dialog hands back.
                 Q::tagStreamEntry entry = page.Logic().StreamEncoding(Q::STREAM_MAIN);
                 m_bitrate = entry.bitrate == 20 ? 21 : 20;
                 entry.bitrate = m_bitrate;
                 page.Logic().SetStreamEncoding(Q::STREAM_MAIN, entry);
             },
             [&](CStreamConfig& page) {
                 return page.Form().m_pcomboBox_Mainstream->currentData().toInt() == m_resolution
                        && page.Logic().StreamEncoding(Q::STREAM_MAIN).bitrate == m_bitrate;
             },
             [&](const CHandle<CStream>& hCamera) {
                 const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
                 ConfigBlock<116> block{};
                 EXPECT_EQ(CRemoteCfgApi::GetCompressionConfig(user, channel, block), 0);
                 const Q::tagStreamEntry main = Q::StreamEntry(block, Q::STREAM_MAIN);
                 return main.resolution == m_resolution && main.bitrate == m_bitrate;
             },
             "%1: Save successful. %2: The device did not answer. The change may still take "
             "effect. Not sent: %3.",
             ""},
            {"Schedule", TAB_SCHEDULE, "set:1005",
             [&](CStreamConfig& page) {
                 page.Form().m_pcheckBox_DVR->setChecked(false);
                 // What the advanced record dialog hands back.
                 R::tagRecordAdvanced advanced = page.Logic().AdvancedRecord();
                 m_preRecord = advanced.preRecord == 2 ? 3 : 2;
                 advanced.preRecord = m_preRecord;
                 page.Logic().SetAdvancedRecord(advanced);
             },
             [&](CStreamConfig& page) {
                 return !page.Form().m_pcheckBox_DVR->isChecked()
                        && page.Logic().AdvancedRecord().preRecord == m_preRecord;
             },
             [&](const CHandle<CStream>& hCamera) {
                 const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
                 ConfigBlock<508> record{};
                 EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(user, channel, record), 0);
                 return ConfigRecord::U32(record.data(), R::kSwitch) == 0
                        && ConfigRecord::U32(record.data(), R::kPreRecord) == m_preRecord;
             },
             // Camera 5's device type takes further records, which never left.
             "Record configuration %1: Save successful. %2: The device did not answer. The "
             "change may still take effect. Not sent: %2, %3.",
             "Record configuration "},
            {"Display", TAB_DISPLAY, "set:1003",
             [&](CStreamConfig& page) {
                 QComboBox* pCombo = page.Form().m_pcomboBox_OSDAttrib;
                 pCombo->setCurrentIndex(OtherItem(pCombo));
                 m_attribute = pCombo->currentData().toInt();
             },
             [&](CStreamConfig& page) {
                 return page.Form().m_pcomboBox_OSDAttrib->currentData().toInt() == m_attribute;
             },
             [&](const CHandle<CStream>& hCamera) {
                 const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
                 DisplayConfigRecord record;
                 EXPECT_EQ(CRemoteCfgApi::GetDisplayConfig(user, channel, record), 0);
                 return record.osdFields[OSD_ATTRIBUTE] == m_attribute;
             },
             "%1: Save successful. %2: The device did not answer. The change may still take "
             "effect. Not sent: %3.",
             ""},
            {"PTZ", TAB_PTZ, "set:1043",
             [&](CStreamConfig& page) {
                 QLineEdit* pAddress = page.Form().m_plineEdit_PTZ_Address;
                 m_ptzAddress = pAddress->text() == "77" ? 78 : 77;
                 pAddress->setText(QString::number(m_ptzAddress));
             },
             [&](CStreamConfig& page) {
                 return page.Form().m_plineEdit_PTZ_Address->text().toInt() == m_ptzAddress;
             },
             [&](const CHandle<CStream>& hCamera) {
                 const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
                 ConfigBlock<784> block{};
                 EXPECT_EQ(CRemoteCfgApi::GetPTZDecoderConfig(user, channel, block), 0);
                 return ConfigRecord::U16(block.data(), PtzRecords::kAddress) == m_ptzAddress;
             },
             "PTZ configuration %1: Save successful. %2: The device did not answer. The change "
             "may still take effect. Not sent: %3.",
             "PTZ configuration "},
            {"Motion", TAB_MOTION, "set:1003",
             [](CStreamConfig& page) {
                 QCheckBox* pSwitch = page.Form().m_pcheckBox_Motion;
                 pSwitch->setChecked(!pSwitch->isChecked());
             },
             {}, {},
             "Motion Detection configuration The device did not answer. The change may still "
             "take effect.",
             "Motion Detection configuration "},
        };
    }
    // The saves of the tabs with copies.
    std::vector<tagSaveCase> CopyCases()
    {
        std::vector<tagSaveCase> cases = Cases();
        cases.erase(std::remove_if(cases.begin(), cases.end(),
                                   [](const tagSaveCase& c) { return !c.onCamera; }),
                    cases.end());
        return cases;
    }
    // A shown page on the case's tab with its edit made and, for a tab with copies, copying
    // to camera 5 (another device) and camera 2.
    std::unique_ptr<CStreamConfig> OpenEdited(const tagSaveCase& c)
    {
        auto pPage = OpenPage();
        ShowTab(*pPage, TabButton(pPage->Form(), c.tab));
        EXPECT_TRUE(pPage->Logic().TabWasRead(c.tab));
        c.edit(*pPage);
        if (c.onCamera)
            pPage->Logic().SetCopyTargets(c.tab, {m_streams[4], m_streams[1]});
        return pPage;
    }
    // What the page said first (a notice, else a box), once it said something.
    static std::string FirstSaid(const QStringList& notices, const CModalDriver& boxes)
    {
        EXPECT_TRUE(WaitUntil([&] { return !notices.isEmpty() || !boxes.m_texts.isEmpty(); },
                              40000));
        if (notices.isEmpty() && boxes.m_texts.isEmpty())
            return std::string();
        return (notices.isEmpty() ? boxes.m_texts.first() : notices.first()).toStdString();
    }
    QString Name(int stream) const
    {
        return CStreamConfigLogic::StreamName(m_streams[std::size_t(stream)]);
    }

    // Filled by the edits, checked on the cameras.
    int m_resolution = -1;
    std::uint32_t m_bitrate = 0;
    std::uint32_t m_preRecord = 0;
    int m_attribute = -1;
    int m_ptzAddress = -1;
};

TEST_F(StreamConfigSaveEndTest, ASaveThatEndsSendsNothingMoreSaysWhatWentAndKeepsItsEdits)
{
    const std::vector<tagSaveCase> cases = Cases();
    const CLongDeviceReplies replies;
    for (const tagSaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto pPage = OpenPage();
        CStreamConfig& page = *pPage;
        CStreamConfigForm& ui = page.Form();
        ShowTab(page, TabButton(ui, c.tab));
        ASSERT_TRUE(page.Logic().TabWasRead(c.tab));
        const bool copies = bool(c.onCamera);
        bool motion = false;
        c.edit(page);
        if (copies)
            page.Logic().SetCopyTargets(c.tab, {m_streams[4], m_streams[1]});
        else
            motion = ui.m_pcheckBox_Motion->isChecked();
        page.Logic().Calls().SetTimeoutMs(kShortTimeoutMs);
        const char* heldDevice = copies ? "IPC-1" : "DVR-1";
        const int heldBefore = Site().Simulator().Calls(heldDevice, QString("held:") + c.held);
        const int dvrBefore = Writes("DVR-1");
        const int ipcBefore = Writes("IPC-1");
        const auto notices = CollectNotices();
        CModalDriver boxes;
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(heldDevice, c.held, true));
        SaveButton(ui, c.tab)->click();
        ASSERT_TRUE(WaitUntil([&] { return !notices->isEmpty() || !boxes.m_texts.isEmpty(); },
                              20000));
        EXPECT_EQ(Site().Simulator().Calls(heldDevice, QString("held:") + c.held), heldBefore + 1);
        const QString said = copies ? QString(c.said).arg(Name(0), Name(4), Name(1)) : c.said;
        EXPECT_EQ((notices->isEmpty() ? boxes.m_texts.first() : notices->first()).toStdString(),
                  said.toStdString());
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
        const int dvrAtEnd = Writes("DVR-1");

        page.Logic().Calls().SetTimeoutMs(kScreenCallTimeoutMs);
        ASSERT_TRUE(Site().Simulator().SetCommandStalled(heldDevice, c.held, false));
        ASSERT_TRUE(Settled(page));
        EXPECT_EQ(Writes("IPC-1"), ipcBefore + (copies ? 1 : 0)) << "only the held write";
        EXPECT_EQ(Writes("DVR-1"), copies ? dvrAtEnd : dvrBefore + 1)
            << "nothing more reached the camera's device";
        EXPECT_EQ(notices->size(), 1);

        // Read again behind the held write, the tab still shows the operator's edits, and the
        // next save sends what the device did not take.
        ASSERT_TRUE(page.Logic().TabWasRead(c.tab));
        if (!copies) {
            EXPECT_EQ(ui.m_pcheckBox_Motion->isChecked(), motion);
            continue;
        }
        EXPECT_TRUE(c.shown(page));
        EXPECT_FALSE(c.onCamera(m_streams[1])) << "a copy that was not sent";
        SaveButton(ui, c.tab)->click();
        ASSERT_TRUE(Settled(page));
        EXPECT_EQ(notices->last().toStdString(), std::string("Save successful."));
        for (int stream : {0, 1, 4})
            EXPECT_TRUE(c.onCamera(m_streams[std::size_t(stream)])) << Name(stream).toStdString();
    }
}

// Another screen left a write with camera 5's device; a Schedule save of camera 1 copying to
// camera 5 waits for it before it sends anything, so the copy lands after it.
TEST_F(StreamConfigSaveEndTest, ACopyToACameraOfAnotherDeviceWaitsForThatDevicesAbandonedWrite)
{
    const CLongDeviceReplies replies;
    const auto [ipcUser, ipcChannel] = CStreamConfigLogic::StreamAddress(m_streams[4]);
    ConfigBlock<508> theirs{};
    ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(ipcUser, ipcChannel, theirs), 0);
    ConfigRecord::SetU32(theirs.data(), R::kSwitch, 1);
    ConfigRecord::SetU32(theirs.data(), R::kPreRecord, 4);

    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    ShowTab(page, page.Form().btnShedule);
    page.Form().m_pcheckBox_DVR->setChecked(false);
    page.Logic().SetCopyTargets(TAB_SCHEDULE, {m_streams[4]});

    QObject other;
    CDeviceCallQueue& otherCalls = CDeviceCallQueue::Of(&other);
    otherCalls.ShareDeviceLane(
        DeviceMgr()->GetDeviceByChannel(m_streams[4]->GetChannel()).Lock());
    otherCalls.SetLogin(ipcUser);
    const int held = Site().Simulator().Calls("IPC-1", "held:set:1005");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", "set:1005", true));
    otherCalls
        .Call([&theirs, channel = ipcChannel](const CDeviceCallToken& call) {
            ConfigBlock<508> block = theirs;
            CRemoteCfgApi::SetRecordConfig(call.Login(), channel, block);
        })
        .Start();
    ASSERT_TRUE(WaitUntil([&] { return Site().Simulator().Calls("IPC-1", "held:set:1005") > held; },
                          20000));
    otherCalls.Running()->Cancel();

    const int dvrWrites = Site().Simulator().Calls("DVR-1", "set:1005");
    page.Form().m_pbtnScheduleSave->click();
    ASSERT_NE(page.Logic().Calls().Running(), nullptr);
    const std::shared_ptr<CDeviceCallToken> pSave = page.Logic().Calls().Running()->Token();
    // The save's work does not begin while camera 5's device still has the other write.
    EXPECT_FALSE(WaitUntil(
        [&] {
            QCoreApplication::processEvents();
            return pSave->WorkBegan() || Site().Simulator().Calls("DVR-1", "set:1005") > dvrWrites;
        },
        1000));

    const auto notices = CollectNotices();
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", "set:1005", false));
    ASSERT_TRUE(Settled(page));
    EXPECT_EQ(notices->join('|').toStdString(), std::string("Save successful."));
    ConfigBlock<508> copied{};
    ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(ipcUser, ipcChannel, copied), 0);
    EXPECT_EQ(ConfigRecord::U32(copied.data(), R::kSwitch), 0u) << "the copy landed last";
}

// The library gives up waiting (its own reply time-out) on a copy's write the device holds,
// while the page still waits: that camera may still take it and stays chosen, a copy the
// device refused keeps the tab's failure words and leaves the list, and the next Save sends
// the held copy.
TEST_F(StreamConfigSaveEndTest, ACopyHeldPastTheLibrarysWaitMayStillTakeEffectAndStaysChosen)
{
    const CShortDeviceReplies replies;
    for (const tagSaveCase& c : CopyCases()) {
        SCOPED_TRACE(c.name);
        auto pPage = OpenEdited(c);
        CStreamConfig& page = *pPage;
        CStreamConfigForm& ui = page.Form();
        const int held = Site().Simulator().Calls("IPC-1", QString("held:") + c.held);
        const auto notices = CollectNotices();
        CModalDriver boxes;
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", c.held, true));
        ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", std::string(c.held) + ":2", 23, 1));
        SaveButton(ui, c.tab)->click();
        EXPECT_EQ(FirstSaid(*notices, boxes),
                  (c.what
                   + QString("%1: Save successful. Save failed! Failed Camera:%3. %2: The device "
                             "did not answer. The change may still take effect.")
                         .arg(Name(0), Name(4), Name(1)))
                      .toStdString());
        EXPECT_EQ(Site().Simulator().Calls("IPC-1", QString("held:") + c.held), held + 1);
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
        EXPECT_EQ(page.Logic().CopyTargets(c.tab), std::vector<CHandle<CStream>>{m_streams[4]});

        // The device then carries the held write out.
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("IPC-1", c.held, false));
        ASSERT_TRUE(Settled(page));
        EXPECT_TRUE(WaitUntil([&] { return c.onCamera(m_streams[4]); }, 20000));
        EXPECT_TRUE(c.onCamera(m_streams[0]));
        EXPECT_FALSE(c.onCamera(m_streams[1])) << "the refused copy";
        const int ipcWrites = Writes("IPC-1");
        SaveButton(ui, c.tab)->click();
        ASSERT_TRUE(Settled(page));
        EXPECT_EQ(notices->last().toStdString(), std::string("Save successful."));
        EXPECT_GT(Writes("IPC-1"), ipcWrites) << "the held copy was sent again";
        EXPECT_TRUE(page.Logic().CopyTargets(c.tab).empty());
    }
}

// The library gives up waiting on the camera's own write the device holds (a save without
// copies): no failure box or words, the edit stays for the next Save, and the device then
// takes the write.
TEST_F(StreamConfigSaveEndTest, TheCamerasOwnWriteHeldPastTheLibrarysWaitIsNoFailure)
{
    const CShortDeviceReplies replies;
    for (const tagSaveCase& c : Cases()) {
        if (c.tab != TAB_QUALITY && c.tab != TAB_MOTION)
            continue;
        SCOPED_TRACE(c.name);
        auto pPage = OpenPage();
        CStreamConfig& page = *pPage;
        CStreamConfigForm& ui = page.Form();
        ShowTab(page, TabButton(ui, c.tab));
        ASSERT_TRUE(page.Logic().TabWasRead(c.tab));
        c.edit(page);
        const auto notices = CollectNotices();
        CModalDriver boxes;
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", c.held, true));
        SaveButton(ui, c.tab)->click();
        EXPECT_EQ(FirstSaid(*notices, boxes),
                  (c.what + "The device did not answer. The change may still take effect.")
                      .toStdString());
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
        EXPECT_TRUE(SaveButton(ui, c.tab)->isEnabled());
        ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", c.held, false));
        ASSERT_TRUE(Settled(page));
        EXPECT_TRUE(page.Logic().IsTabModified(c.tab)) << "the edit is kept for the next Save";
        if (c.onCamera)
            EXPECT_TRUE(WaitUntil([&] { return c.onCamera(m_streams[0]); }, 20000));
    }
}

// The copy target's device is lost before the save (its links gone and logged out, as the
// exception handling does, its logins refused): nothing reaches it, it is named as not sent
// and stays chosen, and once the device takes logins again the next Save sends it.
TEST_F(StreamConfigSaveEndTest, ACopyToALostDeviceIsNotSentAndTheNextSaveSendsIt)
{
    const std::shared_ptr<CDevice> pIpc =
        DeviceMgr()->GetDeviceByChannel(m_streams[4]->GetChannel()).Lock();
    ASSERT_NE(pIpc, nullptr);
    for (const tagSaveCase& c : CopyCases()) {
        SCOPED_TRACE(c.name);
        auto pPage = OpenEdited(c);
        CStreamConfig& page = *pPage;
        CStreamConfigForm& ui = page.Form();
        // The device's login of the moment answers nothing more.
        const auto answers = [&] {
            ConfigBlock<180> params{};
            return CRemoteCfgApi::GetDeviceV40Parameters(pIpc->GetUserID(), params) == 0;
        };
        ASSERT_TRUE(Site().Simulator().SetFault("IPC-1", "login", 1, -1));
        ASSERT_TRUE(Site().Simulator().DropLinks("IPC-1"));
        ASSERT_TRUE(WaitUntil([&] { return !answers(); }, 20000));
        pIpc->Logout();
        const int ipcWrites = Writes("IPC-1");
        const auto notices = CollectNotices();
        CModalDriver boxes;
        SaveButton(ui, c.tab)->click();
        ASSERT_TRUE(Settled(page));
        EXPECT_EQ(FirstSaid(*notices, boxes),
                  (c.what
                   + QString("%1, %3: Save successful. Not sent: %2.")
                         .arg(Name(0), Name(4), Name(1)))
                      .toStdString());
        EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
        EXPECT_EQ(Writes("IPC-1"), ipcWrites);
        EXPECT_EQ(page.Logic().CopyTargets(c.tab), std::vector<CHandle<CStream>>{m_streams[4]});

        ASSERT_TRUE(Site().Simulator().ClearFaults("IPC-1"));
        SaveButton(ui, c.tab)->click();
        ASSERT_TRUE(Settled(page));
        EXPECT_EQ(notices->last().toStdString(), std::string("Save successful."));
        EXPECT_TRUE(c.onCamera(m_streams[4])) << "the copy went once its device was back";
        EXPECT_TRUE(page.Logic().CopyTargets(c.tab).empty());
    }
}

// The library gives up on the camera's own record the device holds, and the first copy's is
// still with the device when the page's wait ends: neither is a failure, the copies (held and
// not reached) stay chosen, the device then takes both held writes, and the next Save sends
// the rest.
TEST_F(StreamConfigSaveEndTest, AnEndAfterTheLibraryGaveUpNamesNoFailureAndKeepsTheCopies)
{
    const CShortDeviceReplies shortReplies;
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    const auto [user, third] = CStreamConfigLogic::StreamAddress(m_streams[2]);
    const auto recordSwitch = [user = user](int channel) {
        ConfigBlock<508> record{};
        EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(user, channel, record), 0);
        return ConfigRecord::U32(record.data(), R::kSwitch);
    };
    ConfigBlock<508> record{};
    ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(user, third, record), 0);
    ConfigRecord::SetU32(record.data(), R::kSwitch, 1);
    ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(user, third, record), 0);
    ui.m_pcheckBox_DVR->setChecked(false);
    page.Logic().SetCopyTargets(TAB_SCHEDULE, {m_streams[1], m_streams[2]});
    page.Logic().Calls().SetTimeoutMs(20000);
    const int held = Site().Simulator().Calls("DVR-1", "held:set:1005");
    const auto notices = CollectNotices();
    CModalDriver boxes;
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1005", true));
    ui.m_pbtnScheduleSave->click();
    ASSERT_TRUE(WaitUntil([&] { return Site().Simulator().Calls("DVR-1", "held:set:1005") > held; },
                          20000));
    // The camera's own write waits the library's short wait; the copy's waits past the page's
    // end.
    const CLongDeviceReplies replies;
    EXPECT_EQ(FirstSaid(*notices, boxes),
              QString("Record configuration %1, %2: The device did not answer. The change may "
                      "still take effect. Not sent: %2, %3.")
                  .arg(Name(0), Name(1), Name(2))
                  .toStdString());
    EXPECT_EQ(Site().Simulator().Calls("DVR-1", "held:set:1005"), held + 2);
    EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
    EXPECT_EQ(page.Logic().CopyTargets(TAB_SCHEDULE),
              (std::vector<CHandle<CStream>>{m_streams[1], m_streams[2]}));

    page.Logic().Calls().SetTimeoutMs(kScreenCallTimeoutMs);
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1005", false));
    ASSERT_TRUE(Settled(page));
    // The write the library gave up on lands in the device's own time.
    EXPECT_TRUE(WaitUntil([&] { return recordSwitch(1) == 0 && recordSwitch(2) == 0; }, 20000))
        << "the device took the held writes";
    EXPECT_EQ(recordSwitch(third), 1u) << "never sent";
    ui.m_pbtnScheduleSave->click();
    ASSERT_TRUE(Settled(page));
    EXPECT_EQ(notices->last().toStdString(), std::string("Save successful."));
    EXPECT_EQ(recordSwitch(third), 0u);
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_SCHEDULE).empty());
}

// The camera's own device is lost while the Schedule save waits for its turn (links gone,
// logins refused), so nothing of it is sent: no camera is named failed, the copies stay
// chosen, and once the device is back the next Save sends the camera and both copies.
TEST_F(StreamConfigSaveEndTest, ASaveWhoseDeviceWasLostBeforeItSentKeepsTheCopiesChosen)
{
    auto pPage = OpenPage();
    CStreamConfig& page = *pPage;
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnShedule);
    const int user = m_hDvr->GetUserID();
    const auto recordSwitch = [this](int stream) {
        const auto [login, channel] =
            CStreamConfigLogic::StreamAddress(m_streams[std::size_t(stream)]);
        ConfigBlock<508> record{};
        EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(login, channel, record), 0);
        return ConfigRecord::U32(record.data(), R::kSwitch);
    };
    ConfigBlock<508> record{};
    ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(user, 3, record), 0);
    ConfigRecord::SetU32(record.data(), R::kSwitch, 1);
    ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(user, 3, record), 0);
    ui.m_pcheckBox_DVR->setChecked(false);
    page.Logic().SetCopyTargets(TAB_SCHEDULE, {m_streams[1], m_streams[2]});

    // Another screen's write the device holds keeps the device's lane while the save is
    // asked; the device is lost before the save's turn comes.
    QObject other;
    CDeviceCallQueue& otherCalls = CDeviceCallQueue::Of(&other);
    otherCalls.ShareDeviceLane(m_hDvr.Lock());
    otherCalls.SetLogin(user);
    const int held = Site().Simulator().Calls("DVR-1", "held:set:1005");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1005", true));
    otherCalls
        .Call([record](const CDeviceCallToken& call) {
            ConfigBlock<508> block = record;
            CRemoteCfgApi::SetRecordConfig(call.Login(), 4, block);
        })
        .Start();
    ASSERT_TRUE(WaitUntil([&] { return Site().Simulator().Calls("DVR-1", "held:set:1005") > held; },
                          20000));
    const int writes = Writes("DVR-1");
    const auto notices = CollectNotices();
    CModalDriver boxes;
    ui.m_pbtnScheduleSave->click();
    ASSERT_NE(page.Logic().Calls().Running(), nullptr);
    ASSERT_TRUE(Site().Simulator().SetFault("DVR-1", "login", 1, -1));
    ASSERT_TRUE(Site().Simulator().DropLinks("DVR-1"));
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-1", "set:1005", false));
    ASSERT_TRUE(Settled(page));
    // The preview's own notices of its lost stream come beside the save's.
    const auto saveSaid = [&notices] {
        const QStringList said = notices->filter(QRegularExpression("^Record configuration"));
        return said.isEmpty() ? std::string() : said.last().toStdString();
    };
    ASSERT_TRUE(WaitUntil([&] { return !saveSaid().empty(); }, 20000))
        << notices->join('|').toStdString();
    const std::string said = saveSaid();
    EXPECT_EQ(said, QString("Record configuration The device did not answer. Nothing was sent to "
                            "the device. Not sent: %1, %2, %3.")
                        .arg(Name(0), Name(1), Name(2))
                        .toStdString());
    EXPECT_TRUE(boxes.m_texts.isEmpty()) << "no failure box";
    EXPECT_EQ(Writes("DVR-1"), writes);
    EXPECT_EQ(page.Logic().CopyTargets(TAB_SCHEDULE),
              (std::vector<CHandle<CStream>>{m_streams[1], m_streams[2]}));

    // The device is back under a login of its own.
    ASSERT_TRUE(Site().Simulator().ClearFaults("DVR-1"));
    m_hDvr->Logout();
    ASSERT_TRUE(m_hDvr->Login());
    const int before = int(notices->size());
    ui.m_pbtnScheduleSave->click();
    ASSERT_TRUE(Settled(page));
    EXPECT_EQ(notices->mid(before).filter("Save").join('|').toStdString(),
              std::string("Save successful."));
    for (int stream : {0, 1, 2})
        EXPECT_EQ(recordSwitch(stream), 0u) << Name(stream).toStdString();
    EXPECT_TRUE(page.Logic().CopyTargets(TAB_SCHEDULE).empty());
}

} // namespace
