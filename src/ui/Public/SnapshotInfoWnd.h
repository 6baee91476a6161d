#pragma once

#include "ui/Public/InformationDlg.h"

// Screen-corner notification of a snapshot: its picture and its path.
class CSnapshotInfoWnd : public CInformationDlg
{
    Q_OBJECT
public:
    explicit CSnapshotInfoWnd(QWidget* parent = nullptr);

    void SetSnapshot(const QString& path);
    QString GetPath() const { return m_path; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_path;
};
