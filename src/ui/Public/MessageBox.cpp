/*
 * Runs a CWarningDlg modally, either as a message or, with the bottom bar shown, as a question.
 */
#include "ui/Public/MessageBox.h"

#include "ui/Public/WarningDlg.h"

#include <QTimer>

int ShowMessageBox(const QString& caption, const QString& text, QWidget* parent, bool autoClose)
{
    CWarningDlg dialog(parent);
    dialog.SetTitle(caption);
    dialog.SetText(text);
    dialog.ShowCloseBtn(true);
    dialog.ShowBottomBar(false);
    // The dialog is the timer's context object: if it is destroyed before the time is up, the call
    // is dropped.
    if (autoClose)
        QTimer::singleShot(3000, Qt::PreciseTimer, &dialog, &QDialog::close);
    return dialog.exec();
}

int ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent)
{
    CWarningDlg dialog(parent);
    dialog.SetTitle(caption);
    dialog.SetText(text);
    dialog.ShowCloseBtn(true);
    dialog.ShowBottomBar(true);
    return dialog.exec();
}
