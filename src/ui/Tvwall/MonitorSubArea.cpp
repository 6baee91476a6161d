/*
 * Shows one window as a label that fills the frame, and reports presses to its owner. The mode
 * drives the label's alarm flag, while selection is a separate highlight kept as a style property.
 */
#include "ui/Tvwall/MonitorSubArea.h"

#include "ui/Public/Repolish.h"
#include "ui/Tvwall/AreaLabel.h"

#include <QMouseEvent>

MonitorSubArea::MonitorSubArea(QWidget* parent)
    : MonitorSubArea(-1, parent)
{
}

MonitorSubArea::MonitorSubArea(int index, QWidget* parent)
    : QFrame(parent)
    , m_nIndex(index)
    , m_pLabel(new AreaLabel(this))
{
    m_pLabel->setGeometry(0, 0, width(), height());
    m_pLabel->setAlignment(Qt::AlignCenter);
    m_pLabel->setProperty("highlighted", false);
}

MonitorSubArea::~MonitorSubArea() = default;

void MonitorSubArea::SetState(int mode)
{
    if (m_nMode == mode)
        return;
    m_nMode = mode;
    m_pLabel->SetAlarm(mode == 2);
    update();
}

void MonitorSubArea::Highlight(bool on)
{
    m_bHighlighted = on;
    UiToolkit::SetStyleProperty(m_pLabel, "highlighted", on);
}

void MonitorSubArea::SetSelected()
{
    // A disabled window keeps the highlight it has.
    if (isEnabled())
        Highlight(true);
}

void MonitorSubArea::SetUnselected()
{
    if (isEnabled())
        Highlight(false);
}

void MonitorSubArea::SetLabelEnabled(bool enabled)
{
    m_pLabel->SetAreaEnabled(enabled);
}

void MonitorSubArea::mousePressEvent(QMouseEvent* event)
{
    // Highlights before emitting, since the owner's click handler only clears the previously
    // selected window.
    Highlight(true);
    emit SubAreaClick(m_nIndex);
    // Keeps the press from going on to the parent widget.
    event->accept();
}

void MonitorSubArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    m_pLabel->SetAlarm(m_nMode == 2);
}

void MonitorSubArea::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // No layout manages the label, so it is resized by hand.
    m_pLabel->setGeometry(0, 0, width(), height());
}
