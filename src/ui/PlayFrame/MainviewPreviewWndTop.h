#pragma once

#include "ui/PlayFrame/PlayWndBottom.h"

class CPushButton;

// The small bar at the top of a live play window: the recording indicator in live mode,
// the playback speed in playback mode.
class CMainviewPreviewWndTop : public CPlayWndBottom
{
    Q_OBJECT
public:
    explicit CMainviewPreviewWndTop(QWidget* parent = nullptr);

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }

    CPushButton* m_pBtnRecordState = nullptr;
    CPushButton* m_pBtnSpeed = nullptr;

private:
    void InitButtons();

    int m_nMode = 0;
};
