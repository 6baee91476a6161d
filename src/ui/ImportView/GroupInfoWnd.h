// Asks the import group tree for the name of a new group, or the new name of a group
// or camera entry; it only decides whether the name may be used.
#pragma once

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/InputInfoDlg.h"

class CGroupInfoWnd : public CInputInfoDlg
{
    Q_OBJECT
public:
    enum Mode { ModeGroup = 0, ModeCamera = 1 };

    CGroupInfoWnd(CUiContext& context, QWidget* parent, int mode);

    void SetName(const QString& name) override;

public slots:
    void OnSaveData();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefuseName(const QString& text);

    QString m_startingName;
    const int m_mode;
    CUiContext& m_context; // not owned
};
