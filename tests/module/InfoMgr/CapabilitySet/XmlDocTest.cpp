/*
 * Checks CXmlDoc, a reader that keeps one current element and moves forward through the siblings
 * of one level. FindElement moves to the next sibling of a name, IntoElement and OutOfElement
 * change the level, and the getters read the current element. GetText returns decoded text, while
 * GetContent returns the markup between the tags byte for byte. Input that is broken or not XML
 * gives failed lookups and empty strings.
 */
#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

#include <gtest/gtest.h>

using Vantic::CXmlDoc;

// A search starts behind the current element, so the second search for "a" finds the second one,
// and the third finds nothing.
TEST(XmlDoc, FragmentTopLevelElementsAreSiblings)
{
    CXmlDoc doc("text<a>1</a> between <b x=\"y\"/><a>2</a>");
    ASSERT_TRUE(doc.FindElement("a"));
    EXPECT_EQ(doc.GetText(), "1");
    ASSERT_TRUE(doc.FindElement("b"));
    EXPECT_EQ(doc.GetAttribute("x"), "y");
    ASSERT_TRUE(doc.FindElement("a"));
    EXPECT_EQ(doc.GetText(), "2");
    EXPECT_FALSE(doc.FindElement("a"));
    EXPECT_FALSE(doc.FindElement("b")); // behind the position
    EXPECT_EQ(doc.GetText(), "2");     // a failed lookup does not move
}

TEST(XmlDoc, ContentIsTheRawInnerMarkup)
{
    const std::string inner = "\n  <Min>1</Min><!-- c --><Max a='&amp;'>&lt;9&gt;</Max>"
                              "<![CDATA[x<y]]>\r\n";
    // The inner markup mixes line breaks, a comment, a reference and CDATA, so any normalising by
    // the parser would change the comparison.
    CXmlDoc doc("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>" + inner + "</Root>");
    ASSERT_TRUE(doc.FindElement("Root"));
    EXPECT_EQ(doc.GetContent(), inner);
    EXPECT_EQ(doc.GetText(), ""); // has child elements
    ASSERT_TRUE(doc.IntoElement());
    ASSERT_TRUE(doc.FindElement("Max"));
    EXPECT_EQ(doc.GetText(), "<9>");
    EXPECT_EQ(doc.GetContent(), "&lt;9&gt;");
    EXPECT_EQ(doc.GetAttribute("a"), "&");
    EXPECT_EQ(doc.GetAttribute("missing"), "");
}

TEST(XmlDoc, TextDecodesReferencesAndCdata)
{
    // The pieces decode in order to a, A (65), B (hex 42), the CDATA text with its angle brackets
    // kept, and a quote.
    CXmlDoc doc("<n>a&#65;&#x42;<![CDATA[<c>]]>&quot;</n><e/><f></f>");
    ASSERT_TRUE(doc.FindElement("n"));
    EXPECT_EQ(doc.GetText(), "aAB<c>\"");
    ASSERT_TRUE(doc.FindElement("e"));
    EXPECT_EQ(doc.GetText(), "");
    EXPECT_EQ(doc.GetContent(), "");
    ASSERT_TRUE(doc.FindElement("f"));
    EXPECT_EQ(doc.GetContent(), "");
}

TEST(XmlDoc, IntoAndOutOfElementsKeepPositions)
{
    CXmlDoc doc("<a><x/><y><z>5</z></y></a><b/>");
    EXPECT_FALSE(doc.IntoElement()); // nothing current yet
    EXPECT_FALSE(doc.OutOfElement());
    ASSERT_TRUE(doc.FindElement("a"));
    ASSERT_TRUE(doc.IntoElement());
    // Entering a level selects no child yet; a FindElement has to come first.
    EXPECT_EQ(doc.GetContent(), ""); // before the first child
    ASSERT_TRUE(doc.FindElement("y"));
    ASSERT_TRUE(doc.IntoElement());
    ASSERT_TRUE(doc.FindElement("z"));
    EXPECT_EQ(doc.GetText(), "5");
    ASSERT_TRUE(doc.OutOfElement());
    // Leaving the level makes y current again, the element that was entered, so the search goes on
    // behind it.
    EXPECT_EQ(doc.GetContent(), "<z>5</z>");
    EXPECT_FALSE(doc.FindElement("x")); // before y
    ASSERT_TRUE(doc.OutOfElement());
    ASSERT_TRUE(doc.FindElement("b"));
}

TEST(XmlDoc, NonXmlAndEmptyTextsFindNothing)
{
    for (const char* text : {"", "just words", "12 fps", "<<<>>>", "</a>"}) {
        CXmlDoc doc(text);
        EXPECT_FALSE(doc.FindElement("a")) << text;
        EXPECT_EQ(doc.GetText(), "") << text;
        EXPECT_EQ(doc.GetContent(), "") << text;
    }
}

TEST(XmlDoc, TruncatedDocumentKeepsTheCompleteElements)
{
    // Root, B and D are never closed. A and C are complete and must stay readable, and the content
    // of the open B can be parsed again as a fragment.
    CXmlDoc doc("<Root><A>1</A><B><C>2</C><D>3");
    EXPECT_FALSE(doc.IsWellFormed());
    ASSERT_TRUE(doc.FindElement("Root"));
    ASSERT_TRUE(doc.IntoElement());
    ASSERT_TRUE(doc.FindElement("A"));
    EXPECT_EQ(doc.GetText(), "1");
    ASSERT_TRUE(doc.FindElement("B"));
    CXmlDoc inner(doc.GetContent());
    ASSERT_TRUE(inner.FindElement("C"));
    EXPECT_EQ(inner.GetText(), "2");
}

TEST(XmlDoc, ContentKeepsBytesOfEitherEncoding)
{
    // UTF-8 and bytes that are not UTF-8 (a GBK name) both come back unchanged.
    const std::string utf8Name = "\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x93\xB7";
    const std::string gbkName = "\xD6\xD0\xCE\xC4";
    for (const std::string& name : {utf8Name, gbkName}) {
        // The declaration says GBK for both names, so the UTF-8 one also shows that the declared
        // encoding triggers no conversion.
        CXmlDoc doc("<?xml version=\"1.0\" encoding=\"GBK\"?><r><n>" + name + "</n><m>&amp;"
                    + name + "</m></r>");
        ASSERT_TRUE(doc.FindElement("r"));
        ASSERT_TRUE(doc.IntoElement());
        ASSERT_TRUE(doc.FindElement("n"));
        EXPECT_EQ(doc.GetText(), name);
        ASSERT_TRUE(doc.FindElement("m"));
        EXPECT_EQ(doc.GetContent(), "&amp;" + name);
        EXPECT_EQ(doc.GetText(), "&" + name);
    }
}
