// The camera settings page's mapping on the simulated site, without the page: values set
// through the logic and saved arrive as the record bytes the camera holds, and record
// bytes the camera holds come back as the values each tab shows.
#include "StreamConfigFixture.h"

#include "ui/CameraSettings/StreamConfigLogic.h"
#include "ui/CameraSettings/StreamPictureRules.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"

#include <cstring>
#include <functional>
#include <memory>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;
namespace Q = Vantic::CameraQuality;
namespace R = Vantic::CameraRecord;
namespace D = Vantic::DetectionRecord;

namespace {

// Drives CStreamConfigLogic directly, with no page between. The tests here write a record to the
// simulated camera through CRemoteCfgApi, call Read to build a logic over what the camera now
// holds, compare its values, then edit, save and read the record back. The API calls use channel
// 1, so the tests rely on the first entry of m_streams being that camera.
class StreamConfigValuesTest : public StreamConfigTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since m_hDvr is used on the next line. A failed ASSERT in
        // SetUp makes the framework skip the test body, so no test runs with a negative user ID.
        StreamConfigTest::SetUp();
        m_userID = m_hDvr->GetUserID();
        ASSERT_GE(m_userID, 0);
    }
    void TearDown() override
    {
        // The logic was built on m_ui, so it goes before the base is torn down. Left to the
        // member's destructor, it would outlive the base's TearDown.
        m_pLogic.reset();
        StreamConfigTest::TearDown();
    }
    // The first camera loaded and the tab read from what the camera holds now.
    CStreamConfigLogic& Read(int tab)
    {
        // Each call replaces the logic, so the values read next can't be leftovers of an earlier
        // edit. The old object is destroyed here, and any reference an earlier Read returned
        // dangles from then on; copy the values or go through m_pLogic after a second Read.
        m_pLogic = std::make_unique<CStreamConfigLogic>(m_ui);
        m_pLogic->SetStream(m_streams.front());
        m_pLogic->Load();
        // The camera's load has to settle before the tab is read, and the read has to settle
        // before its values are looked at, hence the two waits.
        Settle(m_pLogic.get());
        m_pLogic->ReadTab(tab);
        Settle(m_pLogic.get());
        // Not fatal: the function returns a reference, so ASSERT can't be used here. A tab that
        // was not read marks the test failed, and the caller goes on with whatever values the
        // logic has.
        EXPECT_TRUE(m_pLogic->TabWasRead(tab)) << tab;
        return *m_pLogic;
    }
    // Waits for a save that reports through signal; its outcome.
    template <typename Signal, typename Outcome>
    bool Saved(Signal signal, std::function<void()> save, Outcome outcome)
    {
        // Both flags live on this stack frame and the slot below writes to them by reference. If
        // the signal never comes, ok stays false, so a timeout fails the expectation below and
        // also reads as a failed save to the caller.
        bool done = false;
        bool ok = false;
        // Connected before save() is called, so a signal emitted from within save() is caught too.
        // The generic lambda takes whatever arguments the signal has, and outcome reduces them to
        // one bool; that lets the quality, schedule, display, detection and PTZ signals share this
        // helper.
        const QMetaObject::Connection connection = QObject::connect(
            m_pLogic.get(), signal, m_pLogic.get(), [&](auto&&... args) {
                ok = outcome(args...);
                done = true;
            });
        save();
        EXPECT_TRUE(WaitUntil([&] { return done; }, 30000));
        Settle(m_pLogic.get());
        // Needed before returning: the logic lives on, and a later save through the same signal
        // would otherwise write to done and ok after they are gone.
        QObject::disconnect(connection);
        return ok;
    }

    // Login handle that the CRemoteCfgApi calls take; -1 until SetUp fills it.
    int m_userID = -1;
    // Owned here and replaced by each Read; null before the first one.
    std::unique_ptr<CStreamConfigLogic> m_pLogic;
};

// ---- Quality and the advanced encoding ----

