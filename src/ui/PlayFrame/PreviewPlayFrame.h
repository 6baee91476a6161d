#pragma once

#include "ui/PlayFrame/BasePreviewPlayFrame.h"

class QGridLayout;

// A live frame whose video area always fills it; used by the single-camera dialogs.
class CPreviewPlayFrame : public CBasePreviewPlayFrame
{
    Q_OBJECT
public:
    explicit CPreviewPlayFrame(CUiContext& context, QWidget* parent = nullptr);

    QFrame* GetVideoArea() const { return m_pVideoArea; }

signals:
    void MouseEnterSig();
    void MouseLeaveSig();

protected:
    bool event(QEvent* event) override;

private:
    QFrame* m_pVideoArea = nullptr;  // child
    QGridLayout* m_pLayout = nullptr; // the frame's layout
};
