#pragma once

#include <QFrame>
#include <QToolButton>

#include <functional>

class CVolumeButton;
class QSlider;

// Keeps a popup rectangle on the screen that holds the widget.
QRect AdjustRectToScreen(QRect rect, QWidget* widget);

// The popup of CVolumeButton: a vertical volume slider and a voice button.
class CVolumeWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CVolumeWidget(QWidget* parent = nullptr);

    void SetVoiceIcon(const QIcon& icon);
    void SetSliderEnabled(bool enabled);
    void SetValue(int value);
    int GetValue() const;
    QSlider* Slider() const { return m_pVolumeSlider; }
    QToolButton* VoiceButton() const { return m_pVolumnBtn; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSlider* m_pVolumeSlider = nullptr;
    QToolButton* m_pVolumnBtn = nullptr;
};

// The sound button of the play windows; a press opens the volume popup.
class CVolumeButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CVolumeButton(QWidget* parent = nullptr);

    // The shared playback volume (0..65535) the popup opens at; none: 0. Its owner sets
    // it from the sound it controls.
    void SetVolumeSource(std::function<unsigned short()> source)
    {
        m_volumeSource = std::move(source);
    }

    void SetIcon(const QIcon& icon);
    void SetVoiceIcon(const QIcon& icon);
    void SetVolume(int volume);
    int GetVolume() const;
    void SetEnabled(bool opened);
    bool IsVoiceOpened() const { return m_voiceOpened; }
    void ShowVolumeWidget();
    CVolumeWidget* Popup() const { return m_pPopup; }

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalVoiceOpened(bool bOpened);

public slots:
    void OnVolumnBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CVolumeWidget* m_pPopup = nullptr;
    bool m_voiceOpened = false;
    std::function<unsigned short()> m_volumeSource;
};
