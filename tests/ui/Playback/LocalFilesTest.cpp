/*
 * Covers what playback does with files on the local disk: showing snapshots, copying files and
 * backing them up to a chosen place. The tests write their own files into temporary folders and
 * compare bytes or picture sizes afterwards. Viewer tests also count queued local log entries,
 * always as a difference, because the queue belongs to one shared instance. Backup tests run the
 * whole chain: a driven file dialog, a possible question about replacing, the copy, and the
 * information text that reports its result.
 */
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "support/FileDialogDriver.h"
#include "support/TestContexts.h"
#include "support/appdir/TestContext.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/CopyFileThread.h"
#include "ui/Playback/DisplayPicture.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/FileDialog.h"

#include <zrt/ZRT_File.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace Vantic;

namespace {

// Filled with one plain colour, which a test can look for on screen. QImage picks the file format
// from the path's suffix, and the path is returned so that calls can be nested.
QString WritePicture(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.save(path);
    return path;
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so expected contents must not be empty if a
    // missing file is to be noticed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

size_t QueuedLogs()
{
    return CLocalLogMgr::GetInstance()->GetQueuedCount();
}

void Drop(QWidget* target, const QStringList& files)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    // The enter event goes first, as in a real drag, and must be accepted for a drop to be
    // possible. sendEvent delivers at once, so the mime data can live on the stack.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

class SnapShotDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pDialog = new SnapShotDialog(m_ui, nullptr);
        m_pDialog->show();
        // A fixed room makes the expected picture sizes independent of the dialog's own layout.
        SetRoom(QSize(400, 300));
    }
    void TearDown() override { delete m_pDialog; }

    // The room the label gives its picture (inside its frame and margins).
    void SetRoom(const QSize& room)
    {
        QLabel* pLabel = m_pDialog->ImageLabel();
        // Adds what the frame and margins take, so that the contents rectangle is exactly the
        // room. With 2 px lost on every side, 400x300 would need a label of 404x304.
        pLabel->resize(room + pLabel->size() - pLabel->contentsRect().size());
    }

    QSize ShownSize() const { return m_pDialog->ImageLabel()->pixmap().size(); }

    // Declared before m_ui, which is built from it.
    VanticTest::CTestContext m_context; // the test's own, over a temporary application folder
    QTemporaryDir m_dir;
    CUiContext m_ui{m_context.Context()};
    SnapShotDialog* m_pDialog = nullptr;
};

TEST_F(SnapShotDialogTest, PicturesKeepTheirShapeFittedToTheLabelAndAreLogged)
{
    // The scale is that of the tighter side and fractions are cut off. 900x200 in 400x300 gives
    // 200 * 400 / 900 = 88.9, so 88; 1000x900 gives 1000 * 300 / 900 = 333.3, so 333.
    struct Case
    {
        QSize picture;
        QSize shown;
    } cases[] = {
        {{100, 80}, {100, 80}},   // smaller: its own size
        {{900, 200}, {400, 88}},  // wider: fitted in width
        {{1000, 900}, {333, 300}}, // larger both ways: fitted in height
    };
    int index = 0;
    for (const Case& c : cases) {
        const QString path = WritePicture(m_dir.filePath(QString("p%1.png").arg(index++)),
                                          c.picture.width(), c.picture.height());
        const size_t logsBefore = QueuedLogs();
        m_pDialog->SetPath(path);
        EXPECT_EQ(ShownSize(), c.shown) << c.picture.width();
        EXPECT_EQ(QueuedLogs(), logsBefore + 1);
    }
    // A larger viewer shows the picture larger, up to its own size.
    SetRoom(QSize(800, 1000));
    EXPECT_EQ(ShownSize(), QSize(800, 720));
    SetRoom(QSize(1200, 1000));
    EXPECT_EQ(ShownSize(), QSize(1000, 900));
}

