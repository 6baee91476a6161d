/*
 * Searches the client's own log by type, user, camera and time, shows the result in batches and
 * saves it to a file. The search thread's batches arrive by a queued signal, are posted on as
 * LocalLogEvent and end in customEvent(), which puts them into the table or into m_pendingRows and
 * then lets the thread go on. Scrolling to the end of the table brings in the next waiting batch.
 * m_nSearchNumber ties delayed calls to the search that asked for them, and m_nDisplayedLogType
 * records what the table holds, or -1 when a backup could not name it. A backup copies both shown
 * and waiting rows before its own thread writes them.
 */
#include "ui/LocalLog/LocalLogWidget.h"

#include "ui/LocalLog/LocalLogEvent.h"
#include "ui/LocalLog/LogSearchThread.h"
#include "ui/LocalLog/LogSubTypeModel.h"
#include "ui/LocalLog/LogTypeModel.h"
#include "ui/LocalLog/LogWriteThread.h"
#include "ui_LocalLogWidget.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/LogBackup.h"
#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Tree/GroupComboModel.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/StreamComboModel.h"
#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QFile>
#include <QMetaType>
#include <QScrollBar>
#include <QTimer>

using namespace Vantic;

namespace {

constexpr int kOperationLogSearch = 1300;
constexpr int kOperationLogBackup = 1400;
// 30 days less one second.
constexpr qint64 kLongestSpanSeconds = 2591999;
// A search that ends sooner shows no progress window.
constexpr int kProgressDelayMs = 300;
// The longest the search waits for the table to paint its first batch.
constexpr int kFirstPaintWaitMs = 200;

// Sub-types whose entries belong to cameras, so that group and camera filter them.
bool HasCameraFilter(int logType, int subType)
{
    // Both arguments are the codes the combo models give under CodeRole, not positions in the
    // lists. With log type 0, sub-type 804 passes and 805 does not; log types other than 0 and 1
    // have no camera filter at all.
    switch (logType) {
    case 0:
        return subType == -1 || subType == 0 || subType == 2 || subType == 3 || subType == 6
               || subType == 9 || subType == 10 || (subType >= 801 && subType <= 804)
               || (subType >= 901 && subType <= 909);
    case 1:
        return subType == -1 || (subType >= 2 && subType <= 6) || subType == 8;
    default:
        return false;
    }
}

// Gives null when there are no models or the one found is of another class; callers hand that null
// on as the source model.
CGroupModel* SharedGroupModel(CModelMgr* pModels)
{
    return pModels != nullptr ? dynamic_cast<CGroupModel*>(pModels->GetModel(MODEL_GROUP))
                              : nullptr;
}

} // namespace

