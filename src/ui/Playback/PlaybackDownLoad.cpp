/*
 * Runs a download dialog for one playback window: the user ticks recordings, up to four time
 * periods and tags, and the remote downloads them as a chain of separate jobs. LoadFiles fills the
 * two tables from the context's results, OnDownLoad checks the request, and StartNextDownload
 * starts the first kind of selection still ticked. Progress comes back through
 * OnPlaybackRemoteEvent, which updates the rows, unticks what is finished and starts the next job
 * when one ends. The ticks are therefore the queue itself, and table rows must keep the order of
 * the context's result lists, because a row number is used as an index into them.
 */
#include "ui/Playback/PlaybackDownLoad.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/Playback/DataDistributionThread.h"
#include "ui/Playback/PlaybackContext.h"
#include "ui/Public/Progress.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui_PlaybackDownLoad.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFile.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QStandardItemModel>
#include <QHeaderView>
#include <QTimer>

using namespace Vantic;

namespace {

// Compared with event.GetState() in OnPlaybackRemoteEvent, so the numbers must be those the event
// carries. The StateDownload values concern a whole job, the StateFile values a single entry of
// its list.
enum RemoteState {
    StateDownloadStart = 21, StateDownloadStop = 22, StateDownloadEnd = 23,
    StateDownloadException = 24, StateFileStart = 25, StateFileEnd = 26, StateFileException = 27,
};
// Both tables have five columns with the status last, so one index serves the recordings and the
// tags.
constexpr int kStatusColumn = 4;
// The UI error text "The space of hard drive is not enough."
constexpr uint32_t kDiskNotEnough = 2;

// The last second of the current day, used as the default end of a period whose default begin is
// the current time.
QDateTime TodayEnd()
{
    return QDateTime(QDate::currentDate(), QTime(23, 59, 59));
}

} // namespace