TEST_F(StreamConfigValuesTest, QualityValuesComeFromTheCompressionRecordAndGoBack)
{
    struct Shown
    {
        const char* name;
        std::uint8_t picQuality;
        std::uint8_t bitrateType;
        std::uint32_t bitrate;
        int rank;
        float dailySizeGB;
    };
    // The daily size follows from the bitrate with 1 kbit as 1024 bits: 2048 * 1024 / 8 * 86400
    // bytes is about 21.09 GB of 2^30 bytes, and 1024 kbit/s gives about 10.55, just inside the
    // 0.05 tolerance. A custom rate sets the kCustomBitrate flag and carries bits per second, so
    // 100 << 10 is 102400 bit/s, about 1.03 GB a day. The other bitrates are codes.
    const Shown shown[] = {
        {"best quality at 2048 kbit/s, constant", 0, 1, 23, Q::RANK_HIGH, 21.1f},
        {"middle quality at 1024 kbit/s", 2, 0, 19, Q::RANK_MIDDLE, 10.5f},
        {"worst quality, a custom 100 kbit/s", 5, 0, Q::kCustomBitrate | (100u << 10),
         Q::RANK_LOW, 1.0f},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.name);
        ConfigBlock<Q::kCompressionBytes> compression = DeviceCompression();
        Q::tagStreamEntry main = Q::StreamEntry(compression, Q::STREAM_MAIN);
        main.picQuality = s.picQuality;
        main.bitrateType = s.bitrateType;
        main.bitrate = s.bitrate;
        main.resolution = 2;
        Q::SetStreamEntry(compression, Q::STREAM_MAIN, main);
        Q::tagStreamEntry event = Q::StreamEntry(compression, Q::STREAM_EVENT);
        // The top bit, 0x80, is the event switch and the rest is the stream type: 0x81 reads as
        // type 1 with the switch on, which eventParams below has to show as true.
        event.streamType = 0x81;
        Q::SetStreamEntry(compression, Q::STREAM_EVENT, event);
        ASSERT_EQ(CRemoteCfgApi::SetCompressionConfig(m_userID, 1, compression), 0);
        const tagQualityValues values = Read(TAB_QUALITY).Quality();
        EXPECT_EQ(values.streams[0].resolution, 2);
        // A rank stands for more than one quality code: 0 reads as high here, while choosing high
        // in the edits below writes 1. In the same way 2 reads as middle, and middle writes 3.
        EXPECT_EQ(values.streams[0].rank, s.rank);
        EXPECT_EQ(values.streams[0].bitrateType, s.bitrateType);
        EXPECT_NEAR(values.streams[0].dailySizeGB, s.dailySizeGB, 0.05f);
        EXPECT_EQ(values.eventParams, true);
    }

    struct Edit
    {
        const char* name;
        std::function<void(tagQualityValues&)> edit;
        std::function<void(const ConfigBlock<Q::kCompressionBytes>& before,
                           const ConfigBlock<Q::kCompressionBytes>& after)>
            expect;
    };
    // The cases run in order on the same camera and each starts from what the one before saved.
    // The first finds the main stream as the last row above left it, at resolution 2 and quality
    // 5, with the event bit set.
    const Edit edits[] = {
        {"a resolution and a rank",
         [](tagQualityValues& v) {
             v.streams[0].resolution = 3;
             v.streams[1].rank = Q::RANK_HIGH;
         },
         [](const auto&, const auto& after) {
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_MAIN).resolution, 3);
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_SUB).picQuality, 1);
         }},
        {"no resolution chosen keeps the code, the rank sets the quality",
         [](tagQualityValues& v) {
             // An empty optional means that nothing is chosen in the list, and the stored code, 3
             // from the case before, must survive. The rank changes along with it, so that the tab
             // has a change to save.
             v.streams[0].resolution.reset();
             v.streams[0].rank = Q::RANK_HIGH;
         },
         [](const auto& before, const auto& after) {
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_MAIN).resolution,
                       Q::StreamEntry(before, Q::STREAM_MAIN).resolution);
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_MAIN).picQuality, 1);
         }},
        {"the event switch off clears its bit only",
         [](tagQualityValues& v) { v.eventParams = false; },
         [](const auto&, const auto& after) {
             // 0x81 with the switch bit cleared: the stream type in the low bits must stay 1.
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_EVENT).streamType, 0x01);
         }},
        {"a hidden event box keeps the bit",
         [](tagQualityValues& v) {
             // An empty optional differs from false: it leaves the bit alone. The case before has
             // cleared the bit, so what is kept here is 0x01, and a save that set the bit again
             // would show.
             v.eventParams.reset();
             v.streams[2].rank = Q::RANK_MIDDLE;
         },
         [](const auto& before, const auto& after) {
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_EVENT).streamType,
                       Q::StreamEntry(before, Q::STREAM_EVENT).streamType);
             EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_EVENT).picQuality, 3);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        CStreamConfigLogic& logic = Read(TAB_QUALITY);
        // Taken after the read and before the save, so that before and after differ by this one
        // edit.
        const ConfigBlock<Q::kCompressionBytes> before = DeviceCompression();
        tagQualityValues values = logic.Quality();
        e.edit(values);
        logic.SetQuality(values);
        EXPECT_TRUE(logic.IsTabModified(TAB_QUALITY));
        EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalQualitySaved, [&] { logic.SaveQuality(); },
                          [](bool saved, bool, const QString&) { return saved; }));
        const ConfigBlock<Q::kCompressionBytes> after = DeviceCompression();
        e.expect(before, after);
        // A successful save makes the edited values the stored ones, so the tab no longer counts
        // as changed.
        EXPECT_FALSE(logic.IsTabModified(TAB_QUALITY));
    }

    // The advanced encoding of a stream: its entry as values, and back whole.
    CStreamConfigLogic& logic = Read(TAB_QUALITY);
    const ConfigBlock<Q::kCompressionBytes> before = DeviceCompression();
    Q::tagStreamEntry sub = logic.StreamEncoding(Q::STREAM_SUB);
    EXPECT_EQ(sub, Q::StreamEntry(before, Q::STREAM_SUB));
    sub.streamType = 1;
    sub.bitrateType = 1;
    sub.bitrate = Q::CustomBitrate(300);
    sub.frameRate = 14;
    sub.iFrameInterval = 40;
    sub.frameType = 2;
    sub.complexity = 2;
    // The whole entry of one stream and the resolution of another are both held in the logic, and
    // the one SaveQuality below sends them together.
    logic.SetStreamEncoding(Q::STREAM_SUB, sub);
    logic.SetStreamResolution(Q::STREAM_MAIN, 6);
    EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalQualitySaved, [&] { logic.SaveQuality(); },
                      [](bool saved, bool, const QString&) { return saved; }));
    const ConfigBlock<Q::kCompressionBytes> after = DeviceCompression();
    // Looks at the raw offsets instead of decoding through StreamEntry, so a mistake shared by the
    // reading and the writing of an entry would not cancel itself out.
    const std::uint8_t* entry = after.data() + Q::kSubStream;
    EXPECT_EQ(U8(entry, Q::kStreamType), 1);
    EXPECT_EQ(U8(entry, Q::kBitrateType), 1);
    // CustomBitrate(300) written out: the flag in the top bit plus 300 * 1024 = 307200 bit/s.
    EXPECT_EQ(U32(entry, Q::kBitrate), 0x80000000u | (300u << 10));
    EXPECT_EQ(U32(entry, Q::kFrameRate), 14u);
    EXPECT_EQ(U16(entry, Q::kIFrameInterval), 40);
    EXPECT_EQ(U8(entry, Q::kFrameType), 2);
    EXPECT_EQ(U8(entry, Q::kComplexity), 2);
    EXPECT_EQ(Q::StreamEntry(after, Q::STREAM_MAIN).resolution, 6);
    // The bytes the entry does not name go back as they were.
    EXPECT_EQ(after[Q::kMainStream + Q::kAudioInputGate], before[Q::kMainStream + Q::kAudioInputGate]);
    // Byte 15 of the sub stream's entry has no member in tagStreamEntry. A save that built the
    // entry from the struct alone, not on top of the block read from the camera, would lose it.
    EXPECT_EQ(after[Q::kSubStream + 15], before[Q::kSubStream + 15]);
}

