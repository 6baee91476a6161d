/*
 * Creates the tool bar's buttons and zoom slider once, then switches between sets of them by
 * hiding the controls and passing two ordered lists, left and right, to the base class for layout.
 * SetMode picks one of three sets from its mode argument and the two tracking flags.
 * ToggleTrackMode and SetTrackAvailable just store their flag, so a change reaches the screen with
 * the next SetMode call. The control pointers are null until InitButtons has run, so it must come
 * before SetMode.
 */
#include "ui/PlayFrame/PreviewPlayBottom.h"

#include "ui/Public/Slider.h"
#include "ui/Public/IconCache.h"

#include <QStyle>
#include <QToolButton>

namespace {

// The form's width when the controls are built; the slider starts at 80 % of it.
constexpr int kInitialBarWidth = 503;
constexpr int kTrackSliderHeight = 22;
const char kIconIn[] = ":/images/MainView/Preview/in.png";
const char kIconOut[] = ":/images/MainView/Preview/out.png";

} // namespace

CPreviewPlayBottom::CPreviewPlayBottom(QWidget* parent)
    : CPlayWndBottom(parent)
{
    m_bTrackMode = false;
    m_bTrackAvailable = false;
    InitButtons();
    m_nMode = LiveMode;
    SetMode(LiveMode, false);
}

// Callers wrap the literal in QT_TR_NOOP so that the translation tools find it, since tr() sees
// just a variable here.
QToolButton* CPreviewPlayBottom::NewButton(const char* toolTip, const QString& icon,
                                           bool playbackStyle)
{
    auto* button = new QToolButton(ToolRowParent());
    button->setToolTip(tr(toolTip));
    button->setIcon(CachedIcon(icon));
    // Both sizes equal those of the generated button pictures: 36 x 22 for the playbar tiles, 25 x
    // 25 for the hover frame.
    const QSize size = playbackStyle ? QSize(36, 22) : QSize(25, 25);
    button->setFixedSize(size);
    // The bar's form sheet gives the player's buttons their bar picture, the others a hover
    // frame.
    button->setProperty("playbar", playbackStyle);
    return button;
}

void CPreviewPlayBottom::InitButtons()
{
    const QString preview = QStringLiteral(":/images/MainView/Preview/");
    const QString playback = QStringLiteral(":/images/MainView/PlayBack/");
    const QString closeSound = QStringLiteral(":/images/public/Volume/CloseSound.png");
    m_pBtnQuickAddTag = NewButton(QT_TR_NOOP("Quick Add Tag"), preview + "QuickAddTag.png", false);
    m_pBtnCustomAddTag =
        NewButton(QT_TR_NOOP("Custom Add Tag"), preview + "CustomAddTag.png", false);
    m_pBtnDownLoadTag = NewButton(QT_TR_NOOP("DownLoad Tag"), preview + "DownLoadTag.png", false);
    m_pBtnPreviewSnapshot = NewButton(QT_TR_NOOP("Snapshot"), preview + "snapshot.png", false);
    m_pBtnPreviewRecord = NewButton(QT_TR_NOOP("Start Recording"), preview + "record.png", false);
    m_pBtnVoiceTalk = NewButton(QT_TR_NOOP("Start Talking"), preview + "speech.png", false);
    m_pBtnShowPTZ = NewButton(QT_TR_NOOP("PTZ"), preview + "PTZ.png", false);
    m_pBtnShowStreamState =
        NewButton(QT_TR_NOOP("Camera State"), preview + "StreamState.png", false);
    m_pBtnShowStreamConfig =
        NewButton(QT_TR_NOOP("Camera Configure"), preview + "stream_configure.png", false);
    m_pBtnStopPreview = NewButton(QT_TR_NOOP("Stop Preview"),
                                  QStringLiteral(":/images/MainView/ButtonIcon/StopViewing.png"),
                                  false);
    m_pBtnSwitchState = NewButton(QT_TR_NOOP("Switch"), preview + "playback.png", false);
    m_pBtnVoiceCtrl = NewButton(QT_TR_NOOP("Open Sound"), closeSound, false);
    m_pBtnEZoom = NewButton(QT_TR_NOOP("Digital Zoom"), preview + "eZoom.png", false);
    m_pBtnPlaybackVoiceCtrl = NewButton(QT_TR_NOOP("Open Voice"), closeSound, false);
    m_pBtnPlaybackRecord = NewButton(QT_TR_NOOP("Start Recording"), preview + "record.png", false);
    m_pBtnPlaybackSnapshot = NewButton(QT_TR_NOOP("Snapshot"), preview + "snapshot.png", false);
    m_pBtnPlaybackStartPlay = NewButton(QT_TR_NOOP("Play"), playback + "play.png", true);
    m_pBtnPlaybackStopPlay = NewButton(QT_TR_NOOP("Stop"), playback + "stop.png", true);
    m_pBtnPlaybackFast = NewButton(QT_TR_NOOP("Fast"), playback + "playfastly.png", true);
    m_pBtnPlaybackSlow = NewButton(QT_TR_NOOP("Slow"), playback + "playslowly.png", true);
    m_pBtnPlaybackFrame = NewButton(QT_TR_NOOP("Single Frame"), playback + "forwardplay.png", true);
    m_pBtnTrackRate = NewButton(QT_TR_NOOP("tracking zoom ratio"), QString::fromLatin1(kIconIn),
                                false);
    // SetMode changes visibility and not the enabled state, so these two stay grey until code
    // outside this class enables them.
    m_pBtnQuickAddTag->setEnabled(false);
    m_pBtnCustomAddTag->setEnabled(false);

    m_pSliderTrackRate = new CSlider(Qt::Horizontal, this);
    m_pSliderTrackRate->setObjectName(QStringLiteral("m_pSliderTrackRate"));
    m_pSliderTrackRate->setRange(1, 15);
    m_pSliderTrackRate->SetShowValueTip(true);
    FitTrackSlider(kInitialBarWidth);
}

