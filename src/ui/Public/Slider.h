#pragma once

#include <QSlider>
#include <QStyle>
#include <QStringList>

// The settings slider: jumps to a click on its groove, can snap to named
// levels and show its value in the tool tip; reports a change at release.
class CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget* parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void SetLevels(const QStringList& levels);
    void SetShowLevelText(bool show) { m_drawLevelTexts = show; }
    void SetShowValueTip(bool show) { m_valueTip = show; }
    bool IsLevelMode() const { return m_levels.size() >= 3; }
    int LevelValue(int level) const;
    int NearestLevelValue(int value) const;
    int LevelIndex(int value) const;
    QString ValueText(int value) const;

    // Room for the level names under a horizontal groove when they are shown.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void SignalLevelChanged(int level);
    void SignalSliderChangedReleased(int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int Position(const QPoint& point) const;
    int ValueAt(int position) const;
    bool DrawsLevelTextsBelow() const;
    QSize WithLevelTexts(QSize size) const;
    // The value tip beside the slider's own row, not under the cursor where it would
    // stand beside the next row of a form.
    void ShowValueTip(const QPoint& cursor, const QString& text);

    QStyle::SubControl m_pressedPart = QStyle::SC_None;
    int m_clickOffset = 0;
    QStringList m_levels;
    bool m_drawLevelTexts = false;
    bool m_valueTip = false;
    int m_valueAtPress = -1;
};
