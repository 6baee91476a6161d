#pragma once

#include <QString>

class QWidget;

// Start-up messages: the text also goes to standard error. On the offscreen
// platform no box is shown (nobody could close it) and the answer is 0. With
// VANTIC_MESSAGE_TIMEOUT_MS set, a box closes itself after that many ms.
int ShowStartupMessage(const QString& caption, const QString& text);
// A yes/no question; 1 means yes.
int ShowStartupQuestion(const QString& caption, const QString& text);
