#pragma once

class QEvent;
class QWidget;

// The closing rule of the live page's pop-ups: on losing activation, unless the cursor is on
// the button that opened the pop-up (its parent; that button's click toggles it), the pop-up
// hides. True when it hid.
bool ClosePopupOnDeactivation(QWidget* popup, QEvent* event);
