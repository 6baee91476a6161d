/*
 * Tests the browsers for local snapshots and clips, CDisplayPicture and CDisplayPlayBackVideo,
 * over a simulated device site. The suite logs in to one device, and SetUp gives each test its own
 * group of two cameras with three snapshot records. A test passes the group to a frame with
 * SetStream, then works on the tiles it shows. Messages to the user are caught from the signal of
 * CBusinessInterfaceMgr, and mails are recorded by a subclass instead of being sent.
 */
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "support/appdir/TestContext.h"
#include "support/site/CTestSite.h"
#include "support/ScreenShot.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/DisplayPlayBackVideo.h"
#include "../../platform/framedeck/TestMp4File.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/PicLabelList.h"

#include <devlink/Devlink.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTemporaryDir>

using namespace Vantic;

namespace {

// A group of two simulated cameras with snapshots and a clip of each.
class BrowserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        DLK_Init();
        s_pContext = new VanticTest::CTestContext();
        s_pSite = new VanticTest::CTestSite();
        ASSERT_TRUE(s_pSite->Start());
        // The device points at the address and port of the simulated site, so the site must have
        // been started first.
        s_hDevice = CSingleton<CDeviceMgr>::GetInstance()->AddByAddress(
            "Browser DVR", s_pSite->Address(), s_pSite->Port("DVR-1"), "admin", "12345", "");
    }
    static void TearDownTestSuite()
    {
        // The logout needs the site, which is deleted further down. The handle is emptied next,
        // because it is static and would otherwise outlive the managers.
        if (!s_hDevice.Empty())
            s_hDevice->Logout();
        s_hDevice = CHandle<CDevice>();
        // The managers write back on unloading, while their databases are still here.
        CSingleton<CGroupMgr>::GetInstance()->Unload();
        CSingleton<CDeviceMgr>::GetInstance()->Unload();
        delete s_pSite;
        delete s_pContext;
        s_pContext = nullptr;
        // Comes last, when the objects that use the library are gone.
        DLK_Cleanup();
    }
    // Each test has a group of its own, so its cameras' files are its own.
    void SetUp() override
    {
        m_ui.Get<CBusinessInterfaceMgr>();
        ASSERT_FALSE(s_hDevice.Empty());
        // The device is shared by the suite and may still be logged in from an earlier test.
        ASSERT_TRUE(s_hDevice->IsLogin() || s_hDevice->Login());
        std::vector<CHandle<CChannel>> channels;
        s_hDevice->GetChannels(channels);
        ASSERT_GE(channels.size(), 2u);
        // Counts on through the suite, giving names such as "Browser group 1" and "Browser group
        // 2".
        static int groupCount = 0;
        m_hGroup = CSingleton<CGroupMgr>::GetInstance()->AddGroup(
            "Browser group " + std::to_string(++groupCount));
        // Files are recorded under this number of the stream, which is how the group's frames find
        // them.
        m_first = m_hGroup->AddStream(channels[0], -1)->GetStreamInfo().LSH;
        m_second = m_hGroup->AddStream(channels[1], -1)->GetStreamInfo().LSH;
        // The present time puts the records inside the range a frame searches before any filter is
        // changed.
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        // The byte counts are only what the records say; the images on disk are tiny and have
        // other sizes.
        AddSnapshot("a.jpg", m_first, now, 1023);
        AddSnapshot("b.jpg", m_second, now, 35900);
        AddSnapshot("c.jpg", m_second, now, 2048);
    }

    // Writes a real image and records it with the size given, which need not match the file.
    // Returns the record's LSH.
    int AddSnapshot(const QString& name, int streamLSH, int64_t time, int sizeBytes)
    {
        const QString path = m_dir.filePath(name);
        QImage image(16, 12, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.save(path);
        return CFileMgr::GetInstance()
            ->AddSnapshotFile(-1, streamLSH, time, name.toStdString(), path.toStdString(),
                              sizeBytes)
            .LSH;
    }
    // Returns the message texts sent while the action runs, in order. An empty list means the
    // action reported nothing.
    QStringList Shown(const std::function<void()>& action)
    {
        QSignalSpy shown(m_ui.Business(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
        action();
        QStringList texts;
        // The first argument of the signal is the text.
        for (const QList<QVariant>& row : shown)
            texts << row.at(0).toString();
        return texts;
    }

    // The suite's module context over a temporary application folder.
    static inline VanticTest::CTestContext* s_pContext = nullptr;
    static inline VanticTest::CTestSite* s_pSite = nullptr;
    static inline CHandle<CDevice> s_hDevice;
    // The test's own UI context, over the suite's module context.
    CUiContext m_ui{s_pContext->Context()};
    QTemporaryDir m_dir;
    CHandle<CGroup> m_hGroup;
    int m_first = -1;
    int m_second = -1;
};

TEST_F(BrowserTest, GroupShowsEveryCamerasSnapshotsWithTheirSizes)
{
    CDisplayPicture frame(m_ui);
    frame.resize(1000, 700);
    // An empty group handle is refused with -1.
    EXPECT_EQ(frame.SetStream(CHandle<CGroup>()), -1);
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);
    EXPECT_EQ(frame.RecordCount(), 3);
    EXPECT_EQ(frame.ShownSerials().size(), 3);
    EXPECT_EQ(frame.TitleLabel()->text(), "Local Snapshots");
    VanticTest::SaveScreenShot(&frame, "local-snapshots");
    EXPECT_EQ(frame.FilterBar().m_pEditStopDateTime->time(), QTime(23, 59, 59));

    LocalFileRecord record;
    record.FileName = "x.jpg";
    record.FilePath = "/p/x.jpg";
    // 1023 bytes must show as 1, so the fraction is not simply dropped, and 35900 / 1024 = 35.06
    // must show as 35, so it is not always rounded up.
    for (const auto& [bytes, line] : std::vector<std::pair<int64_t, QString>>{
             {1023, "Size(KB):1"}, {2048, "Size(KB):2"}, {35900, "Size(KB):35"}}) {
        record.FileSizeBytes = bytes;
        // The size is the third line. With fewer lines, value gives an empty string and the check
        // fails without a crash.
        EXPECT_EQ(frame.InfoText(record).split('\n').value(2), line);
    }
    CDisplayPlayBackVideo clips(m_ui);
    // A single byte would round to 0.00 MB; 0.01 is the least that is shown.
    record.FileSizeBytes = 1;
    EXPECT_EQ(clips.InfoText(record).split('\n').value(2), "Size(MB):0.01");
    // 3 MiB and a half, so 3.5 with two decimals.
    record.FileSizeBytes = 3 * 1048576 + 524288;
    EXPECT_EQ(clips.InfoText(record).split('\n').value(2), "Size(MB):3.50");
}

TEST_F(BrowserTest, SearchRangeIsAtMostOneCalendarMonth)
{
    CDisplayPicture frame(m_ui);
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);
    // The last day of January is chosen because February is shorter: addMonths gives 28 February
    // 2026 at 8:00. That moment is still accepted and one second later is not. An equal start and
    // stop is accepted too.
    const QDateTime start(QDate(2026, 1, 31), QTime(8, 0));
    const struct
    {
        QDateTime stop;
        QString message;
    } cases[] = {
        {start, QString()},
        {start.addMonths(1), QString()},
        {start.addMonths(1).addSecs(1), "Only support the snapshot query within one month period."},
        {start.addSecs(-1), "The start time should be earlier than  end time."},
    };
    for (const auto& c : cases) {
        // Both ends are set before the search, since SetStream has already run one with the
        // frame's own range.
        frame.FilterBar().m_pEditStartDateTime->setDateTime(start);
        frame.FilterBar().m_pEditStopDateTime->setDateTime(c.stop);
        const QStringList shown = Shown([&] { frame.Search(); });
        EXPECT_EQ(shown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A search that ran found nothing in January and cleared the tiles.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(frame.ShownSerials().isEmpty());
        }
    }
}

