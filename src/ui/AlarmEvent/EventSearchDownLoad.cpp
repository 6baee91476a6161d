/*
 * Shows a channel's recordings in a table with check boxes and downloads the checked ones through
 * a downloader that the dialog observes but does not own. OnDownLoad checks disk space, selection
 * and permission before it starts the downloader. Update then turns the downloader's notifications
 * into queued events, and OnStreamDownloaderEvent brings buttons, row states and log in line with
 * them, so starting and stopping merely ask for work. m_files runs parallel to the table rows,
 * while m_statusItems runs parallel to the files of the current download, so an index for one does
 * not fit the other.
 */
#include "ui/Public/Async/PlayerControl.h"
#include "ui/AlarmEvent/EventSearchDownLoad.h"

#include "ui_EventSearchDownLoad.h"

#include "ui/AlarmEvent/EventPlaybackPlayWnd.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Public/UiCommon.h"

#include "module/Public/Singleton.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Playback/StreamDownloader/StreamDownloader.h"

#include <QDateTime>
#include <QMenu>
#include <QMetaType>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolButton>

using namespace Vantic;

namespace {

constexpr int kRightRemoteDownload = 8;
const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
// The UI error text "The space of hard drive is not enough."
constexpr uint32_t kDiskNotEnough = 2;

} // namespace

// FillList comes last because it writes into the model and attaches the dialog to the downloader,
// which may notify from then on; model, view and connections must exist by that time. Both keys
// stay at -1 until SetStreamKeys is called.
CEventSearchDownLoad::CEventSearchDownLoad(CUiContext& context, tagChannelSwitchCtrl* pSwitchCtrl,
                                           const QList<CPlaybackFile*>& files,
                                           CStreamDownloader* pDownloader, const QString& title,
                                           QWidget* parent, CPlayerControl* pControl)
    : CBaseDialog(parent, false, false, false, false, false)
    , m_pUi(std::make_unique<Ui::CEventSearchDownLoadClass>())
    , m_context(context)
    , m_pSwitchCtrl(pSwitchCtrl)
    , m_strTitle(title)
    , m_pControl(pControl)
{
    SetCameraTitle(title);
    ShowCloseBtn(true);
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    AddContentWidget(pForm);
    resize(650, 600);

    m_pDiskTimer = new QTimer(this);
    m_pDiskTimer->setInterval(kDiskCheckMs);
    connect(m_pDiskTimer, &QTimer::timeout, this, &CEventSearchDownLoad::OnDownLoadCheck);
    connect(m_pUi->m_pDownloadBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnDownLoad);
    connect(m_pUi->m_pStopBtn, &QPushButton::clicked, this, &CEventSearchDownLoad::OnStop);
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);

    m_pModel = new QStandardItemModel(0, 4, m_pUi->m_pViewLog);
    m_pModel->setHorizontalHeaderLabels({tr("ID"), tr("Start Time"), tr("End Time"), tr("Status")});
    m_pModel->setHeaderData(ColumnId, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    m_pUi->m_pViewLog->setModel(m_pModel);
    const int widths[] = {50, 200, 200, 90};
    for (int column = 0; column < 4; ++column)
        m_pUi->m_pViewLog->setColumnWidth(column, widths[column]);
    connect(m_pUi->m_pViewLog, &CTableView::SignalHeaderCheckStateChanged, this,
            &CEventSearchDownLoad::OnHearderCheckStateChanged);
    // A row's check box changed by hand counts as well as the header's.
    connect(m_pModel, &QStandardItemModel::itemChanged, this,
            &CEventSearchDownLoad::OnHearderCheckStateChanged);

    // Update may run on a foreign thread. The queued connection brings the event to the dialog's
    // own thread, where its widgets may be touched, and Qt needs a registered type to carry the
    // argument there.
    qRegisterMetaType<qVantic::CStreamDownloaderEvent>("CStreamDownloaderEvent&");
    connect(this, &CEventSearchDownLoad::SignalStreamDownloaderEvent, this,
            &CEventSearchDownLoad::OnStreamDownloaderEvent, Qt::QueuedConnection);

    FillList(files, pDownloader);
}

CEventSearchDownLoad::~CEventSearchDownLoad()
{
    // The stop is requested while the downloader is still known. Detaching then keeps it from
    // calling Update on a destroyed observer. Since a stop event can no longer be handled after
    // that, the channel switching is unlocked directly instead of through ControlsBack.
    OnStop();
    if (m_pDownloader != nullptr)
        Detach(m_pDownloader);
    m_pDownloader = nullptr;
    SetSwitchLocked(false);
    m_nGroupKey = -1;
    m_nStreamKey = -1;
}

