#include "ui/MainView/SelectCutNum.h"

#include "ui/PlayWndLayout/PlayWndLayout.h"
#include "ui/Public/IconCache.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// Split type, row and column: three rows by rising window count.
struct PickerCell
{
    int splitType;
    int row;
    int column;
};
const PickerCell kCells[] = {{1, 0, 0},  {2, 0, 1},  {3, 0, 2},  {5, 0, 3},  {4, 0, 4},  {6, 0, 5},
                             {9, 1, 0},  {7, 1, 1},  {10, 1, 2}, {11, 1, 3}, {8, 1, 4},  {12, 1, 5},
                             {13, 2, 0}, {14, 2, 1}, {15, 2, 2}, {16, 2, 3}, {17, 2, 4}};

} // namespace

CSelectCutNum::CSelectCutNum(QWidget* parent)
    : QFrame(parent)
{
    for (const PickerCell& cell : kCells) {
        auto* button = new QToolButton(this);
        m_splitTypes.insert(button, cell.splitType);
        m_windowCounts.insert(button, CPlayWndLayout::GetWindowCount(cell.splitType));
        connect(button, &QToolButton::clicked, this, [this, button]() { ClickedBtn(button); });
    }
    LayoutButtons();
    InitButtons();
    // Its dark looks are the style sheet's, by this name.
    setObjectName(QStringLiteral("CSelectCutNum"));
    // A pop-up rather than a dialog: under a window manager a dialog's activation decided
    // whether a click reached the button, so the pop-up opened on every other click only.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
}

void CSelectCutNum::LayoutButtons()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    for (const PickerCell& cell : kCells)
        grid->addWidget(GetButton(cell.splitType), cell.row, cell.column);
}

void CSelectCutNum::InitButtons()
{
    for (auto it = m_splitTypes.cbegin(); it != m_splitTypes.cend(); ++it) {
        QToolButton* button = it.key();
        const int splitType = it.value();
        const int side = CPlayWndLayout::GetGridSize(splitType);
        const int count = CPlayWndLayout::GetWindowCount(splitType);
        button->setIcon(CachedIcon(QStringLiteral(":/images/MainView/CutWnd/Cut_%1_%2.png")
                                  .arg(side)
                                  .arg(count)));
        button->setText(QString::number(count));
        button->setIconSize(QSize(40, 32));
        button->setMaximumHeight(45);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
}

QToolButton* CSelectCutNum::GetButton(int splitType) const
{
    return m_splitTypes.key(splitType, nullptr);
}

void CSelectCutNum::ClickedBtn(QToolButton* button)
{
    const auto found = m_splitTypes.constFind(button);
    if (found != m_splitTypes.constEnd())
        emit SignalClickedBtn(found.value());
}

void CSelectCutNum::SetAvailableWndCount(int windowCount)
{
    for (auto it = m_windowCounts.cbegin(); it != m_windowCounts.cend(); ++it)
        it.key()->setVisible(it.value() <= windowCount);
}

void CSelectCutNum::showEvent(QShowEvent* event)
{
    const QPixmap background(QStringLiteral(":/images/MainView/PlayArea_Background.png"));
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(background.scaled(size(), Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation)));
    setPalette(palette);
    setAttribute(Qt::WA_NoMouseReplay, false);
    QFrame::showEvent(event);
}

void CSelectCutNum::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit SignalPopupClosed();
}

void CSelectCutNum::mousePressEvent(QMouseEvent* event)
{
    // A press on the opening button closes the pop-up and goes no further, or the button's
    // click would open it again at once.
    QWidget* opener = parentWidget();
    const bool onOpener = opener != nullptr
                          && opener->rect().contains(
                              opener->mapFromGlobal(event->globalPosition().toPoint()));
    setAttribute(Qt::WA_NoMouseReplay, onOpener);
    QFrame::mousePressEvent(event);
}
