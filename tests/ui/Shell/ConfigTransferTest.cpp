/*
 * Exercises the export and import of the client's databases from the window title's menu, and the
 * about box beside them. Each test gets an application folder of its own with the shipped database
 * tools, two users and a running local log. File dialogs are answered by a driver, and the outcome
 * is read from the notice text, the files on disk and the operation log. Users must be loaded and
 * one logged in before the menu is used, since the rights of that user decide whether a dialog
 * opens at all.
 */
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/InformationDlg.h"
#include "ui/Public/Label.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Shell/WindowTitle.h"

#include "support/FileDialogDriver.h"
#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "support/UiProbes.h"
#include "support/appdir/TempAppDir.h"

#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <devlink/Devlink.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <limits>

using namespace Vantic;
using VanticTest::CTempAppDir;

namespace {

// Prepares the folder first, then the tools, the users and the log, and takes the log and the
// users down in reverse. A fatal failure in SetUp keeps the test body from running.
class ConfigTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_appDir.IsValid());
        ASSERT_NE(Ui().Get<CBusinessInterfaceMgr>(), nullptr);
        for (const char* tool : {"Cfgdbtool", "Treedbtool"}) {
            ASSERT_TRUE(m_appDir.CopyShipped(QLatin1String(tool), QLatin1String(tool)));
            // The tools are started as programs, so the copies need the execute bit for their
            // owner.
            QFile::setPermissions(m_appDir.FilePath(QLatin1String(tool)),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner);
        }
        // Tool name and timeout are static settings of the whole process, so they are set again
        // for every test and not inherited from the one before.
        CDataBaseTools::SetConfigToolName(QStringLiteral("Cfgdbtool"));
        CDataBaseTools::SetTimeoutMs(30000);
        Ui().Module<CUserMgr>()->Load();
        ASSERT_NE(Ui().Module<CUserMgr>()->RegisterSuperUser("root", "rootpw"), nullptr);
        // The operator is the user without import and export rights; the super user above has
        // both.
        ASSERT_NE(Ui().Module<CUserMgr>()->AddUser("operator", "operatorpw", USER_DATA::Operator),
                  nullptr);
        Ui().Module<CLocalLogMgr>()->Start();
    }
    void TearDown() override
    {
        Ui().Module<CLocalLogMgr>()->Stop();
        Ui().Module<CUserMgr>()->Unload();
        // Notices are closed and their pending events handled while the contexts they belong to
        // still exist.
        VanticTest::HideNotices();
        QCoreApplication::processEvents();
    }

    // Answers every file dialog with path; counts the dialogs.
    void AnswerFileDialogs(const QString& path)
    {
        // The path is captured by value because the handler runs later, when a dialog opens and
        // the caller's string may be gone.
        m_fileDialogs.SetHandler([this, path](QFileDialog* pDialog) {
            ++m_nDialogs;
            pDialog->selectFile(path);
            // QFileDialog::accept is protected, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(pDialog, "accept");
        });
    }
    static std::vector<tagOperationLogData> LogRows()
    {
        return VanticTest::WrittenOperationLogRows();
    }
    static QString NoticeText() { return VanticTest::NoticeText(); }
    CUiContext& Ui() { return m_contexts.Ui(); }

    CTempAppDir m_appDir;
    // After the folder, so its managers go first.
    VanticTest::CTestContexts m_contexts;
    QTemporaryDir m_work;
    int m_nDialogs = 0;
    // Declared last and so destroyed first: its handler uses this object and the dialog counter
    // above.
    VanticTest::CFileDialogDriver m_fileDialogs;
};

} // namespace

TEST_F(ConfigTransferTest, ExportThenImportThroughTheMenu)
{
    ASSERT_TRUE(Ui().Module<CUserMgr>()->Login("root", "rootpw"));
    CWindowTitle title(Ui(), nullptr, true);

    // The name is given without a suffix; the export has to produce config.zip from it.
    AnswerFileDialogs(m_work.filePath("config"));
    title.OnExportConfigFile();
    EXPECT_EQ(NoticeText(), "Export databases successful.");
    ASSERT_TRUE(QFile::exists(m_work.filePath("config.zip")));

    AnswerFileDialogs(m_work.filePath("config.zip"));
    title.OnImportConfigFile();
    EXPECT_EQ(NoticeText(), "Import databases successful. Please restart the software.");
    // Importing puts the databases into the maintain folder instead of over the live ones, which
    // is why the notice asks for a restart.
    EXPECT_TRUE(QFile::exists(m_appDir.FilePath("maintain/NetSys.db")));
    EXPECT_TRUE(QFile::exists(m_appDir.FilePath("maintain/ResourceSys.db")));

    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 2u);
    // The sum checks for one export and one import entry without relying on the order of the rows.
    EXPECT_EQ(rows[0].LogType + rows[1].LogType, 1102 + 1103);
    EXPECT_EQ(m_nDialogs, 2);
}