CPlaybackDownLoad::CPlaybackDownLoad(CPlaybackContext* pContext, int windowIndex, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_pUi(std::make_unique<Ui::CPlaybackDownloadClass>())
    , m_pContext(pContext)
    , m_nWindowIndex(windowIndex)
{
    ShowCloseBtn(true);
    auto* pContent = new QWidget(this);
    m_pUi->setupUi(pContent);
    AddContentWidget(pContent);
    m_pTabs = m_pUi->m_pDownloadTabWidget;
    m_pFileView = m_pUi->m_pFileView;
    m_pTagsView = m_pUi->m_pTagsView;
    m_pAllFileLabel = m_pUi->m_pAllFileLabel;
    m_pHardSpaceLabel = m_pUi->m_pHardSpaceLabel;
    m_pSpeedLineEdit = m_pUi->m_pSpeedLineEdit;
    m_pSetSpeedBtn = m_pUi->m_pSetSpeedBtn;
    m_pDownloadBtn = m_pUi->m_pDownloadBtn;
    m_pStopBtn = m_pUi->m_pStopBtn;
    m_pCancelBtn = m_pUi->m_pCancelBtn;
    // The array order is the order in which periods are downloaded, and index k is shown to the
    // user as segment k + 1.
    m_periods = {{
        {m_pUi->m_pFirstPeriodCheckBox, m_pUi->m_pFirstBeginTime, m_pUi->m_pFirstEndTime,
         m_pUi->m_pFirstProgressBar},
        {m_pUi->m_pSecondPeriodCheckBox, m_pUi->m_pSecondBeginTime, m_pUi->m_pSecondEndTime,
         m_pUi->m_pSecondProgressBar},
        {m_pUi->m_pThirdPeriodCheckBox, m_pUi->m_pThirdBeginTime, m_pUi->m_pThirdEndTime,
         m_pUi->m_pThirdProgressBar},
        {m_pUi->m_pFourPeriodCheckBox, m_pUi->m_pFourBeginTime, m_pUi->m_pFourEndTime,
         m_pUi->m_pFourProgressBar},
    }};
    m_pSpeedLineEdit->setValidator(new CIntValidator(0, 49152, m_pSpeedLineEdit));
    for (PeriodRow& row : m_periods) {
        // The default times are set before the signals are connected: the slot reads both table
        // models, which are only created further down.
        row.pBegin->setDateTime(QDateTime::currentDateTime());
        row.pEnd->setDateTime(TodayEnd());
        for (CDateTimeEdit* pEdit : {row.pBegin, row.pEnd}) {
            // The time edits follow their check box, so a period can only be edited while it is
            // ticked. SetControlsLocked applies the same rule when it unlocks the dialog.
            connect(row.pCheck, &QCheckBox::toggled, pEdit, &QWidget::setEnabled);
            connect(pEdit, &QDateTimeEdit::dateTimeChanged, this,
                    &CPlaybackDownLoad::OnSelectFileSizeChanged);
        }
        connect(row.pCheck, &QCheckBox::stateChanged, this,
                &CPlaybackDownLoad::OnSelectFileSizeChanged);
    }

    m_pCheckTimer = new QTimer(this);
    resize(650, 640);
    m_pFileModel = MakeModel({tr("Index"), tr("Start Time"), tr("End Time"), tr("Size"),
                              tr("Status")},
                             m_pFileView);
    m_pTagModel = MakeModel({tr("Index"), tr("Tag Name"), tr("Tag Time"), tr("Size"),
                             tr("Status")},
                            m_pTagsView);

    connect(m_pDownloadBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnDownLoad);
    connect(m_pStopBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnStopDonload);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pSetSpeedBtn, &QPushButton::clicked, this, &CPlaybackDownLoad::OnSetFlowControl);
    connect(m_pCheckTimer, &QTimer::timeout, this, &CPlaybackDownLoad::OnDownLoadCheck);
    for (CTableView* pView : {m_pFileView, m_pTagsView})
        connect(pView, &CTableView::SignalHeaderCheckStateChanged, this,
                &CPlaybackDownLoad::OnUpdateDownloadBtnState);
    m_pTabs->setCurrentIndex(0);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and this is where its
// generated header is included.
CPlaybackDownLoad::~CPlaybackDownLoad() = default;

// Builds an empty table model owned by its view. The connection to itemChanged means that a tick,
// and also a status text or resume key written later, recounts the total and refreshes the
// download button.
QStandardItemModel* CPlaybackDownLoad::MakeModel(const QStringList& headers, CTableView* pView)
{
    auto* pModel = new QStandardItemModel(0, static_cast<int>(headers.size()), pView);
    pModel->setHorizontalHeaderLabels(headers);
    // Gives the header of the first column a check state, starting unticked.
    pModel->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    pView->setModel(pModel);
    int column = 0;
    // Widths of the first four columns only; the fifth is stretched below.
    for (int width : {60, 160, 160, 90})
        pView->setColumnWidth(column++, width);
    // The status ("Download Completed", in some languages longer) takes the rest of the row.
    pView->header()->setStretchLastSection(true);
    connect(pModel, &QStandardItemModel::itemChanged, this,
            &CPlaybackDownLoad::OnSelectFileSizeChanged);
    return pModel;
}

// Looked up on each call and not kept in a member. The result can be null, and callers then return
// early or leave out the part that needs the remote.
CPlaybackRemote* CPlaybackDownLoad::Remote() const
{
    return m_pContext != nullptr ? m_pContext->GetRemote(m_nWindowIndex) : nullptr;
}

// The caption is kept as well as shown, because the closing messages of a download begin with it.
// A caption of "Gate" gives the title "Files download(Gate)".
void CPlaybackDownLoad::SetCaption(const QString& caption)
{
    m_strCaption = caption;
    SetTitle(tr("Files download") + QStringLiteral("(") + caption + QStringLiteral(")"));
}

void CPlaybackDownLoad::LoadFiles()
{
    // At every opening: the disk may have filled or emptied since the dialog last looked.
    UpdateFreeSpace();
    // Without a Reset since the last load, the tables stay as they are, so ticks, statuses and
    // resume keys survive closing and reopening the dialog.
    if (!m_bNeedsLoad)
        return;
    m_bNeedsLoad = false;
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // These indexes belong to the rows of the previous list, which are about to be removed.
    m_statusCells.clear();
    // Flow control and tag downloads only for the devices that keep tags; an unknown
    // camera leaves the widgets as they are.
    if (m_pContext->HasDeviceInfo(m_nWindowIndex)) {
        const bool labels = m_pContext->SupportsTag(m_nWindowIndex);
        m_pUi->m_pFlowLabel->setVisible(labels);
        m_pSpeedLineEdit->setVisible(labels);
        m_pSetSpeedBtn->setVisible(labels);
        // ModeTag serves here as the index of the tag tab as well as a download mode, so the enum
        // value and the tab order have to agree.
        m_pTabs->setTabEnabled(ModeTag, labels);
    }
    m_pFileModel->removeRows(0, m_pFileModel->rowCount());
    int64_t start = 0;
    int64_t end = 0;
    int32_t recordType = 0;
    int32_t lockFilter = 0;
    std::string cardNumber;
    pRemote->GetSearchParam(start, end, recordType, lockFilter, cardNumber);
    // Every period starts out as the whole searched range, ticked or not.
    for (PeriodRow& row : m_periods) {
        row.pBegin->setDateTime(QDateTime::fromSecsSinceEpoch(start));
        row.pEnd->setDateTime(QDateTime::fromSecsSinceEpoch(end));
    }

    QList<CDataDistributionThread::FileData> files;
    for (const CPlaybackFile* pFile :
         m_pContext->GetResults(CPlaybackContext::RecordResults, m_nWindowIndex).files)
        files.append({pFile->GetStartTime(), pFile->GetEndTime(), pFile->GetFileSize()});
    {
        // The feeder hands over the rows while the progress dialog runs its own event loop.
        // OnRevItems answers each delivery with SignalFinishedRev, which goes to the feeder's
        // OnStartNow, and SendFinished closes the dialog. The block destroys both objects before
        // the tags are filled in, the feeder first.
        CProgress progress(this);
        progress.ShowCancelBtn(false);
        CDataDistributionThread feeder(files, nullptr);
        // Queued, so the progress update is handled by the event loop that exec() runs and not
        // inside the feeder's emit.
        connect(&feeder, &CDataDistributionThread::SignalProgressChanged, &progress,
                qOverload<int, int>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
        connect(this, &CPlaybackDownLoad::SignalFinishedRev, &feeder,
                &CDataDistributionThread::OnStartNow);
        connect(&feeder, &CDataDistributionThread::SendFinished, &progress, &QDialog::accept);
        connect(&feeder, &CDataDistributionThread::SignalSendItems, this,
                &CPlaybackDownLoad::OnRevItems);
        feeder.StartIfIdle();
        progress.exec();
    }

    m_pTagModel->removeRows(0, m_pTagModel->rowCount());
    const PlaybackFileList tags =
        m_pContext->GetResults(CPlaybackContext::TagResults, m_nWindowIndex).files;
    for (int i = 0; i < static_cast<int>(tags.size()); ++i)
        InsertTagRow(i, tags[static_cast<size_t>(i)]);
    OnUpdateDownloadBtnState();
    // Appending rows does not raise itemChanged, so the total has to be computed once here.
    OnSelectFileSizeChanged();
}

// Takes one row from the feeder and acknowledges it. Rows are appended in arrival order, which
// must be the order of the recording results, since DownloadRows maps row n to result n.
void CPlaybackDownLoad::OnRevItems(const QList<QStandardItem*>& cells)
{
    m_pFileModel->appendRow(cells);
    emit SignalFinishedRev();
}

// Places a new tag at the position it has in the context's results, so that row and result index
// stay equal. The tag is found by pointer, and one that is not in the results is ignored.
void CPlaybackDownLoad::AddTag(const CPlaybackFile* pTag)
{
    const PlaybackFileList tags =
        m_pContext->GetResults(CPlaybackContext::TagResults, m_nWindowIndex).files;
    const auto found = std::find(tags.begin(), tags.end(), pTag);
    if (found != tags.end())
        InsertTagRow(static_cast<int>(found - tags.begin()), pTag);
}

void CPlaybackDownLoad::InsertTagRow(int row, const CPlaybackFile* pTag)
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr || pTag == nullptr)
        return;
    // A tag downloads its play range, which reaches past both its ends.
    const uint64_t size = pRemote->GetDownloadSize(pTag->GetPlayStartTime(), pTag->GetPlayEndTime());
    auto* pNumber = new QStandardItem(QString::number(row + 1));
    pNumber->setCheckable(true);
    pNumber->setCheckState(Qt::Unchecked);
    // The plain number is stored beside the formatted text, because CheckedSize adds up this role
    // and not what the cell displays.
    pNumber->setData(QVariant::fromValue<quint64>(size), SizeRole);
    QList<QStandardItem*> cells{
        pNumber, new QStandardItem(QString::fromStdString(pTag->GetName())),
        new QStandardItem(CDataDistributionThread::TimeText(pTag->GetStartTime())),
        new QStandardItem(FormatFileSize(size)), new QStandardItem(tr("Wait"))};
    for (QStandardItem* pCell : cells)
        pCell->setEditable(false);
    // The position is capped at the row count, so a tag whose index lies beyond the end is
    // appended. With 3 rows, index 5 becomes row 3.
    m_pTagModel->insertRow(std::min(row, m_pTagModel->rowCount()), cells);
    // Rows before the new one keep their numbers. A tag inserted at row 2 is numbered 3, and those
    // after it move up by one.
    RenumberTagRows(row);
}

