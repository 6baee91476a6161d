/*
 * Presents a tree view as a flat table: callers address top-level cells by row and column, and the
 * class turns that into model indexes and roles. It starts with a model of its own, which setModel
 * replaces and deletes. Text setters add a missing column but not a missing row, so rows come
 * first. The roles written here steer the rest: the button role drives the mouse signals and the
 * cursor, and the byte limit shapes the delegate's line edit. Calls that need a CTreeViewModel do
 * nothing, or return an empty result, under another model.
 */
#include "ui/Public/Table/TableView.h"

#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableDelegate.h"
#include "ui/Public/Table/TreeViewItem.h"
#include "ui/Public/Table/TreeViewModel.h"
#include "ui/Public/UiCommon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>

CTableView::CTableView(QWidget* parent) : QTreeView(parent)
{
    // The header goes in before the model, because QTreeView hands the model to its header and
    // CHeaderView makes its connections there.
    m_pHeader = new CHeaderView(Qt::Horizontal, this);
    setHeader(m_pHeader);
    m_pDelegate = new CTableDelegate(this);
    setItemDelegate(m_pDelegate);
    setAllColumnsShowFocus(true);
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    m_pHeader->setSectionsClickable(true);
    m_pHeader->setSectionsMovable(false);
    m_pDefaultModel = new CTreeViewModel(this);
    // The base version is needed here: CTableView::setModel would find m_pDefaultModel set and
    // delete it.
    QTreeView::setModel(m_pDefaultModel);
    connect(m_pHeader, &CHeaderView::SignalCheckStateChanged, this,
            &CTableView::SignalHeaderCheckStateChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CTableView::currentItemChanged);
}

CTableView::~CTableView()
{
    // The pointer is null once the default model has been replaced, and deleting null does
    // nothing.
    delete m_pDefaultModel.data();
}

void CTableView::setModel(QAbstractItemModel* model)
{
    if (m_pDefaultModel) {
        CTreeViewModel* old = m_pDefaultModel.data();
        m_pDefaultModel.clear();
        // The view moves to the new model before the old one is deleted, so it is not left
        // pointing at a dead one. A model handed in by the caller is not deleted here when it is
        // replaced in turn.
        QTreeView::setModel(model);
        delete old;
    } else {
        QTreeView::setModel(model);
    }
    expandAll();
}

CTreeViewModel* CTableView::TreeModel() const
{
    return qobject_cast<CTreeViewModel*>(model());
}

bool CTableView::CellExists(int row, int column) const
{
    return model() != nullptr && model()->hasIndex(row, column);
}

// Asks for at most one column per call, so columns are filled from left to right. Cell setters
// test CellExists afterwards to learn whether the cell is there.
void CTableView::EnsureColumn(int column)
{
    if (model() != nullptr && column >= model()->columnCount())
        model()->insertColumn(column);
}

void CTableView::SetHeaderLabels(const QStringList& labels)
{
    if (model() == nullptr)
        return;
    for (int i = 0; i < labels.size(); ++i) {
        // Each label asks for a new column at its place, even where one exists; SetHeaderText
        // reuses an existing one.
        model()->insertColumn(i);
        model()->setHeaderData(i, Qt::Horizontal, labels.at(i), Qt::DisplayRole);
    }
}

