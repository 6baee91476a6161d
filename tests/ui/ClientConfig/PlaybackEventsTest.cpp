// Events copied from a playback controller, its stream player and downloader while they
// notify, for the playback windows on the GUI thread.
#include "module/PreviewEx/PreviewFixture.h"

#include "ui/ClientConfig/PlaybackRemoteEvent.h"
#include "ui/ClientConfig/StreamDownloaderEvent.h"
#include "ui/ClientConfig/StreamPlayerEvent.h"

#include "module/Playback/PlaybackRemote/PlaybackRemote.h"

#include <QDateTime>

#include <mutex>
#include <optional>
#include <vector>

using namespace Vantic;
using namespace qVantic;

namespace {

int64_t Yesterday(int hour)
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(hour, 0)).toSecsSinceEpoch();
}

// Builds the events the way the playback window does: on the notifying thread.
class CEventRecorder : public CObserver
{
public:
    explicit CEventRecorder(CPlaybackRemote& remote) : m_remote(remote)
    {
        Attach(&m_remote);
        Attach(m_remote.GetPlaybackStreams().front());
    }
    ~CEventRecorder() override
    {
        Detach(m_remote.GetPlaybackStreams().front());
        Detach(&m_remote);
    }
    void Update() override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_remote.GetState() != 0)
            remoteEvents.emplace_back(&m_remote, 7, 9);
        else
            playerEvents.emplace_back(m_remote.GetPlaybackStreams().front(), 3);
    }
    std::optional<CPlaybackRemoteEvent> Find(int state)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        for (const CPlaybackRemoteEvent& event : remoteEvents) {
            if (event.GetState() == state)
                return event;
        }
        return std::nullopt;
    }

    std::vector<CPlaybackRemoteEvent> remoteEvents;
    std::vector<CStreamPlayerEvent> playerEvents;

private:
    CPlaybackRemote& m_remote;
    std::mutex m_lock;
};

class PlaybackEventsTest : public VanticTest::CPreviewSiteTest
{
};

} // namespace

TEST(PlaybackEventsDefaults, DefaultEventsAreEmptyAndRegistered)
{
    CPlaybackRemoteEvent remote;
    EXPECT_EQ(remote.type(), QEvent::Type(1000));
    EXPECT_EQ(remote.GetState(), 0);
    EXPECT_EQ(remote.GetDownloadFile().LSH, -1);
    EXPECT_EQ(remote.GetClipFile().StreamLSH, -1);
    EXPECT_EQ(remote.GetDownloadIndex(), -1);
    EXPECT_EQ(remote.GetEndedIndex(), -1);
    EXPECT_EQ(remote.GetProgress(), -1);
    EXPECT_EQ(remote.GetExtraValue(), -1);
    EXPECT_EQ(remote.GetGroupKey(), -1);
    EXPECT_TRUE(remote.GetStream().Empty());
    CStreamPlayerEvent player;
    EXPECT_EQ(player.GetState(), 0);
    EXPECT_EQ(player.GetValue(), -1);
    CStreamDownloaderEvent downloader;
    EXPECT_EQ(downloader.GetState(), 0);
    EXPECT_EQ(downloader.GetFile().LSH, -1);
    EXPECT_EQ(downloader.GetEndedIndex(), -1);
    for (const char* name : {"CPlaybackRemoteEvent&", "CStreamPlayerEvent&",
                             "CStreamDownloaderEvent&"})
        EXPECT_TRUE(QMetaType::fromName(name).isValid()) << name;
    EXPECT_EQ(QMetaType::fromName("CPlaybackRemoteEvent&"),
              QMetaType::fromType<CPlaybackRemoteEvent>());
}

TEST_F(PlaybackEventsTest, EventsCopyTheControllerAtEachNotification)
{
    CPlaybackRemote remote;
    CEventRecorder recorder(remote);
    CHandle<CStream> hStream = AddCamera("DVR-1", 1, nullptr);
    ASSERT_FALSE(hStream.Empty());
    remote.SetStream(hStream);
    PlaybackFileList files;
    ASSERT_TRUE(remote.SearchFiles(files, Yesterday(10), Yesterday(12), 255, 255, ""));

    ASSERT_TRUE(remote.StartDownloadByTime(Yesterday(10), Yesterday(10) + 4));
    ASSERT_TRUE(VanticTest::WaitUntil(
        [&] { return recorder.Find(CPlaybackRemote::StateDownloadEnd).has_value(); }, 30000));
    const auto pStart = recorder.Find(CPlaybackRemote::StateDownloadStart);
    ASSERT_TRUE(pStart.has_value());
    EXPECT_EQ(pStart->GetDownloadIndex(), 0);
    EXPECT_EQ(pStart->GetGroupKey(), 7);
    EXPECT_EQ(pStart->GetStreamKey(), 9);
    EXPECT_TRUE(pStart->GetStream() == hStream);
    const auto pFileEnd = recorder.Find(CPlaybackRemote::StateFileEnd);
    ASSERT_TRUE(pFileEnd.has_value());
    EXPECT_NE(pFileEnd->GetDownloadFile().LSH, -1);
    EXPECT_NE(std::string(pFileEnd->GetDownloadFile().FilePath), "");
    EXPECT_EQ(pFileEnd->GetEndedIndex(), 0);
    EXPECT_EQ(recorder.Find(CPlaybackRemote::StateDownloadEnd)->GetProgress(), 100);

    // A copy keeps every field and shares the camera handle.
    const CPlaybackRemoteEvent copy(*pFileEnd);
    EXPECT_EQ(copy.GetDownloadFile().LSH, pFileEnd->GetDownloadFile().LSH);
    EXPECT_TRUE(copy.GetStream() == hStream);

    QWidget window;
    ASSERT_TRUE(remote.PlayByTime(window.winId(), Yesterday(10)));
    remote.StopPlayback();
    std::vector<int> playerStates;
    for (const CStreamPlayerEvent& event : recorder.playerEvents) {
        EXPECT_EQ(event.GetValue(), 3);
        playerStates.push_back(event.GetState());
    }
    EXPECT_NE(std::find(playerStates.begin(), playerStates.end(),
                        CStreamPlayer::STATE_STARTED), playerStates.end());
}