// The rows must stay in step with the tag results, so the tag has to leave those too. When the row
// does not exist, removeRow fails and nothing is renumbered.
void CPlaybackDownLoad::RemoveTagRow(int row)
{
    if (m_pTagModel->removeRow(row))
        RenumberTagRows(0);
}

void CPlaybackDownLoad::RenumberTagRows(int first)
{
    for (int row = std::max(first, 0); row < m_pTagModel->rowCount(); ++row)
        m_pTagModel->item(row, 0)->setText(QString::number(row + 1));
}

// Puts the inputs back to their defaults and marks the tables as out of date. The old rows stay
// until the next LoadFiles replaces them.
void CPlaybackDownLoad::Reset()
{
    m_bNeedsLoad = true;
    for (PeriodRow& row : m_periods) {
        row.pProgress->setValue(0);
        // Unticking also disables the two time edits through the toggled connection.
        row.pCheck->setChecked(false);
        row.pBegin->setDateTime(QDateTime::currentDateTime());
        row.pEnd->setDateTime(TodayEnd());
    }
    m_pSpeedLineEdit->clear();
}

// Copies the four rows into plain values, so the checks on them need no widgets.
std::array<CPlaybackDownLoad::Period, CPlaybackDownLoad::kPeriodCount>
CPlaybackDownLoad::Periods() const
{
    std::array<Period, kPeriodCount> periods;
    for (int k = 0; k < kPeriodCount; ++k)
        periods[k] = {m_periods[k].pCheck->isChecked(), m_periods[k].pBegin->dateTime(),
                      m_periods[k].pEnd->dateTime()};
    return periods;
}

