/*
 * Collects the resource paths of the shell's pictures from fixed names, the menu names and the
 * page table, then checks that each is compiled in and decodes as an image.
 */
#include "ui/Shell/PageMgr.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

TEST(ShellImages, EveryPictureTheShellNamesIsCompiledIn)
{
    QStringList paths = {
        ":/images/Tab/tab_bg.png",        ":/images/Tab/TabSelect.png",
        ":/images/Tab/TabUnselect.png",   ":/images/Tab/TabClose.png",
        ":/images/Tab/TabCloseHover.png", ":/images/Tab/DetailBtn.png",
        ":/images/Tab/StatusBk.png",      ":/images/title/title_bg.png",
        ":/images/title/Eye.png",         ":/images/title/Unlock.png",
        ":/images/title/Unlock_hover.png", ":/images/title/lock.png",
        ":/images/title/lock_hover.png",  ":/images/title/mini.png",
        ":/images/title/mini_hover.png",  ":/images/title/back.png",
        ":/images/title/back_hover.png",  ":/images/title/full-screen.png",
        ":/images/title/full-screen_hover.png", ":/images/title/close.png",
    };
    for (const char* name : {"SnapShot", "Video", "Log", "Exit", "LockUser", "SwitchUser",
                             "ImportSql", "ExportSql", "BroadCast", "Alarm", "Guide", "Help",
                             "About"})
        paths << QString(":/images/MenuBar/%1.png").arg(name);
    // The table ends with a row of type -1. Walking it means that a new page row is covered
    // without a change here, provided that end row stays last.
    for (const tagPageItem* pRow = CPageMgr::GetPageItems(); pRow->pageType != -1; ++pRow) {
        paths << QString(":/images/ControlPanel/") + pRow->panelIcon;
        paths << CPageMgr::GetTabIconPath(pRow->pageType);
    }
    for (const QString& path : paths) {
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        // A file can exist and still fail to decode, for example when it is damaged or its format
        // is not supported, so both checks are needed.
        EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    }
    // Stretched and tiled backgrounds have no see-through edges.
    for (const char* path : {":/images/title/title_bg.png", ":/images/Tab/tab_bg.png"}) {
        const QImage background(path);
        // An alpha of 255 is fully opaque. The top left and top right pixels are the ones read.
        EXPECT_EQ(qAlpha(background.pixel(0, 0)), 255) << path;
        EXPECT_EQ(qAlpha(background.pixel(background.width() - 1, 0)), 255) << path;
    }
}
