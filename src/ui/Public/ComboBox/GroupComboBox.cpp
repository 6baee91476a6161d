/*
 * Keeps the chosen camera as two row numbers and repairs them as the model inserts and removes
 * rows. The popup tree shows the model, while the combo's own list holds just the chosen name.
 * Presses in the tree arrive in OnPressed() and choices made in code in SetCurrentIndex(); both
 * skip an unchanged choice and otherwise emit SignalCurrentIndexChanged(). When the chosen row
 * goes, a neighbour is tried, and an invalid index is emitted if no camera is found there.
 */
#include "ui/Public/ComboBox/GroupComboBox.h"

#include "ui/Public/ComboBox/FilterViewContainer.h"
#include "ui/Public/Table/TreeView.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QStandardItemModel>

CGroupComboBox::CGroupComboBox(QStandardItemModel* groups, QWidget* parent)
    : CLocationComboBox(parent, false)
{
    setEditable(false);
    m_pTree = new CTreeView(nullptr);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    // Replaces and deletes the container built by the base constructor. This has to precede
    // SetModel(), which sets the model on whatever view the container holds at that moment.
    SetContainer(new CFilterViewContainer(m_pTree, true, this, Qt::Popup));
    SetPopupSize(-1, 500);
    QStandardItemModel* model = groups;
    SetModel(model);
    m_pExpandAction = new QAction(tr("All Expand"), this);
    m_pCollapseAction = new QAction(tr("All Shrink"), this);
    OnExpandStateChanged();
    connect(m_pExpandAction, &QAction::triggered, m_pTree, &QTreeView::expandAll);
    connect(m_pCollapseAction, &QAction::triggered, m_pTree, &QTreeView::collapseAll);
    connect(Container(), &CFilterViewContainer::SignalPressed, this, &CGroupComboBox::OnPressed);
    if (model != nullptr) {
        connect(model, &QAbstractItemModel::rowsInserted, this, &CGroupComboBox::OnRowsInserted);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &CGroupComboBox::OnRowsRemoved);
        connect(model, &QAbstractItemModel::dataChanged, this, &CGroupComboBox::OnDataChanged);
    }
    connect(m_pTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
        QModelIndex index = m_pTree->indexAt(point);
        if (index.isValid())
            OnItemRightClicked(index);
    });
    connect(m_pTree, &QTreeView::expanded, this, &CGroupComboBox::OnExpandStateChanged);
    connect(m_pTree, &QTreeView::collapsed, this, &CGroupComboBox::OnExpandStateChanged);
    if (model != nullptr && model->rowCount() > 0 && model->rowCount(model->index(0, 0)) > 0)
        SetCurrentIndex(model->index(0, 0, model->index(0, 0)));
}

QModelIndex CGroupComboBox::CurrentIndex() const
{
    QAbstractItemModel* model = Model();
    // A group row without a camera row is a legal state, a remembered group with no camera chosen,
    // and also gives an invalid index.
    if (model == nullptr || m_groupRow < 0 || m_cameraRow < 0)
        return QModelIndex();
    return model->index(m_cameraRow, 0, model->index(m_groupRow, 0));
}

