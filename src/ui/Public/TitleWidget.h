/*
 * Declares a widget whose caption, pictures, colours and margins are painted by hand. Derived bars
 * can replace DrawBackground and DrawTitleText separately; paintEvent calls the background first
 * and the text last, so the text lies on top.
 */
#pragma once

#include <QColor>
#include <QMargins>
#include <QPixmap>
#include <QWidget>

// The painted title row of dialogs and of the main window's title bar.
class CTitleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CTitleWidget(QWidget* parent = nullptr);

    void SetTitle(const QString& title);
    QString GetTitle() const { return m_title; }
    void SetAlignment(Qt::Alignment alignment);
    Qt::Alignment GetAlignment() const;
    void SetLeftPixmap(const QPixmap& pixmap) { m_leftPixmap = pixmap; }
    void SetBackgroundPixmap(const QPixmap& pixmap) { m_backgroundPixmap = pixmap; }
    void SetBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    QColor GetTextColor() const { return m_textColor; }
    void SetMargins(int left, int top, int right, int bottom);
    void SetMargins(const QMargins& margins);
    void GetMargins(int* left, int* top, int* right, int* bottom) const;
    QMargins GetMargins() const;

    // What DrawTitleText last drew, for tests and derived bars.
    QString LastDrawnText() const { return m_lastDrawnText; }
    // Written by CTitleWidget::DrawTitleText alone: an override that does not call the base leaves
    // it and LastDrawnText unchanged.
    QRect LastDrawnRect() const { return m_lastDrawnRect; }

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void DrawTitleText(QPainter* painter, const QRect& rect);
    virtual void DrawBackground(QPainter* painter);

private:
    QString m_title;
    // Qt alignment flags in the low byte, which is what SetAlignment replaces and GetAlignment
    // returns.
    quint16 m_alignment = Qt::AlignCenter;
    QPixmap m_leftPixmap;
    QPixmap m_backgroundPixmap;
    // Invalid until set, and then no background colour is filled.
    QColor m_backgroundColor;
    QColor m_textColor = Qt::white;
    qint16 m_marginLeft = 0;
    qint16 m_marginTop = 0;
    qint16 m_marginRight = 0;
    qint16 m_marginBottom = 0;
    QString m_lastDrawnText;
    QRect m_lastDrawnRect;
};
