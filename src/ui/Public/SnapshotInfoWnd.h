#pragma once

#include "ui/Public/InformationDlg.h"

#include <functional>

// Screen-corner notification of a snapshot: its picture and its path.
class CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT
public:
    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);

    void SetSnapshot(const QString& path);
    QString GetPath() const { return m_path; }
    // What a double click opens the snapshot with; none: nothing.
    void SetViewerOpener(std::function<void(QWidget* parent, const QString& path)> opener)
    {
        m_openViewer = std::move(opener);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_path;
    std::function<void(QWidget* parent, const QString& path)> m_openViewer;
};
