/*
 * Turns a mouse double click into a signal, then lets QLabel handle the event.
 */
#pragma once

#include <QLabel>

// A label that reports a double click.
class CLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void SignalDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // A receiver must not delete the label directly, as the base handler still runs on it
        // afterwards.
        emit SignalDoubleClicked();
        QLabel::mouseDoubleClickEvent(event);
    }
};