CTableView* CEventSearchDownLoad::View() const
{
    return m_pUi->m_pViewLog;
}

CPushButton* CEventSearchDownLoad::DownloadButton() const
{
    return m_pUi->m_pDownloadBtn;
}

CPushButton* CEventSearchDownLoad::StopButton() const
{
    return m_pUi->m_pStopBtn;
}

void CEventSearchDownLoad::SetCameraTitle(const QString& title)
{
    // A title of "Gate" gives "Files download(Gate)". Just the caption changes here; m_strTitle,
    // which opens the closing messages, keeps the constructor's text.
    SetTitle(tr("Files download") + QStringLiteral("(") + title + QStringLiteral(")"));
}

// Call this before a download is started: the stream key decides the permission check in
// OnDownLoad, and both keys go into the log entries.
void CEventSearchDownLoad::SetStreamKeys(int groupKey, int streamKey)
{
    m_nGroupKey = groupKey;
    m_nStreamKey = streamKey;
}

void CEventSearchDownLoad::FillList(const QList<CPlaybackFile*>& files,
                                    CStreamDownloader* pDownloader)
{
    m_files = files;
    // Attaching happens on a change of downloader alone, so refilling the list with the same one
    // does not register this dialog a second time.
    if (pDownloader != m_pDownloader) {
        if (m_pDownloader != nullptr)
            Detach(m_pDownloader);
        m_pDownloader = pDownloader;
        if (m_pDownloader != nullptr)
            Attach(m_pDownloader);
    }
    if (files.isEmpty())
        m_pUi->m_pDownloadBtn->setEnabled(false);
    // The status items belong to the model and are deleted with their rows, so the pointers to
    // them have to go first.
    m_statusItems.clear();
    m_pModel->removeRows(0, m_pModel->rowCount());
    m_pModel->setRowCount(static_cast<int>(files.size()));
    // Row n shows m_files[n], and OnDownLoad relies on this to find the file of a checked row. The
    // visible ID is one higher: row 0 is shown as 1.
    for (int row = 0; row < files.size(); ++row) {
        const CPlaybackFile* pFile = files[row];
        auto* pId = new QStandardItem(QString::number(row + 1));
        pId->setCheckable(true);
        pId->setCheckState(Qt::Unchecked);
        pId->setEditable(false);
        m_pModel->setItem(row, ColumnId, pId);
        const int64_t times[] = {pFile->GetStartTime(), pFile->GetEndTime()};
        for (int k = 0; k < 2; ++k) {
            auto* pTime = new QStandardItem(
                QDateTime::fromSecsSinceEpoch(times[k]).toString(QLatin1String(kTimeFormat)));
            pTime->setEditable(false);
            // k = 0 puts the start time in column 1 and k = 1 the end time in column 2, so
            // ColumnStart and ColumnEnd must stay adjacent.
            m_pModel->setItem(row, ColumnStart + k, pTime);
        }
        auto* pStatus = new QStandardItem(tr("Wait"));
        pStatus->setEditable(false);
        m_pModel->setItem(row, ColumnStatus, pStatus);
    }
}