void CTableView::WidenColumnsToHeaders()
{
    // The style sheet's header font counts, so the header is measured polished.
    m_pHeader->ensurePolished();
    for (int column = 0; column < m_pHeader->count(); ++column) {
        // A hidden section reports width 0 and would look too narrow.
        if (m_pHeader->isSectionHidden(column))
            continue;
        const int needed = m_pHeader->WholeTextWidth(column);
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

void CTableView::WidenColumnsToContents(int maxRows)
{
    WidenColumnsToHeaders();
    if (model() == nullptr)
        return;
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The cap bounds the cost of one size hint per cell: of 2000 rows the default measures the
    // first 500, so a wider text further down is not seen.
    const int rows = qMin(model()->rowCount(), maxRows);
    for (int column = 0; column < m_pHeader->count(); ++column) {
        if (m_pHeader->isSectionHidden(column))
            continue;
        int needed = 0;
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = model()->index(row, column);
            if (QAbstractItemDelegate* pDelegate = itemDelegateForIndex(index))
                needed = qMax(needed, pDelegate->sizeHint(option, index).width());
        }
        // The header pass has already run, so this only adds: after 100 for the header, a cell of
        // 130 gives 130 and a cell of 90 leaves 100.
        if (columnWidth(column) < needed)
            setColumnWidth(column, needed);
    }
}

// Removes no columns: with 5 present, a count of 3 blanks the first three titles and leaves 5.
void CTableView::SetColumnCount(int count)
{
    for (int i = 0; i < count; ++i)
        SetHeaderText(i, QString());
}

void CTableView::SetHeaderText(int column, const QString& text)
{
    EnsureColumn(column);
    if (model() != nullptr)
        model()->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
}

bool CTableView::SetHeaderCheckState(int column, bool checked)
{
    if (model() == nullptr || column >= model()->columnCount())
        return false;
    model()->setHeaderData(column, Qt::Horizontal, checked ? 2 : 0, Qt::CheckStateRole);
    const QString text = model()->headerData(column, Qt::Horizontal).toString();
    // paintSection places the title right of the box by itself, so two leading spaces are dropped:
    // "  Name" becomes "Name".
    if (text.startsWith(QLatin1String("  ")))
        model()->setHeaderData(column, Qt::Horizontal, text.mid(2), Qt::DisplayRole);
    m_pHeader->viewport()->update();
    return true;
}

int CTableView::AppendRow()
{
    if (model() == nullptr)
        return -1;
    const int row = model()->rowCount();
    return model()->insertRow(row) ? row : -1;
}

int CTableView::PrependRow()
{
    if (model() == nullptr)
        return -1;
    return model()->insertRow(0) ? 0 : -1;
}

// The place must be an existing row: with 3 rows, 0 to 2 are accepted and 3 gives -1. An empty
// table gets its first row from AppendRow or PrependRow.
int CTableView::InsertRow(int row)
{
    if (model() == nullptr || row < 0 || row >= model()->rowCount())
        return -1;
    model()->insertRow(row);
    return row;
}

void CTableView::RemoveRow(int row)
{
    if (model() != nullptr && row >= 0 && row < model()->rowCount())
        model()->removeRow(row);
}

void CTableView::RemoveLastRow()
{
    if (model() != nullptr && model()->rowCount() > 0)
        model()->removeRow(model()->rowCount() - 1);
}

void CTableView::AppendItems(const QList<CTreeViewItem*>& items)
{
    if (items.isEmpty())
        return;
    if (CTreeViewModel* treeModel = TreeModel())
        treeModel->InsertItems(treeModel->rowCount(), items);
}

int CTableView::GetRowCount() const
{
    return model() != nullptr ? model()->rowCount() : 0;
}

void CTableView::ClearAll()
{
    if (CTreeViewModel* treeModel = TreeModel())
        treeModel->Clear();
}

void CTableView::SetItemText(int row, int column, const QString& text)
{
    EnsureColumn(column);
    if (!CellExists(row, column))
        return;
    const QModelIndex index = model()->index(row, column);
    model()->setData(index, text, Qt::EditRole);
    // The tooltip carries the same text, so it can be read where the column cuts it off.
    model()->setData(index, UiToolkit::PlainToolTip(text), Qt::ToolTipRole);
}

QString CTableView::GetItemText(int row, int column) const
{
    if (!CellExists(row, column))
        return QString();
    return model()->index(row, column).data(Qt::DisplayRole).toString();
}

void CTableView::SetItemCheckState(int row, int column, bool checked)
{
    if (CellExists(row, column))
        model()->setData(model()->index(row, column), checked ? 2 : 0, Qt::CheckStateRole);
}

bool CTableView::SetItemData(int row, int column, const QVariant& value, int role)
{
    if (model() == nullptr)
        return false;
    return model()->setData(model()->index(row, column), value, role);
}

QVariant CTableView::GetItemData(int row, int column, int role) const
{
    if (!CellExists(row, column))
        return QVariant();
    return model()->index(row, column).data(role);
}

// createEditor reads this value, so it applies from the next editor opened; -1 means no limit.
void CTableView::SetItemMaxBytes(int row, int column, int bytes)
{
    if (model() != nullptr)
        model()->setData(model()->index(row, column), bytes, ItemRole::EditorMaxBytesRole);
}

void CTableView::SetItemButton(int row, int column, const QString& text, const QIcon& icon)
{
    EnsureColumn(column);
    if (!CellExists(row, column))
        return;
    const QModelIndex index = model()->index(row, column);
    model()->setData(index, true, ItemRole::ButtonCellRole);
    model()->setData(index, icon, Qt::DecorationRole);
    model()->setData(index, text, Qt::DisplayRole);
}

void CTableView::SetItemIsButton(int row, int column, bool isButton)
{
    EnsureColumn(column);
    if (!CellExists(row, column))
        return;
    const QModelIndex index = model()->index(row, column);
    model()->setData(index, isButton, ItemRole::ButtonCellRole);
    // The decoration is overwritten for true and false alike, so an icon has to be set after this
    // call.
    model()->setData(index, 0, Qt::DecorationRole);
}

void CTableView::SetCellWidget(int row, int column, QWidget* widget)
{
    EnsureColumn(column);
    // Qt's view takes ownership of the widget here; when the cell does not exist, the widget stays
    // with the caller.
    if (CellExists(row, column))
        setIndexWidget(model()->index(row, column), widget);
}

Qt::ItemFlags CTableView::GetItemFlags(int row, int column) const
{
    CTreeViewModel* treeModel = TreeModel();
    if (treeModel == nullptr || !CellExists(row, column))
        return Qt::NoItemFlags;
    return treeModel->GetItem(treeModel->index(row, column))->GetFlags(column);
}

void CTableView::SetItemFlags(int row, int column, Qt::ItemFlags flags)
{
    CTreeViewModel* treeModel = TreeModel();
    if (treeModel != nullptr && CellExists(row, column))
        treeModel->GetItem(treeModel->index(row, column))->SetFlags(column, flags);
}

CTreeViewItem* CTableView::ItemFromIndex(const QModelIndex& index) const
{
    CTreeViewModel* treeModel = TreeModel();
    if (treeModel == nullptr || !index.isValid())
        return nullptr;
    return treeModel->GetItem(index);
}

QModelIndex CTableView::GetIndex(int row, int column, const QModelIndex& parent) const
{
    return model() != nullptr ? model()->index(row, column, parent) : QModelIndex();
}

void CTableView::SetHandCursor(bool handCursor)
{
    m_handCursor = handCursor;
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(handCursor);
}

bool CTableView::IsButtonCell(const QModelIndex& index) const
{
    return index.isValid() && index.data(ItemRole::ButtonCellRole).toBool();
}

bool CTableView::IsClickableCell(const QModelIndex& index) const
{
    if (!index.isValid())
        return false;
    const QVariant flags = index.data(ItemRole::ItemFlagsRole);
    if (flags.isValid() && (Qt::ItemFlags(flags.toInt()) & Qt::ItemIsEditable))
        return true;
    return IsButtonCell(index);
}

void CTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Being persistent, this index follows its cell when rows are inserted or removed before the
    // release, and turns invalid if its row goes.
    m_pressedIndex = index;
    if (event->button() == Qt::LeftButton && IsButtonCell(index))
        emit PressedBtn(index);
    QTreeView::mousePressEvent(event);
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click counts only if the release lands on the pressed cell; dragging off the button
    // cancels it.
    if (index.isValid() && index == QModelIndex(m_pressedIndex)
        && event->button() == Qt::LeftButton && IsButtonCell(index))
        emit ClickedBtn(index);
    QTreeView::mouseReleaseEvent(event);
    // Sent for any mouse button, and with an invalid index when the release is over empty space.
    emit SignalClickRelease(index);
}

