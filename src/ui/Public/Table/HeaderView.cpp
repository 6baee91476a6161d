/*
 * Keeps a tri-state check box in section 0 in step with column 0 of the model's top-level rows,
 * and pushes a click on the box back to those rows. Row changes reach OnUpdateCheckState through
 * three model connections; it recounts the rows and stores the result as the model's header data.
 * paintSection reads the state from there, so the header keeps no copy of its own. Painting also
 * records the box's rectangle, which mouse releases are tested against and which contains no point
 * until the first paint.
 */
#include "ui/Public/Table/HeaderView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTreeView>

CHeaderView::CHeaderView(Qt::Orientation orientation, QWidget* parentView)
    : QHeaderView(orientation, parentView), m_pParentView(parentView)
{
    setStretchLastSection(true);
    setSectionsClickable(true);
    setTextElideMode(Qt::ElideNone);
}

void CHeaderView::ConnectDataChanged(QAbstractItemModel* model)
{
    // The handle is overwritten, so callers cut the previous connection first; otherwise a later
    // disconnect could not reach it and OnDataChanged would run twice.
    m_dataChangedConnection = connect(
        model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& topLeft, const QModelIndex&) { OnDataChanged(topLeft); });
}

void CHeaderView::setModel(QAbstractItemModel* newModel)
{
    if (newModel == model())
        return;
    disconnect(m_dataChangedConnection);
    disconnect(m_rowsRemovedConnection);
    disconnect(m_rowsInsertedConnection);
    if (newModel != nullptr) {
        ConnectDataChanged(newModel);
        m_rowsRemovedConnection = connect(newModel, &QAbstractItemModel::rowsRemoved, this,
                                          &CHeaderView::OnUpdateCheckState);
        m_rowsInsertedConnection = connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                           &CHeaderView::OnUpdateCheckState);
    }
    QHeaderView::setModel(newModel);
}

// An invalid variant means the model gives section 0 no check state; then no box is drawn,
// measured or clickable.
QVariant CHeaderView::HeaderCheckState() const
{
    return model() != nullptr ? model()->headerData(0, orientation(), Qt::CheckStateRole)
                              : QVariant();
}

int CHeaderView::WholeTextWidth(int logicalIndex) const
{
    // paintSection starts the text 4 pixels in, and right of the box in section 0.
    int width = sectionSizeHint(logicalIndex) + 4;
    if (logicalIndex == 0 && HeaderCheckState().isValid()) {
        int indentation = 0;
        if (auto* tree = qobject_cast<QTreeView*>(m_pParentView))
            indentation = tree->indentation();
        width += indentation + 3 + 16 + 4;
    }
    return width;
}

void CHeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (textElideMode() == Qt::ElideNone)
        return;
    // The room paintSection leaves the text: what it puts before the text (4 pixels, and in
    // section 0 the check box), the style's margins and the sort arrow.
    const int before = WholeTextWidth(logicalIndex) - sectionSizeHint(logicalIndex);
    // For a 100 pixel section 0 with no indentation and a style margin of 4, the room is 100 - 27
    // - 8 = 65, less the arrow when sorted.
    int room = sectionSize(logicalIndex) - before
               - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    if (option->sortIndicator != QStyleOptionHeader::None)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, option, this);
    option->text = option->fontMetrics.elidedText(option->text, textElideMode(), qMax(0, room));
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QRect sectionRect = rect.adjusted(4, 0, 0, 0);
    if (logicalIndex == 0) {
        const QVariant state = HeaderCheckState();
        if (state.isValid()) {
            int indentation = 0;
            if (auto* tree = qobject_cast<QTreeView*>(m_pParentView))
                indentation = tree->indentation();
            // At left 0, no indentation and height 30 the box covers x 3 to 18 and y 7 to 22, and
            // the text rectangle starts at 23.
            m_checkBoxRect = QRect(rect.left() + indentation + 3, (rect.height() - 16) / 2, 16, 16);
            const int value = state.toInt();
            const char* image = value == 2   ? ":/images/public/CheckBox/checkbox.png"
                                : value == 1 ? ":/images/public/CheckBox/PartiallyCheckBox.png"
                                             : ":/images/public/CheckBox/uncheckbox.png";
            // The section's own text starts 4 pixels right of the box.
            sectionRect.setLeft(m_checkBoxRect.right() + 1 + 4);
            painter->save();
            QHeaderView::paintSection(painter, sectionRect, logicalIndex);
            painter->restore();
            painter->drawPixmap(m_checkBoxRect, QPixmap(image));
            return;
        }
    }
    QHeaderView::paintSection(painter, sectionRect, logicalIndex);
}

void CHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    const QVariant state = HeaderCheckState();
    if (state.isValid() && sectionsClickable()
        && m_checkBoxRect.contains(event->position().toPoint())) {
        // Partial counts as not checked here: 0 and 1 both go to 2, and only 2 goes to 0.
        const int newState = state.toInt() == 2 ? 0 : 2;
        emit SignalHeadClicked(newState);
        if (m_checkRowsOnClick && model() != nullptr) {
            // With the connection left in place, each reported change would recount all rows and
            // announce passing states such as partial; one recount after the loop replaces that.
            disconnect(m_dataChangedConnection);
            for (int row = 0; row < model()->rowCount(); ++row)
                model()->setData(model()->index(row, 0), newState, Qt::CheckStateRole);
            ConnectDataChanged(model());
            OnUpdateCheckState();
        }
    }
    QHeaderView::mouseReleaseEvent(event);
}

void CHeaderView::OnDataChanged(const QModelIndex& index)
{
    if (index.isValid() && index.data(Qt::CheckStateRole).isValid())
        OnUpdateCheckState();
}

void CHeaderView::OnUpdateCheckState()
{
    const QVariant current = HeaderCheckState();
    if (!current.isValid() || model() == nullptr)
        return;
    const int rows = model()->rowCount();
    int checked = 0;
    for (int row = 0; row < rows; ++row) {
        if (model()->index(row, 0).data(Qt::CheckStateRole).toInt() == 2)
            ++checked;
    }
    // With 3 rows, 3 checked give 2, one gives 1 and none gives 0. The empty table is tested
    // first, since checked == rows would otherwise make it 2. A row that is itself partial counts
    // as unchecked.
    const int state = rows == 0 ? 0 : checked == rows ? 2 : checked > 0 ? 1 : 0;
    if (state == current.toInt())
        return;
    {
        // Blocking keeps the model from announcing the header change, so the repaint is requested
        // by hand below.
        const QSignalBlocker blocker(model());
        model()->setHeaderData(0, orientation(), state, Qt::CheckStateRole);
    }
    viewport()->update();
    emit SignalCheckStateChanged(state);
}

#include "moc_HeaderView.cpp"
