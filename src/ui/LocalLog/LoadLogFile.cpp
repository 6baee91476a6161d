/*
 * Reads a saved log file on a worker and shows its rows in one of two tables, one for client logs
 * and one for device logs. Choosing a path clears both tables, raises m_nLoadGeneration and starts
 * LoadRows() off the GUI thread; ShowRows() then picks the table by the kind of file, and
 * FillSlice() moves the rows in by short slices on a zero-interval timer. The generation number
 * and the m_pFilling pointer are what tell a late result or a half-done fill that another file has
 * taken its place. Rows belong to tagLoadedLog until a slice hands them to the table. Clicking a
 * client row's action cell looks its clip or snapshot up by key and opens a player or viewer that
 * is kept for reuse.
 */
#include "ui/LocalLog/LoadLogFile.h"

#include "ui/LocalLog/LogFileReader.h"
#include "ui_LoadLogFile.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Playback/BasePlayWnd.h"
#include "ui/Playback/SnapShotDialog.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/InfoMgr/FileMgr/FileMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "module/Public/Utilities/WindowUtil.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QSet>
#include <QTimer>

using namespace Vantic;

// A read file with its table rows, built off the GUI thread.
struct tagLoadedLog
{
    tagLogFileContent::Kind kind = tagLogFileContent::KIND_UNREADABLE;
    // Decides whether the client table shows its notation column, which is hidden otherwise.
    bool alarmRows = false;
    bool damaged = false;        // a file of a known kind that could not be read whole
    QList<CTreeViewItem*> items; // owned until shown
    QList<QString> icons;        // per item: the action icon, or empty
};

namespace {

// The GUI thread spends at most this long per turn of the loop putting rows into a table.
constexpr qint64 kFillSliceMs = 8;
// Rows appended between two looks at the clock.
constexpr int kFillStepRows = 100;

} // namespace

LoadLogFile::LoadLogFile(const tagLocalLogServices& services, QWidget* parent)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_services(services)
    , m_pUi(std::make_unique<Ui::CLoadLogFileUi>())
    , m_pFillTimer(new QTimer(this))
{
    // Each turn of the loop takes one slice of a big file's rows, so the window keeps painting.
    m_pFillTimer->setInterval(0);
    connect(m_pFillTimer, &QTimer::timeout, this, &LoadLogFile::FillSlice);

    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    AddContentWidget(pForm);
    ShowCloseBtn(true);
    SetTitle(tr("Log File"));
    resize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);

    m_pUi->pCBox->SetPathType(1);
    m_pUi->pCBox->SetCaption(tr("Open Log File"));
    m_pUi->pCBox->SetFilter(tr("Log Files (*.xml)"));

    CTableView* pLocal = m_pUi->pViewLog;
    pLocal->SetHeaderLabels({tr("ID"), tr("Operation Time"), tr("Contents"), tr("User Name"),
                             tr("Server Name"), tr("Channel Name"), tr("Action"),
                             tr("Alarm Notation")});
    // Seven widths for eight columns: the notation column is left out here and hidden below until
    // a file with alarm rows is shown.
    const int localWidths[] = {50, 120, 200, 90, 100, 100, 50};
    for (int column = 0; column < int(std::size(localWidths)); ++column)
        pLocal->setColumnWidth(column, localWidths[column]);
    pLocal->WidenColumnsToHeaders();
    // The header stays hidden until ShowRows() has a client log to show, so the dialog opens as a
    // blank area.
    pLocal->header()->hide();
    pLocal->setColumnHidden(LOG_COLUMN_NOTATION, true);

    CTableView* pRemote = m_pUi->m_pViewRemoteLog;
    pRemote->SetHeaderLabels({tr("ID"), tr("Operation time"), tr("Major Type"),
                              tr("Minor Type"), tr("Remote Operator"), tr("Local Operator"),
                              tr("Remote Host Address"), tr("Channel Name"),
                              tr("Description")});
    const int remoteWidths[] = {50, 120, 60, 80, 100, 85, 90, 90, 100};
    for (int column = 0; column < int(std::size(remoteWidths)); ++column)
        pRemote->setColumnWidth(column, remoteWidths[column]);
    pRemote->WidenColumnsToHeaders();
    pRemote->hide();
    for (CTableView* pTable : {pLocal, pRemote}) {
        // Drops land on the tables' viewports; the dialog takes them.
        pTable->viewport()->installEventFilter(this);
        // Rows of one height: a file of many rows goes in without a layout of each.
        pTable->setUniformRowHeights(true);
    }
    setAcceptDrops(true);

    // The index signal drives every load, so LoadFile() and a choice made in the box take the same
    // path through OnComboBoxChanged().
    connect(m_pUi->pCBox, &QComboBox::currentIndexChanged, this,
            [this] { OnComboBoxChanged(m_pUi->pCBox->currentText()); });
    connect(pLocal, &CTableView::ClickedBtn, this, &LoadLogFile::OnClickAction);
}

