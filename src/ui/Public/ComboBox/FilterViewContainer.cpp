/*
 * Stacks a search box over an item view and passes the view's press and click signals on as its
 * own. SetView() points the search box at the new view, then deletes the old view and adopts the
 * new one. A mouse press that arrives at the container itself hides it, provided its parent is a
 * combo box.
 */
#include "ui/Public/ComboBox/FilterViewContainer.h"

#include "ui/Public/LocationViewWidget.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool showSearch,
                                           QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_showSearch(showSearch)
{
    m_pLayout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

void CFilterViewContainer::SetView(QAbstractItemView* view)
{
    if (view == nullptr)
        return;
    if (m_pSearch == nullptr) {
        m_pSearch = new CLocationViewWidget(this);
        m_pLayout->insertWidget(0, m_pSearch);
    }
    m_pSearch->SetTargetView(view);
    m_pSearch->setVisible(m_showSearch);
    if (m_pView != nullptr) {
        disconnect(m_pView, nullptr, this, nullptr);
        delete m_pView;
    }
    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Slot 0 belongs to the search box, so the view goes below it at 1. The Ignored policy then
    // lets the container's geometry, not the view's size hint, decide its size.
    m_pLayout->insertWidget(1, view);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(view, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    connect(view, &QAbstractItemView::clicked, this, &CFilterViewContainer::SignalClicked);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo == nullptr)
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QPoint point = combo->mapFromGlobal(event->globalPosition().toPoint());
    const QStyle::SubControl hit =
        combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, point, combo);
    // A press on the part of the combo that opens the popup must not be replayed to it once the
    // popup closes, or the popup would open again. That part is the arrow of an editable combo and
    // the whole of any other.
    if ((combo->isEditable() && hit == QStyle::SC_ComboBoxArrow)
        || (!combo->isEditable() && hit != QStyle::SC_None))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

#include "moc_FilterViewContainer.cpp"