// ---- Schedule, and the advanced recording and snapshot settings ----

TEST_F(StreamConfigValuesTest, ScheduleValuesComeFromTheRecordingRecordsAndGoBack)
{
    ConfigBlock<R::kBytes> record{};
    // The record is read before fields are set in it, so the parts this test does not name go back
    // as the camera had them. The snapshot block below is handled the same way.
    ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(m_userID, 1, record), 0);
    SetU32(record.data(), R::kSwitch, 1);
    SetU32(record.data(), R::kPreRecord, 3);
    SetU32(record.data(), R::kPostRecord, 6);
    SetU32(record.data(), R::kDuration, 30);
    SetU8(record.data(), R::kRedundant, 1);
    SetU8(record.data(), R::kAudioRecord, 0);
    ASSERT_EQ(CRemoteCfgApi::SetRecordConfig(m_userID, 1, record), 0);
    ConfigBlock<R::kPictureCaptureBytes> capture{};
    ASSERT_EQ(CRemoteCfgApi::GetSnapshotConfig(m_userID, 1, capture), 0);
    SetU16(capture.data(), R::kTimingResolution, 2);
    SetU16(capture.data(), R::kTimingQuality, 1);
    SetU32(capture.data(), R::kTimingInterval, 4000);
    SetU16(capture.data(), R::kEventResolution, 1);
    SetU32(capture.data(), R::kEventInterval, 2);
    SetU8(capture.data(), R::kEventCount, 3);
    ASSERT_EQ(CRemoteCfgApi::SetSnapshotConfig(m_userID, 1, capture), 0);

    CStreamConfigLogic& logic = Read(TAB_SCHEDULE);
    // Fatal, since the snapshot checks that follow mean nothing for a camera whose schedule tab
    // offers no picture capture.
    ASSERT_TRUE(logic.ScheduleKinds().pictureCapture);
    EXPECT_TRUE(logic.Schedule().record);
    const R::tagRecordAdvanced advanced = logic.AdvancedRecord();
    EXPECT_EQ(advanced.preRecord, 3u);
    EXPECT_EQ(advanced.postRecord, 6u);
    EXPECT_EQ(advanced.duration, 30u);
    EXPECT_EQ(advanced.redundant, 1);
    EXPECT_EQ(advanced.audioRecord, 0);
    const R::tagPictureCapture pictures = logic.PictureCapture();
    EXPECT_EQ(pictures.timing.resolution, 2);
    EXPECT_EQ(pictures.timing.quality, 1);
    EXPECT_EQ(pictures.timing.interval, 4000u);
    EXPECT_EQ(pictures.event.resolution, 1);
    EXPECT_EQ(pictures.event.interval, 2u);
    EXPECT_EQ(pictures.eventCount, 3);

    struct Case
    {
        const char* name;
        std::function<void(CStreamConfigLogic&)> edit;
        std::function<void(const ConfigBlock<R::kBytes>&, const ConfigBlock<R::kPictureCaptureBytes>&)>
            expect;
    };
    // Each case changes one part and saves, and the changes add up on the camera: the switch
    // turned off in the first case must still be off after the last, which the end of the test
    // checks.
    const Case cases[] = {
        {"the record switch off",
         [](CStreamConfigLogic& l) { l.SetSchedule({false, false}); },
         [](const auto& r, const auto&) { EXPECT_EQ(U32(r.data(), R::kSwitch), 0u); }},
        {"the advanced recording settings",
         [](CStreamConfigLogic& l) {
             // Starts from the values just read, so a member this case does not set keeps what the
             // camera has.
             R::tagRecordAdvanced values = l.AdvancedRecord();
             values.preRecord = 2;
             values.postRecord = 1;
             values.duration = 45;
             values.redundant = 0;
             values.audioRecord = 1;
             l.SetAdvancedRecord(values);
         },
         [](const auto& r, const auto&) {
             EXPECT_EQ(U32(r.data(), R::kPreRecord), 2u);
             EXPECT_EQ(U32(r.data(), R::kPostRecord), 1u);
             EXPECT_EQ(U32(r.data(), R::kDuration), 45u);
             EXPECT_EQ(U8(r.data(), R::kRedundant), 0);
             EXPECT_EQ(U8(r.data(), R::kAudioRecord), 1);
         }},
        {"the snapshot settings, with the block's size",
         [](CStreamConfigLogic& l) {
             R::tagPictureCapture values = l.PictureCapture();
             // The members go in the order resolution, quality, interval, as the checks below
             // show: event {2, 0, 5} is resolution 2, quality 0, interval 5.
             values.timing = {0, 2, 0};
             values.event = {2, 0, 5};
             values.eventCount = 1;
             l.SetPictureCapture(values);
         },
         [](const auto&, const auto& c) {
             EXPECT_EQ(U16(c.data(), R::kTimingResolution), 0);
             EXPECT_EQ(U16(c.data(), R::kTimingQuality), 2);
             EXPECT_EQ(U32(c.data(), R::kTimingInterval), 0u);
             EXPECT_EQ(U16(c.data(), R::kEventResolution), 2);
             EXPECT_EQ(U32(c.data(), R::kEventInterval), 5u);
             EXPECT_EQ(U8(c.data(), R::kEventCount), 1);
             // The first 32 bits of the block hold its own length, which the save has to fill with
             // the full kPictureCaptureBytes.
             EXPECT_EQ(U32(c.data(), 0), std::uint32_t(R::kPictureCaptureBytes));
         }},
        {"an edited week, a day end stored as 24:00",
         [](CStreamConfigLogic& l) {
             // Days count from Monday as 0, so week[1] is Tuesday, which is why the check looks
             // one kDayBytes into the segments. The other days have no entry in the map.
             ScheduleMap week;
             week[1] = {ScheduleSegment(QTime(9, 0), QTime(17, 30), 2),
                        ScheduleSegment(QTime(18, 0), QTime(23, 59, 59), 1)};
             l.SetRecordWeek(week, false);
         },
         [](const auto& r, const auto&) {
             const std::uint8_t* tuesday = r.data() + R::kSegments + R::kDayBytes;
             EXPECT_EQ(U16(r.data(), R::kAllDay + 4), 0);
             // Within a segment, byte 0 is the start hour, 2 and 3 are the end hour and minute,
             // and 4 is the recording type. The editor's types are renumbered on the way: 2 is
             // stored as 3 and 1 as 0.
             EXPECT_EQ(tuesday[0], 9);
             EXPECT_EQ(tuesday[2], 17);
             EXPECT_EQ(tuesday[3], 30);
             EXPECT_EQ(tuesday[4], 3); // an event
             // QTime can't hold 24:00, so the editor ends a full day at 23:59:59 and the save
             // turns that into hour 24. Reading turns it back, as the end of the test checks.
             EXPECT_EQ(tuesday[R::kSegmentBytes + 2], 24);
             EXPECT_EQ(tuesday[R::kSegmentBytes + 4], 0); // timed
             EXPECT_EQ(tuesday[2 * R::kSegmentBytes + 2], 0); // no third segment
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh logic for each case; the reference taken at the top of the test is dead from
        // here on and must not be used again.
        CStreamConfigLogic& edited = Read(TAB_SCHEDULE);
        c.edit(edited);
        EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalScheduleSaved,
                          [&] { edited.SaveSchedule(); },
                          [](const tagSaveOutcome& outcome) { return outcome.ok; }));
        // record and capture are reused: the camera's blocks overwrite what the set-up put in
        // them, so the checks see stored bytes and not the test's own.
        ASSERT_EQ(CRemoteCfgApi::GetRecordConfig(m_userID, 1, record), 0);
        ASSERT_EQ(CRemoteCfgApi::GetSnapshotConfig(m_userID, 1, capture), 0);
        c.expect(record, capture);
    }
    // The week the editor shows is the one stored.
    const ScheduleMap week = Read(TAB_SCHEDULE).RecordWeek(false, CStreamScheduleConvert::GENERAL);
    // at() on the const map throws when the day has no entry, so a Tuesday lost on the way back
    // fails the test and does not pass as an empty day.
    EXPECT_EQ(week.at(1)[0].GetStartTime(), QTime(9, 0));
    EXPECT_EQ(week.at(1)[1].GetEndTime(), QTime(23, 59, 59));
    // Goes through m_pLogic because the Read above has just replaced the object.
    EXPECT_FALSE(m_pLogic->Schedule().record);
}