// The export's file dialog opens where the client's other exports go, the configured export
// folder (made when missing), or the application folder when none is set; never in whatever
// folder the client was started from.
TEST_F(ConfigTransferTest, TheExportStartsInTheExportFolder)
{
    ASSERT_TRUE(Ui().Module<CUserMgr>()->Login("root", "rootpw"));
    CSystemParamMgr* pParams = Ui().Module<CSystemParamMgr>();
    pParams->Init();
    // A shared_ptr with a null pointer still calls its deleter, so Fini runs at the end of the
    // scope even when an assertion leaves the test early. Being declared before the title, it runs
    // after the title is gone.
    const std::shared_ptr<void> unload(nullptr, [pParams](void*) { pParams->Fini(); });
    CSystemParam* pParam = pParams->GetSystemParam();
    ASSERT_NE(pParam, nullptr);
    const QString installed = QString::fromStdString(pParam->GetParamInfo()->DeviceConfigFile);
    CWindowTitle title(Ui(), nullptr, true);
    // Notes the folder the dialog shows and cancels it, so nothing is exported. The handler writes
    // to a local variable, which works because the dialog opens and closes within
    // OnExportConfigFile.
    const auto openedFolder = [&] {
        QString opened;
        m_fileDialogs.SetHandler([&opened](QFileDialog* pDialog) {
            opened = pDialog->directory().absolutePath();
            QMetaObject::invokeMethod(pDialog, "reject");
        });
        title.OnExportConfigFile();
        return opened.toStdString();
    };
    // The shipped setting may be empty or not; both outcomes are covered by the expected value.
    EXPECT_EQ(openedFolder(), QDir(installed.isEmpty() ? m_appDir.Path() : installed)
                                  .absolutePath()
                                  .toStdString());
    const QString exports = m_work.filePath("exports");
    // The folder has not been made yet, and the setting ends in a slash that absolutePath() drops,
    // so the expected text has none.
    ASSERT_TRUE(pParam->SetDeviceConfigFile((exports + "/").toStdString()));
    EXPECT_EQ(openedFolder(), exports.toStdString());
    if (!installed.isEmpty())
        ASSERT_TRUE(pParam->SetDeviceConfigFile(installed.toStdString()));
    // A cancelled export leaves no entry in the log.
    EXPECT_TRUE(LogRows().empty());
}

TEST_F(ConfigTransferTest, OwnDatabasesAndHostileArchivesAreRefused)
{
    ASSERT_TRUE(Ui().Module<CUserMgr>()->Login("root", "rootpw"));
    CWindowTitle title(Ui(), nullptr, true);

    // The live database, named through a link (the file dialog drops the detour).
    const QString link = m_work.filePath("app");
    ASSERT_TRUE(QFile::link(m_appDir.Path(), link));
    // Cleaned, the path reads app/NetSys.db under the work folder, which does not look like the
    // application folder. It is the live database only because app is a link to it, so comparing
    // path texts would not recognise it.
    const QString detour = link + "/maintain/../NetSys.db";
    AnswerFileDialogs(detour);
    title.OnImportConfigFile();
    EXPECT_EQ(NoticeText().toStdString(),
              ("Filed to Import the database, not allowed to import this file. "
               + QDir::cleanPath(detour))
                  .toStdString());
    // An import refused for its file is not logged, unlike the failed one further down.
    EXPECT_TRUE(LogRows().empty());

    // An archive whose entry climbs out of the unpacking folder.
    ASSERT_TRUE(QDir().mkpath(m_work.filePath("a/b")));
    // The database lies one level above the folder zip works in, so the entry gets the name
    // ../NetSys.db.
    ASSERT_TRUE(QFile::copy(m_appDir.FilePath("NetSys.db"), m_work.filePath("a/NetSys.db")));
    QProcess zip;
    zip.setWorkingDirectory(m_work.filePath("a/b"));
    zip.start(QStringLiteral("zip"), {m_work.filePath("evil.zip"), QStringLiteral("../NetSys.db")});
    // This is also false when the zip program could not be started, so a missing tool stops the
    // test here.
    ASSERT_TRUE(zip.waitForFinished(30000));
    AnswerFileDialogs(m_work.filePath("evil.zip"));
    title.OnImportConfigFile();
    EXPECT_TRUE(NoticeText().startsWith("Failed to import the database")) << NoticeText().toStdString();
    EXPECT_FALSE(QFile::exists(m_appDir.FilePath("maintain/NetSys.db")));
    // A failed import is logged all the same.
    const auto rows = LogRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].LogType, 1103);
}

