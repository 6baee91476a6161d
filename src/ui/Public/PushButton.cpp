#include "ui/Public/PushButton.h"

CPushButton::CPushButton(QWidget* parent) : QPushButton(parent) {}

CPushButton::CPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CPushButton::CPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void CPushButton::enterEvent(QEnterEvent* event)
{
    emit SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void CPushButton::leaveEvent(QEvent* event)
{
    emit SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

#include "moc_PushButton.cpp"