TEST_F(BrowserTest, DeletingSelectsTheNextTileAndDoubleClickReusesTheViewer)
{
    CDisplayPicture frame(m_ui);
    frame.resize(1000, 700);
    frame.show();
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);
    // The order is that of the records: index 0 is a.jpg, 1 is b.jpg and 2 is c.jpg.
    const QList<uint> serials = frame.ShownSerials();

    // Nothing is selected yet, so the deletion ends with a message before any question is asked.
    EXPECT_EQ(Shown([&] { EXPECT_FALSE(frame.DeleteSelected()); }),
              QStringList{"Please choose a picture."});

    frame.OnLabelDbClicked(serials[0]);
    // A QPointer becomes null when the dialog is deleted, so the test never holds a dangling
    // viewer.
    QPointer<SnapShotDialog> viewer = frame.Viewer();
    ASSERT_FALSE(viewer.isNull());
    // The second double click must load b.jpg into the open viewer and not create another.
    frame.OnLabelDbClicked(serials[1]);
    EXPECT_EQ(frame.Viewer(), viewer.data());
    EXPECT_TRUE(viewer->PathBox()->currentText().endsWith("/b.jpg"));
    viewer->close();
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete is
    // delivered by hand before the frame is asked again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.Viewer() == nullptr);

    frame.PictureList()->SelectSerial(serials[1]);
    // DeleteSelected waits in a modal dialog for an answer. The timer is set beforehand and fires
    // inside that dialog's own event loop, where it accepts; without it the test would hang.
    QTimer::singleShot(0, [] {
        if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            pDialog->done(QDialog::Accepted);
    });
    EXPECT_TRUE(frame.DeleteSelected());
    EXPECT_FALSE(QFile::exists(m_dir.filePath("b.jpg")));
    // b.jpg was the middle tile, so the selection moves on to c.jpg, the one after it.
    EXPECT_EQ(frame.ShownSerials(), (QList<uint>{serials[0], serials[2]}));
    QMap<uint, CUserDataInterface*> selection;
    EXPECT_EQ(frame.PictureList()->GetSelectedSerials(&selection), QList<uint>{serials[2]});
}