CLocalLogWidget::CLocalLogWidget(CUiContext& context, const tagLocalLogServices& services,
                                 QWidget* parent)
    : CBaseFrame(context, parent)
    , m_services(services)
    , m_pUi(std::make_unique<Ui::CLocalLogWidgetClass>())
    , m_pSearchThread(std::make_unique<CLogSearchThread>(services))
{
    m_pUi->setupUi(this);
    m_pUi->pEndTime->setTime(QTime(23, 59, 59));

    m_pTypeModel = new CLogTypeModel(this);
    m_pUi->pLogTypeCbox->setModel(m_pTypeModel);
    m_pSubTypeModel = new CLogSubTypeModel(this);
    m_pUi->pMinorTypeCbox->setModel(m_pSubTypeModel);
    // Connected once both models are in place: setModel() can change the index, and
    // OnLogTypeChanged() uses m_pSubTypeModel, which must exist by then.
    connect(m_pUi->pLogTypeCbox, &QComboBox::currentIndexChanged, this,
            &CLocalLogWidget::OnLogTypeChanged);
    connect(m_pUi->pMinorTypeCbox, &QComboBox::currentIndexChanged, this,
            [this] { OnMinorTypeChanged(m_pUi->pMinorTypeCbox->currentText()); });

    if (m_services.pModels != nullptr) {
        if (QStandardItemModel* pUsers = m_services.pModels->GetModel(MODEL_USER)) {
            m_pUi->pUserCbox->setModel(pUsers);
            m_pUi->pUserCbox->setModelColumn(1);
        }
    }

    connect(m_pUi->pGroupCbox, &QComboBox::currentIndexChanged, this,
            &CLocalLogWidget::OnGroupIndexChanged);
    auto* pGroups = new GroupComboModel(true);
    pGroups->setParent(this);
    pGroups->SetSourceModel(SharedGroupModel(m_services.pModels));
    m_pUi->pGroupCbox->setModel(pGroups);
    // Called outright so that the camera box gets its model even if setting the group model
    // reported no change of index. A second run merely replaces the camera model again.
    OnGroupIndexChanged(m_pUi->pGroupCbox->currentIndex());

    SetUpTable();
    // Queued signals store copies of their arguments, for which Qt must know these types by name;
    // the batches and the progress counts both travel that way.
    qRegisterMetaType<QList<CTreeViewItem*>>("QList<CTreeViewItem*>");
    qRegisterMetaType<ProgressInfo>("ProgressInfo");
    // The signal comes from the search thread; queuing it makes the slot run on the GUI thread,
    // where rows may go into the table.
    connect(m_pSearchThread.get(), &CLogSearchThread::SetInfoToView, this,
            &CLocalLogWidget::OnSetInfoToView, Qt::QueuedConnection);
    connect(m_pUi->pLocalLogTreeView, &CTableView::ClickedBtn, this,
            &CLocalLogWidget::OnClickAction);
    // A scroll area paints on its viewport, so that is where eventFilter() has to watch for the
    // paint that releases the search.
    m_pUi->pLocalLogTreeView->viewport()->installEventFilter(this);
    connect(m_pUi->pLocalLogTreeView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] {
                if (ScrolledToEnd())
                    ShowPendingRows();
            });
}

CLocalLogWidget::~CLocalLogWidget()
{
    // The threads end before the table they read from and write to goes.
    m_pSearchThread.reset();
    m_pWriter.reset();
    // Waiting rows belong to the page, rows in the table to the table. Batches still posted to the
    // page are deleted by Qt together with their events, and so are their rows.
    qDeleteAll(m_pendingRows);
}

void CLocalLogWidget::SetUpTable()
{
    CTableView* pTable = m_pUi->pLocalLogTreeView;
    pTable->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                             tr("Server Name"), tr("Channel Name"), tr("Action"),
                             tr("Alarm Notation")});
    // Seven widths for eight columns; the notation column keeps its default width, apart from what
    // widening to the headers does.
    const int widths[] = {50, 130, 300, 120, 120, 120, 50};
    for (int column = 0; column < int(std::size(widths)); ++column)
        pTable->setColumnWidth(column, widths[column]);
    pTable->WidenColumnsToHeaders();
    pTable->setMouseTracking(true);
    // Rows of one height: appending a batch and scrolling to it need no layout of every row.
    pTable->setUniformRowHeights(true);
}

bool CLocalLogWidget::CanClose()
{
    ResetPage();
    return true;
}

void CLocalLogWidget::UpdateRight()
{
    // The user list follows the user now logged in.
    if (auto* pUsers = qobject_cast<UserModel*>(m_pUi->pUserCbox->model()))
        pUsers->Refresh();
    ResetPage();
}

void CLocalLogWidget::ResetPage()
{
    m_pUi->pLogTypeCbox->setCurrentIndex(0);
    m_pUi->pUserCbox->setCurrentIndex(0);
    // The group goes before the camera, because a change of group gives the camera box a new
    // model.
    m_pUi->pGroupCbox->setCurrentIndex(0);
    m_pUi->pStreamCBox->setCurrentIndex(0);
    const QDate today = QDate::currentDate();
    m_pUi->pStartTime->setDateTime(QDateTime(today, QTime(0, 0, 0)));
    m_pUi->pEndTime->setDateTime(QDateTime(today, QTime(23, 59, 59)));
    ClearResult();
}

void CLocalLogWidget::ClearResult()
{
    m_pUi->pLocalLogTreeView->ClearAll();
    // The result lives in two places, so both are emptied. The list is cleared after its rows are
    // deleted, or the destructor would delete them a second time.
    qDeleteAll(m_pendingRows);
    m_pendingRows.clear();
}

