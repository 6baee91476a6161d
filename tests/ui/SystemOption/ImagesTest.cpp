/*
 * Checks that the images named in the settings sources exist, after making sure the scan found at
 * least five of them.
 */
#include "support/ScreenImages.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(SystemOptionImages, EveryImageTheSettingsNameIsCompiledIn)
{
    const QSet<QString> images =
        VanticTest::ImagesNamedIn(VanticTest::SourceDir() + "/src/ui/SystemOption");
    ASSERT_GE(images.size(), 5);
    for (const QString& image : images)
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
}
