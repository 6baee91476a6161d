#pragma once

#include <QFrame>
#include <QLabel>
#include <QStringList>

class CVideoSlider;

// The speed names written under the playback speed slider.
class CIntervalLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CIntervalLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    void SetLabels(const QStringList& labels);
    QStringList Labels() const { return m_texts; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_texts;
};

// The playback speed slider: seven speeds from "1/8x" to "8x".
class CIntervalSlider : public QFrame
{
    Q_OBJECT
public:
    explicit CIntervalSlider(QWidget* parent = nullptr);

    void SetMiddle();
    CVideoSlider* Slider() const { return m_pSlider; }

signals:
    void SetMultiple(int index);

public slots:
    void OnSliderReleased();

private:
    CVideoSlider* m_pSlider = nullptr;
    CIntervalLabel* m_pLabel = nullptr;
};
