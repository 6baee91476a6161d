/*
 * Declares a thumbnail strip that keeps its scroll position as pixel widths hidden on either side.
 */
#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>

class CPushButton;
class CTransparentLabel;

// A horizontal strip of thumbnails between two scroll buttons.
class CPhotoBrowser : public QFrame
{
    Q_OBJECT
public:
    explicit CPhotoBrowser(QWidget* parent = nullptr);
    ~CPhotoBrowser() override;

    void AddPicture(const QPixmap& pixmap);
    void SetText(const QString& text);
    int HiddenLeft() const { return m_hiddenLeft; }
    int HiddenRight() const { return m_hiddenRight; }
    int VisibleWidth() const { return m_visibleWidth; }
    int ContentWidth() const { return m_contentWidth; }
    // Index of the thumbnail under the mark, or -1 when there is none.
    int MarkedIndex() const;

public slots:
    void MoveLeft();
    void MoveRight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Redraw();

    // One thumbnail with its gap: 56 + 3.
    static constexpr int kStepPx = 59;
    QPixmap m_canvas;
    CPushButton* m_pLeftButton = nullptr;
    CPushButton* m_pRightButton = nullptr;
    QList<QPixmap> m_thumbnails;
    // Scrolling moves pixels between this and m_hiddenRight, leaving their sum unchanged; neither
    // goes below 0.
    int m_hiddenLeft = 0;
    int m_hiddenRight = 0;
    // Widget width without the two 27 pixel buttons.
    int m_visibleWidth = 0;
    int m_contentWidth = 0;
    // In widget coordinates; scrolling can carry it out of the visible range.
    int m_markX = 0;
    CTransparentLabel* m_pCaption = nullptr;
};