// The openers set the path before they show the viewer, as a log row's snapshot does: the
// picture is drawn at its own shape, as large as the viewer allows.
TEST(SnapShotDialog, APictureSetBeforeTheViewerIsShownFillsItAtItsShape)
{
    VanticTest::CTestContext context;
    CUiContext ui{context.Context()};
    QTemporaryDir dir;
    const QString path = WritePicture(dir.filePath("snapshot.jpg"), 704, 576);
    SnapShotDialog viewer(ui, nullptr);
    // The viewer lives on the stack, so Qt must not delete it when it closes.
    viewer.setAttribute(Qt::WA_DeleteOnClose, false);
    viewer.SetPath(path);
    viewer.show();
    QCoreApplication::processEvents();

    // Where the picture's colour is drawn.
    const QImage drawn = viewer.grab().toImage();
    const QColor green(Qt::darkGreen);
    // JPEG is lossy, so each channel may be off by up to 15.
    const auto isGreen = [&green](QRgb pixel) {
        return qAbs(qRed(pixel) - green.red()) < 16 && qAbs(qGreen(pixel) - green.green()) < 16
               && qAbs(qBlue(pixel) - green.blue()) < 16;
    };
    // Starts empty and is united with each matching pixel, which makes it the bounding box of the
    // drawn picture.
    QRect area;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (isGreen(drawn.pixel(x, y)))
                area |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(area.isEmpty());
    const QSize room = viewer.ImageLabel()->contentsRect().size();
    EXPECT_NEAR(double(area.width()) / area.height(), 704.0 / 576.0, 0.01)
        << area.width() << "x" << area.height();
    // One side has to reach the edge of the room, with a pixel allowed for rounding. Shape alone
    // would also hold for a picture drawn too small.
    EXPECT_TRUE(area.width() >= room.width() - 1 || area.height() >= room.height() - 1)
        << area.width() << "x" << area.height() << " in " << room.width() << "x"
        << room.height();
    // Rules out a picture that fills its room only because the room itself is tiny.
    EXPECT_GT(area.height(), 400);
}

TEST_F(SnapShotDialogTest, SamePathAgainIsShownAndLoggedAgainAFolderNeither)
{
    const QString path = WritePicture(m_dir.filePath("a.jpg"), 50, 40);
    const size_t logsBefore = QueuedLogs();
    m_pDialog->SetPath(path);
    // Setting an unchanged path is not skipped: the picture is logged a second time.
    m_pDialog->SetPath(path);
    EXPECT_EQ(QueuedLogs(), logsBefore + 2);

    // A folder only changes the path box. The picture already shown stays and nothing is logged.
    m_pDialog->SetPath(m_dir.path());
    EXPECT_EQ(m_pDialog->PathBox()->currentText(), m_dir.path());
    EXPECT_EQ(ShownSize(), QSize(50, 40));
    EXPECT_EQ(QueuedLogs(), logsBefore + 2);
}

TEST_F(SnapShotDialogTest, DroppedFilesAreShownInTurnTheLastStays)
{
    const QStringList pictures = {WritePicture(m_dir.filePath("1.png"), 10, 10),
                                  WritePicture(m_dir.filePath("2.png"), 20, 20),
                                  WritePicture(m_dir.filePath("3.png"), 30, 30)};
    const size_t logsBefore = QueuedLogs();
    // A drop on the picture label reaches the dialog as well.
    Drop(m_pDialog->ImageLabel(), pictures);
    // Each of the three was shown and logged, and the last one remains.
    EXPECT_EQ(ShownSize(), QSize(30, 30));
    EXPECT_EQ(QueuedLogs(), logsBefore + 3);

    const QString text = WriteFile(m_dir.filePath("notes.txt"), "hello");
    // A file that is no picture still reaches the path box, but the old picture stays and no log
    // is added.
    Drop(m_pDialog, {text});
    EXPECT_EQ(m_pDialog->PathBox()->currentText(), text);
    EXPECT_EQ(ShownSize(), QSize(30, 30));
    EXPECT_EQ(QueuedLogs(), logsBefore + 3);
}