bool CPlaybackDownLoad::AnyPeriodChecked() const
{
    for (const PeriodRow& row : m_periods) {
        if (row.pCheck->isChecked())
            return true;
    }
    return false;
}

// Anything other than unticked counts, a partial check state included. CheckedSize and
// DownloadRows use the same test, so the button, the total and the job agree on what is chosen.
bool CPlaybackDownLoad::AnyRowChecked(const QStandardItemModel* pModel)
{
    for (int row = 0; row < pModel->rowCount(); ++row) {
        if (pModel->item(row, 0)->checkState() != Qt::Unchecked)
            return true;
    }
    return false;
}

uint64_t CPlaybackDownLoad::CheckedSize(const QStandardItemModel* pModel)
{
    uint64_t total = 0;
    for (int row = 0; row < pModel->rowCount(); ++row) {
        const QStandardItem* pItem = pModel->item(row, 0);
        if (pItem->checkState() != Qt::Unchecked)
            total += pItem->data(SizeRole).toULongLong();
    }
    return total;
}

// Returns the message for the first problem found, or an empty string when the ticked periods can
// be used. Unticked periods are ignored throughout.
QString CPlaybackDownLoad::ValidatePeriods(const std::array<Period, kPeriodCount>& periods)
{
    for (int k = 0; k < kPeriodCount; ++k) {
        // Equal times are refused as well, so a period must be at least partly longer than
        // nothing.
        if (periods[k].checked && periods[k].begin >= periods[k].end)
            return tr("The segment") + QStringLiteral(" %1 ").arg(k + 1)
                   + tr("the start time should be earlier than end time.");
    }
    // Both ends are inclusive, so 10:00 to 12:00 and 12:00 to 13:00 count as crossing.
    const auto within = [](const QDateTime& time, const Period& period) {
        return time >= period.begin && time <= period.end;
    };
    for (int a = 0; a < kPeriodCount; ++a) {
        // Every pair is tested in both orders because one order misses containment. With a = 10:00
        // to 11:00 and b = 08:00 to 18:00, neither end of b lies in a; with the roles swapped,
        // 10:00 lies within 08:00 to 18:00.
        for (int b = 0; b < kPeriodCount; ++b) {
            if (a == b || !periods[a].checked || !periods[b].checked)
                continue;
            if (within(periods[b].begin, periods[a]) || within(periods[b].end, periods[a]))
                return tr("The time cross.");
        }
    }
    return QString();
}

// True when the range touches at least one file, ends included. For a file from 100 to 200, the
// range 150 to 300 matches by its begin, 50 to 150 by its end, and 50 to 300 by covering the file;
// 201 to 300 matches nothing.
bool CPlaybackDownLoad::PeriodHasFiles(const QList<QPair<int64_t, int64_t>>& files, int64_t begin,
                                       int64_t end)
{
    for (const auto& [start, stop] : files) {
        if ((begin >= start && begin <= stop) || (end >= start && end <= stop)
            || (begin <= start && end >= stop))
            return true;
    }
    return false;
}

