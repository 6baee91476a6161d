// Pictures a simulated recorder stored, copied into dated folders of this computer on the
// export dialog's worker: sizes, a refused picture, names that are no file names, Stop.
#include "DeviceConfigFixture.h"

#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ExportPicture.h"
#include "ui_ExportPicture.h"

#include "module/Playback/PictureSearch/PictureExport.h"
#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/DeviceTime.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProgressBar>
#include <QTextDocument>
#include <QTemporaryDir>

using namespace VanticTest;
using namespace Vantic;

namespace PictureExportSuite {

TEST(ExportPicture, SizesAndNames)
{
    const std::pair<qint64, const char*> sizes[] = {
        {0, "0 B"}, {1023, "1023 B"}, {1024, "1 KB"}, {1048576, "1.00 MB"}, {1073741824, "1.00 GB"}};
    for (const auto& [bytes, text] : sizes)
        EXPECT_EQ(CExportPicture::SizeText(bytes), text) << bytes;
    for (const char* name : {"", ".", "..", "a/b", "..\\x"})
        EXPECT_FALSE(CPictureExport::IsPlainName(name)) << name;
    EXPECT_TRUE(CPictureExport::IsPlainName("pic01_1700000000"));
    EXPECT_EQ(CPictureExport::DayText(-1), "00000000");
    // A picture the device says is over the cap is failed before any buffer or call.
    QTemporaryDir folder;
    const QString path = folder.path() + "/big.jpg";
    const tagRemotePictureData big("pic01_1", 1700000000, CPictureExport::kMaxPictureBytes + 1, "");
    EXPECT_FALSE(CPictureExport::ExportOne(-1, big, path.toStdString()));
    EXPECT_FALSE(QFile::exists(path));
}

class PictureExportTest : public CPictureSiteTest
{
protected:
    void SetUp() override
    {
        CPictureSiteTest::SetUp();
        if (HasFatalFailure())
            return;
        // Yesterday 06:00 to 06:20: a motion picture every 20 s.
        const QDate day = QDate::currentDate().addDays(-1);
        const qint64 from = QDateTime(day, QTime(6, 0)).toSecsSinceEpoch();
        CPictureSearch search;
        search.SetTarget(m_userID, 1);
        ASSERT_TRUE(search.Search(m_pictures, from, from + 20 * 60 - 1, 0xFF, ""));
        ASSERT_GE(m_pictures.size(), 59u);
        m_pictures.resize(59);
        ASSERT_TRUE(m_folder.isValid());
    }

    // The dialog on the pictures, with the folder chosen.
    std::unique_ptr<CExportPicture> Dialog(const std::vector<tagRemotePictureData>& pictures)
    {
        qint64 total = 0;
        for (const tagRemotePictureData& picture : pictures)
            total += picture.GetFileSize();
        auto pDialog = std::make_unique<CExportPicture>(m_ui, pictures, total, m_userID,
                                                        QStringLiteral("127.0.0.1"),
                                                        QStringLiteral("Camera 01"), nullptr);
        pDialog->show();
        m_notices = std::make_shared<QStringList>();
        QObject::connect(Business(), &CBusinessInterfaceMgr::SignalShowInformationAtScreenRightBottom,
                         pDialog.get(), [p = m_notices](const QString& text) { *p << text; });
        return pDialog;
    }
    static void ChooseFolder(CExportPicture& dialog, const QString& folder)
    {
        QComboBox* path = dialog.Form().m_pFilePath;
        path->addItem(folder);
        path->setCurrentIndex(path->count() - 1);
    }
    QStringList Written() const
    {
        QStringList files;
        QDirIterator it(m_folder.path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(m_folder.path()).relativeFilePath(it.next());
        files.sort();
        return files;
    }

    std::vector<tagRemotePictureData> m_pictures;
    QTemporaryDir m_folder;
    std::shared_ptr<QStringList> m_notices;
};

TEST_F(PictureExportTest, SixtyPicturesOneRefusedLandInTheirDayFolder)
{
    std::vector<tagRemotePictureData> pictures = m_pictures;
    const tagRemotePictureData& first = m_pictures.front();
    // A name the device does not know: refused, counted, nothing written for it.
    pictures.insert(pictures.begin() + 30,
                    tagRemotePictureData(first.GetFileName() + "9", first.GetCaptureTime(),
                                         first.GetFileSize(), ""));
    ASSERT_EQ(pictures.size(), 60u);
    auto pDialog = Dialog(pictures);
    Ui::CExportPicture& f = pDialog->Form();

    f.m_pStartBtn->click(); // no folder yet
    EXPECT_EQ(CToolTip::text(), "File path cannot be empty.");
    EXPECT_FALSE(pDialog->IsExporting());

    ChooseFolder(*pDialog, m_folder.path() + "/");
    for (int run = 0; run < 2; ++run) {
        m_notices->clear();
        f.m_pStartBtn->click();
        EXPECT_FALSE(f.m_pStartBtn->isEnabled());
        ASSERT_TRUE(WaitUntil([&] { return !m_notices->isEmpty(); }, 30000));
        EXPECT_EQ(*m_notices, QStringList({"Export pictures successful:(59), failed:(1)"}));
        EXPECT_TRUE(f.m_pStartBtn->isEnabled());
        EXPECT_EQ(f.m_pprogressBar_Export->value(), 100);
    }
    const QString day = QString::fromStdString(CPictureExport::DayText(first.GetCaptureTime()));
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 59);
    EXPECT_EQ(files.front(), day + "/127.0.0.1_Camera 01/" + QString::fromStdString(first.GetFileName()) + ".jpg");
    EXPECT_EQ(f.m_plabelFile->text(), ".../" + day + "/127.0.0.1_Camera 01/"
                                          + QString::fromStdString(m_pictures.back().GetFileName()) + ".jpg");
    QFile picture(m_folder.path() + "/" + files.front());
    EXPECT_EQ(picture.size(), qint64(first.GetFileSize()));
}

TEST_F(PictureExportTest, StopEndsAfterThePictureInProgressWithoutWaitingOnTheDevice)
{
    auto pDialog = Dialog(m_pictures);
    ChooseFolder(*pDialog, m_folder.path() + "/");
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("DVR-P", "op:27", true));
    pDialog->Form().m_pStartBtn->click();
    ASSERT_TRUE(WaitUntil([] { return Calls("DVR-P", "held:op:27") >= 1; }, 10000));
    pDialog->Form().m_pStopBtn->click();
    EXPECT_TRUE(pDialog->IsExporting()); // the stalled picture is still on its way
    Site().Simulator().SetCommandStalled("DVR-P", "op:27", false);
    ASSERT_TRUE(WaitUntil([&] { return !m_notices->isEmpty(); }, 30000));
    EXPECT_EQ(*m_notices, QStringList({"Export pictures successful:(1), failed:(0)"}));
    EXPECT_EQ(Written().size(), 1);
}