TEST(CopyFile, KeepsAnExistingTargetUnlessToldToReplaceItAndSurvivesCopyOntoItself)
{
    QTemporaryDir dir;
    // Large, with a distinct ending, so that a copy cut short or missing its tail would not
    // compare equal.
    const QString source = WriteFile(dir.filePath("s.bin"), QByteArray(200000, 'x') + "end");
    const QString target = WriteFile(dir.filePath("t.bin"), "old");
    // A non-zero third argument refuses an existing target: the result is negative and the old
    // content stays.
    EXPECT_LT(ZRT_CopyFile(source.toUtf8(), target.toUtf8(), 1), 0);
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(ZRT_CopyFile(source.toUtf8(), target.toUtf8(), 0), 0);
    EXPECT_EQ(ReadFile(target), ReadFile(source));
    // Opening the target for writing would empty the source here, so copying a file onto itself
    // has to succeed and leave its bytes alone.
    EXPECT_EQ(ZRT_CopyFile(source.toUtf8(), source.toUtf8(), 0), 0);
    EXPECT_EQ(ReadFile(source), QByteArray(200000, 'x') + "end");
    EXPECT_LT(ZRT_CopyFile(dir.filePath("missing").toUtf8(), target.toUtf8(), 0), 0);
    // Just the source and the target: neither the copies nor the failures leave another file
    // behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(CopyFileThread, MissingSourcesAndAStopAreReportedTheRestCopied)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("out");
    // The second source is never written, which puts the failure between two files that can be
    // copied.
    const QStringList sources = {WriteFile(dir.filePath("a.jpg"), "A"), dir.filePath("gone.jpg"),
                                 WriteFile(dir.filePath("c.jpg"), "C")};
    const QStringList targets = CDisplayPicture::FolderTargets(dir.filePath("out"), sources);
    CCopyFileThread copier;
    QStringList failed;
    // One missing source makes the whole result false, yet the copying goes on to the third file.
    EXPECT_FALSE(copier.CopyAll(sources, targets, failed, true));
    EXPECT_EQ(failed, QStringList{sources[1]});
    EXPECT_EQ(ReadFile(targets[2]), "C");
    // Three sources with two targets cannot be paired, so the call fails.
    EXPECT_FALSE(copier.CopyAll(sources, targets.mid(1), failed, true));

    // After a stop every source counts as failed. The list equals the sources exactly, so names
    // from earlier calls are not kept in it.
    copier.OnStopCopyFileThread();
    EXPECT_FALSE(copier.CopyAll(sources, targets, failed, true));
    EXPECT_EQ(failed, sources);

    // Lists of different length leave nothing to copy.
    QSignalSpy finished(&copier, &CCopyFileThread::SendSaveFinish);
    CCopyFileThread empty;
    QSignalSpy emptyFinished(&empty, &CCopyFileThread::SendSaveFinish);
    empty.SetCopyFiles(sources, targets.mid(1), true);
    empty.start();
    // The thread may end before the wait begins; a spy's wait sees only later signals.
    ASSERT_TRUE(emptyFinished.count() > 0 || emptyFinished.wait(10000));
    // A QThread must have ended before its object is destroyed at the end of the test.
    empty.wait();
    // A job with nothing to copy still reports its end, and as a success.
    EXPECT_TRUE(emptyFinished.at(0).at(0).toBool());
}

TEST(DisplayPicture, FolderTargetsKeepNamesAndNeverLetTwoSourcesShareOne)
{
    // A name already taken gets a number before its suffix, counted per name: the second x.jpg
    // becomes "x (2).jpg", the third "x (3).jpg". Source folders play no part in the target.
    EXPECT_EQ(CDisplayPicture::FolderTargets("/t", {"/a/x.jpg", "/b/x.jpg", "/c/y.jpg",
                                                    "/d/x.jpg", "/e/noext"}),
              (QStringList{"/t/x.jpg", "/t/x (2).jpg", "/t/y.jpg", "/t/x (3).jpg", "/t/noext"}));
    EXPECT_EQ(CDisplayPicture::FolderTargets("/t/", {"/a/clip.tar.mp4"}),
              QStringList{"/t/clip.tar.mp4"});
    // Each name is preceded by a line break, so the result can follow a heading such as "Files:"
    // directly.
    EXPECT_EQ(CDisplayPicture::JoinFileNames({"/a/x.jpg", "/b/y.mp4"}), "\nx.jpg\ny.mp4");
}

class BackupTest : public ::testing::Test
{
protected:
    // Creates the manager up front, since Backup attaches its signal spy to it.
    void SetUp() override { m_ui.Get<CBusinessInterfaceMgr>(); }

    // The file dialog answers with the path (a folder for several files).
    void Choose(const QString& path)
    {
        m_fileDialogs.SetHandler([path](QFileDialog* pDialog) {
            pDialog->selectFile(path);
            // Queued, so the dialog is accepted from its event loop after the handler has
            // returned.
            QMetaObject::invokeMethod(pDialog, "accept", Qt::QueuedConnection);
        });
    }
    // Runs a backup and gives the information texts it showed.
    QStringList Backup(const QStringList& sources, CDisplayPicture::FileKind kind,
                       bool* pStarted = nullptr)
    {
        // Attached before the copy starts, so that a text shown early is not missed.
        QSignalSpy shown(m_ui.Business(),
                         &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom);
        const bool started =
            m_frame.CopyFiles(sources, kind, CDisplayPicture::ExistingTarget::Replace);
        if (pStarted != nullptr)
            *pStarted = started;
        // A backup that never started shows no text, and waiting for one would only run into the
        // timeout.
        if (started) {
            EXPECT_TRUE(shown.count() > 0 || shown.wait(10000));
        }
        QStringList texts;
        for (const QList<QVariant>& row : shown)
            texts << row.at(0).toString();
        return texts;
    }