TEST_F(BrowserTest, BackupNeedsTheRightOnEverySelectedCamera)
{
    CUserMgr* pUsers = CUserMgr::GetInstance();
    pUsers->Load();
    pUsers->RegisterSuperUser("root", "rootpw");
    // The user who logs in is a plain operator, for whom saving copies of these cameras' pictures
    // is refused.
    ASSERT_NE(pUsers->AddUser("operator", "operatorpw", USER_DATA::Operator), nullptr);
    ASSERT_TRUE(pUsers->Login("operator", "operatorpw"));

    CDisplayPicture frame(m_ui);
    frame.resize(1000, 700);
    frame.show();
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);
    // Takes in snapshots of both cameras.
    frame.PictureList()->SelectAll();
    QSignalSpy events(m_ui.Business(),
                      &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
    EXPECT_FALSE(frame.SaveAs());
    // One message for the whole selection, not one for each picture.
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events.at(0).at(0).toString(), "No backup capture file privilege.");
}

TEST_F(BrowserTest, ClipDoubleClickPlaysTheStoredFileInOneKeptPlayer)
{
    // A folder whose name holds ".mp4" too: only the file's suffix names its picture.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("saved.mp4"));
    const QString clipPath = m_dir.filePath("saved.mp4/clip.mp4");
    const QString picturePath = m_dir.filePath("saved.mp4/clip.jpg");
    VanticTest::TestMp4Settings settings;
    ASSERT_TRUE(VanticTest::WriteTestMp4(clipPath, settings).ok);
    ASSERT_TRUE(QImage(16, 12, QImage::Format_RGB32).save(picturePath));
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    CFileMgr::GetInstance()->AddClipFile(-1, m_first, 0, now, "clip.mp4",
                                         picturePath.toStdString(),
                                         clipPath.toStdString(), now - 4, now, 1000);
    CDisplayPlayBackVideo frame(m_ui);
    frame.resize(1000, 700);
    frame.show();
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);
    EXPECT_EQ(frame.TitleLabel()->text(), "Local Clips");
    // The three snapshots made by SetUp must not appear among the clips.
    ASSERT_EQ(frame.ShownSerials().size(), 1);
    QList<CPicLabel*> tiles;
    ASSERT_TRUE(frame.PictureList()->GetTiles(&tiles));
    ASSERT_EQ(tiles.size(), 1);
    // Replacing both ".mp4" parts would lead to saved.jpg/clip.jpg, a file that does not exist.
    EXPECT_EQ(tiles.first()->GetPath(), picturePath);
    frame.OnLabelDbClicked(frame.ShownSerials().first());
    CBasePlayWnd* pPlayer = frame.Player();
    ASSERT_NE(pPlayer, nullptr);
    EXPECT_EQ(pPlayer->GetFileName(), clipPath.toStdString());
    EXPECT_TRUE(pPlayer->Engine().IsOpen());
    // The same clip again must go to the player that is already there.
    frame.OnLabelDbClicked(frame.ShownSerials().first());
    EXPECT_EQ(frame.Player(), pPlayer);
    // A clip tile never opens the picture viewer.
    EXPECT_EQ(frame.Viewer(), nullptr);
    // The clip is still open, so playback is stopped before the frame goes away.
    pPlayer->OnStopPlay();
}

} // namespace

