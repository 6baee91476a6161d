/*
 * Replaces the standard combo list with a container window that holds an item view. The model is
 * always read from that view; the combo itself uses it only when m_shareModel is set, and then a
 * click in the view sets the combo's index. showPopup() sizes and places the container by hand,
 * and hidePopup(), the closing keys and a second press on the arrow hide it. Set the container or
 * view first and the model afterwards, since a replacement view does not inherit the model.
 */
#include "ui/Public/ComboBox/LocationComboBox.h"

#include "ui/Public/ComboBox/ComboBoxTreeView.h"
#include "ui/Public/ComboBox/FilterViewContainer.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QStyleOptionComboBox>

CLocationComboBox::CLocationComboBox(QWidget* parent, bool shareModel)
    : CComboBox(parent), m_shareModel(shareModel)
{
    setEditable(true);
    SetContainer(new CFilterViewContainer(new CComboBoxTreeView(), false, nullptr, Qt::ToolTip));
}

CLocationComboBox::~CLocationComboBox()
{
    // The default container has no parent widget, so it must be deleted here. One that is a child
    // of this combo leaves the child list when deleted, so it is not freed twice.
    delete m_pContainer;
}

void CLocationComboBox::SetContainer(CFilterViewContainer* container)
{
    if (container == nullptr)
        return;
    if (m_pContainer != nullptr) {
        m_pContainer->removeEventFilter(this);
        disconnect(m_pContainer, nullptr, this, nullptr);
        delete m_pContainer;
    }
    m_pContainer = container;
    m_pContainer->hide();
    // Without a shared model, view rows mean nothing to the combo's own list, so a derived class
    // must handle the choice itself.
    if (m_shareModel)
        connect(m_pContainer, &CFilterViewContainer::SignalClicked, this,
                &CLocationComboBox::OnSetCurrentIndex);
}

void CLocationComboBox::SetModel(QAbstractItemModel* model)
{
    if (m_shareModel)
        setModel(model);
    if (View() != nullptr)
        View()->setModel(model);
}

QAbstractItemModel* CLocationComboBox::Model() const
{
    return View() != nullptr ? View()->model() : nullptr;
}

QAbstractItemView* CLocationComboBox::View() const
{
    return m_pContainer != nullptr ? m_pContainer->View() : nullptr;
}

void CLocationComboBox::SetView(QAbstractItemView* view)
{
    m_pContainer->SetView(view);
}

void CLocationComboBox::SetPopupSize(int width, int height)
{
    m_popupWidth = width;
    m_popupHeight = height;
}

void CLocationComboBox::showPopup()
{
    QAbstractItemView* view = View();
    QAbstractItemModel* model = Model();
    if (view == nullptr || model == nullptr || model->rowCount() == 0)
        return;
    QScreen* screen = this->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Only top-level rows count: with rows 20 high, 50 of them and at most 10 visible, this gives
    // 206.
    int height = view->sizeHintForRow(0) * qMin(maxVisibleItems(), model->rowCount()) + 6;
    QPoint anchor = mapToGlobal(QPoint(0, this->height() - 2));
    const int anchorHeight = this->height();
    int width = qMin(this->width(), area.width());
    // The right edge is corrected first and the left edge last, so the left one wins if both are
    // exceeded.
    if (anchor.x() + width > area.x() + area.width())
        anchor.setX(area.x() + area.width() - width);
    if (anchor.x() < area.x())
        anchor.setX(area.x());
    const int above = anchor.y() - anchorHeight - area.y() + 2;
    const int below = area.bottom() - anchor.y();
    height = qMax(height, view->minimumHeight());
    // The popup flips above the field when it does not fit below and there is more room above. On
    // a screen 1080 high, a field 30 high at y 1000 gives anchor 1028, below 51 and above 1000; a
    // height of 206 moves the anchor to 794, so the popup ends at 1000, the field's top.
    if (height > below) {
        height = qMin(qMax(above, below), height);
        if (above > below)
            anchor.setY(anchor.y() - height - anchorHeight + 2);
    }
    if (m_popupWidth != -1)
        width = m_popupWidth;
    if (m_popupHeight != -1)
        height = m_popupHeight;
    view->setFixedWidth(width);
    m_pContainer->setGeometry(anchor.x(), anchor.y(), width, height);
    // Lays out the search box and view for the new geometry before the window is shown.
    if (m_pContainer->layout() != nullptr)
        m_pContainer->layout()->activate();
    if (m_pContainer->isHidden()) {
        m_pContainer->show();
        m_pContainer->update();
    }
}

void CLocationComboBox::hidePopup()
{
    m_pContainer->hide();
}

bool CLocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys are consumed even when the popup is hidden, so they do not travel on to a
        // parent widget.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_pContainer->hide();
            return true;
        }
    }
    return QComboBox::event(event);
}

void CLocationComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl hit = style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, event->position().toPoint(), this);
    // The base class would ask for the popup again, so a press on the arrow while it is open has
    // to end here.
    if (m_pContainer->isVisible() && hit == QStyle::SC_ComboBoxArrow) {
        m_pContainer->hide();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void CLocationComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    setCurrentIndex(index.row());
    m_pContainer->hide();
}

QModelIndex CLocationComboBox::FindItem(const QAbstractItemModel* model,
                                        const QModelIndex& parent, const QString& text)
{
    if (model == nullptr)
        return QModelIndex();
    // Depth first: an item is tested before its children, and they before its next sibling. Any
    // part of the text matches, so "cam" finds "webcam".
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex item = model->index(row, 0, parent);
        if (item.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return item;
        const QModelIndex found = FindItem(model, item, text);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

void CLocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* view = View();
    if (view == nullptr)
        return;
    // An empty text is contained in every string and would select the first item, so it clears the
    // selection instead. A text that is not found clears it too.
    if (currentText().isEmpty()) {
        view->setCurrentIndex(QModelIndex());
        return;
    }
    view->setCurrentIndex(FindItem(Model(), QModelIndex(), currentText()));
}

bool CLocationComboBox::IsUnderMouse() const
{
    const QPoint cursor = QCursor::pos();
    const QRect own(mapToGlobal(QPoint(0, 0)), size());
    return own.contains(cursor) || m_pContainer->geometry().contains(cursor);
}

#include "moc_LocationComboBox.cpp"
