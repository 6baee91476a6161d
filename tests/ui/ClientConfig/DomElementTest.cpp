/*
 * Checks the XML wrapper on real files in a temporary folder: reading names, texts and attributes,
 * building and saving a document, and how it behaves on null elements and broken input. Failures
 * show up as false results or null elements, so calls can be chained without a check at each step.
 * What happens to the caller's variable on failure depends on the call and the type, and the tests
 * pin down each case. Texts pass through the interface as UTF-8 while the saved file is GB2312.
 */
#include "ui/ClientConfig/DomElement.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

// The file object closes when the function returns, so the bytes are on disk before the caller
// uses the path.
QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// An unreadable file gives a marker text, so that it cannot pass for an empty one where a test
// expects empty content.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

TEST(DomElementTest, ReadsChildrenTextsAndAttributes)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "a.xml",
        "<?xml version=\"1.0\"?><Root>text<Views ViewType=\"\" Count=\"12\" Scale=\"1.5\"/>"
        "<!-- note --><Group><Item><Value>7</Value></Item></Group>"
        "<Only><Inner>3</Inner></Only></Root>");
    CDomElement root;
    ASSERT_TRUE(root.Load(path));
    EXPECT_EQ(root.GetName(), "Root");
    // Child elements alone are counted: the root's text and the comment take no index, so Group is
    // child 1.
    EXPECT_EQ(root.GetChildCount(), 3);
    EXPECT_EQ(root.GetChild(1).GetName(), "Group");
    EXPECT_TRUE(root.GetChild(3).IsNull());
    EXPECT_TRUE(root.GetChild(-1).IsNull());

    const CDomElement views = root.GetChild(0);
    int viewType = 99;
    // An attribute that is present but empty is no number: the call fails and the variable keeps
    // its 99.
    EXPECT_FALSE(views.GetAttribute("ViewType", viewType));
    EXPECT_EQ(viewType, 99);
    int count = 0;
    EXPECT_TRUE(views.GetAttribute("Count", count));
    EXPECT_EQ(count, 12);
    double scale = 0;
    EXPECT_TRUE(views.GetAttribute("Scale", scale));
    EXPECT_DOUBLE_EQ(scale, 1.5);
    std::string missing = "x";
    // A missing attribute empties a string variable, although a failed number read leaves its
    // variable alone.
    EXPECT_FALSE(views.GetAttribute("Missing", missing));
    EXPECT_TRUE(missing.empty());

    // Found two levels down when no direct child has the name.
    int value = 0;
    EXPECT_TRUE(root.FindChild("Value").GetText(value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(root.FindChild("Nothing").IsNull());

    // Only an element inside: no text.
    int number = 0;
    // GetText() does write on failure, unlike the attribute read above: -1 for a number and false
    // for a flag.
    EXPECT_FALSE(root.GetChild(2).GetText(number));
    EXPECT_EQ(number, -1);
    bool flag = true;
    EXPECT_FALSE(root.GetChild(2).GetText(flag));
    EXPECT_FALSE(flag);
    std::string text;
    // The answer is the root's own text, without the 7 and 3 that stand in the elements below it.
    EXPECT_TRUE(root.GetText(text));
    EXPECT_EQ(text, "text");
}

TEST(DomElementTest, NullElementFailsSoftly)
{
    CDomElement none;
    EXPECT_EQ(none.GetChildCount(), 0);
    EXPECT_TRUE(none.GetChild(0).IsNull());
    EXPECT_TRUE(none.FindChild("A").IsNull());
    EXPECT_TRUE(none.AddChild("A").IsNull());
    EXPECT_FALSE(none.SetText("a"));
    EXPECT_FALSE(none.SetAttribute("a", "b"));
    EXPECT_EQ(none.GetName(), "");
    std::string text = "kept";
    // On a null element the string stays as it was, whereas a missing attribute of a real element
    // empties it.
    EXPECT_FALSE(none.GetAttribute("a", text));
    EXPECT_EQ(text, "kept");
}

TEST(DomElementTest, WritesGb2312WithDeclaration)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.xml");
    CDomElement root;
    ASSERT_TRUE(root.Create("ClientRestore"));
    CDomElement child = root.AddChild("Name");
    ASSERT_TRUE(child.SetText("监控中心"));
    // The second text replaces the first and is not added to it; reading the file back gives the
    // second one alone.
    ASSERT_TRUE(child.SetText("主监控"));
    child.SetAttribute("Index", "2");
    root.Save(path);

    const QByteArray bytes = ReadFile(path);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>")) << bytes.data();
    // The expected bytes come from Qt's codec. Looking for the UTF-8 bytes as well shows that the
    // text was converted and not just declared as GB2312.
    const QByteArray gb = QTextCodec::codecForName("GB2312")->fromUnicode(QStringLiteral("主监控"));
    EXPECT_TRUE(bytes.contains(gb));
    EXPECT_FALSE(bytes.contains(QStringLiteral("主监控").toUtf8()));

    CDomElement again;
    ASSERT_TRUE(again.Load(path));
    std::string text;
    ASSERT_TRUE(again.GetChild(0).GetText(text));
    EXPECT_EQ(text, "主监控");
}

TEST(DomElementTest, BrokenOrMissingFileLeavesAnEmptyDocument)
{
    QTemporaryDir dir;
    CDomElement root;
    EXPECT_FALSE(root.Load(dir.filePath("missing.xml")));
    const QString saved = dir.filePath("empty.xml");
    // Saving after a failed load still creates the file, with nothing but white space in it at
    // most.
    root.Save(saved);
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_TRUE(ReadFile(saved).trimmed().isEmpty());

    // Open is not closed before Root ends, so the parser rejects the document and no part of it
    // stays loaded.
    const QString broken = WriteFile(dir, "broken.xml", "<Root><Open></Root>");
    EXPECT_FALSE(root.Load(broken));
    EXPECT_TRUE(root.IsNull());
    const QString resaved = dir.filePath("resaved.xml");
    EXPECT_TRUE(root.Save(resaved));
    EXPECT_TRUE(ReadFile(resaved).trimmed().isEmpty());
}

TEST(DomElementTest, TwoDocumentsOpenAtOnceStayApart)
{
    QTemporaryDir dir;
    CDomElement first;
    ASSERT_TRUE(first.Load(WriteFile(dir, "first.xml", "<First><A>1</A></First>")));
    CDomElement second;
    ASSERT_TRUE(second.Create("Second"));
    // The child is added to the first document after the second was created; it would land in the
    // wrong one if both shared their state.
    CDomElement child = first.AddChild("B");
    ASSERT_TRUE(child.SetText("2"));

    const QString path = dir.filePath("saved.xml");
    ASSERT_TRUE(first.Save(path));
    CDomElement again;
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ(again.GetName(), "First");
    std::string text;
    ASSERT_TRUE(again.FindChild("B").GetText(text));
    EXPECT_EQ(text, "2");
    // The second document has not received the child that was added to the first.
    EXPECT_EQ(second.GetChildCount(), 0);
}