bool CEventSearchDownLoad::AnyRowChecked() const
{
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        const QStandardItem* pItem = m_pModel->item(row, ColumnId);
        // A partly checked box counts as checked, as it does in OnDownLoad; the button would
        // otherwise disagree with what a click downloads.
        if (pItem != nullptr && pItem->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

void CEventSearchDownLoad::OnHearderCheckStateChanged()
{
    // Status texts set during a run also raise itemChanged and end up here. Without this return
    // they would enable the download button again while checked rows are still being fetched.
    if (m_pDownloader != nullptr && m_pDownloader->IsDownloading())
        return;
    m_pUi->m_pDownloadBtn->setEnabled(AnyRowChecked());
}

// Returns true when there is room. On a shortage it stops the download and shows the reason
// itself, so callers need no handling of their own. The code stays in m_diskError for the stop
// event, which reports and clears it. Without a downloader the result is false, which also keeps
// OnDownLoad from using a null pointer.
bool CEventSearchDownLoad::CheckDiskSpace()
{
    if (m_pDownloader == nullptr)
        return false;
    m_diskError = static_cast<uint32_t>(CheckVideoDiskSpace(m_context));
    if (m_diskError == 0)
        return true;
    const uint32_t error = m_diskError;
    OnStop();
    m_context.Business()->ShowEventInformation(m_context.ErrorTexts()->GetUIErrorText(error), this);
    return false;
}

void CEventSearchDownLoad::OnDownLoad()
{
    if (!CheckDiskSpace())
        return;
    // Both belong to a single run: status items left from the last one would shift the indexes,
    // and its failures would spoil the closing message.
    m_statusItems.clear();
    m_nFailedFiles = 0;
    PlaybackFileList download;
    for (int row = 0; row < m_pModel->rowCount() && row < m_files.size(); ++row) {
        const QStandardItem* pCheck = m_pModel->item(row, ColumnId);
        if (pCheck == nullptr || pCheck->checkState() == Qt::Unchecked)
            continue;
        download.push_back(m_files[row]);
        // Appended in step with the download list, so an event's file index finds its status cell
        // here. With rows 0, 2 and 5 checked, index 1 means the cell of row 2.
        m_statusItems.append(m_pModel->item(row, ColumnStatus));
    }
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    if (download.empty()) {
        pBusiness->ShowInformation(tr("Please select download file."), this);
        return;
    }
    CUserMgr* pUsers = m_context.Module<CUserMgr>();
    if (pUsers == nullptr || !pUsers->HasPermission(kRightRemoteDownload, m_nStreamKey)) {
        pBusiness->ShowInformation(tr("No remote download privilege."), this);
        return;
    }
    CStreamDownloader* pDownloader = m_pDownloader;
    // Runs through the player control if there is one, so it works on captured copies of the
    // pointer and list rather than on members. The outcome is packed into one number: 0 for a
    // start that worked, otherwise the downloader's error code.
    auto start = [pDownloader, download] {
        return pDownloader->Download(download, std::vector<int32_t>(), std::vector<int32_t>())
                   ? uint64_t{0}
                   : pDownloader->GetErrorCode();
    };
    // The free-space watch begins after a successful start, so a refused download leaves no timer
    // behind. A failure is split into its upper and lower 32 bits: 0x0000000300000007 is shown as
    // the pair 3 and 7.
    auto started = [this](uint64_t failure) {
        if (failure == 0) {
            m_pDiskTimer->start(kDiskCheckMs);
            return;
        }
        m_context.Business()->ShowErrorCode(
            static_cast<int>(static_cast<uint32_t>(failure >> 32)),
            static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)), QString(),
            tr("Start remote download failed!"), this);
    };
    // The start waits on the device: on the page's player control.
    if (m_pControl != nullptr)
        m_pControl->Run(start, started);
    else
        started(start());
}

// Asks for the stop and ends the free-space watch, but leaves the buttons alone; they change when
// the stop event arrives. The task captures the downloader and not the dialog, because the
// destructor calls this too.
void CEventSearchDownLoad::OnStop()
{
    if (CStreamDownloader* pDownloader = m_pDownloader) {
        if (m_pControl != nullptr)
            m_pControl->Run([pDownloader] { pDownloader->StopDownload(false); });
        else
            pDownloader->StopDownload(false);
    }
    m_pDiskTimer->stop();
}

void CEventSearchDownLoad::OnDownLoadCheck()
{
    // The result can be dropped, since CheckDiskSpace has already stopped the download and told
    // the user when space is short.
    CheckDiskSpace();
}

void CEventSearchDownLoad::Update()
{
    if (m_pDownloader == nullptr)
        return;
    // Built at the moment of the notification, so the slot reads state, file and index from the
    // event instead of asking the downloader later, when it may have moved on.
    qVantic::CStreamDownloaderEvent event(m_pDownloader);
    emit SignalStreamDownloaderEvent(event);
}

// Button and menu are both optional, and so is the whole control, so each pointer is tested on its
// own.
void CEventSearchDownLoad::SetSwitchLocked(bool locked)
{
    if (m_pSwitchCtrl == nullptr)
        return;
    if (m_pSwitchCtrl->pSwitchButton != nullptr)
        m_pSwitchCtrl->pSwitchButton->setEnabled(!locked);
    if (m_pSwitchCtrl->pChannelMenu != nullptr)
        m_pSwitchCtrl->pChannelMenu->setEnabled(!locked);
}

void CEventSearchDownLoad::ControlsBack()
{
    m_pUi->m_pViewLog->setEnabled(true);
    m_pUi->m_pStopBtn->setEnabled(false);
    SetSwitchLocked(false);
    // Goes through the usual check instead of enabling the button outright: it stays off when no
    // row is checked or the downloader still reports a download.
    OnHearderCheckStateChanged();
}

// Callers mark the text with QT_TR_NOOP so that translation tools find it; the translation itself
// happens here, and the log receives the translated text. Without a log manager the entry is
// dropped.
void CEventSearchDownLoad::WriteLog(int type, const char* text)
{
    CLocalLogMgr* pLog = m_context.Module<CLocalLogMgr>();
    if (pLog == nullptr)
        return;
    pLog->InsertOperationLog(-1, m_nGroupKey, m_nStreamKey, QDateTime::currentSecsSinceEpoch(),
                             type, UiToolkit::ToStdString(tr(text)), GetCurrentUserLSH(m_context), false, -1, false,
                             -1);
}

