#pragma once

#include <QSplashScreen>

class QLabel;

// The picture shown between login and the main window, with the progress text
// and the version over it. A click does not close it.
class CSplashScreen : public QSplashScreen
{
    Q_OBJECT
public:
    explicit CSplashScreen(const QPixmap& pixmap);

    QString GetMessageText() const;
    QLabel* GetMessageLabel() const { return m_pMessageLabel; }

    // The progress text of start-up step (0-based) of count steps.
    static QString StepMessage(int step, int count);

public slots:
    void OnShowMessage(const QString& text, Qt::Alignment alignment);
    void OnShowMessage(const QString& text);
    void OnShowVersionMessage(const QString& text, Qt::Alignment alignment);
    void OnShowVersionMessage(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_pMessageLabel = nullptr;
    QLabel* m_pVersionLabel = nullptr;
};
