// The title bar's about box and configuration import and export.
#include "ui/Shell/WindowTitle.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/DBImportThread/DBExportThread.h"
#include "ui/Public/DBImportThread/DBImportThread.h"
#include "ui/Public/FileDialog.h"
#include "ui/Shell/MainWindow.h"
#include "ui/Shell/PageMgr.h"

#include "ui_AboutWnd.h"

#include "module/InfoMgr/CapabilitySet/DeviceLibraryLog.h"
#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Public/Utilities/ModuleUtil.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace Vantic;

namespace {

constexpr int kOplogExportConfig = 1102;
constexpr int kOplogImportConfig = 1103;
constexpr int kDeviceLibLogLevel = 3;

// Runs the worker behind the busy window; its result and error text.
bool RunWorker(CBaseProcessThread& worker, const QString& caption, QString& errorText)
{
    RunThreadWithBusyDialog(worker, caption);
    errorText = worker.GetErrorText();
    return worker.GetResult();
}

void WriteConfigLog(CUiContext& context, int code, const QString& content)
{
    context.Module<CLocalLogMgr>()->InsertOperationLog(
        -1, -1, -1, QDateTime::currentSecsSinceEpoch(), code, ToStdString(content),
        GetCurrentUserLSH(context), false, -1, false, -1);
}

// One of the client's live databases, however the path names it.
bool IsOwnDatabase(const QString& path)
{
    const QString chosen = QFileInfo(path).canonicalFilePath();
    if (chosen.isEmpty())
        return false;
    for (const QString& own : {NetSysPath(), ResourceSysPath()}) {
        if (QFileInfo(own).canonicalFilePath() == chosen)
            return true;
    }
    return false;
}

// Where the client's exports go: the configured export folder (made when missing), else the
// application folder. The working folder is wherever the client was started from.
QString ExportFolder(CUiContext& context)
{
    const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    const QString configured =
        pParam != nullptr ? CharArrayToQString(pParam->GetParamInfo()->DeviceConfigFile)
                          : QString();
    if (!configured.isEmpty() && QDir().mkpath(configured))
        return configured;
    return GetAbsolutePath(QString());
}

} // namespace

void CWindowTitle::OnImportConfigFile()
{
    if (!HasUserRight(m_context, PERMISSION_IMPORT_EXPORT)) {
        if (m_context.Business() != nullptr) {
            m_context.Business()->ShowInformation(
                QObject::tr("No import Configuration File privilege."),
                m_context.Pages()->GetMainWindow(), false);
        }
        return;
    }
    const QString path = CFileDialog::GetOpenFileName(
        this, tr("Please Select A Database File"), QStringLiteral("."),
        tr("Database Files") + QStringLiteral("(*.zip *.db *.mdb)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (path.isEmpty())
        return;
    QString errorText;
    bool imported = false;
    if (path.endsWith(QLatin1String(".zip"))) {
        CDBImportThread worker(path);
        imported = RunWorker(worker, tr("Being Imported Into The Database"), errorText);
    } else {
        if (IsOwnDatabase(path)) {
            if (m_context.Business() != nullptr) {
                m_context.Business()->ShowEventInformation(
                    tr("Filed to Import the database, not allowed to import this file. ") + path,
                    this, false);
            }
            return;
        }
        CDBImportThread worker(QStringList{path});
        imported = RunWorker(worker, tr("Being imported into the database."), errorText);
    }
    if (m_context.Business() != nullptr) {
        if (imported) {
            m_context.Business()->ShowInformation(
                tr("Import databases successful. Please restart the software."), this, false);
        } else {
            m_context.Business()->ShowInformation(errorText, nullptr, false);
        }
    }
    WriteConfigLog(m_context, kOplogImportConfig, tr("Import Client Config File"));
}

void CWindowTitle::OnExportConfigFile()
{
    if (!HasUserRight(m_context, PERMISSION_IMPORT_EXPORT)) {
        if (m_context.Business() != nullptr) {
            m_context.Business()->ShowInformation(tr("No Export Configuration File privilege."),
                                                  m_context.Pages()->GetMainWindow(), false);
        }
        return;
    }
    QString path = CFileDialog::GetSaveFileName(this, tr("Export Database File"),
                                                ExportFolder(m_context),
                                                tr("Config Files") + QStringLiteral("(*.zip)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".zip")))
        path += QStringLiteral(".zip");
    CDBExportThread worker(path);
    QString errorText;
    const bool exported = RunWorker(worker, tr("Being Exported Database"), errorText);
    if (m_context.Business() != nullptr) {
        if (exported)
            m_context.Business()->ShowInformation(tr("Export databases successful."), this, false);
        else
            m_context.Business()->ShowInformation(errorText, nullptr, false);
    }
    WriteConfigLog(m_context, kOplogExportConfig, tr("Export Client Config File"));
}

void CWindowTitle::OnAbout()
{
    CBaseDialog dialog(this, false, true, true, false, true);
    dialog.SetTitle(tr("About"));
    dialog.ShowCloseBtn(true);
    int height = 200;
    if (QWidget* pContent = dialog.GetContentFrame()) {
        // The edition read at the start: loading "Setup.xml" again would re-apply its
        // process-wide settings mid-run.
        const ClientLanguageMgr* pLanguages = m_context.Languages();
        const int versionType = pLanguages != nullptr ? pLanguages->GetVersionType() : 0;
        Ui_pAboutWnd form;
        form.setupUi(pContent);
        if (versionType == 1) {
            form.m_pRightsLabel->hide();
            height = 180;
        }
        form.label_8->setText(form.label_8->text() + QStringLiteral(" build20130826"));
        connect(form.m_pOkBtn, &QPushButton::clicked, &dialog, &QDialog::accept);
        connect(form.label, &CLabel::SignalDoubleClicked, this,
                &CWindowTitle::OnDoubleClickedAboutLogo);
    }
    dialog.resize(520, height);
    dialog.exec();
}

void CWindowTitle::OnDoubleClickedAboutLogo()
{
    m_bDeviceLibLogOn = !m_bDeviceLibLogOn;
    const std::string folder = GetExeDir() + "log/devlink/";
    CreateDirectories(folder);
    CDeviceLibraryLog::Set(m_bDeviceLibLogOn ? kDeviceLibLogLevel : 0, folder);
}