void CTableView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_handCursor) {
        const QModelIndex index = indexAt(event->position().toPoint());
        setCursor(IsClickableCell(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    QTreeView::mouseMoveEvent(event);
}

bool CTableView::viewportEvent(QEvent* event)
{
    // Keeps a hand shown over the last cell from lingering after the mouse has left.
    if (m_handCursor && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        setCursor(Qt::ArrowCursor);
    return QTreeView::viewportEvent(event);
}

bool CTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // QAbstractItemView passes a plain press as NoEditTriggers, which by itself opens no editor.
    // Passing it on as DoubleClicked lets a single press open one, provided the view's edit
    // triggers include DoubleClicked and the cell is editable.
    if (m_handCursor && trigger == NoEditTriggers && event != nullptr
        && event->type() == QEvent::MouseButtonPress) {
        auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (mouseEvent->button() == Qt::LeftButton && IsClickableCell(index))
            return QTreeView::edit(index, DoubleClicked, event);
    }
    return QTreeView::edit(index, trigger, event);
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    QTreeView::drawRow(painter, option, index);
    if (!m_rowLinesVisible)
        return;
    // The line comes after the row's content so that it stays on top: a row at y 0 with height 22
    // gets it at y 21. Restoring the painter keeps this pen out of whatever is drawn next.
    painter->save();
    painter->setPen(QColor(229, 229, 229));
    painter->drawLine(option.rect.left() + 2, option.rect.bottom(), option.rect.right(),
                      option.rect.bottom());
    painter->restore();
}

#include "moc_TableView.cpp"
