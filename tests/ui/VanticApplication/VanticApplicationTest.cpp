#include "ui/VanticApplication/ExceptionLog.h"
#include "ui/VanticApplication/VanticApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

TEST(VanticApplicationTest, ResolutionNeedsAWideAndAHighScreen)
{
    EXPECT_TRUE(CVanticApplication::CheckResolution(
        {QRect(0, 0, 1280, 720), QRect(0, 0, 800, 1024)}));
    EXPECT_FALSE(CVanticApplication::CheckResolution({QRect(0, 0, 1024, 767)}));
    EXPECT_TRUE(CVanticApplication::CheckResolution({QRect(0, 0, 1024, 768)}));
    EXPECT_FALSE(CVanticApplication::CheckResolution({}));
}

TEST(VanticApplicationTest, FatalErrorTexts)
{
    EXPECT_EQ(CVanticApplication::ErrorMessageText(2, 7),
              "Capture to an unknown error, please restart the program. The first level error "
              "code: 2. The second level error code: 7.");
    EXPECT_EQ(CVanticApplication::ErrorMessageText(3, 11),
              "Capture a database exception, please restart the program. Error code: 11.");
    EXPECT_EQ(CVanticApplication::ErrorMessageText(6, 1),
              "Failed to allocate memory, please restart the program.");
    EXPECT_TRUE(CVanticApplication::ErrorMessageText(6, 2).isEmpty());
}

TEST(VanticApplicationTest, LockedScreenPassesInputOnlyToTheExemptObject)
{
    QWidget lockControl;
    QWidget child(&lockControl);
    const QPointF point(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QWheelEvent wheel(point, point, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCloseEvent close;

    EXPECT_TRUE(CVanticApplication::IsDroppedWhileLocked(&child, &press, &lockControl));
    EXPECT_TRUE(CVanticApplication::IsDroppedWhileLocked(&child, &key, &lockControl));
    EXPECT_FALSE(CVanticApplication::IsDroppedWhileLocked(&lockControl, &press, &lockControl));
    EXPECT_FALSE(CVanticApplication::IsDroppedWhileLocked(&child, &move, &lockControl));
    EXPECT_FALSE(CVanticApplication::IsDroppedWhileLocked(&child, &wheel, &lockControl));
    EXPECT_TRUE(CVanticApplication::IsDroppedWhileLocked(&lockControl, &close, &lockControl));
}

// The lock as the application applies it to every event it delivers.
class CLockFilter : public QObject
{
public:
    explicit CLockFilter(const QObject* pExempt)
        : m_pExempt(pExempt)
    {
    }

protected:
    bool eventFilter(QObject* pReceiver, QEvent* pEvent) override
    {
        if (!CVanticApplication::IsDroppedWhileLocked(pReceiver, pEvent, m_pExempt))
            return false;
        if (pEvent->type() == QEvent::Close)
            pEvent->ignore();
        return true;
    }

private:
    const QObject* m_pExempt;
};

TEST(VanticApplicationTest, ALockedClientStillTakesAClickOnTheLockButtonAndNothingElse)
{
    QWidget window;
    window.resize(300, 100);
    QPushButton lockButton("Lock", &window);
    lockButton.setGeometry(10, 10, 80, 30);
    QPushButton other("Other", &window);
    other.setGeometry(110, 10, 80, 30);
    QLineEdit field(&window);
    field.setGeometry(210, 10, 80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    field.setFocus();
    QSignalSpy lockClicks(&lockButton, &QPushButton::clicked);
    QSignalSpy otherClicks(&other, &QPushButton::clicked);

    CLockFilter lock(&lockButton);
    qApp->installEventFilter(&lock);
    // As the window system delivers them: to the window, which hands them on.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      lockButton.geometry().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      other.geometry().center());
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    const bool closed = window.close();
    qApp->removeEventFilter(&lock);

    EXPECT_EQ(lockClicks.count(), 1);
    EXPECT_EQ(otherClicks.count(), 0);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_FALSE(closed);
}

TEST(ExceptionLogTest, HoldsOnlyTheLastCrash)
{
    QTemporaryDir dir;
    const std::string logFolder = dir.path().toStdString() + "/Log/";
    WriteExceptionLog(logFolder, "2026-01-01 10:00:00 CError: first", "state one");
    WriteExceptionLog(logFolder, "2026-01-01 11:00:00 bad_alloc: std::bad_alloc", "");

    QFile file(dir.path() + "/Log/Exception.log");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "2026-01-01 11:00:00 bad_alloc: std::bad_alloc\n\n");
}

TEST(VanticApplicationTest, KoreanAndThaiGetTheirOwnFont)
{
    const QFont base("Arial", 9);
    EXPECT_EQ(CVanticApplication::LanguageFont(9, base).family(), "Batang");
    EXPECT_EQ(CVanticApplication::LanguageFont(21, base).pointSize(), 9);
    EXPECT_EQ(CVanticApplication::LanguageFont(22, base).family(), "Tahoma");
    EXPECT_EQ(CVanticApplication::LanguageFont(0, base).family(), "Arial");
}
