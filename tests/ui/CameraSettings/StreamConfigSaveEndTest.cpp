// A tab's save that ends before the device answered (the page's time-out, made short here):
// nothing more of it reaches a device, the end says which camera the device took, which
// may still take effect and which were not sent, the tab is read again behind the held
// write and keeps the operator's edits, and the next save sends what was left out. A save
// whose copies go to a camera of another device waits for that device's abandoned write.
#include "StreamConfigFixture.h"

#include "support/CallsSettled.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <functional>

namespace {

using namespace VanticTest;
using namespace Vantic;
namespace Q = CameraQuality;
namespace R = CameraRecord;

// Long enough for the page's own writes to go before it ends the save.
constexpr int kShortTimeoutMs = 3000;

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
    QString Name(int stream) const
    {
        return CStreamConfigLogic::StreamName(m_streams[std::size_t(stream)]);
    }
};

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
};

TEST_F(StreamConfigSaveEndTest, ASaveThatEndsSendsNothingMoreSaysWhatWentAndKeepsItsEdits)
{
    // Filled by the edits, checked on the cameras.
    int resolution = -1;
    std::uint32_t bitrate = 0;
    std::uint32_t preRecord = 0;
    int attribute = -1;
    const std::vector<tagSaveCase> cases = {
        {"Quality", TAB_QUALITY, "set:1041",
         [&](CStreamConfig& page) {
             QComboBox* pCombo = page.Form().m_pcomboBox_Mainstream;
             pCombo->setCurrentIndex(OtherItem(pCombo));
             resolution = pCombo->currentData().toInt();
             // What the advanced encoding dialog hands back.
             Q::tagStreamEntry entry = page.Logic().StreamEncoding(Q::STREAM_MAIN);
             bitrate = entry.bitrate == 20 ? 21 : 20;
             entry.bitrate = bitrate;
             page.Logic().SetStreamEncoding(Q::STREAM_MAIN, entry);
         },
         [&](CStreamConfig& page) {
             return page.Form().m_pcomboBox_Mainstream->currentData().toInt() == resolution
                    && page.Logic().StreamEncoding(Q::STREAM_MAIN).bitrate == bitrate;
         },
         [&](const CHandle<CStream>& hCamera) {
             const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
             ConfigBlock<116> block{};
             EXPECT_EQ(CRemoteCfgApi::GetCompressionConfig(user, channel, block), 0);
             const Q::tagStreamEntry main = Q::StreamEntry(block, Q::STREAM_MAIN);
             return main.resolution == resolution && main.bitrate == bitrate;
         },
         "%1: Save successful. %2: The device did not answer. The change may still take "
         "effect. Not sent: %3."},
        {"Schedule", TAB_SCHEDULE, "set:1005",
         [&](CStreamConfig& page) {
             page.Form().m_pcheckBox_DVR->setChecked(false);
             // What the advanced record dialog hands back.
             R::tagRecordAdvanced advanced = page.Logic().AdvancedRecord();
             preRecord = advanced.preRecord == 2 ? 3 : 2;
             advanced.preRecord = preRecord;
             page.Logic().SetAdvancedRecord(advanced);
         },
         [&](CStreamConfig& page) {
             return !page.Form().m_pcheckBox_DVR->isChecked()
                    && page.Logic().AdvancedRecord().preRecord == preRecord;
         },
         [&](const CHandle<CStream>& hCamera) {
             const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
             ConfigBlock<508> record{};
             EXPECT_EQ(CRemoteCfgApi::GetRecordConfig(user, channel, record), 0);
             return ConfigRecord::U32(record.data(), R::kSwitch) == 0
                    && ConfigRecord::U32(record.data(), R::kPreRecord) == preRecord;
         },
         // Camera 5's device type takes further records, which never left.
         "Record configuration %1: Save successful. %2: The device did not answer. The "
         "change may still take effect. Not sent: %2, %3."},
        {"Display", TAB_DISPLAY, "set:1003",
         [&](CStreamConfig& page) {
             QComboBox* pCombo = page.Form().m_pcomboBox_OSDAttrib;
             pCombo->setCurrentIndex(OtherItem(pCombo));
             attribute = pCombo->currentData().toInt();
         },
         [&](CStreamConfig& page) {
             return page.Form().m_pcomboBox_OSDAttrib->currentData().toInt() == attribute;
         },
         [&](const CHandle<CStream>& hCamera) {
             const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
             DisplayConfigRecord record;
             EXPECT_EQ(CRemoteCfgApi::GetDisplayConfig(user, channel, record), 0);
             return record.osdFields[OSD_ATTRIBUTE] == attribute;
         },
         "%1: Save successful. %2: The device did not answer. The change may still take "
         "effect. Not sent: %3."},
        {"PTZ", TAB_PTZ, "set:1043",
         [](CStreamConfig& page) { page.Form().m_plineEdit_PTZ_Address->setText("77"); },
         [](CStreamConfig& page) { return page.Form().m_plineEdit_PTZ_Address->text() == "77"; },
         [](const CHandle<CStream>& hCamera) {
             const auto [user, channel] = CStreamConfigLogic::StreamAddress(hCamera);
             ConfigBlock<784> block{};
             EXPECT_EQ(CRemoteCfgApi::GetPTZDecoderConfig(user, channel, block), 0);
             return ConfigRecord::U16(block.data(), PtzRecords::kAddress) == 77;
         },
         "PTZ configuration %1: Save successful. %2: The device did not answer. The change "
         "may still take effect. Not sent: %3."},
        {"Motion", TAB_MOTION, "set:1003",
         [](CStreamConfig& page) {
             QCheckBox* pSwitch = page.Form().m_pcheckBox_Motion;
             pSwitch->setChecked(!pSwitch->isChecked());
         },
         {}, {},
         "Motion Detection configuration The device did not answer. The change may still "
         "take effect."},
    };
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

} // namespace