void CLocalLogWidget::OnLogTypeChanged(int index)
{
    QAbstractItemView* pPopup = m_pUi->pMinorTypeCbox->view();
    pPopup->setFixedWidth(index == 2 ? m_pUi->pMinorTypeCbox->width() : 200);
    // The sub-types are replaced before the first is chosen, so index 0 refers to the new type's
    // list.
    m_pSubTypeModel->OnLogTypeChanged(index);
    m_pUi->pMinorTypeCbox->setCurrentIndex(0);
    // Called outright because setCurrentIndex(0) sends no signal when the index is 0 already, and
    // the group and camera boxes would keep the state of the previous type.
    OnMinorTypeChanged(m_pUi->pMinorTypeCbox->currentText());
}

void CLocalLogWidget::OnMinorTypeChanged(const QString& text)
{
    // The text serves only to notice a box without an entry, as while its model is being refilled;
    // the group and camera boxes then stay as they are.
    if (text.isEmpty())
        return;
    const int logType = m_pUi->pLogTypeCbox->currentData(CLogTypeModel::CodeRole).toInt();
    const int subType = m_pUi->pMinorTypeCbox->currentData(CLogSubTypeModel::CodeRole).toInt();
    const bool enabled = HasCameraFilter(logType, subType);
    m_pUi->pGroupCbox->setEnabled(enabled);
    m_pUi->pStreamCBox->setEnabled(enabled);
}

void CLocalLogWidget::OnGroupIndexChanged(int index)
{
    // The camera list of the last group goes; the combo deletes only a model it owns.
    QAbstractItemModel* pOld = m_pUi->pStreamCBox->model();
    // Models made by this function have the page as parent. The box's initial model does not, and
    // must not be deleted here.
    const bool ownOld = pOld != nullptr && pOld->parent() == this;
    auto* pCameras = new StreamComboModel(true);
    pCameras->setParent(this);
    // The position is shifted by one: the first entry of the group box passes -1, the second 0.
    pCameras->SetSourceModel(SharedGroupModel(m_services.pModels), index - 1);
    m_pUi->pStreamCBox->setModel(pCameras);
    // Comes after setModel(), when the box no longer uses the old model, and the deletion waits
    // until control is back in the event loop.
    if (ownOld)
        pOld->deleteLater();
}

