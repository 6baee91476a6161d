#include "ui/PlayFrame/PlayWndBottom.h"

#include "ui_PlayWndBottom.h"

#include "ui/Public/VolumeButton.h"

#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

namespace {

// Room kept free at the row's right end and the pop-up rows' base width.
constexpr int kRowReserve = 18;
constexpr int kMinBarHeight = 28;
constexpr int kExtendOneRowHeight = 31;
constexpr int kExtendTwoRowsHeight = 57;

int GroupCount(const std::array<QWidget*, CPlayWndBottom::MaxGroupSize>& group)
{
    int count = 0;
    for (int i = 0; i < CPlayWndBottom::MaxGroupSize; ++i) {
        if (group[static_cast<size_t>(i)])
            count = i + 1;
    }
    return count;
}

} // namespace

CPlayWndBottom::CPlayWndBottom(QWidget* parent)
    : QFrame(parent)
    , m_pUi(std::make_unique<Ui::CUiPlayerWndBottom>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CUiPlayerWndBottom"));
    const QString name = objectName();
    m_pUi->setupUi(this);
    setObjectName(name);
    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint
                                        | Qt::WindowStaysOnTopHint);
    m_pUi->m_pFrameExtend->setParent(m_pExtendWnd);
    m_pUi->m_pFrameExtend->move(0, 0);
    m_pUi->m_pFrameExtend->show();
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_pUi->m_pFrameToolBtns->setMouseTracking(true);
    m_pUi->m_pSliderPlay->hide();
    connect(m_pUi->m_pBtnExtend, &QToolButton::clicked, this, &CPlayWndBottom::ShowExtendWnd);
}

CPlayWndBottom::~CPlayWndBottom() = default;

CVideoSlider* CPlayWndBottom::GetPlaySlider() const { return m_pUi->m_pSliderPlay; }
QToolButton* CPlayWndBottom::GetExtendButton() const { return m_pUi->m_pBtnExtend; }
QFrame* CPlayWndBottom::GetFrameExtend() const { return m_pUi->m_pFrameExtend; }
QFrame* CPlayWndBottom::GetFrameExtendBottom() const { return m_pUi->m_pFrameExtendBottom; }
QHBoxLayout* CPlayWndBottom::GetToolRowLayout() const { return m_pUi->hlayoutToolBtns; }
QHBoxLayout* CPlayWndBottom::GetExtendTopLayout() const { return m_pUi->hlayoutExtendTop; }
QHBoxLayout* CPlayWndBottom::GetExtendBottomLayout() const
{
    return m_pUi->hlayoutExtendBottom;
}

void CPlayWndBottom::SetButtonWidgets(const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    for (auto* group : {&m_pLeftBtns, &m_pRightBtns}) {
        for (QWidget*& widget : *group) {
            if (widget)
                widget->hide();
            widget = nullptr;
        }
    }
    const auto store = [](const QList<QWidget*>& list,
                          std::array<QWidget*, MaxGroupSize>& group) {
        for (int i = 0; i < list.size() && i < MaxGroupSize; ++i) {
            group[static_cast<size_t>(i)] = list[i];
            if (list[i])
                list[i]->show();
        }
    };
    store(left, m_pLeftBtns);
    store(right, m_pRightBtns);
}

void CPlayWndBottom::TakeFromLayouts(QWidget* widget)
{
    for (QHBoxLayout* layout :
         {m_pUi->hlayoutToolBtns, m_pUi->hlayoutExtendTop, m_pUi->hlayoutExtendBottom})
        layout->removeWidget(widget);
}

QWidget* CPlayWndBottom::ToolRowParent() const
{
    return m_pUi->m_pFrameToolBtns;
}

void CPlayWndBottom::AppendToRow(QWidget* widget)
{
    TakeFromLayouts(widget);
    m_pUi->hlayoutToolBtns->addWidget(widget);
}

int CPlayWndBottom::FillToolRow(int leftCount, int rightCount)
{
    const int available = width() - kRowReserve;
    int used = 0;
    QToolButton* extend = m_pUi->m_pBtnExtend;
    for (int i = 0; i < leftCount; ++i) {
        QWidget* control = m_pLeftBtns[static_cast<size_t>(i)];
        if (!control)
            continue;
        const int controlWidth = control->width() + 1;
        if (used + controlWidth >= available) {
            // The last placed control gives its place to the extension button.
            if (used + extend->width() > available && i > 0)
                --i;
            AppendToRow(extend);
            extend->show();
            return i;
        }
        AppendToRow(control);
        used += controlWidth;
    }
    m_pUi->hlayoutToolBtns->removeItem(m_pUi->horizontalSpacer);
    m_pUi->hlayoutToolBtns->addItem(m_pUi->horizontalSpacer);
    for (int j = 0; j < rightCount; ++j) {
        QWidget* control = m_pRightBtns[static_cast<size_t>(j)];
        if (!control)
            continue;
        const int controlWidth = control->width() + 1;
        if (used + controlWidth > available) {
            if (used + extend->width() + 1 > available && j > 0)
                --j;
            AppendToRow(extend);
            extend->show();
            return RightOverflowBase + j;
        }
        AppendToRow(control);
        used += controlWidth;
    }
    return AllFit;
}