    QTemporaryDir m_dir;
    // The members below depend on this one in turn: m_ui refers into it and m_frame is built on
    // m_ui, so their order matters.
    VanticTest::CTestContexts m_contexts; // the test's own
    CUiContext& m_ui = m_contexts.Ui();
    CDisplayPicture m_frame{m_ui};
    VanticTest::CFileDialogDriver m_fileDialogs;
};

TEST_F(BackupTest, OneFileGetsTheKindsSuffixOnlyWhenItHasNone)
{
    // The suffix is added by file kind, not taken from the source: "copy" becomes "copy.jpg"
    // although the source is a .png, and the bytes are copied unchanged.
    const QString source = WriteFile(m_dir.filePath("snap.png"), "\x89PNG-bytes");
    const struct
    {
        QString chosen;
        CDisplayPicture::FileKind kind;
        QString written;
    } cases[] = {
        {"copy", CDisplayPicture::FileKind::Picture, "copy.jpg"},
        {"clip", CDisplayPicture::FileKind::Clip, "clip.mp4"},
        {"keep.png", CDisplayPicture::FileKind::Picture, "keep.png"},
    };
    for (const auto& c : cases) {
        Choose(m_dir.filePath(c.chosen));
        EXPECT_EQ(Backup({source}, c.kind), QStringList{"Save as successed."});
        EXPECT_EQ(ReadFile(m_dir.filePath(c.written)), "\x89PNG-bytes") << c.written.toStdString();
    }
}

TEST_F(BackupTest, SeveralFilesGoToTheFolderAndAMissingOneIsListed)
{
    QDir(m_dir.path()).mkpath("a");
    QDir(m_dir.path()).mkpath("b");
    QDir(m_dir.path()).mkpath("out");
    const QStringList sources = {WriteFile(m_dir.filePath("a/x.jpg"), "first"),
                                 WriteFile(m_dir.filePath("b/x.jpg"), "second"),
                                 m_dir.filePath("a/gone.jpg")};
    // With several sources the dialog's answer is the target folder, not a file name.
    Choose(m_dir.filePath("out"));
    // Only the file that failed is named; the two others are copied all the same, the second x.jpg
    // under a numbered name.
    EXPECT_EQ(Backup(sources, CDisplayPicture::FileKind::Picture),
              QStringList{"Files:\ngone.jpg\nSave as failed!"});
    EXPECT_EQ(ReadFile(m_dir.filePath("out/x.jpg")), "first");
    EXPECT_EQ(ReadFile(m_dir.filePath("out/x (2).jpg")), "second");
}

TEST_F(BackupTest, AnExistingTargetIsReplacedOnlyWhenTheOperatorAgrees)
{
    const QString source = WriteFile(m_dir.filePath("new.jpg"), "new");
    const QString target = WriteFile(m_dir.filePath("there.jpg"), "old");
    // Rejected comes first: it leaves the old content in place, so the second round again meets an
    // existing target.
    for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
        Choose(target);
        int questions = 0;
        // The question is modal and keeps CopyFiles from returning, so it has to be answered by a
        // timer running inside its event loop.
        QTimer answerTimer;
        QObject::connect(&answerTimer, &QTimer::timeout, [&]() {
            auto* pModal = qobject_cast<CBaseDialog*>(QApplication::activeModalWidget());
            // Restricts the answer to the warning dialog, whichever other modal window may be
            // active when the timer fires.
            if (pModal != nullptr && pModal->inherits("CWarningDlg")) {
                ++questions;
                pModal->done(answer);
            }
        });
        answerTimer.start(20);
        bool started = false;
        Backup({source}, CDisplayPicture::FileKind::Picture, &started);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(started, answer == QDialog::Accepted);
        EXPECT_EQ(ReadFile(target), answer == QDialog::Accepted ? "new" : "old");
    }
}

TEST_F(BackupTest, CancelledChooserCopiesNothing)
{
    m_fileDialogs.SetHandler([](QFileDialog* pDialog) {
        QMetaObject::invokeMethod(pDialog, "reject", Qt::QueuedConnection);
    });
    // Starts as true, so that false afterwards can only come from CopyFiles.
    bool started = true;
    EXPECT_TRUE(Backup({WriteFile(m_dir.filePath("x.jpg"), "x")},
                       CDisplayPicture::FileKind::Picture, &started)
                    .isEmpty());
    EXPECT_FALSE(started);
}

} // namespace
