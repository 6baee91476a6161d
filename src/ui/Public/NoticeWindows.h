#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class CInformationDlg;
class CSnapshotInfoWnd;
class QWidget;

// The screen-corner notices of one notices manager (non-modal, hidden after 3 s unless
// the mouse rests on them): one information window and one snapshot window, each built
// on first use and reused, and the snapshot viewer a double click on the snapshot opens.
// GUI thread only.
class CNoticeWindows
{
public:
    using SnapshotViewerFactory = std::function<void(QWidget* parent, const QString& path)>;

    CNoticeWindows() = default;
    // Closes the windows still open.
    ~CNoticeWindows();
    CNoticeWindows(const CNoticeWindows&) = delete;
    CNoticeWindows& operator=(const CNoticeWindows&) = delete;

    void ShowInformation(const QString& text, QWidget* widget, bool isFilePath);
    // While a gathered notice is up, adds the text as a line unless it is shown already.
    void ShowGatheredInformation(const QString& text, QWidget* widget);
    void HideInformation();
    // Builds the information window hidden, with its style and font, ahead of the first
    // notice: built then, it would hold the event loop while a device's failure is reported.
    void PrepareInformationWindow();
    void ShowSnapshot(const QString& path, QWidget* widget);

    // The playback screens install the viewer at start-up; none: a double click does nothing.
    void SetSnapshotViewerFactory(SnapshotViewerFactory factory);
    void OpenSnapshotViewer(QWidget* parent, const QString& path) const;

    // The windows while they exist, or null.
    CInformationDlg* InformationDlg() const;
    CSnapshotInfoWnd* SnapshotInfoWnd() const;

private:
    // Delete themselves when closed, or go with the window they were shown over.
    QPointer<CInformationDlg> m_pInformationDlg;
    QPointer<CSnapshotInfoWnd> m_pSnapshotInfoWnd;
    SnapshotViewerFactory m_snapshotViewerFactory;
};