// ---- Display ----

TEST_F(StreamConfigValuesTest, DisplayValuesComeFromTheOverlayRecordsAndGoBack)
{
    DisplayConfigRecord osd;
    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(m_userID, 1, osd), 0);
    osd.nameDisplay = 1;
    // The name is copied without a terminator, so the field is cleared first; otherwise the tail
    // of a longer name already in the record would follow "Gate".
    osd.name.fill(0);
    std::copy_n("Gate", 4, osd.name.begin());
    osd.nameX = 100;
    osd.nameY = 40;
    osd.osdDisplay = 2; // on, but not drawn on the preview
    // Indexed by the OSD_ constants used further down. The 4 comes back as the date format and the
    // 2 as the attribute; the three ones are the week switch, the hour format and the font size.
    osd.osdFields = {4, 1, 2, 1, 1};
    ASSERT_EQ(CRemoteCfgApi::SetDisplayConfig(m_userID, 1, osd, CRemoteCfgApi::NAME_WRITE), 0);
    ConfigBlock<TextOverlay::kBytes> overlays{};
    ASSERT_EQ(CRemoteCfgApi::GetTextOverlayConfig(m_userID, 1, overlays), 0);
    // Gives the start of text j's entry, with j counted from 0. It captures the block by
    // reference, so after the block is read again below, the same lambda points into the new
    // bytes.
    const auto entry = [&overlays](int j) {
        return overlays.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(j);
    };
    SetU16(entry(0), TextOverlay::kShow, 1);
    SetText(entry(0), TextOverlay::kText, TextOverlay::kTextBytes, "Hello");
    // The record stores the length apart from the text, so both have to be set together: 5 for
    // "Hello".
    SetU16(entry(0), TextOverlay::kLength, 5);
    SetU16(entry(0), TextOverlay::kX, 64);
    SetU16(entry(0), TextOverlay::kY, 80);
    // Show uses the same codes as the date above: 1 is on and drawn on the preview, 2 is on
    // without being drawn. Hence entry 3 is expected to be checked but not drawn.
    SetU16(entry(3), TextOverlay::kShow, 2);
    SetText(entry(3), TextOverlay::kText, TextOverlay::kTextBytes, "X");
    SetU16(entry(3), TextOverlay::kLength, 1);
    ASSERT_EQ(CRemoteCfgApi::SetTextOverlayConfig(m_userID, 1, overlays), 0);
    PrivacyMaskRecord privacy;
    privacy.enabled = 1;
    // An area is four 16-bit numbers at bytes 0, 2, 4 and 6: x, y, width and height. This one is x
    // 10, y 20, width 30, height 40.
    SetU16(privacy.areas[0].data(), 0, 10);
    SetU16(privacy.areas[0].data(), 2, 20);
    SetU16(privacy.areas[0].data(), 4, 30);
    SetU16(privacy.areas[0].data(), 6, 40);
    ASSERT_EQ(CRemoteCfgApi::SetPrivacyMaskConfig(m_userID, 1, privacy), 0);

    CStreamConfigLogic& logic = Read(TAB_DISPLAY);
    const tagDisplayValues shown = logic.Display();
    EXPECT_TRUE(shown.showName);
    EXPECT_EQ(shown.name, "Gate");
    EXPECT_EQ(shown.nameX, 100);
    EXPECT_TRUE(shown.showDate);
    EXPECT_FALSE(shown.dateDrawn);
    EXPECT_TRUE(shown.showWeek);
    EXPECT_EQ(shown.dateFormat, 4);
    EXPECT_EQ(shown.attribute, 2);
    EXPECT_EQ(shown.hourFormat, 1);
    EXPECT_EQ(shown.fontSize, 1);
    EXPECT_TRUE(shown.overlays[0].checked);
    EXPECT_TRUE(shown.overlays[0].drawn);
    EXPECT_EQ(shown.overlays[0].text, "Hello");
    EXPECT_EQ(shown.overlays[0].x, 64);
    EXPECT_TRUE(shown.overlays[3].checked);
    EXPECT_FALSE(shown.overlays[3].drawn);
    EXPECT_FALSE(shown.overlays[1].checked);
    EXPECT_TRUE(shown.privacy);
    EXPECT_EQ(shown.privacyAreas[0].x, 10);
    EXPECT_EQ(shown.privacyAreas[0].height, 40);

    // The tab as the operator left it: the first text removed, a second one placed, a name
    // longer than the field in the device's language, no hour format chosen.
    tagDisplayEdit edit;
    edit.showName = true;
    edit.name = QString(20, QChar(0x95E8)); // several bytes each: cut at a character
    edit.showDate = true;
    edit.showWeek = false;
    edit.dateFormat = 0;
    edit.attribute = 3;
    edit.fontSize = 2;
    edit.nameX = 200;
    edit.nameY = 60;
    edit.dateX = 8;
    edit.dateY = 16;
    edit.overlays.resize(8);
    // Checked and given a place, but without a text, which counts as a removal: the save must
    // write length 0 and drop the 300, 300.
    edit.overlays[0] = {QString(), true, 300, 300};
    edit.overlays[1] = {"Lobby", true, 120, 140};
    // The opposite of the first entry: a text that is there but unchecked, which switches the
    // entry off.
    edit.overlays[3] = {"X", false, 0, 0};
    edit.privacy = true;
    // Area 0 is left at its default, so this edit also removes the area stored above; its x must
    // come back as 0.
    edit.privacyAreas[1] = {50, 60, 70, 80};
    // SetDisplay returns the indices of the texts it removed: entry 0 was checked but empty. Entry
    // 3, unchecked with a text, is not among them.
    EXPECT_EQ(logic.SetDisplay(edit), std::vector<int>{0});
    EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalDisplaySaved, [&] { logic.SaveDisplay(); },
                      [](const tagSaveOutcome& outcome) { return outcome.ok; }));

    ASSERT_EQ(CRemoteCfgApi::GetDisplayConfig(m_userID, 1, osd), 0);
    // As many whole characters as the 32 bytes hold, in the device's language.
    const std::size_t charBytes = ToStdString(QString(QChar(0x95E8)), TEXT_ENCODING_LANGUAGE).size();
    // The field has no terminator when the name fills all 32 bytes, so the length is bounded by
    // the field's size.
    const std::string name(osd.name.data(), strnlen(osd.name.data(), osd.name.size()));
    // The count depends on how many bytes the device's language takes for this character: at three
    // bytes, 32 / 3 gives 10 characters and 30 bytes; at two bytes, 16 characters fill the field.
    // A cut at 32 bytes regardless would leave half a character in the first case.
    EXPECT_EQ(name, ToStdString(QString(int(32 / charBytes), QChar(0x95E8)), TEXT_ENCODING_LANGUAGE));
    EXPECT_EQ(osd.nameX, 200);
    // The record held 2 before; saving the date as shown writes 1, on and drawn.
    EXPECT_EQ(osd.osdDisplay, 1u);
    EXPECT_EQ(osd.osdX, 8);
    EXPECT_EQ(osd.osdFields[OSD_WEEK], 0);
    EXPECT_EQ(osd.osdFields[OSD_DATE_FORMAT], 0);
    EXPECT_EQ(osd.osdFields[OSD_ATTRIBUTE], 3);
    EXPECT_EQ(osd.osdFields[OSD_HOUR_FORMAT], 1); // kept
    ASSERT_EQ(CRemoteCfgApi::GetTextOverlayConfig(m_userID, 1, overlays), 0);
    EXPECT_EQ(U16(entry(0), TextOverlay::kLength), 0);
    EXPECT_EQ(U16(entry(0), TextOverlay::kX), 0); // a removed text goes without its place
    EXPECT_EQ(Text(entry(1), TextOverlay::kText, TextOverlay::kTextBytes), "Lobby");
    EXPECT_EQ(U16(entry(1), TextOverlay::kLength), 5);
    EXPECT_EQ(U16(entry(1), TextOverlay::kX), 120);
    EXPECT_EQ(U16(entry(1), TextOverlay::kY), 140);
    EXPECT_EQ(U16(entry(3), TextOverlay::kShow), 0);
    ASSERT_EQ(CRemoteCfgApi::GetPrivacyMaskConfig(m_userID, 1, privacy), 0);
    EXPECT_EQ(U16(privacy.areas[1].data(), 0), 50);
    EXPECT_EQ(U16(privacy.areas[1].data(), 6), 80);
    EXPECT_EQ(U16(privacy.areas[0].data(), 0), 0);
}

