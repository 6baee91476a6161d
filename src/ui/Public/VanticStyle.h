#pragma once

#include <QProxyStyle>

// The client's style under the stylesheet: image progress bars and horizontal
// sliders, no focus frames, styled panels left to the stylesheet, readable disabled
// texts. Everything else is Qt's "Windows" style.
class CVanticStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CVanticStyle();
    ~CVanticStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    // Disabled texts in a grey that stays readable on the light forms, drawn plain: an etched
    // white shadow would only blur them on light backgrounds.
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // Width of the filled part of an image progress bar.
    static int FilledWidth(int available, int minimum, int maximum, int progress);

private:
    void DrawProgressGroove(const QStyleOption* option, QPainter* painter) const;
    void DrawHorizontalSlider(const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const;
};