void CGroupComboBox::ShowName(const QString& name)
{
    clear();
    addItem(name);
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& index)
{
    // Only an item with a parent, a camera, can be chosen; groups and invalid indexes are ignored.
    if (!index.isValid() || !index.parent().isValid())
        return;
    if (index.parent().row() == m_groupRow && index.row() == m_cameraRow)
        return;
    m_groupRow = index.parent().row();
    m_cameraRow = index.row();
    ShowName(index.data(Qt::DisplayRole).toString());
    m_pTree->setCurrentIndex(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::SetCurrentIndex(int groupRow, int cameraRow)
{
    QAbstractItemModel* model = Model();
    if (model == nullptr)
        return;
    const QModelIndex group = model->index(groupRow, 0);
    // A camera row out of range gives an invalid index, which the other overload ignores.
    if (group.isValid() && model->rowCount(group) > 0)
        SetCurrentIndex(model->index(cameraRow, 0, group));
}

void CGroupComboBox::OnPressed(const QModelIndex& index)
{
    // A press on a group leaves both the popup and the choice alone.
    if (!index.parent().isValid())
        return;
    hidePopup();
    const QString name = index.data(Qt::DisplayRole).toString();
    if (currentText() != name)
        ShowName(name);
    if (index.parent().row() == m_groupRow && index.row() == m_cameraRow)
        return;
    m_groupRow = index.parent().row();
    m_cameraRow = index.row();
    emit SignalPressed(index);
    emit SignalCurrentIndexChanged(index);
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    QAbstractItemModel* model = Model();
    if (!parent.isValid()) {
        // Groups inserted at or before the chosen one push it down: with group 2 chosen, new rows
        // 0 to 1 make it 4.
        if (m_groupRow < 0)
            m_groupRow = first;
        else if (first <= m_groupRow)
            m_groupRow += count;
        return;
    }
    if (m_groupRow >= 0 && parent.row() != m_groupRow)
        return;
    // With no camera chosen, the first new one becomes the choice at once and is announced.
    if (m_groupRow < 0 || m_cameraRow < 0) {
        const QModelIndex camera = model->index(first, 0, parent);
        m_groupRow = parent.row();
        m_cameraRow = first;
        ShowName(camera.data(Qt::DisplayRole).toString());
        emit SignalCurrentIndexChanged(camera);
        return;
    }
    if (first <= m_cameraRow)
        m_cameraRow += count;
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& parent, int first, int last)
{
    const int count = last - first + 1;
    QAbstractItemModel* model = Model();
    if (parent.isValid()) {
        if (parent.row() != m_groupRow || m_cameraRow < 0 || first > m_cameraRow)
            return;
        // Rows removed above the camera pull it up: camera 5 becomes 3 when rows 1 to 2 go.
        if (last < m_cameraRow) {
            m_cameraRow -= count;
            return;
        }
        // The chosen camera itself went.
        m_cameraRow = -1;
        // The rows are already gone, so the next camera now sits at first. If the last of 4 went,
        // first is 3, 3 remain, and qMin(3, 2) picks row 2. The remembered rows are unset
        // beforehand because SetCurrentIndex() ignores a choice with unchanged numbers.
        const int remaining = model->rowCount(parent);
        const int group = m_groupRow;
        m_groupRow = -1;
        if (remaining > 0) {
            SetCurrentIndex(model->index(qMin(first, remaining - 1), 0, parent));
        } else {
            // The emptied group stays remembered, so that OnRowsInserted() chooses the next camera
            // added to it.
            m_groupRow = group;
            clear();
            emit SignalCurrentIndexChanged(QModelIndex());
        }
        return;
    }
    if (m_groupRow < 0 || first > m_groupRow)
        return;
    if (last < m_groupRow) {
        m_groupRow -= count;
        return;
    }
    const int groups = model->rowCount();
    // The group that moved into the gap is taken, or the last one: when group 2 of 3 goes, qMin(2,
    // 1) gives 1.
    m_groupRow = groups > 0 ? qMin(first, groups - 1) : -1;
    m_cameraRow = -1;
    clear();
    // With no groups left the row is -1, the index is invalid, and the else branch reports an
    // empty choice.
    const QModelIndex group = model->index(m_groupRow, 0);
    if (group.isValid() && model->rowCount(group) > 0) {
        const int kept = m_groupRow;
        m_groupRow = -1;
        SetCurrentIndex(model->index(0, 0, model->index(kept, 0)));
    } else {
        emit SignalCurrentIndexChanged(QModelIndex());
    }
}

void CGroupComboBox::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    Q_UNUSED(bottomRight);
    // Without a chosen camera CurrentIndex() is invalid and would equal an invalid topLeft, hence
    // the second test.
    if (topLeft != CurrentIndex() || !topLeft.isValid())
        return;
    const QString name = topLeft.data(Qt::DisplayRole).toString();
    if (name != currentText())
        setItemText(0, name);
}

void CGroupComboBox::OnItemRightClicked(QModelIndex& index)
{
    if (index.parent().isValid())
        return;
    // The menu lives only for this call; the actions belong to the combo and outlast it.
    QMenu menu(this);
    menu.addAction(m_pExpandAction);
    menu.addAction(m_pCollapseAction);
    connect(&menu, &QMenu::triggered, this, &CGroupComboBox::OnExpandStateChanged);
    menu.exec(QCursor::pos());
}

void CGroupComboBox::OnExpandStateChanged()
{
    const int state = m_pTree->GetExpandState();
    const QIcon ticked(":/images/public/CheckBox/checkbox.png");
    const QIcon empty(":/images/public/CheckBox/uncheckbox.png");
    // State 2 ticks the expand action and 0 the collapse action; any other value leaves both
    // unticked.
    m_pExpandAction->setIcon(state == 2 ? ticked : empty);
    m_pCollapseAction->setIcon(state == 0 ? ticked : empty);
}

#include "moc_GroupComboBox.cpp"