// ---- Motion, Tampering and Video Loss ----

TEST_F(StreamConfigValuesTest, DetectionValuesComeFromTheirPartsAndGoBack)
{
    // Where one tab's part keeps its switch and its alarm handling, as byte offsets into the part.
    // With these the same steps can run on three records of different types and sizes.
    struct Tab
    {
        int tab;
        std::size_t enable;
        std::size_t handling;
    };
    const Tab tabs[] = {{TAB_MOTION, D::kMotionEnable, D::kMotionHandling},
                        {TAB_TAMPER, D::kTamperEnable, D::kTamperHandling},
                        {TAB_VIDEO_LOSS, D::kVideoLossEnable, D::kVideoLossHandling}};
    // Returns a tab's part as plain bytes, so the loop can use offsets without knowing the block's
    // type. The Motion block is kept on the heap rather than the stack. The checks are EXPECT
    // because ASSERT can't be used in a lambda that returns a value.
    const auto readPart = [this](int tab) {
        std::vector<std::uint8_t> part;
        if (tab == TAB_MOTION) {
            auto pBlock = std::make_unique<ConfigBlock<D::kMotionBytes>>();
            EXPECT_EQ(CRemoteCfgApi::GetMotionConfig(m_userID, 1, *pBlock), 0);
            part.assign(pBlock->begin(), pBlock->end());
        } else if (tab == TAB_TAMPER) {
            ConfigBlock<D::kTamperBytes> block{};
            EXPECT_EQ(CRemoteCfgApi::GetTamperConfig(m_userID, 1, block), 0);
            part.assign(block.begin(), block.end());
        } else {
            ConfigBlock<D::kVideoLossBytes> block{};
            EXPECT_EQ(CRemoteCfgApi::GetVideoLossConfig(m_userID, 1, block), 0);
            part.assign(block.begin(), block.end());
        }
        return part;
    };
    // The reverse of readPart. The copy is not bounded by the block, so part must have come from
    // readPart for the same tab; a longer one would write past the end.
    const auto writePart = [this](int tab, const std::vector<std::uint8_t>& part) {
        if (tab == TAB_MOTION) {
            auto pBlock = std::make_unique<ConfigBlock<D::kMotionBytes>>();
            std::copy(part.begin(), part.end(), pBlock->begin());
            EXPECT_EQ(CRemoteCfgApi::SetMotionConfig(m_userID, 1, *pBlock), 0);
        } else if (tab == TAB_TAMPER) {
            ConfigBlock<D::kTamperBytes> block{};
            std::copy(part.begin(), part.end(), block.begin());
            EXPECT_EQ(CRemoteCfgApi::SetTamperConfig(m_userID, 1, block), 0);
        } else {
            ConfigBlock<D::kVideoLossBytes> block{};
            std::copy(part.begin(), part.end(), block.begin());
            EXPECT_EQ(CRemoteCfgApi::SetVideoLossConfig(m_userID, 1, block), 0);
        }
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        std::vector<std::uint8_t> part = readPart(t.tab);
        if (t.tab == TAB_TAMPER) {
            // Tampering has no separate on/off byte: its 32-bit switch holds the sensitivity, so 2
            // means on at sensitivity 2. The other two tabs have a one-byte flag.
            SetU32(part.data(), t.enable, 2);
            SetU16(part.data(), D::kTamperArea, 16);
            SetU16(part.data(), D::kTamperArea + 6, 96);
        } else {
            part[t.enable] = 1;
        }
        // 0x40 is a bit that none of the actions checked here uses. It is set to see what a save
        // does with it: the mask is built anew from the switches, so the bit is gone afterwards.
        SetU32(part.data(), t.handling, D::kMaskAudio | D::kMaskAlarmOutput | 0x40);
        // The output list has one byte per output, counted from 0, so this is outputs[1].
        part[t.handling + D::kOutputList + 1] = 1;
        if (t.tab == TAB_MOTION) {
            // The byte 0xFF must come back as -1 and not as 255.
            part[D::kMotionSensitivity] = 0xFF;
            part[D::kMotionRecordList + 2] = 1;
            // The grid starts at byte 0 of the part with one byte per cell, so this is row 3,
            // column 5.
            part[3 * D::kMotionGridRowBytes + 5] = 1;
        }
        writePart(t.tab, part);

        CStreamConfigLogic& logic = Read(t.tab);
        tagDetectionValues values = logic.Detection(t.tab);
        EXPECT_TRUE(values.enabled);
        EXPECT_TRUE(values.audio);
        EXPECT_TRUE(values.alarmOutput);
        EXPECT_FALSE(values.email);
        EXPECT_FALSE(values.monitor);
        EXPECT_TRUE(values.outputs[1]);
        EXPECT_FALSE(values.outputs[0]);
        if (t.tab == TAB_MOTION) {
            EXPECT_EQ(values.motionSensitivity, -1);
            EXPECT_TRUE(values.recordChannels[2]);
            EXPECT_EQ(logic.MotionGrid()[3 * D::kMotionGridRowBytes + 5], 1);
        }
        if (t.tab == TAB_TAMPER) {
            EXPECT_EQ(values.tamperSensitivity, 2);
            EXPECT_EQ(values.tamperArea.x, 16);
            EXPECT_EQ(values.tamperArea.height, 96);
        }

        // Back: the switch, the actions (the mask's other bits go) and the outputs; Motion
        // its sensitivity, record switches and the grid's covered cells; Tampering its area.
        values.audio = false;
        // Alarm output is not touched and stays on, so the mask expected after the save is
        // monitor, email and alarm output.
        values.email = true;
        values.monitor = true;
        values.outputs[1] = false;
        values.outputs[40] = true;
        // Both sensitivities are set for all three tabs, and each tab stores its own: Motion in
        // its sensitivity byte, Tampering in its switch.
        values.motionSensitivity = 3;
        values.tamperSensitivity = 3;
        values.recordChannels[2] = false;
        values.recordChannels[5] = true;
        logic.SetDetection(t.tab, values);
        if (t.tab == TAB_TAMPER)
            logic.SetTamperArea({32, 48, 64, 80});
        if (t.tab == TAB_MOTION) {
            D::MotionGrid grid{};
            grid[0] = 1;
            grid[20 * D::kMotionGridRowBytes] = 1; // below the rows the preview covers
            // The preview covers 18 rows of 22 cells. Within them the new grid replaces the old
            // one, so row 3, column 5 goes from 1 to 0; row 20 lies outside and keeps the camera's
            // value, although the new grid has a 1 there.
            logic.SetMotionGrid(grid, 18, 22);
        }
        EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalDetectionSaved,
                          [&] { logic.SaveDetection(t.tab); },
                          [](int, bool saved) { return saved; }));
        const std::vector<std::uint8_t> after = readPart(t.tab);
        // Read as the full 32-bit word, so a leftover audio bit or the 0x40 from above would fail
        // the comparison.
        EXPECT_EQ(U32(after.data(), t.handling),
                  D::kMaskMonitor | D::kMaskEmail | D::kMaskAlarmOutput);
        EXPECT_EQ(after[t.handling + D::kOutputList + 1], 0);
        EXPECT_EQ(after[t.handling + D::kOutputList + 40], 1);
        if (t.tab == TAB_MOTION) {
            EXPECT_EQ(after[t.enable], 1);
            EXPECT_EQ(after[D::kMotionSensitivity], 3);
            EXPECT_EQ(after[D::kMotionRecordList + 2], 0);
            EXPECT_EQ(after[D::kMotionRecordList + 5], 1);
            EXPECT_EQ(after[0], 1);
            EXPECT_EQ(after[3 * D::kMotionGridRowBytes + 5], 0);
            EXPECT_EQ(after[20 * D::kMotionGridRowBytes], part[20 * D::kMotionGridRowBytes]);
        } else if (t.tab == TAB_TAMPER) {
            EXPECT_EQ(U32(after.data(), t.enable), 3u);
            EXPECT_EQ(U16(after.data(), D::kTamperArea), 32);
            EXPECT_EQ(U16(after.data(), D::kTamperArea + 6), 80);
        } else {
            EXPECT_EQ(after[t.enable], 1);
        }
        // Switched off, Tampering stores no sensitivity.
        values.enabled = false;
        // Checked in the logic alone: no save follows, so the camera keeps the part stored above
        // with the switch on.
        logic.SetDetection(t.tab, values);
        EXPECT_FALSE(logic.Detection(t.tab).enabled);
    }
}

