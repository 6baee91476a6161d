/*
 * Checks that every image path found in the log screens' sources exists, and that the scan found
 * at least four.
 */
#include "support/ScreenImages.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(ClientLogImages, EveryImageTheLogScreensNameIsCompiledIn)
{
    const QSet<QString> images =
        VanticTest::ImagesNamedIn(VanticTest::SourceDir() + "/src/ui/LocalLog");
    ASSERT_GE(images.size(), 4);
    for (const QString& image : images)
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
}