void CLocalLogWidget::on_pSearchBtn_clicked()
{
    // A second click while a search runs is ignored: clearing the table first would take
    // the rows already shown, and the running search would go on filling it.
    if (m_pSearchThread->isRunning())
        return;
    const QDateTime start = m_pUi->pStartTime->dateTime();
    const QDateTime stop = m_pUi->pEndTime->dateTime();
    // Equal times pass and search a single second.
    if (start > stop) {
        ShowMessage(tr("The start time should be earlier than  end time."));
        return;
    }
    // The limit itself is allowed: from the 1st at 00:00:00 to the 30th at 23:59:59 is 2591999
    // seconds and passes, while one second more is refused (barring a clock change in between).
    if (stop.toSecsSinceEpoch() > start.toSecsSinceEpoch() + kLongestSpanSeconds) {
        ShowMessage(tr("Only support the log query within one month period."));
        return;
    }
    // Set to -1 until the search is accepted, so that an early return below leaves an empty table
    // which no backup takes for a result.
    m_nDisplayedLogType = -1;
    ClearResult();
    for (QComboBox* pCombo : {static_cast<QComboBox*>(m_pUi->pLogTypeCbox),
                              static_cast<QComboBox*>(m_pUi->pMinorTypeCbox),
                              static_cast<QComboBox*>(m_pUi->pUserCbox),
                              static_cast<QComboBox*>(m_pUi->pGroupCbox),
                              static_cast<QComboBox*>(m_pUi->pStreamCBox)}) {
        if (pCombo->currentText().isEmpty())
            return;
    }

    const int logType = m_pUi->pLogTypeCbox->currentData(CLogTypeModel::CodeRole).toInt();
    const int subType = m_pUi->pMinorTypeCbox->currentData(CLogSubTypeModel::CodeRole).toInt();
    const QModelIndex userIndex =
        m_pUi->pUserCbox->model()->index(m_pUi->pUserCbox->currentIndex(), 1);
    const QVariant userKey = userIndex.data(UserModel::LshRole);
    const int userLsh = userKey.isValid() ? userKey.toInt() : -1;
    int groupLsh = -1;
    int cameraLsh = -1;
    // OnMinorTypeChanged() enables the group and camera boxes together, so checking one is enough.
    // Disabled boxes still hold a choice, which must not narrow the search: both keys stay -1.
    if (m_pUi->pGroupCbox->isEnabled()) {
        groupLsh = m_pUi->pGroupCbox->currentData(Qt::UserRole).toInt();
        cameraLsh = m_pUi->pStreamCBox->currentData(Qt::UserRole).toInt();
    }
    m_nDisplayedLogType = logType;
    // The notation column is shown for log type 0 alone.
    m_pUi->pLocalLogTreeView->setColumnHidden(LOG_COLUMN_NOTATION, logType != 0);
    m_pUi->pLocalLogTreeView->setColumnWidth(LOG_COLUMN_ACTION, 50);
    m_pUi->pLocalLogTreeView->WidenColumnsToHeaders();

    m_pSearchThread->SetSearchParam(logType, subType, userLsh, groupLsh, cameraLsh,
                                    start.toSecsSinceEpoch(), stop.toSecsSinceEpoch());
    // Written before the start, so the operation is logged even when StartSearch() refuses.
    WriteOperationLog(kOperationLogSearch, tr("Local Log Search"));
    if (!m_pSearchThread->StartSearch())
        return;
    // The progress window comes when the search outlasts a glance, so that a quick search
    // shows its rows at once without a window flashing up; it is window-modal over the page
    // while the event loop keeps running the batches in.
    m_lastProgress = ProgressInfo();
    // The new number makes timers of earlier searches stale: one set for search 3 does nothing
    // once search 4 has begun. The progress was reset just before, or the previous search's full
    // count would pass for this one's end.
    const int search = ++m_nSearchNumber;
    QTimer::singleShot(kProgressDelayMs, this, [this, search] { ShowProgress(search); });
}