namespace {

// The frames with the shell's mail replaced by a record of what would be sent.
template <class Frame>
class MailFrame : public Frame
{
public:
    explicit MailFrame(CUiContext& context)
        : Frame(context)
    {
    }
    // Overrides the frame's own sending, so SendByEmail runs through its checks and ends here
    // without starting a mail program.
    void SendMail(const QString& subject, const QString& body, const QStringList& paths) override
    {
        // One list for each mail: the subject, the body, then the paths of the files.
        mails << QStringList{subject, body} + paths;
    }
    using Frame::EmailBody;
    using Frame::EmailSubject;
    QList<QStringList> mails;
};

} // namespace

TEST_F(BrowserTest, EmailTakesUpToFiveMebibytesAndNamesItsKind)
{
    // Sizes on disk count, not the stored ones: 5 MiB together pass, one byte more not.
    const auto write = [this](const QString& name, qint64 size) {
        // Opening for writing empties the file and resize sets its exact length. The result is no
        // longer a picture, which does not matter because only the length is looked at.
        QFile file(m_dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.resize(size);
    };
    // Together with c.jpg this makes exactly 5242880 bytes, the most that is allowed. The recorded
    // sizes add up to only 38971, so using them would let the refusal below go unnoticed.
    write("a.jpg", 5 * 1024 * 1024 - 100);
    write("c.jpg", 100);
    MailFrame<CDisplayPicture> frame(m_ui);
    frame.resize(1000, 700);
    frame.show();
    ASSERT_EQ(frame.SetStream(m_hGroup), 0);

    EXPECT_EQ(Shown([&] { EXPECT_FALSE(frame.SendByEmail()); }),
              QStringList{"Please choose a picture."});
    // b.jpg is gone from the disk: it counts 0 bytes.
    QFile::remove(m_dir.filePath("b.jpg"));
    // The tile of b.jpg is still there and gets selected, although its file is gone.
    frame.PictureList()->SelectAll();
    EXPECT_TRUE(frame.SendByEmail());
    ASSERT_EQ(frame.mails.size(), 1);
    EXPECT_EQ(frame.mails[0].mid(0, 2), (QStringList{"Snapshot", "Picture"}));
    // Subject and body plus three paths: the missing file is still named in the mail.
    EXPECT_EQ(frame.mails[0].size(), 5);

    // One byte more makes 5242881. The selection has not changed, so the size alone causes the
    // refusal.
    write("c.jpg", 101);
    EXPECT_EQ(Shown([&] { EXPECT_FALSE(frame.SendByEmail()); }),
              QStringList{"The size of file(s) should be less than 5M."});
    // Still the one mail from before, so the refused attempt sent nothing.
    EXPECT_EQ(frame.mails.size(), 1);

    MailFrame<CDisplayPlayBackVideo> clips(m_ui);
    EXPECT_EQ(clips.EmailSubject(), "Record");
    EXPECT_EQ(clips.EmailBody(), "clip");
}
