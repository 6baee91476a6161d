#pragma once

#include "ui/Public/VanticStyle.h"

#include <QListWidget>
#include <memory>

// The style of CListWidget: hovered and selected items show their background
// brush behind the icon only.
class CListWidgetStyle : public CVanticStyle
{
    Q_OBJECT
public:
    CListWidgetStyle() = default;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

// A list widget that ignores the keyboard and reports when the mouse leaves it.
class CListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CListWidget(QWidget* parent = nullptr);
    ~CListWidget() override;

signals:
    void LeaveWidget();

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    std::unique_ptr<CListWidgetStyle> m_pStyle;
};