// Defined here, where ui_LoadLogFile.h makes the form type complete; the unique_ptr in the header
// could not delete a type that is only declared.
LoadLogFile::~LoadLogFile() = default;

void LoadLogFile::LoadFile(const QString& path)
{
    // Emptying the box first takes its index back to -1, so adding the path counts as a change
    // even when it is the same file again, and the file is read anew. The box then holds this one
    // path.
    m_pUi->pCBox->clear();
    m_pUi->pCBox->addItem(path);
    m_pUi->pCBox->setCurrentIndex(0);
}

namespace {

// Cell texts a big file repeats (user, device, channel names, times of one second) are
// kept once and shared between the rows.
class CSharedTexts
{
public:
    QString Take(QString&& text)
    {
        // Empty texts stay out of the set; the caller stores nothing for them.
        if (text.isEmpty())
            return QString();
        // QString shares its buffer between copies, so returning the stored one lets the new
        // duplicate's buffer go. A user name found in 50,000 rows then takes one buffer and 50,000
        // references.
        const auto found = m_texts.constFind(text);
        if (found != m_texts.constEnd())
            return *found;
        // Bounds the set for columns whose texts hardly repeat. Rows already built keep their own
        // references, so clearing loses no text; later duplicates merely start a new shared copy.
        if (m_texts.size() >= kMaxTexts)
            m_texts.clear();
        m_texts.insert(text);
        return std::move(text);
    }

private:
    static constexpr int kMaxTexts = 4096;
    QSet<QString> m_texts;
};

// Runs off the GUI thread, so it touches no widget and no member of the dialog; icons travel as
// path strings and become QIcon objects later, in FillSlice().
std::shared_ptr<tagLoadedLog> LoadRows(const QString& path)
{
    // The deleter frees the rows still listed, so a result dropped at any point, such as one that
    // a newer file has overtaken, takes its rows with it. Entries set to null by FillSlice() are
    // skipped, as deleting null does nothing.
    auto pLoaded = std::shared_ptr<tagLoadedLog>(new tagLoadedLog, [](tagLoadedLog* p) {
        qDeleteAll(p->items);
        delete p;
    });
    // One pool per column, since texts repeat within a column: nine cover the device table's nine
    // columns and the client table's eight.
    std::vector<CSharedTexts> shared(9);
    bool client = false;
    // Each row becomes its table item as it is read: the file's text is held once.
    const tagLogFileContent content = ReadLogFile(path, [&](tagLogFileRow&& row) {
        // The number of cells tells the two kinds of row apart: eight cells make a client row,
        // whose action cell gets roles instead of text.
        client = row.texts.size() == LOG_COLUMN_COUNT;
        auto* pItem = new CTreeViewItem(nullptr);
        pItem->InsertColumns(0, int(row.texts.size()));
        for (int column = 0; column < row.texts.size(); ++column) {
            if (client && column == LOG_COLUMN_ACTION)
                continue;
            // An empty cell shows as one without data.
            QString text = shared[size_t(column)].Take(std::move(row.texts[column]));
            if (!text.isEmpty())
                pItem->SetData(column, Qt::DisplayRole, text);
        }
        // The keys are set only along with an icon. A row without one has neither role, so
        // OnClickAction() reads -1 for both and does nothing.
        if (client && !row.pixmap.isEmpty()) {
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_BUTTON, true);
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_CLIP, row.clipKey.toInt());
            pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_SNAPSHOT, row.snapshotKey.toInt());
        }
        pLoaded->items.append(pItem);
        // Appended for every row, empty or not, because FillSlice() looks icons up by the row's
        // index in items.
        pLoaded->icons.append(client ? row.pixmap : QString());
    });
    pLoaded->kind = content.kind;
    pLoaded->alarmRows = content.alarmRows;
    // A file that breaks off part way gives no rows at all: those read before the error are
    // deleted, and both lists are emptied so that the deleter does not free them again.
    if (!content.parseError.isEmpty()) {
        pLoaded->damaged = true;
        qDeleteAll(pLoaded->items);
        pLoaded->items.clear();
        pLoaded->icons.clear();
    }
    return pLoaded;
}

} // namespace