// The path being written shows as it is, in the label and in its tool tip, whatever a
// device's camera name holds.
TEST_F(PictureExportTest, ThePathInProgressShowsAsItIsInItsToolTip)
{
    auto pDialog = Dialog(m_pictures);
    QLabel* pLabel = pDialog->Form().m_plabelFile;
    for (const QString& path : {QStringLiteral(".../Hall & Stairs/1.jpg"),
                                QStringLiteral(".../<b>Hall</b> &amp;/1.jpg")}) {
        SCOPED_TRACE(path.toStdString());
        pDialog->OnExportProcess(0, path);
        EXPECT_EQ(pLabel->text(), path);
        QTextDocument shown;
        if (Qt::mightBeRichText(pLabel->toolTip()))
            shown.setHtml(pLabel->toolTip());
        else
            shown.setPlainText(pLabel->toolTip());
        EXPECT_EQ(shown.toPlainText(), path) << pLabel->toolTip().toStdString();
    }
}

TEST_F(PictureExportTest, ThePicturePageExportsIntoItsOwnChannelsFolder)
{
    CDeviceConfig* pDialog = OpenFor(m_userID);
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_FILES));
    CDeviceConfigForm& f = pDialog->Form();
    f.m_pSnapshotFileRadio->click();
    // The record page looks at the second camera, the picture page at the first.
    ASSERT_GE(f.m_pcomboBoxChannel->count(), 2);
    f.m_pcomboBoxChannel->setCurrentIndex(1);
    f.m_pSnapshotChannelCmb->setCurrentIndex(0);
    const QString channel = f.m_pSnapshotChannelCmb->currentText();
    ASSERT_NE(channel, f.m_pcomboBoxChannel->currentText());
    const QDate day = QDate::currentDate().addDays(-1);
    f.m_pSnapshotStartDateTime->setDateTime(QDateTime(day, QTime(6, 0)));
    f.m_pSnapshotStopDateTime->setDateTime(QDateTime(day, QTime(6, 1)));
    f.m_pSnapshotSearchBtn->click();
    CTableView* pList = f.m_pSnapshotFileList;
    ASSERT_TRUE(WaitUntil([&] { return pList->GetRowCount() >= 3 && !pDialog->IsSearchingPictures(); },
                          20000));
    ASSERT_TRUE(pList->SetItemData(0, 0, Qt::Checked, Qt::CheckStateRole));

    bool exported = false;
    CModalDriver driver([&](QWidget* pModal) {
        auto* pExport = qobject_cast<CExportPicture*>(pModal);
        if (pExport == nullptr || exported)
            return false;
        exported = true;
        ChooseFolder(*pExport, m_folder.path() + "/");
        pExport->Form().m_pStartBtn->click();
        WaitUntil([&] { return !pExport->IsExporting() && !Written().isEmpty(); }, 20000);
        pExport->reject();
        return true;
    });
    f.m_pBtnExportPic->click();
    ASSERT_TRUE(exported);
    const QStringList files = Written();
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files.front().contains("/127.0.0.1_" + channel + "/")) << files.front().toStdString();
}

} // namespace PictureExportSuite
