/*
 * Gathers the image names found in the user screens' sources and looks each one up.
 */
#include "support/ScreenImages.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

TEST(UserImages, EveryImageTheUserScreensNameIsCompiledIn)
{
    const QSet<QString> images =
        VanticTest::ImagesNamedIn(VanticTest::SourceDir() + "/src/ui/UserManagement");
    // An empty scan would skip the loop and pass, so a minimum is asserted.
    ASSERT_GE(images.size(), 3);
    for (const QString& image : images)
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
}
