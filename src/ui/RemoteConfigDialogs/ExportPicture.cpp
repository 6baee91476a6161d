#include "ui/RemoteConfigDialogs/ExportPicture.h"

#include "ui_ExportPicture.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/UiCommon.h"
#include "ui/Public/ToolTip.h"

CExportPicture::CExportPicture(CUiContext& context,
                               const std::vector<Vantic::tagRemotePictureData>& pictures,
                               qint64 totalBytes, int userID, const QString& address,
                               const QString& channel, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CExportPicture>())
    , m_pictures(pictures)
    , m_totalBytes(totalBytes)
    , m_userID(userID)
    , m_address(address)
    , m_channel(channel)
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    setFixedSize(480, 300);
    Ui::CExportPicture& f = *m_pForm;
    f.m_pFilePath->SetPathType(2);
    f.m_plabelProcess->setText(tr("Process:"));
    f.m_plabel->hide();
    f.m_plabelFile->setTextFormat(Qt::PlainText);
    f.m_pAllFileLabel->setText(SizeText(m_totalBytes));
    connect(&m_worker, &CExportPicThread::SetExportProcessToView, this,
            &CExportPicture::OnExportProcess, Qt::QueuedConnection);
    connect(&m_worker, &CExportPicThread::SetFinishInfo, this, &CExportPicture::OnSetFinishInfo,
            Qt::QueuedConnection);
    connect(&m_worker, &QThread::finished, this, [this] {
        if (m_endResult >= 0)
            done(m_endResult);
    }, Qt::QueuedConnection);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CExportPicture::OnClose);
    connect(f.m_pStartBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStartExport);
    connect(f.m_pStopBtn, &QAbstractButton::clicked, this, &CExportPicture::OnStopExport);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CExportPicture::OnSlotSettings);
}

CExportPicture::~CExportPicture()
{
    m_ending = true;
    StopWorker();
}

QString CExportPicture::SizeText(qint64 totalBytes)
{
    const float size = float(totalBytes);
    if (totalBytes < 1024)
        return QString::asprintf("%.0f B", double(size));
    if (totalBytes < 1048576)
        return QString::asprintf("%.0f KB", double(size / 1024.0f));
    if (totalBytes < 1073741824)
        return QString::asprintf("%.2f MB", double(size / 1048576.0f));
    return QString::asprintf("%.2f GB", double(size / 1073741824.0f));
}

void CExportPicture::SetExporting(bool exporting)
{
    m_pForm->m_pFilePath->setEnabled(!exporting);
    m_pForm->m_pStartBtn->setEnabled(!exporting);
}

void CExportPicture::OnStartExport()
{
    Ui::CExportPicture& f = *m_pForm;
    const QString folder = f.m_pFilePath->currentText();
    if (folder.isEmpty()) {
        CToolTip::showText(f.m_pFilePath->mapToGlobal(QPoint(0, 0)), tr("File path cannot be empty."),
                           f.m_pFilePath);
        return;
    }
    const QString subFolder = QStringLiteral("%1_%2/").arg(m_address, m_channel);
    SetExporting(true);
    if (!m_worker.isRunning()) {
        m_worker.SetExportParam(m_pictures, folder, subFolder, m_userID);
        m_worker.start();
    }
}

void CExportPicture::OnExportProcess(qint64 bytesDone, const QString& displayPath)
{
    Ui::CExportPicture& f = *m_pForm;
    const int percent = m_totalBytes <= 0 ? 0 : int(double(bytesDone) * 100.0 / double(m_totalBytes));
    f.m_pprogressBar_Export->setValue(percent);
    f.m_plabelProcess->setText(tr("Process(%1%):").arg(percent));
    f.m_plabel->show();
    f.m_plabelFile->setText(displayPath);
    f.m_plabelFile->setToolTip(UiToolkit::PlainToolTip(displayPath));
}

void CExportPicture::OnSetFinishInfo(int written, int failed)
{
    if (m_ending)
        return;
    SetExporting(false);
    if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
        pBusiness->ShowInformation(tr("Export pictures successful:(%1), failed:(%2)").arg(written).arg(failed),
                                   this);
}

void CExportPicture::StopWorker()
{
    m_worker.Stop();
    m_worker.wait();
}

void CExportPicture::EndWhenStopped(int result)
{
    m_ending = true;
    m_worker.Stop();
    if (!m_worker.isRunning()) {
        done(result);
        return;
    }
    // The dialog goes once the picture in progress is done.
    m_endResult = result;
    setEnabled(false);
}

void CExportPicture::reject()
{
    EndWhenStopped(QDialog::Rejected);
}

void CExportPicture::OnStopExport()
{
    // The run ends after the picture in progress and tells its counts; the window does not
    // wait for a slow device meanwhile.
    m_worker.Stop();
}

void CExportPicture::OnClose()
{
    EndWhenStopped(QDialog::Rejected);
}

void CExportPicture::OnSlotSettings()
{
    EndWhenStopped(QDialog::Accepted);
}