// A property that was never set reads as false, so switching a new button off returns early.
void CPreviewPlayBottom::SetHighlighted(QToolButton* button, bool on)
{
    if (button->property("highlighted").toBool() == on)
        return;
    // Qt does not reapply a style sheet when a dynamic property changes; unpolish and polish make
    // the new value take effect.
    button->setProperty("highlighted", on);
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// Multiplies before dividing to keep integer precision: 503 gives 4024 / 10 = 402, while 503 / 10
// * 8 would give 400.
void CPreviewPlayBottom::FitTrackSlider(int barWidthPx)
{
    m_pSliderTrackRate->setFixedSize(barWidthPx * 8 / 10, kTrackSliderHeight);
}

// The list SetMode hides from. A control that is missing here stays visible when the bar moves to
// a set without it, so a new member must be added.
QList<QWidget*> CPreviewPlayBottom::AllControls() const
{
    return {m_pBtnQuickAddTag,      m_pBtnCustomAddTag,     m_pBtnDownLoadTag,
            m_pBtnPreviewSnapshot,  m_pBtnPreviewRecord,    m_pBtnVoiceTalk,
            m_pBtnShowPTZ,          m_pBtnShowStreamState,  m_pBtnShowStreamConfig,
            m_pBtnStopPreview,      m_pBtnSwitchState,      m_pBtnVoiceCtrl,
            m_pBtnEZoom,            m_pBtnPlaybackVoiceCtrl, m_pBtnPlaybackRecord,
            m_pBtnPlaybackSnapshot, m_pBtnPlaybackStartPlay, m_pBtnPlaybackStopPlay,
            m_pBtnPlaybackFast,     m_pBtnPlaybackSlow,     m_pBtnPlaybackFrame,
            m_pBtnTrackRate,        m_pSliderTrackRate};
}

// A mode other than LiveMode selects playback, and showTags matters just there. Playback wins over
// m_bTrackMode without clearing it, so a return to live mode brings the zoom slider back if it was
// on.
void CPreviewPlayBottom::SetMode(int mode, bool showTags)
{
    for (QWidget* control : AllControls())
        control->hide();
    QList<QWidget*> left;
    QList<QWidget*> right;
    if (mode != LiveMode) {
        left << m_pBtnPlaybackStartPlay << m_pBtnPlaybackStopPlay << m_pBtnPlaybackSlow
             << m_pBtnPlaybackFast << m_pBtnPlaybackFrame;
        if (showTags)
            right << m_pBtnQuickAddTag << m_pBtnCustomAddTag << m_pBtnDownLoadTag;
        right << m_pBtnPlaybackSnapshot << m_pBtnPlaybackRecord << m_pBtnSwitchState
              << m_pBtnPlaybackVoiceCtrl;
    } else if (m_bTrackMode) {
        left << m_pSliderTrackRate;
        // One button enters and leaves the zoom adjustment, so both live branches set its icon and
        // tool tip again; otherwise it would keep the look of the other state.
        m_pBtnTrackRate->setIcon(CachedIcon(QString::fromLatin1(kIconOut)));
        m_pBtnTrackRate->setToolTip(tr("Return"));
        right << m_pBtnTrackRate;
    } else {
        right << m_pBtnPreviewSnapshot << m_pBtnPreviewRecord << m_pBtnVoiceTalk << m_pBtnEZoom
              << m_pBtnShowPTZ << m_pBtnShowStreamState << m_pBtnShowStreamConfig
              << m_pBtnStopPreview << m_pBtnSwitchState << m_pBtnVoiceCtrl;
        if (m_bTrackAvailable) {
            m_pBtnTrackRate->setIcon(CachedIcon(QString::fromLatin1(kIconIn)));
            m_pBtnTrackRate->setToolTip(tr("tracking zoom ratio"));
            right << m_pBtnTrackRate;
        }
    }
    SetButtons(left, right);
    RelayoutButtons();
    // Stored last, so GetMode returns the previous mode while the layout runs.
    m_nMode = mode;
}