// Recomputes the size of everything ticked. Each selection is a job of its own, so a recording
// that is ticked and also lies in a ticked period is counted in both.
void CPlaybackDownLoad::OnSelectFileSizeChanged()
{
    uint64_t total = CheckedSize(m_pFileModel) + CheckedSize(m_pTagModel);
    if (CPlaybackRemote* pRemote = Remote()) {
        for (const Period& period : Periods()) {
            // A reversed range can occur while the user is still editing the times; it adds
            // nothing here and is reported only when the download is requested.
            if (period.checked && period.begin <= period.end)
                total += pRemote->GetDownloadSize(period.begin.toSecsSinceEpoch(),
                                                  period.end.toSecsSinceEpoch());
        }
    }
    m_pAllFileLabel->setText(FormatFileSize(total));
    UpdateFreeSpace();
    OnUpdateDownloadBtnState();
}

void CPlaybackDownLoad::OnUpdateDownloadBtnState()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // While a job runs the button stays off whatever is ticked; the next job of the chain is
    // started by the end event.
    if (pRemote->IsDownloading()) {
        m_pDownloadBtn->setEnabled(false);
        return;
    }
    m_pDownloadBtn->setEnabled(HasPendingSelection());
}

// Must cover the same three kinds of selection as StartNextDownload. The end event relies on it to
// decide between starting another job and reporting that all is finished.
bool CPlaybackDownLoad::HasPendingSelection() const
{
    return AnyRowChecked(m_pFileModel) || AnyPeriodChecked() || AnyRowChecked(m_pTagModel);
}

void CPlaybackDownLoad::UpdateFreeSpace()
{
    uint64_t capacity = 0;
    uint64_t freeBytes = 0;
    if (GetDriveSpace(GetVideoFolder(m_pContext->Ui()), capacity, freeBytes))
        m_pHardSpaceLabel->setText(FormatFileSize(freeBytes));
    else
        m_pHardSpaceLabel->setText(tr("Unknown"));
}

void CPlaybackDownLoad::OnDownLoad()
{
    // With no job running this only confirms that there is a remote. During a job it checks the
    // disk and may stop that job.
    if (!CheckDiskDuringDownload())
        return;
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    if (!CheckCameraRight(m_pContext->Ui(), PERMISSION_DOWNLOAD, pRemote->GetStream(), this, RIGHT_NOTIFY))
        return;
    if (pRemote->IsDownloading())
        return;
    emit SignalBeginDownLoad();
    for (PeriodRow& row : m_periods)
        row.pProgress->setValue(0);
    // Ticked periods are checked even when recordings are downloaded first, so the chain does not
    // meet an invalid period halfway.
    const QString problem = ValidatePeriods(Periods());
    if (!problem.isEmpty()) {
        m_pContext->Ui().Business()->ShowInformation(problem, this);
        return;
    }
    // Reset only here and not per job, so a failure among the recordings is still known after the
    // periods and tags that follow.
    m_nFailedFiles = 0;
    StartNextDownload();
}

// Starts exactly one kind of job: recordings first, then periods, then tags. It is called again
// after each job's end, and the unticking done by the event handler moves it on to the next kind.
void CPlaybackDownLoad::StartNextDownload()
{
    if (AnyRowChecked(m_pFileModel))
        DownloadRows(ModeFile);
    else if (AnyPeriodChecked())
        DownloadByTime();
    else if (AnyRowChecked(m_pTagModel))
        DownloadRows(ModeTag);
}

