/*
 * Checks how the window layout is kept: which page types belong to which window, and how positions
 * and tabs are saved to and restored from an XML file. Tests write small files or let a manager
 * save one, load them and compare the views. Screen geometries are handed in, so corrections for
 * lost screens do not depend on the machine. A page type may be in one window at a time, and that
 * rule holds both for the loaded file and for the live frames.
 */
#include "ui/Shell/DragFrameMgr.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// The name is fixed, so a new text replaces the former one in the same folder. The file is flushed
// and closed when the function returns, before the manager reads it. The check is an EXPECT
// because ASSERT cannot be used in a function that returns a value.
QString WriteFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("ClientRestore.xml");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    return path;
}

const QList<QRect> kOneScreen = {QRect(0, 0, 1920, 1080)};

} // namespace

TEST(DragFrameMgr, DamagedOrMissingFilesLeaveItNotLoaded)
{
    QTemporaryDir dir;
    // One manager takes the failures in a row, so nothing of a broken file may remain for the
    // next.
    CDragFrameMgr manager;
    EXPECT_FALSE(manager.LoadRestore(dir.filePath("missing.xml")));
    EXPECT_FALSE(manager.IsLoaded());
    // The inputs are a tag cut off in the middle, an empty file and binary data. The last needs
    // its length, 9, because its first byte is zero and would end the string.
    for (const QByteArray& text : {QByteArray("<Vantic><Views X=\"1\""), QByteArray(""),
                                   QByteArray("\x00\x01garbage", 9)}) {
        EXPECT_FALSE(manager.LoadRestore(WriteFile(dir, text)));
        EXPECT_FALSE(manager.IsLoaded());
        EXPECT_EQ(manager.GetViewCount(), 0);
    }
}

TEST(DragFrameMgr, ReadsViewsKeepsAPageTypeInTheFirstViewAndSkipsBadPageTypes)
{
    QTemporaryDir dir;
    CDragFrameMgr manager;
    manager.SetScreenGeometriesForTest(kOneScreen);
    // In the first view "abc", the empty entry and -4 are dropped, leaving 1 and 3. The second
    // view names 3 again, which the first already holds, so it keeps 5 alone. The unknown element
    // between the views is passed over.
    const QString path = WriteFile(dir, R"(<?xml version="1.0"?>
<Vantic>
 <Views Screen="0" ViewType="3" WindowFullScreen="1" X="10" Y="2000" Width="1280" Height="1024">
  <View>1</View><View>3</View><View>abc</View><View/><View>-4</View>
 </Views>
 <Other/>
 <Views ViewType="" X="5">
  <View>3</View><View>5</View>
 </Views>
</Vantic>)");
    ASSERT_TRUE(manager.LoadRestore(path));
    ASSERT_EQ(manager.GetViewCount(), 2);
    const ClientReaderProperty* pFirst = manager.GetView(0);
    EXPECT_EQ(pFirst->m_nViewType, 3);
    EXPECT_TRUE(pFirst->m_bFullScreen);
    EXPECT_EQ(pFirst->m_nY, 0);  // below the 1080 pixels of its screen
    EXPECT_EQ(pFirst->m_pageTypes, (QList<int>{1, 3}));
    const ClientReaderProperty* pSecond = manager.GetView(1);
    // An empty type reads as -1, not as 0.
    EXPECT_EQ(pSecond->m_nViewType, -1);
    EXPECT_EQ(pSecond->m_pageTypes, (QList<int>{5}));
    EXPECT_EQ(manager.GetView(2), nullptr);
}

TEST(DragFrameMgr, RestoreCorrectsVanishedScreensAndUnusableSizes)
{
    QTemporaryDir dir;
    CDragFrameMgr manager;
    const QString path = WriteFile(dir, R"(<Vantic>
 <Views Screen="2" X="4000" Y="10" Width="1024" Height="768"/>
 <Views Screen="0" X="3" Y="4" Width="-1" Height="600"/>
 <Views Screen="0" X="3" Y="4"/>
</Vantic>)");
    manager.SetScreenGeometriesForTest(kOneScreen);
    ASSERT_TRUE(manager.LoadRestore(path));
    // The result, 160, lies on the one screen that is left, and the view is assigned to that
    // screen.
    const ClientReaderProperty* pMoved = manager.GetViewForRestore(0);
    // Screen 0's width, then the primary's width for the missing screen 1.
    EXPECT_EQ(pMoved->m_nX, 4000 - 1920 - 1920);
    EXPECT_EQ(pMoved->m_nScreen, 0);
    // A width of -1 and a missing size are treated alike: the whole size becomes 1024 x 768,
    // replacing even the valid height of 600, and the window is centred at 448, 156.
    for (int index : {1, 2}) {
        const ClientReaderProperty* pView = manager.GetViewForRestore(index);
        EXPECT_EQ(pView->m_nWidth, 1024);
        EXPECT_EQ(pView->m_nHeight, 768);
        EXPECT_EQ(pView->m_nX, (1920 - 1024) / 2);
        EXPECT_EQ(pView->m_nY, (1080 - 768) / 2);
    }

    // Three screens: screen 2 stays where it is.
    manager.SetScreenGeometriesForTest(
        {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024), QRect(3200, 0, 1920, 1080)});
    // The file is loaded again so that the view starts from its stored 4000 and not from an
    // earlier correction.
    ASSERT_TRUE(manager.LoadRestore(path));
    EXPECT_EQ(manager.GetViewForRestore(0)->m_nX, 4000);
}

