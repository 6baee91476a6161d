/*
 * Places an icon button at each end of a line edit and keeps room for it beside the text.
 * UpdateMargins turns pixmap widths and enabled flags into text margins, and UpdateButtonPositions
 * turns those margins into button rectangles. A change of pixmap, visibility or text runs both, in
 * that order, while a resize needs only the second. A click opens the button's menu or, without
 * one, sends signals.
 */
#include "ui/Public/FancyLineEdit.h"

#include "ui/Public/IconButton.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QStyle>

CFancyLineEdit::CFancyLineEdit(QWidget* parent) : QLineEdit(parent)
{
    ensurePolished();
    for (int side = 0; side < 2; ++side) {
        m_pButtons[side] = new CIconButton(this);
        m_pButtons[side]->hide();
        m_pButtons[side]->SetAutoHide(false);
        m_pButtons[side]->installEventFilter(this);
        connect(m_pButtons[side], &QPushButton::clicked, this,
                [this, side]() { OnIconClicked(Side(side)); });
    }
    // Both buttons must exist by now, as UpdateMargins reads their pixmaps.
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &CFancyLineEdit::OnCheckButtons);
}

void CFancyLineEdit::UpdateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side realLeft = leftToRight ? Left : Right;
    const Side realRight = leftToRight ? Right : Left;
    int leftMargin = m_pButtons[realLeft]->GetPixmap().width() + 8;
    int rightMargin = m_pButtons[realRight]->GetPixmap().width() + 8;
    if (style()->inherits("OxygenStyle")) {
        leftMargin = qMax(24, leftMargin);
        rightMargin = qMax(24, rightMargin);
    }
    // The right margin also needs text: it is 0 in an empty edit, whatever the enabled flag says.
    setTextMargins(m_buttonEnabled[realLeft] ? leftMargin : 0, 0,
                   m_buttonEnabled[realRight] && !text().isEmpty() ? rightMargin : 0, 0);
    UpdateButtonPositions();
}

// Each button covers its margin plus 4 px. With margins of 24 in an edit 200 wide, the left one
// spans 0 to 27 and the right one 172 to 199. In right-to-left layouts the two swap ends.
void CFancyLineEdit::UpdateButtonPositions()
{
    const QRect area = rect();
    const QMargins margins = textMargins();
    for (int side = 0; side < 2; ++side) {
        Side onScreen = Side(side);
        if (layoutDirection() == Qt::RightToLeft)
            onScreen = onScreen == Left ? Right : Left;
        QRect geometry = area;
        if (onScreen == Right)
            geometry.setLeft(area.width() - (margins.right() + 4));
        else
            geometry.setRight(area.left() + margins.left() + 4 - 1);
        m_pButtons[side]->setGeometry(geometry);
    }
}

void CFancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    m_pButtons[side]->SetPixmap(pixmap);
    UpdateMargins();
    update();
}

void CFancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    m_pButtons[side]->setVisible(visible);
    // Margins go by this flag, since isVisible() stays false while the edit itself is not shown.
    m_buttonEnabled[side] = visible;
    UpdateMargins();
}

void CFancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    // Only the pointer is kept, so the menu must stay alive while it is set; nullptr brings the
    // click signals back.
    m_pMenus[side] = menu;
    m_pButtons[side]->SetIconOpacity(1.0f);
}

void CFancyLineEdit::SetMenuTabFocusTrigger(Side side, bool trigger)
{
    if (m_menuTabFocus[side] == trigger)
        return;
    m_menuTabFocus[side] = trigger;
    // TabFocus leaves out focus by mouse, so a click opens the menu once, through OnIconClicked,
    // and not through eventFilter as well.
    m_pButtons[side]->setFocusPolicy(trigger ? Qt::TabFocus : Qt::NoFocus);
}

void CFancyLineEdit::SetAutoHideButton(Side side, bool autoHide)
{
    m_pButtons[side]->SetAutoHide(autoHide);
    m_pButtons[side]->SetIconOpacity(autoHide && text().isEmpty() ? 0.0f : 1.0f);
}

bool CFancyLineEdit::HasAutoHideButton(Side side) const
{
    return m_pButtons[side]->HasAutoHide();
}

void CFancyLineEdit::SetButtonToolTip(Side side, const QString& toolTip)
{
    Q_UNUSED(side);
    m_buttonToolTip = toolTip;
}

void CFancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy)
{
    m_pButtons[side]->setFocusPolicy(policy);
}

void CFancyLineEdit::OnCheckButtons(const QString& text)
{
    // Fades only when the text turns empty or stops being so: from "" to "a" fades in, "a" to "ab"
    // does nothing, "ab" to "" fades out.
    if (m_lastText.isEmpty() || text.isEmpty()) {
        for (CIconButton* button : m_pButtons) {
            if (button->HasAutoHide()) {
                button->FadeIcon(!text.isEmpty());
                button->setToolTip(text.isEmpty() ? QString() : m_buttonToolTip);
            }
        }
        m_lastText = text;
    }
    UpdateMargins();
}

void CFancyLineEdit::OnIconClicked(Side side)
{
    if (m_pMenus[side] != nullptr) {
        m_pMenus[side]->exec(QCursor::pos());
        return;
    }
    emit SignalButtonClicked(side);
    if (side == Left)
        emit SignalLeftButtonClicked();
    else
        emit SignalRightButtonClicked();
}

void CFancyLineEdit::resizeEvent(QResizeEvent* event)
{
    UpdateButtonPositions();
    QLineEdit::resizeEvent(event);
}

bool CFancyLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    for (int side = 0; side < 2; ++side) {
        if (watched != m_pButtons[side] || event->type() != QEvent::FocusIn)
            continue;
        if (m_menuTabFocus[side] && m_pMenus[side] != nullptr) {
            // Focus goes back to the edit before the menu opens, so it does not stay on the button
            // afterwards.
            setFocus();
            m_pMenus[side]->exec(m_pButtons[side]->mapToGlobal(m_pButtons[side]->rect().center()));
            return true;
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

#include "moc_FancyLineEdit.cpp"
