// Found recordings: their play windows, copies and how a time is located in a list.
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Vantic;

namespace {

struct Span
{
    int64_t start;
    int64_t end;
};

// Builds a PlaybackFileList from bare time spans. The list holds plain pointers into this object,
// so it may be used only while the object lives.
class CFileList
{
public:
    explicit CFileList(std::initializer_list<Span> spans)
    {
        for (const Span& span : spans) {
            m_owned.push_back(std::make_unique<CSimplePlaybackFile>("f", 0, span.start, span.end));
            m_list.push_back(m_owned.back().get());
        }
    }
    const PlaybackFileList& List() const { return m_list; }

private:
    // Owned through pointers, so the files stay where they are when the vector grows and the
    // addresses in m_list remain valid.
    std::vector<std::unique_ptr<CPlaybackFile>> m_owned;
    PlaybackFileList m_list;
};

TEST(PlaybackFileTest, FindFileAtTimeSkipsFilesThatEndAtOrBeforeTheTime)
{
    struct Case
    {
        const char* what;
        std::initializer_list<Span> files;
        int64_t time;
        bool found;
        int64_t index;
        int64_t position;
    };
    // A file's end does not belong to it: at time 10 the span 0 to 10 is over and index 1 is
    // taken. When the time falls into a gap or before the first file, the position moves forward
    // to the next start, so 10 becomes 15 in the second row.
    const Case cases[] = {
        {"touching files take the later", {{0, 10}, {10, 20}}, 10, true, 1, 10},
        {"a gap plays from the next start", {{0, 10}, {15, 20}}, 10, true, 1, 15},
        {"inside the first file", {{0, 10}, {15, 20}}, 3, true, 0, 3},
        {"before the first file", {{100, 200}}, 50, true, 0, 100},
        {"after the last end", {{0, 10}, {15, 20}}, 20, false, -1, -1},
        {"empty list", {}, 5, false, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFileList files(c.files);
        // Filled with 7 so that the -1 expected on failure proves that the function writes the
        // location even when it finds nothing.
        FileLocation location{7, 7};
        EXPECT_EQ(FindFileAtTime(files.List(), c.time, &location), c.found);
        EXPECT_EQ(location.index, c.index);
        EXPECT_EQ(location.position, c.position);
    }
}

TEST(PlaybackFileTest, FindFileAtTimeOverARangeCountsFromTheRangeStart)
{
    CFileList files({{0, 10}, {20, 30}, {40, 50}});
    FileLocation location;
    ASSERT_TRUE(FindFileAtTime(files.List().begin() + 1, files.List().end(), 35, &location));
    // Index 1 counts from begin() + 1 and is the third file of the whole list. Time 35 lies in the
    // gap before it, hence position 40.
    EXPECT_EQ(location.index, 1);
    EXPECT_EQ(location.position, 40);
}

TEST(PlaybackFileTest, PlayWindowsFollowTheKind)
{
    CDVREventFile event(100, 200);
    // An event plays with 30 seconds on each side: 100 - 30 and 200 + 30.
    EXPECT_EQ(event.GetPlayStartTime(), 70);
    EXPECT_EQ(event.GetPlayEndTime(), 230);
    event.SetPlayStartTime(150);
    EXPECT_EQ(event.GetPlayStartTime(), 150);
    std::unique_ptr<CPlaybackFile> eventCopy(event.Clone(120, 180));
    // The copy works out its window from its own times, 120 - 30 and 180 + 30. The 150 set on the
    // original is not carried over.
    EXPECT_EQ(eventCopy->GetPlayStartTime(), 90);
    EXPECT_EQ(eventCopy->GetPlayEndTime(), 210);

    CDVRLabelFile label("door", "id-1", 10);
    // A label has a single time and counts as one second long, so its window ends at 11 + 30 = 41.
    EXPECT_EQ(label.GetEndTime(), 11);
    EXPECT_EQ(label.GetPlayStartTime(), -20); // no clamping at the epoch
    EXPECT_EQ(label.GetPlayEndTime(), 41);

    CDVRSmartFile smart(500, 600);
    EXPECT_EQ(smart.GetPlayStartTime(), 500);
    // A smart hit gets no lead, only one second after its end.
    EXPECT_EQ(smart.GetPlayEndTime(), 601);

    CDVRContinuousFile continuous("ch01", 1024, 0, 3600, 2, true);
    EXPECT_EQ(continuous.GetPlayStartTime(), 0);
    EXPECT_EQ(continuous.GetPlayEndTime(), 3600);
}

TEST(PlaybackFileTest, ClonesKeepTheirKindAndData)
{
    CNVRContinuousFile nvr("nvr-file", 4000, 100, 900, 3, true, true);
    // Clone returns an object the caller owns. An end of -1 keeps the original end, and the size
    // stays that of the whole recording although the copy is shorter.
    std::unique_ptr<CPlaybackFile> kept(nvr.Clone(300, -1));
    EXPECT_EQ(kept->GetFileKind(), PLAYBACK_FILE_NVR_CONTINUOUS);
    EXPECT_EQ(kept->GetStartTime(), 300);
    EXPECT_EQ(kept->GetEndTime(), 900);
    EXPECT_EQ(kept->GetFileSize(), 4000u);
    const auto* nvrCopy = static_cast<const CNVRContinuousFile*>(kept.get());
    EXPECT_EQ(nvrCopy->GetRecordType(), 3);
    EXPECT_TRUE(nvrCopy->HasCard());
    EXPECT_TRUE(nvrCopy->IsPCNVR());

    CDVRLabelFile label("door", "id-1", 10);
    std::unique_ptr<CPlaybackFile> moved(label.Clone(50, 500));
    EXPECT_EQ(moved->GetStartTime(), 50);
    // The end passed in is ignored: a label stays one second long wherever it is moved.
    EXPECT_EQ(moved->GetEndTime(), 51);
    EXPECT_EQ(static_cast<const CDVRLabelFile*>(moved.get())->GetLabelId(), "id-1");
}

TEST(PlaybackFileTest, NasChannelComesFromTheThirdAndFourthCharacters)
{
    // "ch07_0001" gives 7 and the rest of the name does not matter. A non-digit in those two
    // places, or a name too short to have them, gives -1.
    EXPECT_EQ(CNASContinuousFile("ch07_0001", 0, "h/d", 0, 1, 0, false).GetNasChannel(), 7);
    EXPECT_EQ(CNASContinuousFile("ch12", 0, "h/d", 0, 1, 0, false).GetNasChannel(), 12);
    EXPECT_EQ(CNASContinuousFile("chx1", 0, "h/d", 0, 1, 0, false).GetNasChannel(), -1);
    EXPECT_EQ(CNASContinuousFile("ch", 0, "h/d", 0, 1, 0, false).GetNasChannel(), -1);
    // The original is a temporary that is gone after this statement, so the copy must hold its own
    // path and name.
    std::unique_ptr<CPlaybackFile> copy(
        CNASContinuousFile("ch07", 0, "h/datadir1", 0, 10, 0, false).Clone(2, 3));
    EXPECT_EQ(static_cast<const CNASContinuousFile*>(copy.get())->GetNasPath(), "h/datadir1");
    EXPECT_EQ(static_cast<const CNASContinuousFile*>(copy.get())->GetNasChannel(), 7);
}

TEST(PlaybackFileTest, SortKeepsBothFilesOfEqualStart)
{
    CDVRContinuousFile device("dvr", 0, 100, 200, 0, false);
    CNVRContinuousFile nvr("nvr", 0, 100, 300, 0, false, false);
    CDVRContinuousFile early("early", 0, 10, 20, 0, false);
    PlaybackFileList merged{&device, &early, &nvr};
    SortByStartTime(&merged);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0], &early);
    // Either order of the two equal starts is accepted; what counts is that neither file is
    // dropped as a duplicate.
    EXPECT_TRUE((merged[1] == &device && merged[2] == &nvr)
                || (merged[1] == &nvr && merged[2] == &device));
}

} // namespace