void LoadLogFile::OnComboBoxChanged(const QString& path)
{
    // Comes before the tables are cleared: a FillSlice() further up the call stack sees m_pFilling
    // changed and stops, instead of adding old rows to a cleared table.
    StopFilling();
    m_pUi->pViewLog->ClearAll();
    m_pUi->m_pViewRemoteLog->ClearAll();
    // Raised for an empty path too, so that a read still under way is discarded when it arrives.
    // If file A starts as 4 and B as 5, A's result compares 4 with 5 and is dropped.
    const int generation = ++m_nLoadGeneration;
    if (path.isEmpty())
        return;
    ++m_nPendingLoads;
    // The path is captured by value, as the worker may still be reading when the box holds another
    // one.
    RunDeviceCall(this, [path] { return LoadRows(path); })
        .OnResult([this, generation](std::shared_ptr<tagLoadedLog> pLoaded) {
            --m_nPendingLoads;
            // A file chosen meanwhile replaces this one.
            if (generation != m_nLoadGeneration || pLoaded == nullptr)
                return;
            ShowRows(pLoaded);
        })
        .OnEnd([this](DeviceCallEnd) { --m_nPendingLoads; })
        .Start();
}

void LoadLogFile::ShowRows(const std::shared_ptr<tagLoadedLog>& pLoaded)
{
    // An empty table would pass a damaged or unreadable backup off as an empty one.
    if (pLoaded->kind == tagLogFileContent::KIND_UNREADABLE || pLoaded->damaged) {
        ShowMessageBox(tr("Error"), tr("The log file could not be read."), this);
        return;
    }
    // Any kind not named here is shown as a client log. Both tables were cleared when the path
    // changed, so the message cases leave no rows of the previous file behind.
    switch (pLoaded->kind) {
    case tagLogFileContent::KIND_UNKNOWN:
        ShowMessageBox(tr("Error"), tr("Log File is not match!"), this);
        return;
    case tagLogFileContent::KIND_DEVICE:
        m_pUi->m_plabelLogType->setText(tr("Remote Log"));
        m_pUi->m_pViewRemoteLog->show();
        m_pUi->pViewLog->hide();
        break;
    default:
        m_pUi->m_plabelLogType->setText(tr("Local Log"));
        m_pUi->pViewLog->show();
        m_pUi->m_pViewRemoteLog->hide();
        m_pUi->pViewLog->header()->show();
        m_pUi->pViewLog->setColumnHidden(LOG_COLUMN_NOTATION, !pLoaded->alarmRows);
        m_pUi->pViewLog->setColumnWidth(LOG_COLUMN_ACTION, 50);
        m_pUi->pViewLog->WidenColumnsToHeaders();
        break;
    }
    m_pFilling = pLoaded;
    m_nFilledRows = 0;
    // The first slice goes in at once, so a small file is complete without waiting for the timer;
    // the timer starts only when rows are left over.
    FillSlice();
    if (m_pFilling != nullptr)
        m_pFillTimer->start();
}

void LoadLogFile::FillSlice()
{
    // Held here: a slot that hears of the new rows may choose another file meanwhile.
    const std::shared_ptr<tagLoadedLog> pFilling = m_pFilling;
    if (pFilling == nullptr) {
        m_pFillTimer->stop();
        return;
    }
    tagLoadedLog& loaded = *pFilling;
    const bool device = loaded.kind == tagLogFileContent::KIND_DEVICE;
    CTableView* pTable = device ? m_pUi->m_pViewRemoteLog : m_pUi->pViewLog;
    QElapsedTimer slice;
    slice.start();
    const int total = int(loaded.items.size());
    // The clock is read between steps, so a slice can overrun by the length of one step but puts
    // in at least one. 250 rows go in as steps of 100, 100 and 50, over as many slices as the time
    // allows.
    while (m_nFilledRows < total && slice.elapsed() < kFillSliceMs) {
        const int count = std::min(kFillStepRows, total - m_nFilledRows);
        QList<CTreeViewItem*> step = loaded.items.mid(m_nFilledRows, count);
        for (int i = 0; i < count; ++i) {
            const QString& icon = loaded.icons.at(m_nFilledRows + i);
            if (!device && !icon.isEmpty())
                step[i]->SetData(LOG_COLUMN_ACTION, Qt::DecorationRole, QIcon(icon));
            // The table owns it from here on.
            loaded.items[m_nFilledRows + i] = nullptr;
        }
        // Counted before the append, since AppendItems() may lead to StopFilling(), which sets the
        // count to 0; adding afterwards would make the next file start past its first rows.
        m_nFilledRows += count;
        pTable->AppendItems(step);
        if (m_pFilling != pFilling)
            return; // replaced while the rows went in
    }
    // The timer stays on and the next turn continues from m_nFilledRows.
    if (m_nFilledRows < total)
        return;
    m_pFillTimer->stop();
    m_pFilling.reset();
}