TEST_F(ConfigTransferTest, WithoutTheRightNoDialogOpens)
{
    ASSERT_TRUE(Ui().Module<CUserMgr>()->Login("operator", "operatorpw"));
    CWindowTitle title(Ui(), nullptr, true);
    // The handler is set although no dialog is expected: one that opened would be counted and
    // closed instead of blocking the test.
    AnswerFileDialogs(m_work.filePath("config.zip"));
    title.OnImportConfigFile();
    EXPECT_EQ(NoticeText(), "No import Configuration File privilege.");
    title.OnExportConfigFile();
    EXPECT_EQ(NoticeText(), "No Export Configuration File privilege.");
    EXPECT_EQ(m_nDialogs, 0);
    EXPECT_TRUE(LogRows().empty());
}

TEST_F(ConfigTransferTest, AboutBoxSizeVersionAndTheLogSwitch)
{
    struct Case
    {
        const char* setup;
        int height;
        bool rights;
    };
    // Type 1 gives the lower box, 180, without the rights label. Type 0 gives 200 with the label,
    // and a missing entry is treated like 0.
    const Case cases[] = {{"<VersionType><Value>1</Value></VersionType>", 180, false},
                          {"<VersionType><Value>0</Value></VersionType>", 200, true},
                          {"", 200, true}};
    // Truncating replaces the former settings completely, so a case starts with nothing left over.
    // The assertion inside returns from the lambda alone.
    const auto writeSetup = [&](const QByteArray& entries) {
        QFile setup(m_appDir.FilePath("Setup.xml"));
        ASSERT_TRUE(setup.open(QIODevice::WriteOnly | QIODevice::Truncate));
        setup.write(QByteArray("<?xml version=\"1.0\"?><Config>") + entries + "</Config>");
    };
    // Two double clicks on the logo in each box: the library's file log goes on (its
    // file opened), then off again.
    const QString logFile = QString::fromStdString(GetExeDir()) + "log/devlink/devlink.log";
    for (const Case& item : cases) {
        // The edition is what the start read; settings written later are not applied by
        // the box, neither the edition nor the process-wide ones.
        writeSetup(item.setup);
        // A context of its own for each case, made after the first write and before the second, so
        // it starts with the settings of the case.
        CUiContext started{m_contexts.Module()};
        ASSERT_NE(started.Languages(), nullptr);
        // The opposite edition is written now: a case expecting the label gets type 1. A box that
        // read the file again would have the wrong height and label.
        writeSetup(QByteArray("<VersionType><Value>") + (item.rights ? "1" : "0")
                   + "</Value></VersionType><DBToolName><Value>Treedbtool</Value></DBToolName>");
        // Remembered before the box opens and compared after it, to show that the Treedbtool entry
        // just written did not change the process-wide tool.
        const QString toolPath = CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool);
        CWindowTitle title(started, nullptr, true);
        QFile::remove(logFile);
        QSize size;
        bool rights = false;
        QString version;
        // Preset to the opposite of what is expected, so both checks fail if the code in the timer
        // never runs.
        bool logOpened[2] = {false, true};
        // OnAbout blocks until the box is closed. The timer is set beforehand and fires inside the
        // box's own event loop, which also keeps the captured locals alive.
        QTimer::singleShot(0, [&] {
            QWidget* pBox = QApplication::activeModalWidget();
            ASSERT_NE(pBox, nullptr);
            size = pBox->size();
            rights = !pBox->findChild<QLabel*>("m_pRightsLabel")->isHidden();
            version = pBox->findChild<QLabel*>("label_8")->text();
            auto* pLogo = pBox->findChild<CLabel*>("label");
            for (bool& opened : logOpened) {
                QTest::mouseDClick(pLogo, Qt::LeftButton);
                opened = QFile::exists(logFile);
                // Removed after each look: a file left from the first double click would make the
                // log seem still on after the second.
                QFile::remove(logFile);
            }
            // Closing the box ends its event loop and lets OnAbout return.
            QTest::mouseClick(pBox->findChild<CPushButton*>("m_pOkBtn"), Qt::LeftButton);
        });
        title.OnAbout();
        EXPECT_EQ(size, QSize(520, item.height)) << item.setup;
        EXPECT_EQ(rights, item.rights) << item.setup;
        EXPECT_EQ(version, "v1.01.00.07 build20130826");
        EXPECT_TRUE(logOpened[0]) << item.setup;
        EXPECT_FALSE(logOpened[1]) << item.setup;
        EXPECT_EQ(CDataBaseTools::GetToolPath(CDataBaseTools::ConfigTool), toolPath);
    }
    // The library's log belongs to the process, so it is switched off for the tests that follow,
    // even if a double click left it on.
    DLK_SetLogToFile(0, "", 0);
}
