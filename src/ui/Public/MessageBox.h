#pragma once

#include <QString>

class QWidget;

// Modal message with only a close button; with autoClose it closes itself after 3 s.
// Returns the exec() result (0 when closed, 1 when Return or Enter were pressed).
int ShowMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr,
                   bool autoClose = false);
// Modal yes/no question; 1 (QDialog::Accepted) means yes.
int ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent = nullptr);
