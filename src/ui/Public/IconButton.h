/*
 * Holds a picture, its opacity and the flag that decides whether the opacity counts in painting.
 * They are also declared as Qt properties, so that an animation can drive them by name.
 */
#pragma once

#include <QPixmap>
#include <QPushButton>

// A frameless picture button whose picture can fade in and out.
class CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bAutoHide READ HasAutoHide WRITE SetAutoHide)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)
public:
    explicit CIconButton(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const { return m_pixmap; }
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const { return m_fIconOpacity; }
    void SetAutoHide(bool autoHide) { m_bAutoHide = autoHide; }
    bool HasAutoHide() const { return m_bAutoHide; }
    void FadeIcon(bool show);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // From 0, invisible, to 1, opaque; painting ignores it while m_bAutoHide is false.
    float m_fIconOpacity = 1.0f;
    bool m_bAutoHide = false;
    QPixmap m_pixmap;
};