// Builds one job from the ticked rows. The selection and m_statusCells grow together, so position
// n in an event's index means the same entry in both.
void CPlaybackDownLoad::DownloadRows(DownloadMode mode)
{
    m_mode = mode;
    m_statusCells.clear();
    QStandardItemModel* pModel = mode == ModeTag ? m_pTagModel : m_pFileModel;
    const tagPlaybackResults found = m_pContext->GetResults(
        mode == ModeTag ? CPlaybackContext::TagResults : CPlaybackContext::RecordResults,
        m_nWindowIndex);
    PlaybackFileList selection;
    std::vector<int32_t> positions;
    std::vector<int32_t> keys;
    for (int row = 0; row < pModel->rowCount() && row < static_cast<int>(found.files.size());
         ++row) {
        if (pModel->item(row, 0)->checkState() == Qt::Unchecked)
            continue;
        selection.push_back(found.files[static_cast<size_t>(row)]);
        const QModelIndex status = pModel->index(row, kStatusColumn);
        // Persistent indexes keep pointing at the right row when tag rows are inserted or removed
        // while the job runs.
        m_statusCells << QPersistentModelIndex(status);
        const QVariant key = status.data(ResumeKeyRole);
        // A resume key is left by a failed download, and -1 means there is none. Positions count
        // within the selection, not the table: with rows 0, 2 and 5 ticked and key 42 on row 5,
        // positions is {2} and keys is {42}.
        if (key.isValid() && key.toInt() != -1) {
            positions.push_back(static_cast<int32_t>(selection.size()) - 1);
            keys.push_back(key.toInt());
        }
    }
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    // The download's start waits on the device: on the page's player control.
    m_pContext->Run(
        [pRemote, selection, positions, keys] {
            return pRemote->StartDownload(selection, positions, keys) ? uint64_t{0}
                                                                      : pRemote->GetErrorCode();
        },
        [this](uint64_t failure) { OnDownloadStarted(failure); });
}

// Zero means started. Otherwise the value holds two codes: 0x0000000500000007 is shown as 5 from
// the upper half and 7 from the lower half.
void CPlaybackDownLoad::OnDownloadStarted(uint64_t failure)
{
    if (failure == 0) {
        // From now on OnDownLoadCheck runs once a second, until a stop, an end or an exception
        // stops the timer.
        m_pCheckTimer->start(1000);
        return;
    }
    m_pContext->Ui().Business()->ShowErrorCode(
        static_cast<int>(static_cast<uint32_t>(failure >> 32)),
        static_cast<int>(static_cast<uint32_t>(failure & 0xFFFFFFFFu)),
        tr("Start remote download failed!"), QString(), this);
}

// Starts the first ticked period that overlaps a recording and then returns. Later periods stay
// ticked and are taken one by one from the end event.
void CPlaybackDownLoad::DownloadByTime()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    m_mode = ModeTime;
    QList<QPair<int64_t, int64_t>> files;
    for (const CPlaybackFile* pFile :
         m_pContext->GetResults(CPlaybackContext::RecordResults, m_nWindowIndex).files)
        files << qMakePair(pFile->GetStartTime(), pFile->GetEndTime());
    for (PeriodRow& row : m_periods) {
        if (!row.pCheck->isChecked())
            continue;
        const int64_t begin = row.pBegin->dateTime().toSecsSinceEpoch();
        const int64_t end = row.pEnd->dateTime().toSecsSinceEpoch();
        if (!PeriodHasFiles(files, begin, end)) {
            // Unticking the skipped period keeps the running one the first ticked row, which is
            // how ShowPeriodProgress and the end event find it.
            row.pCheck->setChecked(false);
            continue;
        }
        m_pContext->Run(
            [pRemote, begin, end] {
                return pRemote->StartDownloadByTime(begin, end) ? uint64_t{0}
                                                                : pRemote->GetErrorCode();
            },
            [this](uint64_t failure) { OnDownloadStarted(failure); });
        return;
    }
}

// False tells the caller not to go on: either there is no remote, or the disk check failed and the
// running job has been told to stop.
bool CPlaybackDownLoad::CheckDiskDuringDownload()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return false;
    if (!pRemote->IsDownloading())
        return true;
    m_diskError = static_cast<uint32_t>(CheckVideoDiskSpace(m_pContext->Ui()));
    if (m_diskError == 0)
        return true;
    OnStopDonload();
    m_pContext->Ui().Business()->ShowEventInformation(
        m_pContext->Ui().ErrorTexts()->GetUIErrorText(m_diskError), this);
    return false;
}

void CPlaybackDownLoad::OnDownLoadCheck()
{
    CheckDiskDuringDownload();
    ShowPeriodProgress(-1);
    UpdateFreeSpace();
}

// Applies to period jobs only. A position of -1 asks the remote for the current percentage, and
// other values are shown as given. The bar belongs to the first ticked period, which is the
// running one because the check boxes are locked during a job.
void CPlaybackDownLoad::ShowPeriodProgress(int position)
{
    if (m_mode != ModeTime)
        return;
    if (position == -1) {
        CPlaybackRemote* pRemote = Remote();
        if (pRemote == nullptr || !pRemote->IsDownloading())
            return;
        position = pRemote->GetDownloadPercent();
    }
    for (PeriodRow& row : m_periods) {
        if (row.pCheck->isChecked()) {
            row.pProgress->setValue(position);
            return;
        }
    }
}