// The index is a position in the current download list, not a table row. One out of range, such as
// -1 for no file, is ignored.
void CEventSearchDownLoad::SetStatus(int index, const QString& text)
{
    if (index >= 0 && index < m_statusItems.size())
        m_statusItems[index]->setText(text);
}

// Works as the dialog's state machine. Start locks the view and the channel switching; stop, end
// and a download exception unlock them through ControlsBack. The file states in between change
// single rows and leave the controls locked.
void CEventSearchDownLoad::OnStreamDownloaderEvent(qVantic::CStreamDownloaderEvent& event)
{
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    const QString path = QString::fromUtf8(event.GetFile().FilePath);
    switch (event.GetState()) {
    case CStreamDownloader::StateDownloadStart:
        SetSwitchLocked(true);
        m_pUi->m_pViewLog->setEnabled(false);
        m_pUi->m_pDownloadBtn->setEnabled(false);
        m_pUi->m_pStopBtn->setEnabled(true);
        WriteLog(OPLOG_START_PLAYBACK_DOWNLOAD, QT_TR_NOOP("Start Remote Files Download"));
        break;
    case CStreamDownloader::StateDownloadStop: {
        ControlsBack();
        WriteLog(OPLOG_STOP_PLAYBACK_DOWNLOAD, QT_TR_NOOP("Stop Remote Files Download"));
        const int stopped = event.GetEndedIndex();
        if (stopped != -1 && stopped < m_statusItems.size()) {
            SetStatus(stopped, tr("Manual Stop"));
            pBusiness->ShowInformation(path, this, true);
        }
        // A nonzero code means the free-space check asked for this stop, so its reason is shown.
        // Clearing it keeps a later stop by hand from being blamed on the disk.
        if (m_diskError != 0) {
            pBusiness->ShowEventInformation(m_context.ErrorTexts()->GetUIErrorText(m_diskError),
                                            this);
            m_diskError = 0;
        }
        break;
    }
    case CStreamDownloader::StateDownloadEnd:
        ControlsBack();
        WriteLog(OPLOG_STOP_PLAYBACK_DOWNLOAD, QT_TR_NOOP("Stop Remote Files Download"));
        // A list with failed files is no completed download: their rows say which.
        pBusiness->ShowInformation(m_strTitle + QLatin1Char(' ')
                                       + (m_nFailedFiles > 0 ? tr("Download Exception")
                                                             : tr("Download Completed.")),
                                   this);
        break;
    case CStreamDownloader::StateFileException: {
        const int failed = event.GetEndedIndex();
        if (failed != -1 && failed < m_statusItems.size()) {
            // The list goes on after a failed file, so the failure is just counted. If one of
            // three files fails, the end event finds a count of 1 and reports an exception instead
            // of completion.
            ++m_nFailedFiles;
            SetStatus(failed, tr("Download Exception"));
        }
        break;
    }
    case CStreamDownloader::StateDownloadException: {
        ControlsBack();
        WriteLog(OPLOG_STOP_PLAYBACK_DOWNLOAD, QT_TR_NOOP("Stop Remote Files Download"));
        if (event.IsDiskFull()) {
            pBusiness->ShowEventInformation(m_strTitle + QLatin1Char(' ') + tr("Download Exception")
                                                + QLatin1Char(' ')
                                                + m_context.ErrorTexts()->GetUIErrorText(kDiskNotEnough),
                                            this);
        } else {
            pBusiness->ShowInformation(m_strTitle + QLatin1Char(' ') + tr("Download Exception"), this);
        }
        const int stopped = event.GetEndedIndex();
        if (stopped != -1 && stopped < m_statusItems.size())
            SetStatus(stopped, tr("Download Exception"));
        break;
    }
    case CStreamDownloader::StateFileStart: {
        const int current = event.GetDownloadIndex();
        if (current != -1 && current < m_statusItems.size())
            SetStatus(current, tr("Downloading"));
        break;
    }
    case CStreamDownloader::StateFileEnd: {
        const int current = event.GetDownloadIndex();
        if (current != -1 && current < m_statusItems.size()) {
            SetStatus(current, tr("Download Completed"));
            // The event gives a position in the download list, so the row comes from the item
            // itself. With rows 0, 2 and 5 chosen, position 1 yields row 2. Unchecking it leaves
            // the unfinished files selected for another try.
            const int row = m_statusItems[current]->row();
            if (QStandardItem* pCheck = m_pModel->item(row, ColumnId))
                pCheck->setCheckState(Qt::Unchecked);
            pBusiness->ShowInformation(path, this, true);
        }
        break;
    }
    default:
        break;
    }
}