void LoadLogFile::StopFilling()
{
    m_pFillTimer->stop();
    // The rows not in a table yet go with it.
    m_pFilling.reset();
    m_nFilledRows = 0;
}

void LoadLogFile::OnClickAction(const QModelIndex& index)
{
    const int clipKey = index.data(LOG_ROLE_CLIP).isValid() ? index.data(LOG_ROLE_CLIP).toInt()
                                                            : -1;
    const int snapshotKey =
        index.data(LOG_ROLE_SNAPSHOT).isValid() ? index.data(LOG_ROLE_SNAPSHOT).toInt() : -1;
    // A clip key wins over a snapshot key; the snapshot is opened only for a row whose clip key is
    // -1.
    if (clipKey == -1) {
        if (snapshotKey == -1)
            return;
        tagSnapshotFileData snapshot;
        m_services.pFiles->GetSnapshotFile(snapshotKey, snapshot);
        const QString path = ToQString(FieldText(snapshot.FilePath).c_str());
        if (path.isEmpty() || !QFile::exists(path)) {
            ShowMissing(path);
            return;
        }
        // The QPointer turns null if the viewer has been destroyed, so a new one is built then and
        // the existing one is reused otherwise.
        if (m_pSnapshotViewer.isNull())
            m_pSnapshotViewer = new SnapShotDialog(*m_services.pContext, this);
        m_pSnapshotViewer->SetPath(path);
        m_pSnapshotViewer->show();
        return;
    }
    tagClipFileData clip;
    m_services.pFiles->GetClipFile(clipKey, clip);
    const QString path = ToQString(FieldText(clip.FilePath).c_str());
    if (path.isEmpty() || !QFile::exists(path)) {
        ShowMissing(path);
        return;
    }
    if (m_pPlayer.isNull())
        m_pPlayer = new CBasePlayWnd(*m_services.pContext, this, false);
    const std::string filePath = ToStdString(path);
    if (!filePath.empty() && filePath.size() < 256)
        m_pPlayer->SetFileName(filePath);
    m_pPlayer->OnStartPlay();
    m_pPlayer->show();
}

void LoadLogFile::ShowMissing(const QString& path)
{
    if (CBusinessInterfaceMgr* pBusiness = m_services.pMessages)
        pBusiness->ShowInformation(path + tr(" is not exist."), this);
}

void LoadLogFile::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        // Accepted so that the key neither reaches the base dialog nor travels on to the parent
        // widget.
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}

bool LoadLogFile::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove
        || event->type() == QEvent::Drop) {
        // Passed straight to event() below, whose true result keeps the viewport from handling the
        // drag itself.
        return this->event(event);
    }
    return CBaseDialog::eventFilter(watched, event);
}

bool LoadLogFile::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one cast serves both
        // cases. A drag without local files is ignored but still counts as handled.
        auto* pDrag = static_cast<QDropEvent*>(event);
        if (!GetLocalFilesFromMime(pDrag->mimeData()).isEmpty()) {
            pDrag->acceptProposedAction();
            return true;
        }
        pDrag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* pDrop = static_cast<QDropEvent*>(event);
        // Each call replaces the one before, so with several files dropped together the last one
        // is left on show.
        for (const QString& path : GetLocalFilesFromMime(pDrop->mimeData()))
            LoadFile(path);
        pDrop->acceptProposedAction();
        return true;
    }
    default:
        return CBaseDialog::event(event);
    }
}