TEST(DragFrameMgr, APageTypeBelongsToOneWindowOnly)
{
    CDragFrameMgr manager;
    QObject first;
    QObject second;
    QObject third;
    // Plain objects without a window are enough here, as the lists of page types do not depend on
    // a geometry.
    manager.RegisterFrame(0, &first, nullptr);
    manager.RegisterFrame(1, &second, nullptr);
    manager.RegisterFrame(2, &third, nullptr);
    manager.InsertType(2, 0, 7);
    manager.InsertType(0, 0, 1);
    // Position 5 is past the end of a list with one entry, so the type is appended; the move
    // further down finds it at position 1.
    manager.InsertType(0, 5, 3);
    // Moving 7 into an earlier window takes it out of the later one too.
    manager.InsertType(1, 0, 7);
    EXPECT_EQ(manager.GetTypes(2), QList<int>());
    EXPECT_EQ(manager.GetTypes(1), QList<int>{7});
    EXPECT_EQ(manager.FindFrameWindow(7), 1);
    manager.InsertType(9, 0, 3);  // no such window: nothing moves
    EXPECT_EQ(manager.FindFrameWindow(3), 0);
    manager.MoveType(0, 1, 0);
    EXPECT_EQ(manager.GetTypes(0), (QList<int>{3, 1}));
    // With two entries the positions are 0 and 1, so a move to 2 is ignored and not clamped.
    manager.MoveType(0, 0, 2);  // out of range
    EXPECT_EQ(manager.GetTypes(0), (QList<int>{3, 1}));
    manager.RemoveType(0, 3);
    EXPECT_EQ(manager.FindFrameWindow(3), -1);
    // Removing a window takes its page types along, so 7 is found nowhere, and the other windows
    // keep their numbers.
    manager.UnregisterFrame(1);
    EXPECT_EQ(manager.GetFrame(1), nullptr);
    EXPECT_EQ(manager.GetFrame(2), &third);
    EXPECT_EQ(manager.FindFrameWindow(7), -1);
}

TEST(DragFrameMgr, SavedStateReadsBackInWindowAndTabOrder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ClientRestore.xml");
    QWidget mainWindow;
    mainWindow.setGeometry(100, 120, 1024, 768);
    QWidget detached;
    detached.setGeometry(300, 200, 800, 600);
    {
        // The writer is gone before the file is read, so the reader knows nothing but what was
        // saved.
        CDragFrameMgr writer;
        writer.RegisterFrame(0, &mainWindow, &mainWindow);
        // Window numbers may have gaps: number 4 comes back as view 1, because the file holds the
        // windows in order and not under their numbers.
        writer.RegisterFrame(4, &detached, &detached);
        writer.InsertType(0, 0, 1);
        writer.InsertType(0, 1, 2);
        writer.InsertType(0, 2, 3);
        // Moving position 2 to 1 turns 1, 2, 3 into 1, 3, 2, the order expected from the file.
        writer.MoveType(0, 2, 1);  // reordered by a drag
        writer.SetCurrentType(0, 3);
        writer.InsertType(4, 0, 5);
        writer.SetCurrentType(4, 5);
        ASSERT_TRUE(writer.SaveRestore(path));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));

    CDragFrameMgr reader;
    reader.SetScreenGeometriesForTest(kOneScreen);
    ASSERT_TRUE(reader.LoadRestore(path));
    ASSERT_EQ(reader.GetViewCount(), 2);
    const ClientReaderProperty* pMain = reader.GetView(0);
    EXPECT_EQ(pMain->m_pageTypes, (QList<int>{1, 3, 2}));
    // The view type stores the current page type, 3, and not its position among the tabs, which is
    // 1 by now.
    EXPECT_EQ(pMain->m_nViewType, 3);
    EXPECT_EQ(QSize(pMain->m_nWidth, pMain->m_nHeight), QSize(1024, 768));
    EXPECT_EQ(QPoint(pMain->m_nX, pMain->m_nY), mainWindow.pos());
    EXPECT_FALSE(pMain->m_bFullScreen);
    const ClientReaderProperty* pDetached = reader.GetView(1);
    EXPECT_EQ(pDetached->m_pageTypes, QList<int>{5});
    EXPECT_EQ(QSize(pDetached->m_nWidth, pDetached->m_nHeight), QSize(800, 600));
}

TEST(DragFrameMgr, ASaveThatCannotBeWrittenFails)
{
    QTemporaryDir dir;
    CDragFrameMgr manager;
    // Missing folders are not created by saving; the failure is returned to the caller.
    EXPECT_FALSE(manager.SaveRestore(dir.filePath("no/such/folder/ClientRestore.xml")));
}