void CPlaybackDownLoad::OnSetFlowControl()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    CBusinessInterfaceMgr* pMessages = m_pContext->Ui().Business();
    if (!pRemote->IsDownloading()) {
        pMessages->ShowInformation(tr("Flow control set when downloading."), this);
        return;
    }
    // An empty field converts to 0, and that is the rate sent.
    const int rate = m_pSpeedLineEdit->text().toInt();
    m_pContext->Run([pRemote, rate] { return pRemote->SetDownloadSpeed(rate); },
                    [this](bool set) {
                        m_pContext->Ui().Business()->ShowInformation(
                            set ? tr("Flow control set successful.")
                                : tr("Flow control set failed."),
                            this);
                    });
}

// Only requests the stop. The controls are unlocked and the row's status is changed when the
// StateDownloadStop event arrives.
void CPlaybackDownLoad::OnStopDonload()
{
    CPlaybackRemote* pRemote = Remote();
    if (pRemote == nullptr)
        return;
    m_pContext->Run([pRemote] { pRemote->StopDownload(); });
    m_pCheckTimer->stop();
}

// Locking keeps the selection fixed while a job runs, because the ticks also say what is running
// and what comes next. The stop and speed buttons work the other way round and are usable only
// during a job.
void CPlaybackDownLoad::SetControlsLocked(bool locked)
{
    m_pFileView->setEnabled(!locked);
    m_pTagsView->setEnabled(!locked);
    for (PeriodRow& row : m_periods) {
        row.pCheck->setEnabled(!locked);
        row.pBegin->setEnabled(!locked && row.pCheck->isChecked());
        row.pEnd->setEnabled(!locked && row.pCheck->isChecked());
    }
    m_pStopBtn->setEnabled(locked);
    m_pSetSpeedBtn->setEnabled(locked);
}

void CPlaybackDownLoad::Unlock()
{
    m_pCheckTimer->stop();
    SetControlsLocked(false);
    OnUpdateDownloadBtnState();
}

// Writes the status of the entry at this position of the job. An invalid resumeKey leaves the
// stored key alone, while -1 overwrites it, so that the next download of the row starts without
// one. Positions out of range and rows removed meanwhile are ignored.
void CPlaybackDownLoad::SetStatus(int position, const QString& text, const QVariant& resumeKey)
{
    const QPersistentModelIndex cell = m_statusCells.value(position);
    if (!cell.isValid())
        return;
    // The index only gives const access to its model, which is one of the two table models made by
    // this dialog.
    auto* pModel = const_cast<QAbstractItemModel*>(cell.model());
    pModel->setData(cell, text, Qt::DisplayRole);
    if (resumeKey.isValid())
        pModel->setData(cell, resumeKey, ResumeKeyRole);
}

void CPlaybackDownLoad::WriteLog(const qVantic::CPlaybackRemoteEvent& event, int type,
                                 const QString& text)
{
    m_pContext->Ui().Module<CLocalLogMgr>()->InsertOperationLog(
        -1, event.GetGroupKey(), event.GetStreamKey(), QDateTime::currentSecsSinceEpoch(), type,
        ToStdString(text), GetCurrentUserLSH(m_pContext->Ui()), false, -1, false, -1);
}

// Shows the path as a link and remembers it for the closing message. An event without a path
// changes nothing.
void CPlaybackDownLoad::ShowFolderLink(const qVantic::CPlaybackRemoteEvent& event)
{
    const QString path = ToQString(event.GetDownloadFilePath());
    if (path.isEmpty())
        return;
    m_strLastFilePath = path;
    m_pContext->Ui().Business()->ShowInformation(path, this, true);
}

