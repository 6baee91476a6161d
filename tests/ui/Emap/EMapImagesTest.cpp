/*
 * Checks that the pictures the e-map screens ask for can be opened from the resources of the test
 * program. The names come from a scan of the screens' sources, joined by a few lists written by
 * hand, and each is then looked up and decoded.
 */
#include "support/ScreenImages.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(EMapImages, EveryImageTheEmapScreensNameIsCompiledIn)
{
    QSet<QString> images = VanticTest::ImagesNamedIn(VanticTest::SourceDir() + "/src/ui/Emap");
    // A scan of a wrong or empty folder would leave few names to check, so a floor on the count
    // fails the test first.
    ASSERT_GE(images.size(), 20);
    // Names the code builds from tables, and those under the page's own prefix, written
    // both ways the form and the page write them.
    for (const char* name : {"camera.png", "camera_bg.png", "camera_red.png", "camera_blue.png",
                             "camera_yellow.png", "camera_gray.png", "camera_white.png",
                             "camera_black.png", "map-link.png", "map_edit.png",
                             "map_add.png", "map_delete.png", "modify_map.png", "Remove_Map.png",
                             "map_back to.png"})
        images.insert(QString(":/images/eMap/") + name);
    for (const char* name : {":/Emap/images/eMap/OperateButton/middle.png",
                             ":Emap/images/eMap/HideNavigation.png",
                             ":Emap/images/eMap/ShowNavigation.png",
                             ":/images/cursor/PTZ_Up.png", ":/images/cursor/Ptz_Auto.png"})
        images.insert(name);
    for (const QString& image : images) {
        EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
        // A resource can exist and still not decode, which shows as a null pixmap.
        EXPECT_FALSE(QPixmap(image).isNull()) << image.toStdString();
    }
}