int CPlayWndBottom::FillExtendRow(QHBoxLayout* row, QSpacerItem* spacer,
                                  const std::array<QWidget*, MaxGroupSize>& group, int first,
                                  int count)
{
    row->removeItem(spacer);
    int rowWidth = kRowReserve;
    for (int i = first; i < count; ++i) {
        QWidget* control = group[static_cast<size_t>(i)];
        if (!control)
            continue;
        TakeFromLayouts(control);
        row->addWidget(control);
        rowWidth += control->minimumWidth() + 1;
    }
    row->addItem(spacer);
    return rowWidth;
}

void CPlayWndBottom::RelayoutButtons()
{
    m_pUi->m_pBtnExtend->hide();
    m_pUi->m_pFrameExtendTop->setMaximumWidth(100000);
    m_nExtendWidth = 0;
    const int leftCount = GroupCount(m_pLeftBtns);
    const int rightCount = GroupCount(m_pRightBtns);
    const int result = FillToolRow(leftCount, rightCount);
    setMinimumHeight(kMinBarHeight);
    if (result == AllFit)
        return;

    int bottomWidth = kRowReserve;
    int firstRight = 0;
    if (result >= RightOverflowBase) {
        m_pUi->m_pFrameExtendBottom->hide();
        firstRight = result - RightOverflowBase;
    } else {
        m_pUi->m_pFrameExtendBottom->show();
        bottomWidth = FillExtendRow(m_pUi->hlayoutExtendBottom, m_pUi->horizontalSpacer_3,
                                    m_pLeftBtns, result, leftCount);
    }
    const int topWidth = FillExtendRow(m_pUi->hlayoutExtendTop, m_pUi->horizontalSpacer_2,
                                       m_pRightBtns, firstRight, rightCount);
    m_nExtendWidth = std::max(topWidth, bottomWidth);
    m_pUi->hlayoutExtendTop->setContentsMargins(9, 1, 9, 1);
    if (bottomWidth > kRowReserve) {
        m_pUi->hlayoutExtendBottom->setContentsMargins(9, 1, 9, 1);
        m_pUi->m_pFrameExtend->resize(m_nExtendWidth, kExtendTwoRowsHeight);
    } else {
        m_pUi->m_pFrameExtend->resize(m_nExtendWidth, kExtendOneRowHeight);
    }
    m_pExtendWnd->resize(m_pUi->m_pFrameExtend->size());
}

void CPlayWndBottom::ShowExtendWnd()
{
    const QRect button = m_pUi->m_pBtnExtend->geometry();
    m_pExtendWnd->setFocus();
    QPoint topLeft = mapToGlobal(
        QPoint(button.right() - m_pExtendWnd->width(), button.bottom()));
    const QRect wanted(topLeft, m_pExtendWnd->size());
    const QRect adjusted = AdjustRectToScreen(wanted, this);
    if (adjusted.topLeft() != wanted.topLeft())
        topLeft = adjusted.topLeft() - QPoint(0, height());
    m_pExtendWnd->move(topLeft);
    m_pExtendWnd->show();
}

bool CPlayWndBottom::IsCursorInExtendWnd() const
{
    return m_pExtendWnd->isActiveWindow()
           && m_pExtendWnd->rect().contains(m_pExtendWnd->mapFromGlobal(QCursor::pos()));
}

bool CPlayWndBottom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pExtendWnd) {
        if (event->type() == QEvent::FocusOut) {
            m_pExtendWnd->hide();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            m_pExtendWnd->hide();
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                hide();
        }
    }
    return QFrame::eventFilter(watched, event);
}

void CPlayWndBottom::resizeEvent(QResizeEvent* event)
{
    if (event->size().width() != event->oldSize().width())
        RelayoutButtons();
    QFrame::resizeEvent(event);
}

void CPlayWndBottom::hideEvent(QHideEvent* event)
{
    m_pExtendWnd->hide();
    QFrame::hideEvent(event);
}
