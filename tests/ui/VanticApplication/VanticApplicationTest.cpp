#include "ui/VanticApplication/ExceptionLog.h"
#include "ui/VanticApplication/VanticApplication.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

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
