#include "ui/Public/ComboBox/FilterComboBox.h"

#include "ui/Public/ListView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

CFilterComboBox::CFilterComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setCompleter(nullptr);
    auto* dropDown = new CListView(nullptr);
    dropDown->setAttribute(Qt::WA_SetStyle);
    setView(dropDown);
    m_pCompletionList = new CListView(nullptr);
    m_pCompletionList->setWindowFlags(Qt::Popup);
    m_pCompletionList->setFocusPolicy(Qt::NoFocus);
    m_pCompletionList->setAttribute(Qt::WA_SetStyle);
    m_pCompletionList->setFocusProxy(this);
    m_pCompletionList->installEventFilter(this);
    m_pFilterModel = new QSortFilterProxyModel(this);
    m_pFilterModel->setFilterKeyColumn(0);
    m_pFilterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_pCompletionList->setModel(m_pFilterModel);
    connect(lineEdit(), &QLineEdit::textEdited, m_pFilterModel,
            &QSortFilterProxyModel::setFilterWildcard);
    connect(lineEdit(), &QLineEdit::textEdited, this, &CFilterComboBox::OnShowFilterCompletion);
    connect(m_pCompletionList, &QListView::clicked, this, &CFilterComboBox::OnComplete);
    connect(this, &CFilterComboBox::SignalActivated, m_pCompletionList, &QWidget::hide);
}

CFilterComboBox::~CFilterComboBox()
{
    delete m_pCompletionList;
}

void CFilterComboBox::SetModel(QAbstractItemModel* model)
{
    m_pFilterModel->setSourceModel(model);
    setModel(model);
}

void CFilterComboBox::OnShowFilterCompletion()
{
    ShowCompletion();
}

void CFilterComboBox::ShowCompletion()
{
    const int rows = m_pFilterModel->rowCount();
    if (rows == 0)
        return;
    QScreen* screen = this->screen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    int height = m_pCompletionList->sizeHintForRow(0) * qMin(maxVisibleItems(), rows) + 6;
    if (m_pCompletionList->horizontalScrollBar()->isVisible())
        height += m_pCompletionList->horizontalScrollBar()->sizeHint().height();
    QPoint anchor = mapToGlobal(QPoint(0, this->height() - 2));
    const int anchorHeight = this->height();
    int width = qMin(this->width(), area.width());
    if (anchor.x() + width > area.x() + area.width())
        anchor.setX(area.x() + area.width() - width);
    if (anchor.x() < area.x())
        anchor.setX(area.x());
    const int above = anchor.y() - anchorHeight - area.y() + 2;
    const int below = area.bottom() - anchor.y();
    height = qMax(height, m_pCompletionList->minimumHeight());
    if (height > below) {
        height = qMin(qMax(above, below), height);
        if (above > below)
            anchor.setY(anchor.y() - height - anchorHeight + 2);
    }
    m_pCompletionList->setGeometry(anchor.x(), anchor.y(), width, height);
    if (!m_pCompletionList->isVisible())
        m_pCompletionList->show();
}

void CFilterComboBox::OnComplete(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QModelIndex source = m_pFilterModel->mapToSource(index);
    setCurrentIndex(source.row());
    emit SignalActivated(source);
}

bool CFilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pCompletionList)
        return CComboBox::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_pCompletionList->rect().contains(mouse->position().toPoint())) {
            m_pCompletionList->hide();
            return true;
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QModelIndex current = m_pCompletionList->currentIndex();
    const int rows = m_pFilterModel->rowCount();
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_pCompletionList->hide();
        CComboBox::event(event);
        return true;
    case Qt::Key_F4:
        if (key->modifiers() & Qt::AltModifier) {
            m_pCompletionList->hide();
            CComboBox::event(event);
            return true;
        }
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        m_pCompletionList->hide();
        OnComplete(current);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (key->modifiers() & Qt::ControlModifier)
            return false;
        break;
    case Qt::Key_Up:
        if (!current.isValid()) {
            m_pCompletionList->setCurrentIndex(m_pFilterModel->index(rows - 1, 0));
            return true;
        }
        return current.row() == 0;
    case Qt::Key_Down:
        if (!current.isValid()) {
            m_pCompletionList->setCurrentIndex(m_pFilterModel->index(0, 0));
            return true;
        }
        return current.row() == rows - 1;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    default:
        break;
    }
    CComboBox::event(event);
    if (!(event->isAccepted() || !m_pCompletionList->isVisible()))
        return true;
    ShowCompletion();
    return true;
}

#include "moc_FilterComboBox.cpp"
