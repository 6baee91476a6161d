#include "module/Public/SoftAssert.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QtGlobal>

using namespace Vantic;

namespace {

QStringList g_warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

int Checked(const int* pValue)
{
    VANTIC_ASSERT(pValue != nullptr, return -1);
    return *pValue;
}

} // namespace

TEST(SoftAssertTest, ABrokenInvariantIsReportedWithFileAndLineAndItsActionRuns)
{
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    const int value = 7;
    const int good = Checked(&value);
    const int broken = Checked(nullptr);
    int skipped = 0;
    for (int i = 0; i < 3; ++i) {
        VANTIC_ASSERT(i != 1, continue);
        ++skipped;
    }
    qInstallMessageHandler(previous);

    EXPECT_EQ(good, 7);
    EXPECT_EQ(broken, -1);
    EXPECT_EQ(skipped, 2);
    ASSERT_EQ(g_warnings.size(), 2);
    EXPECT_TRUE(g_warnings[0].contains("\"pValue != nullptr\"")) << g_warnings[0].toStdString();
    EXPECT_TRUE(g_warnings[0].contains("SoftAssertTest.cpp:23")) << g_warnings[0].toStdString();
    EXPECT_TRUE(g_warnings[1].contains("\"i != 1\""));
}
