#pragma once

#include <QString>

#include <functional>

class QWidget;

// Modal message with only a close button; with autoClose it closes itself after 3 s.
// Returns the exec() result (0 when closed, 1 when Return or Enter were pressed).
int ShowMessageBox(const QString& caption, const QString& text, QWidget* parent = nullptr,
                   bool autoClose = false);
// Modal yes/no question; 1 (QDialog::Accepted) means yes.
int ShowQuestionBox(const QString& caption, const QString& text, QWidget* parent = nullptr);

// Screen-corner notifications (non-modal, hide after 3 s unless the mouse rests on them).
void ShowInformationAtScreenRightBottom(const QString& text, QWidget* widget, bool isFilePath);
void HideInformation();
// Builds the notice window hidden, with its style and font, ahead of the first notice: built
// then, it would hold the event loop while a device's failure is being reported.
void PrepareInformationWindow();
void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* widget);

// The snapshot viewer that a double click on the snapshot notification opens;
// the playback UI installs it at start-up.
using SnapshotViewerFactory = std::function<void(QWidget* parent, const QString& path)>;
void SetSnapshotViewerFactory(const SnapshotViewerFactory& factory);
void OpenSnapshotViewer(QWidget* parent, const QString& path);

class CInformationDlg;
class CSnapshotInfoWnd;
// The notification windows on show, or null.
CInformationDlg* CurrentInformationDlg();
CSnapshotInfoWnd* CurrentSnapshotInfoWnd();