void CLocalLogWidget::ShowProgress(int search)
{
    // A total of 0 means no count has arrived yet, so 0 of 0 is not finished, while 500 of 500 is.
    const bool finished = m_lastProgress.total > 0 && m_lastProgress.done >= m_lastProgress.total;
    if (search != m_nSearchNumber || finished || !m_pSearchThread->isRunning()
        || !m_pProgress.isNull())
        return;
    auto* pProgress = new CProgress(this);
    pProgress->setAttribute(Qt::WA_DeleteOnClose);
    // Queued like the batches, so the window is updated from the event loop and not from within
    // customEvent().
    connect(this, &CLocalLogWidget::SetProgressChanged, pProgress,
            qOverload<ProgressInfo>(&CProgress::OnProgressChanged), Qt::QueuedConnection);
    connect(pProgress, &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
    // The window missed the counts sent before it existed, so it is given the latest ones
    // directly.
    pProgress->OnProgressChanged(m_lastProgress);
    m_pProgress = pProgress;
    // open() returns at once, unlike exec(), so the timer callback ends and no nested event loop
    // is started.
    pProgress->open();
}

void CLocalLogWidget::OnCancelFindLog()
{
    // Takes back the wait for the first paint, so that neither the paint nor the timer tells a
    // stopped search to go on.
    m_nContinueAfterPaint = 0;
    m_pSearchThread->StopSearch();
    // Blocks the GUI thread until the search has ended, so the stop request must come first: a
    // thread waiting for ContinueSearch() could get no such call from here meanwhile.
    m_pSearchThread->wait();
    // However the search was cancelled, a progress window shown for it goes with it (on a
    // loaded machine it may have come up before the first rows).
    if (CProgress* pProgress = m_pProgress.data()) {
        // Forgotten and disconnected before it is closed, so a cancel signal sent while closing
        // cannot lead back into this function.
        m_pProgress.clear();
        disconnect(pProgress, &CProgress::SignalCancel, this, &CLocalLogWidget::OnCancelFindLog);
        pProgress->close();
    }
}

void CLocalLogWidget::OnSetInfoToView(QList<CTreeViewItem*> items, int done, int total)
{
    // From here the event owns the rows: if the page goes before it is delivered, Qt deletes the
    // event and the rows go with it.
    QCoreApplication::postEvent(this, new LocalLogEvent(items, done, total));
}

void CLocalLogWidget::customEvent(QEvent* event)
{
    // Other custom events are left to the base class; the cast below relies on this check.
    if (event->type() != LocalLogEvent::kType) {
        CBaseFrame::customEvent(event);
        return;
    }
    auto* pBatch = static_cast<LocalLogEvent*>(event);
    QList<CTreeViewItem*> items = pBatch->TakeItems();
    // The first batch shows at once, and so does one the operator waits for at the end of
    // the table; the others wait for the scroll that reaches the end.
    CTableView* pTable = m_pUi->pLocalLogTreeView;
    // Worked out before the rows go in, because AddToTable() changes the row count it depends on.
    const bool first = pTable->RowCount() == 0 && m_pendingRows.isEmpty();
    // Once rows are waiting, later batches queue behind them even if the end is in view; adding
    // them directly would put them ahead of older rows.
    if (m_pendingRows.isEmpty() && (first || ScrolledToEnd()))
        AddToTable(items);
    else
        m_pendingRows.append(items);
    // Without rows or a visible viewport there is no paint worth waiting for, so the search goes
    // on at once.
    if (first && !items.isEmpty() && pTable->viewport()->isVisible())
        ContinueAfterPaint();
    else
        m_pSearchThread->ContinueSearch();
    int done = 0;
    int total = 0;
    pBatch->GetProgress(done, total);
    // Kept as well as sent, because a progress window opened later starts from it.
    m_lastProgress = ProgressInfo{done, total};
    emit SetProgressChanged(m_lastProgress);
}

void CLocalLogWidget::ContinueAfterPaint()
{
    // The operator waits for the first rows: the search goes on (and counts the rest) once
    // the table has painted them, since counting beside that paint takes the processor time
    // and memory bandwidth it needs. A window that is not exposed paints nothing: then the
    // search goes on after a short while all the same.
    m_nContinueAfterPaint = m_nSearchNumber;
    const int search = m_nSearchNumber;
    QTimer::singleShot(kFirstPaintWaitMs, this, [this, search] { ContinueSearch(search); });
}

void CLocalLogWidget::ContinueSearch(int search)
{
    // The paint and the timer both end up here, and the first one wins. With search 3 waiting, the
    // paint finds 3 and sets 0; the timer then compares 0 with 3 and returns, so the search is not
    // continued twice.
    if (m_nContinueAfterPaint != search)
        return;
    m_nContinueAfterPaint = 0;
    // A newer search may have begun while the old wait was still marked; it must not be released
    // by a call meant for its predecessor.
    if (search == m_nSearchNumber)
        m_pSearchThread->ContinueSearch();
}

bool CLocalLogWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed and goes on to the viewport as usual. Several paints before the
    // queued call runs do no harm, as ContinueSearch() lets the first through.
    if (event->type() == QEvent::Paint && m_nContinueAfterPaint != 0
        && watched == m_pUi->pLocalLogTreeView->viewport()) {
        // Queued: it runs once this paint has ended and reached the screen.
        const int search = m_nContinueAfterPaint;
        QMetaObject::invokeMethod(this, [this, search] { ContinueSearch(search); },
                                  Qt::QueuedConnection);
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CLocalLogWidget::AddToTable(const QList<CTreeViewItem*>& items)
{
    for (CTreeViewItem* pItem : items) {
        // Rows arrive with the icon's path alone, and the icon is made here on the GUI thread,
        // where pixmaps belong. Waiting rows get theirs when they are brought into the table.
        const QString path = pItem->GetData(LOG_COLUMN_ACTION, LOG_ROLE_ICON_PATH).toString();
        if (!path.isEmpty())
            pItem->SetData(LOG_COLUMN_ACTION, Qt::DecorationRole, IconOf(path));
    }
    m_pUi->pLocalLogTreeView->AppendItems(items);
}

void CLocalLogWidget::ShowPendingRows()
{
    if (m_pendingRows.isEmpty())
        return;
    const int count = std::min<int>(CLogSearchThread::kBatchRows, int(m_pendingRows.size()));
    const QList<CTreeViewItem*> batch = m_pendingRows.mid(0, count);
    // Taken off the list before they are added: the append can move the scroll bar, whose signal
    // may call this function again, and the same rows would then go in twice.
    m_pendingRows.remove(0, count);
    AddToTable(batch);
}

bool CLocalLogWidget::ScrolledToEnd() const
{
    // The last row within the view (visualRect lays out rows still waiting for it, so a
    // scroll range not updated yet cannot make the whole result look visible).
    const CTableView* pTable = m_pUi->pLocalLogTreeView;
    const int rows = pTable->RowCount();
    // An empty table has no last row to be in view, which is why customEvent() tests for the first
    // batch separately.
    if (rows == 0)
        return false;
    const QRect last = pTable->visualRect(pTable->model()->index(rows - 1, 0));
    // A partly visible row counts. In a viewport 400 pixels high, a last row starting at 390 is in
    // view and one starting at 400 is not.
    return last.isValid() && last.top() < pTable->viewport()->height();
}

QIcon CLocalLogWidget::IconOf(const QString& path)
{
    // Each path is loaded once and its icon shared by the rows that name it, instead of one icon
    // per row.
    auto found = m_icons.find(path);
    if (found == m_icons.end())
        found = m_icons.insert(path, QIcon(path));
    return found.value();
}

void CLocalLogWidget::OnClickAction(const QModelIndex& index)
{
    // An absent role reads as -1, meaning nothing is linked. When a row has both keys the clip is
    // opened, since its branch comes first and returns.
    const int clipKey = index.data(LOG_ROLE_CLIP).isValid() ? index.data(LOG_ROLE_CLIP).toInt()
                                                            : -1;
    const int snapshotKey =
        index.data(LOG_ROLE_SNAPSHOT).isValid() ? index.data(LOG_ROLE_SNAPSHOT).toInt() : -1;
    if (clipKey != -1) {
        tagClipFileData clip;
        const bool found = m_services.pFiles->GetClipFile(clipKey, clip);
        const QString path = found ? ToQString(FieldText(clip.FilePath).c_str()) : QString();
        // A record in the database is not enough: the file may have been moved or deleted since,
        // so the disk is checked too. When no record is found, the message carries no path.
        if (!found || path.isEmpty() || !QFile::exists(path)) {
            ShowMessage(path + tr(" is not exist."));
            return;
        }
        // The player is a child of the page and is reused; the QPointer turns null if it has been
        // destroyed, and a new one is built then.
        if (m_pPlayer.isNull())
            m_pPlayer = new CBasePlayWnd(*m_services.pContext, this, false);
        tagPlaySourceData keys;
        keys.DeviceLSH = index.data(LOG_ROLE_DEVICE).toInt();
        keys.GroupLSH = index.data(LOG_ROLE_GROUP).toInt();
        keys.StreamLSH = index.data(LOG_ROLE_CAMERA).toInt();
        // The player is told which device, group and camera the clip belongs to before playback
        // starts; a role the row lacks gives 0.
        m_pPlayer->SetSourceKeys(keys);
        const std::string filePath = ToStdString(path);
        if (!filePath.empty() && filePath.size() < 256)
            m_pPlayer->SetFileName(filePath);
        m_pPlayer->OnStartPlay();
        m_pPlayer->show();
        return;
    }
    if (snapshotKey != -1) {
        tagSnapshotFileData snapshot;
        const bool found = m_services.pFiles->GetSnapshotFile(snapshotKey, snapshot);
        const QString path = found ? ToQString(FieldText(snapshot.FilePath).c_str()) : QString();
        if (!found || path.isEmpty() || !QFile::exists(path)) {
            ShowMessage(path + tr(" is not exist."));
            return;
        }
        if (m_pSnapshotViewer.isNull())
            m_pSnapshotViewer = new SnapShotDialog(*m_services.pContext, this);
        m_pSnapshotViewer->SetPath(path);
        m_pSnapshotViewer->show();
    }
}

void CLocalLogWidget::on_pBackupBtn_clicked()
{
    // Waiting rows need no check of their own: customEvent() puts rows aside only when the table
    // already has some.
    if (m_pUi->pLocalLogTreeView->RowCount() == 0) {
        ShowMessage(tr("No log to backup."));
        return;
    }
    CLogBackup dialog(this);
    connect(&dialog, &CLogBackup::SignalAccepted, this, &CLocalLogWidget::OnBackUp);
    dialog.exec();
}

void CLocalLogWidget::OnBackUp(const QString& chosenPath)
{
    // A writer that still exists means a backup is under way, and a second one is ignored until
    // OnWriteOver() has released it.
    if (chosenPath.isEmpty() || m_pWriter != nullptr)
        return;
    if (m_nDisplayedLogType == -1) {
        // The table holds no finished search whose kind of log the file could name.
        ShowMessage(tr("Please search the log again before backing it up."));
        return;
    }
    QString path = chosenPath;
    if (!path.contains(QLatin1String(".xml")))
        path += QLatin1String(".xml");
    auto* pBusy = new ChaseDialog(this, QStringLiteral(":/images/Loading.gif"), tr("Writing..."),
                                  false);
    pBusy->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CLocalLogWidget::StopChase, pBusy, &ChaseDialog::OnImmediatelyStopChase);
    m_pBusy = pBusy;
    m_pWriter = std::make_unique<CLogWriteThread>();
    // The rows are copied now, those not in the table yet too; the table may change while
    // the file is written.
    std::vector<tagLogFileRow> rows = CopyLogRows(*m_pUi->pLocalLogTreeView->model());
    // Waiting rows come after the table's, which keeps the file in the order of the search result.
    AppendLogRows(m_pendingRows, rows);
    m_pWriter->SetRows(path, m_nDisplayedLogType, std::move(rows));
    // Queued so that OnWriteOver() runs on the GUI thread: it destroys the writer, which the
    // writing thread could not do to itself. Connected before the start, so a quick write cannot
    // finish unheard.
    connect(m_pWriter.get(), &CLogWriteThread::SendWriteOver, this, &CLocalLogWidget::OnWriteOver,
            Qt::QueuedConnection);
    WriteOperationLog(kOperationLogBackup, tr("Local Log Backup"));
    m_pWriter->start(QThread::InheritPriority);
    // Window-modal over the page without blocking the event loop, which has to run for the result
    // to be delivered.
    pBusy->open();
}

void CLocalLogWidget::OnWriteOver(int result)
{
    // The busy window is told to stop before the result message is shown.
    emit StopChase();
    // Releasing the writer also clears the check in OnBackUp(), so the next backup can start.
    m_pWriter.reset();
    CBusinessInterfaceMgr* pBusiness = m_services.pMessages;
    switch (result) {
    case CLogWriteThread::WRITE_DONE:
        ShowMessage(tr("Backup successful."));
        break;
    case CLogWriteThread::WRITE_OPEN_FAILED:
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(tr("Open file failed!"), this);
        break;
    case CLogWriteThread::WRITE_FAILED:
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(tr("Write file failed!"), this);
        break;
    // Covers any result code not listed above.
    default:
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(tr("Unknown error."), this);
        break;
    }
}

void CLocalLogWidget::ShowMessage(const QString& text)
{
    // Without a message interface the text is dropped silently.
    if (CBusinessInterfaceMgr* pBusiness = m_services.pMessages)
        pBusiness->ShowInformation(text, this);
}

void CLocalLogWidget::WriteOperationLog(int code, const QString& text)
{
    USER_DATA user;
    // The entry names the user logged in now, or -1 when there is none. Unlike pMessages, pUsers
    // and pLog are used unchecked and have to be set.
    const int userLsh = m_services.pUsers->GetCurrentUser(user) ? user.LSH : -1;
    m_services.pLog->InsertOperationLog(-1, -1, -1, QDateTime::currentSecsSinceEpoch(), code,
                                        ToStdString(text), userLsh, false, -1, false, -1);
}
