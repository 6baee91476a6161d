/*
 * Tests how a new map's name and picture path are accepted, once through the static check and once
 * through the dialog's keys. The first test writes a good picture, a text file and an oversized
 * header into a temporary folder and compares the refusal for each. The second presses Return and
 * Enter on a shown dialog, which may close only when both fields pass.
 */
#include "ui/Emap/EMapAddMap.h"
#include "ui_EMapAddMap.h"

#include "support/TestContexts.h"
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using Refusal = CEMapAddMap::Refusal;

TEST(EMapAddMapTest, NameAndPictureAreCheckedInOrder)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("plan.png");
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(picture));
    const QString junk = dir.filePath("junk.png");
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The .png ending promises a picture, so only a look at the content can refuse this file.
    file.write("no picture at all");
    file.close();
    // A picture header claiming 10000 x 10000 pixels: refused by its size, never decoded.
    const QString huge = dir.filePath("huge.bmp");
    {
        // The inner block destroys the file object, which flushes and closes it before the check
        // reads the file.
        QFile out(huge);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // 54 bytes are the 14-byte BMP file header and the 40-byte info header, with no pixel data
        // after them.
        QByteArray header(54, '\0');
        header[0] = 'B';
        header[1] = 'M';
        // Writes the lowest byte first, as BMP requires: 10000 is 0x2710 and is stored as 10 27 00
        // 00.
        auto put32 = [&](int at, quint32 value) {
            for (int i = 0; i < 4; ++i)
                header[at + i] = char((value >> (8 * i)) & 0xff);
        };
        put32(10, 54);
        put32(14, 40);
        put32(18, 10000);
        put32(22, 10000);
        header[26] = 1;
        header[28] = 24;
        out.write(header);
    }
    struct Case
    {
        QString name;
        QString path;
        Refusal refusal;
    };
    // A folder exists but still counts as no file, and blanks around a name do no harm as long as
    // something is left between them.
    const Case cases[] = {
        {"   ", picture, Refusal::EmptyName},
        {"Hall", "", Refusal::EmptyPath},
        {"Hall", dir.filePath("gone.png"), Refusal::NoFile},
        {"Hall", dir.path(), Refusal::NoFile},
        {"Hall", junk, Refusal::NoPicture},
        {"Hall", huge, Refusal::TooLarge},
        {" Hall ", picture, Refusal::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CEMapAddMap::Check(c.name, c.path), c.refusal)
            << c.name.toStdString() << " " << c.path.toStdString();
}

TEST(EMapAddMapTest, ReturnRunsTheChecksAndTheNameComesBackTrimmed)
{
    VanticTest::CTestContexts contexts;
    contexts.Ui().Get<CBusinessInterfaceMgr>();
    QTemporaryDir dir;
    const QString picture = dir.filePath("plan.png");
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(picture));
    CEMapAddMap dialog(contexts.Ui(), nullptr);
    dialog.show();
    dialog.SetMapName("  Ground floor ");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), 0); // no path yet: still open
    dialog.SetMapPath(picture);
    // Qt reports the keypad's Enter as a key of its own, so both keys are tried.
    QTest::keyClick(&dialog, Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetMapName(), "Ground floor");
    EXPECT_EQ(dialog.GetMapPath(), picture);
}