void CPlaybackDownLoad::OnPlaybackRemoteEvent(const qVantic::CPlaybackRemoteEvent& event)
{
    CBusinessInterfaceMgr* pMessages = m_pContext->Ui().Business();
    const bool rows = m_mode == ModeFile || m_mode == ModeTag;
    switch (event.GetState()) {
    case StateDownloadStart:
        SetControlsLocked(true);
        OnUpdateDownloadBtnState();
        WriteLog(event, OPLOG_START_PLAYBACK_DOWNLOAD, tr("Start Remote Files Download"));
        break;
    case StateDownloadStop: {
        Unlock();
        if (rows) {
            const int stopped = event.GetEndedIndex();
            if (stopped < 0 || stopped >= m_statusCells.size())
                break;
            // The key is cleared but the row stays ticked, so pressing download again takes it
            // from the start of the list's remaining choices.
            SetStatus(stopped, tr("Manual Stop"), -1);
        } else {
            ShowPeriodProgress(event.GetProgress());
        }
        ShowFolderLink(event);
        WriteLog(event, OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        if (m_diskError != 0) {
            pMessages->ShowEventInformation(
                m_pContext->Ui().ErrorTexts()->GetUIErrorText(m_diskError), this);
            m_diskError = 0;
        }
        break;
    }
    case StateDownloadEnd:
        Unlock();
        WriteLog(event, OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        if (m_mode == ModeTime) {
            // The final progress has to be shown before the period is unticked, since the bar is
            // found through the first ticked row.
            ShowPeriodProgress(event.GetProgress());
            for (PeriodRow& row : m_periods) {
                if (row.pCheck->isChecked()) {
                    row.pCheck->setChecked(false);
                    break;
                }
            }
        }
        if (HasPendingSelection()) {
            // The finished rows or period are unticked by now, so this picks up what is left. With
            // two periods ticked, the second one starts here.
            StartNextDownload();
        } else if (m_nFailedFiles > 0) {
            // A list with failed files is no completed download: their rows say which.
            pMessages->ShowInformation(
                m_strCaption + QLatin1Char(' ') + tr("Download Exception."), this);
        } else if (m_strLastFilePath.isEmpty()) {
            pMessages->ShowInformation(
                m_strCaption + QLatin1Char(' ') + tr("Download Completed."), this);
        } else {
            // The end says where the files went, linked to their folder.
            pMessages->ShowInformation(m_strCaption + QLatin1Char(' ') + tr("Download Completed.")
                                           + QLatin1Char('\n') + m_strLastFilePath,
                                       this, true);
        }
        break;
    case StateDownloadException: {
        Unlock();
        // A failure ends the download as a stop does; it is logged the same way.
        WriteLog(event, OPLOG_STOP_PLAYBACK_DOWNLOAD, tr("Stop Remote Files Download"));
        if (event.IsDiskFull()) {
            // Said plainly, and kept in the event list: the next download needs room first.
            pMessages->ShowEventInformation(
                m_strCaption + QLatin1Char(' ') + tr("Download Exception.") + QLatin1Char(' ')
                    + m_pContext->Ui().ErrorTexts()->GetUIErrorText(kDiskNotEnough),
                this);
        } else {
            pMessages->ShowInformation(
                m_strCaption + QLatin1Char(' ') + tr("Download Exception."), this);
        }
        if (rows) {
            const int failed = event.GetEndedIndex();
            // Unlike a single file's failure, this leaves the row ticked, so the next download
            // takes it again with the stored resume key.
            if (failed >= 0 && failed < m_statusCells.size())
                SetStatus(failed, tr("Download Exception"), event.GetResumeKey());
        } else {
            ShowPeriodProgress(event.GetProgress());
        }
        break;
    }
    case StateFileException:
        // The list goes on; the row keeps what was kept for the next download, and is no
        // longer chosen, so the next list does not take it again unasked.
        if (rows) {
            const int failed = event.GetEndedIndex();
            if (failed < 0 || failed >= m_statusCells.size())
                break;
            ++m_nFailedFiles;
            SetStatus(failed, tr("Download Exception"), event.GetResumeKey());
            const QPersistentModelIndex cell = m_statusCells.value(failed);
            if (cell.isValid()) {
                // The cast holds because m_statusCells is filled only from the two
                // QStandardItemModel tables.
                auto* pModel = static_cast<QStandardItemModel*>(
                    const_cast<QAbstractItemModel*>(cell.model()));
                pModel->item(cell.row(), 0)->setCheckState(Qt::Unchecked);
            }
        }
        break;
    case StateFileStart:
        // The empty QVariant keeps a stored resume key while the file is being downloaded.
        if (rows && event.GetDownloadIndex() >= 0)
            SetStatus(event.GetDownloadIndex(), tr("Downloading"), QVariant());
        break;
    case StateFileEnd:
        if (rows) {
            const int index = event.GetDownloadIndex();
            if (index < 0 || index >= m_statusCells.size())
                break;
            SetStatus(index, tr("Download Completed"), -1);
            const QPersistentModelIndex cell = m_statusCells.value(index);
            if (cell.isValid()) {
                auto* pModel = static_cast<QStandardItemModel*>(
                    const_cast<QAbstractItemModel*>(cell.model()));
                // Takes the finished row out of the queue. Left ticked, it would be downloaded
                // again when the job ends, and the chain would not finish.
                pModel->item(cell.row(), 0)->setCheckState(Qt::Unchecked);
            }
        }
        ShowFolderLink(event);
        break;
    default:
        break;
    }
}
