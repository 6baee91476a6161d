// The client's stylesheet on the test application for one scope, for tests of looks that
// the stylesheet gives (the test main starts without it). Header-only.
#pragma once

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>

namespace VanticTest {

class CScopedAppStyleSheet
{
public:
    CScopedAppStyleSheet()
        : m_previous(qApp->styleSheet())
    {
        QFile file(":/qss/Vantic.qss");
        if (file.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
    ~CScopedAppStyleSheet() { qApp->setStyleSheet(m_previous); }
    CScopedAppStyleSheet(const CScopedAppStyleSheet&) = delete;
    CScopedAppStyleSheet& operator=(const CScopedAppStyleSheet&) = delete;

    bool IsLoaded() const { return !qApp->styleSheet().isEmpty(); }

private:
    QString m_previous;
};

// The widget as drawn now.
inline QImage Drawn(QWidget* pWidget)
{
    return pWidget->grab().toImage();
}

} // namespace VanticTest