// ---- PTZ ----

TEST_F(StreamConfigValuesTest, PtzValuesComeFromTheDecoderRecordAndGoBack)
{
    ConfigBlock<784> decoder{};
    ASSERT_EQ(CRemoteCfgApi::GetPTZDecoderConfig(m_userID, 1, decoder), 0);
    std::uint8_t* d = decoder.data();
    // The values are the record's codes, not plain settings, and the tab shows them unchanged. The
    // address is the exception: a number in the record, a text on the tab.
    SetU32(d, PtzRecords::kBaud, 12);
    SetU8(d, PtzRecords::kDataBits, 3);
    SetU8(d, PtzRecords::kStopBits, 1);
    SetU8(d, PtzRecords::kParity, 2);
    SetU8(d, PtzRecords::kFlowControl, 1);
    SetU16(d, PtzRecords::kProtocol, 1);
    SetU16(d, PtzRecords::kAddress, 77);
    ASSERT_EQ(CRemoteCfgApi::SetPTZDecoderConfig(m_userID, 1, decoder), 0);
    CStreamConfigLogic& logic = Read(TAB_PTZ);
    EXPECT_FALSE(logic.PtzProtocols().empty());
    const tagPtzValues shown = logic.Ptz();
    EXPECT_EQ(shown.baud, 12);
    EXPECT_EQ(shown.dataBits, 3);
    EXPECT_EQ(shown.stopBits, 1);
    EXPECT_EQ(shown.parity, 2);
    EXPECT_EQ(shown.flowControl, 1);
    EXPECT_EQ(shown.protocol, 1);
    EXPECT_EQ(shown.address, "77");

    struct Case
    {
        const char* name;
        std::function<void(tagPtzValues&)> edit;
        std::uint32_t baud;
        std::uint8_t parity;
        std::uint16_t address;
    };
    // The order matters: the second case expects baud 9 because the first stored it, not the 12
    // written at the start.
    const Case cases[] = {
        {"chosen codes and a typed address", [](tagPtzValues& v) {
             v.baud = 9;
             v.parity = 0;
             // The spaces around the number must be ignored, giving 200.
             v.address = " 200 ";
         }, 9, 0, 200},
        {"no choice keeps the codes; an address that is no number stores 0",
         [](tagPtzValues& v) {
             v.baud.reset();
             v.parity.reset();
             // A text that can't be read as a number becomes address 0; unlike the empty choices,
             // it does not keep the 200 stored before.
             v.address = "abc";
         }, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same logic serves both cases, without a new Read, so the second starts from what the
        // first saved.
        tagPtzValues values = logic.Ptz();
        c.edit(values);
        logic.SetPtz(values);
        EXPECT_TRUE(Saved(&CStreamConfigLogic::SignalPtzSaved, [&] { logic.SavePtz(); },
                          [](const tagSaveOutcome& outcome) { return outcome.ok; }));
        ASSERT_EQ(CRemoteCfgApi::GetPTZDecoderConfig(m_userID, 1, decoder), 0);
        EXPECT_EQ(U32(decoder.data(), PtzRecords::kBaud), c.baud);
        EXPECT_EQ(U8(decoder.data(), PtzRecords::kParity), c.parity);
        EXPECT_EQ(U16(decoder.data(), PtzRecords::kAddress), c.address);
        // Neither case touches the data bits, so the 3 from the start must come through both
        // saves.
        EXPECT_EQ(U8(decoder.data(), PtzRecords::kDataBits), 3);
    }
}

// ---- Picture and Connection ----

TEST_F(StreamConfigValuesTest, PictureLevelsAndTheConnectionComeBackAsStored)
{
    VideoEffectRecord effect;
    effect.brightness = 3;
    effect.contrast = 4;
    effect.saturation = 5;
    effect.hue = 7;
    ASSERT_EQ(CRemoteCfgApi::SetVideoEffect(m_userID, 1, effect), 0);
    EffectModeBlockData mode{};
    ASSERT_EQ(CRemoteCfgApi::GetVideoEffectModeConfig(m_userID, 1, mode), 0);
    // Custom mode is set in the block just read, so the rest of the block is kept.
    CStreamPictureRules::SetMode(mode, kEffectModeCustom);
    ASSERT_EQ(CRemoteCfgApi::SetVideoEffectModeConfig(m_userID, 1, mode), 0);
    CStreamConfigLogic& logic = Read(TAB_PICTURE);
    EXPECT_EQ(logic.StoredEffectMode(), kEffectModeCustom);
    const auto& levels = logic.Effect();
    // The levels come in the order brightness, contrast, saturation, hue, the same order
    // SetEffectLevels takes them in.
    EXPECT_EQ((std::array<int, 4>{levels[0], levels[1], levels[2], levels[3]}),
              (std::array<int, 4>{3, 4, 5, 7}));
    // No save call follows: the levels go to the camera by themselves. All four differ from the
    // stored 3, 4, 5, 7, so the wait below can't end on old values.
    logic.SetEffectLevels({2, 9, 6, 1});
    EXPECT_TRUE(WaitUntil(
        [&] {
            // Lets the logic's pending work run before each look at the camera. The result of the
            // read is not checked; a failed one just leads to another round until the limit.
            Settle(&logic);
            CRemoteCfgApi::GetVideoEffect(m_userID, 1, effect);
            return effect.brightness == 2 && effect.contrast == 9 && effect.saturation == 6
                   && effect.hue == 1;
        },
        10000));

    // The connection is the camera entry's: stored there, and read back with the tab.
    Read(TAB_CONNECTION);
    tagConnectionCfg connection = m_pLogic->Connection();
    connection.protocol = 1;
    connection.streamType = 1;
    m_pLogic->SetConnection(connection);
    EXPECT_TRUE(m_pLogic->IsTabModified(TAB_CONNECTION));
    // Reports its result directly and not through a signal, so Saved is not needed.
    ASSERT_TRUE(m_pLogic->SaveConnection());
    // Compared on a new logic, so the equal values come from the stored camera entry and not from
    // the object that was edited.
    EXPECT_TRUE(Read(TAB_CONNECTION).Connection() == connection);
}

} // namespace
