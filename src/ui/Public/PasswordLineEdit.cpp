/*
 * Masks the input and drops the clipboard keys before QLineEdit sees them.
 */
#include "ui/Public/PasswordLineEdit.h"

#include <QKeyEvent>

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The event stays accepted, so the parent does not get it either.
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy)
        || event->matches(QKeySequence::Cut))
        return;
    QLineEdit::keyPressEvent(event);
}

#include "moc_PasswordLineEdit.cpp"
