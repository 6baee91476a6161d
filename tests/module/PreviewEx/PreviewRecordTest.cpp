// A local recording started from a live preview, registered as a clip when the storage
// finishes it, and played back as a local file with seek and speed.
#include "PreviewFixture.h"

#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/MediaCore/PlaybackLocal/PlaybackLocal.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include <QFileInfo>
#include <QImage>

using namespace Vantic;
using namespace VanticTest;

namespace {

class PreviewRecordTest : public CPreviewSiteTest
{
};

} // namespace

TEST_F(PreviewRecordTest, RecordingFromAPreviewBecomesAClipThatPlaysWithSeekAndSpeed)
{
    CHandle<CStream> hStream = AddCamera("IPC-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    CPreviewStream preview;
    CPreviewStates states(preview);
    EXPECT_FALSE(preview.StartRecord()) << "not previewing";
    preview.SetStream(hStream);
    ASSERT_TRUE(preview.Play(0));
    ASSERT_TRUE(WaitForNewFrames(preview));

    int shownWidth = 0;
    int shownHeight = 0;
    ASSERT_TRUE(RNDR_GetPictureSize(preview.GetPlayPort(), &shownWidth, &shownHeight));
    ASSERT_TRUE(preview.StartRecord());
    EXPECT_TRUE(preview.IsRecording());
    EXPECT_TRUE(states.Saw(CBasePreview::PREVIEW_STATE_RECORD_STARTED));
    // Some seconds of video: the simulator's clock runs in real time, and the recording
    // begins at a key frame.
    const uint32_t startShown = ShownFrameTime(preview);
    ASSERT_TRUE(WaitUntil(
        [&] {
            return RNDR_UnpackTime(ShownFrameTime(preview)) - RNDR_UnpackTime(startShown)
                >= 6000;
        },
        20000));
    // Stopping the preview stops the recording first.
    preview.StopPreview();
    EXPECT_FALSE(preview.IsRecording());
    EXPECT_TRUE(states.Saw(CBasePreview::PREVIEW_STATE_RECORD_STOPPED));
    ASSERT_TRUE(
        WaitUntil([&] { return states.Saw(CBasePreview::PREVIEW_STATE_RECORD_FILE); }, 20000));

    const tagClipFileData clip = preview.GetLastRecordFile();
    tagClipFileData row;
    ASSERT_TRUE(CFileMgr::GetInstance()->GetClipFile(clip.LSH, row));
    EXPECT_EQ(row.StreamLSH, hStream->GetStreamInfo().LSH);
    EXPECT_EQ(row.ChannelLSH, hStream->GetChannel()->GetChannelInfo()->LSH);
    const QFileInfo file(QString::fromLocal8Bit(row.FilePath));
    ASSERT_TRUE(file.exists());
    EXPECT_TRUE(file.absolutePath().startsWith(m_mediaDir.filePath("video")));
    EXPECT_EQ(file.size(), row.FileSize);
    EXPECT_GE(row.FileStopTime - row.FileStartTime, 3);
    EXPECT_LE(row.FileStopTime - row.FileStartTime, 7);
    const QImage picture(file.absolutePath() + "/" + QString::fromLocal8Bit(row.Picture));
    EXPECT_EQ(picture.width(), shownWidth) << "the clip's picture is its first frame";

    CPlaybackLocal player;
    ASSERT_TRUE(player.OpenFile(row.FilePath, 0));
    EXPECT_EQ(player.GetFileStartTime(), row.FileStartTime);
    EXPECT_EQ(player.GetFileEndTime(), row.FileStopTime);
    ASSERT_TRUE(player.SetPlayPos(50));
    ASSERT_TRUE(WaitUntil(
        [&] {
            const int64_t shown = player.GetCurrentFrameTime();
            return shown >= row.FileStartTime + (row.FileStopTime - row.FileStartTime) / 3;
        },
        10000))
        << "the seek lands in the middle";
    ASSERT_TRUE(player.Fast());
    EXPECT_EQ(player.GetSpeedLevel(), 1);
    ASSERT_TRUE(WaitUntil([&] { return player.GetPlayPos() >= 90; }, 10000));
    player.CloseFile();
}
