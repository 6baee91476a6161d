#pragma once

#include "ui/PlayFrame/PlayWndBottom.h"

class CSlider;
class QToolButton;

// The bottom tool bar of a live play window: the live buttons, the tracking-zoom
// adjustment, or the instant-playback buttons. The bar only shows controls; the play
// window connects them to its slots.
class CPreviewPlayBottom : public CPlayWndBottom
{
    Q_OBJECT
public:
    enum Mode { LiveMode = 0, PlaybackMode = 1 };

    explicit CPreviewPlayBottom(QWidget* parent = nullptr);

    void SetMode(int mode, bool showTags);
    int GetMode() const { return m_nMode; }
    void ToggleTrackMode() { m_bTrackMode = !m_bTrackMode; }
    bool IsTrackMode() const { return m_bTrackMode; }
    void SetTrackAvailable(bool available) { m_bTrackAvailable = available; }
    bool IsTrackAvailable() const { return m_bTrackAvailable; }
    // The tracking slider takes 80 % of the bar's width.
    void FitTrackSlider(int barWidthPx);
    // A lit button keeps its hover frame: the tool it starts is on.
    static void SetHighlighted(QToolButton* button, bool on);

    QToolButton* m_pBtnQuickAddTag = nullptr;
    QToolButton* m_pBtnCustomAddTag = nullptr;
    QToolButton* m_pBtnDownLoadTag = nullptr;
    QToolButton* m_pBtnPreviewSnapshot = nullptr;
    QToolButton* m_pBtnPreviewRecord = nullptr;
    QToolButton* m_pBtnVoiceTalk = nullptr;
    QToolButton* m_pBtnShowPTZ = nullptr;
    QToolButton* m_pBtnShowStreamState = nullptr;
    QToolButton* m_pBtnShowStreamConfig = nullptr;
    QToolButton* m_pBtnStopPreview = nullptr;
    QToolButton* m_pBtnSwitchState = nullptr;
    QToolButton* m_pBtnVoiceCtrl = nullptr;
    QToolButton* m_pBtnEZoom = nullptr;
    QToolButton* m_pBtnPlaybackVoiceCtrl = nullptr;
    QToolButton* m_pBtnPlaybackRecord = nullptr;
    QToolButton* m_pBtnPlaybackSnapshot = nullptr;
    QToolButton* m_pBtnPlaybackStartPlay = nullptr;
    QToolButton* m_pBtnPlaybackStopPlay = nullptr;
    QToolButton* m_pBtnPlaybackFast = nullptr;
    QToolButton* m_pBtnPlaybackSlow = nullptr;
    QToolButton* m_pBtnPlaybackFrame = nullptr;
    QToolButton* m_pBtnTrackRate = nullptr;
    CSlider* m_pSliderTrackRate = nullptr;

private:
    void InitButtons();
    QToolButton* NewButton(const char* toolTip, const QString& icon, bool playbackStyle);
    QList<QWidget*> AllControls() const;

    int m_nMode = LiveMode;
    bool m_bTrackMode = false;
    bool m_bTrackAvailable = false;
};
