// Byte limits in the client's codec, forbidden patterns, integer ranges.
#include "ui/Public/IntSpinBox.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/UiCommon.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui/Public/PasswordLineEdit.h"
#include "ui/Public/ToolTip.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>
#include <QKeyEvent>

namespace {

// Swaps the process-wide locale codec for the lifetime of the object. The destructor puts the
// earlier one back even when a failed assertion leaves the test early, so other tests do not
// inherit the change.
class CodecGuard
{
public:
    explicit CodecGuard(const char* name)
        : m_pPrevious(QTextCodec::codecForLocale())
    {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName(name));
    }
    ~CodecGuard() { QTextCodec::setCodecForLocale(m_pPrevious); }

private:
    QTextCodec* m_pPrevious = nullptr; // Qt's
};

// Types characters that QTest's ASCII key table does not know.
void TypeText(QWidget* widget, const QString& text)
{
    // The key code is the same for every character, since a line edit inserts the text carried by
    // the event. sendEvent() delivers synchronously, so the widget's text is up to date on return.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// The limit is 8 bytes, not characters. In GBK each of these ideographs takes 2 bytes, so four
// fill the limit exactly, while in UTF-8 they would need 12.
TEST(RegExpValidator, ByteLimitCountsInTheClientCodec)
{
    // Must come before any typing, because the byte count depends on the codec in force.
    CodecGuard gbk("GBK");
    QLineEdit edit;
    edit.setValidator(new CRegExpValidator(8, &edit));
    edit.show();
    const QString four = QString::fromUtf8("\u4e00\u4e8c\u4e09\u56db");
    TypeText(&edit, four);
    EXPECT_EQ(edit.text(), four);
    TypeText(&edit, QString::fromUtf8("\u4e94"));
    EXPECT_EQ(edit.text(), four);
    // A single ASCII letter would make 9 bytes, so it is refused as well, even though the text has
    // only four characters.
    QTest::keyClicks(&edit, "a");
    EXPECT_EQ(edit.text(), four);
}

TEST(RegExpValidator, ForbiddenPatternShortensTheText)
{
    QLineEdit edit;
    // The character class matches a slash or a backslash. It describes what is forbidden, not what
    // is allowed.
    edit.setValidator(new CRegExpValidator(QRegularExpression("[/\\\\]"), &edit));
    edit.show();
    QTest::keyClicks(&edit, "a/");
    EXPECT_EQ(edit.text(), "a");
    edit.clear();
    // Pasting keeps the part before the first forbidden character. The result is ab and not abcd,
    // so the text is cut there and the slash is not merely dropped.
    QApplication::clipboard()->setText("ab/cd");
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "ab");

    // A limit of -1 means no limit, so 300 characters pass.
    CRegExpValidator unlimited(-1, nullptr);
    QString text = QString(300, 'x');
    int position = 0;
    EXPECT_EQ(unlimited.validate(text, position), QValidator::Acceptable);
}

TEST(IntValidator, TableOfInputs)
{
    struct Case
    {
        int bottom;
        int top;
        const char* text;
        QValidator::State state;
    };
    // Intermediate means that more digits can still lead into the range. For 100 to 150, "1" can
    // grow to 120, but "2" can only become 20 to 29 or 200 and more, so it is Invalid. For -100 to
    // -50, "-5" can still become -55. The twenty-digit entry does not fit an int and must be
    // refused instead of wrapping into the range.
    const Case cases[] = {
        {0, 100, "", QValidator::Intermediate},
        {0, 100, "-", QValidator::Invalid},
        {0, 100, "5 ", QValidator::Invalid},
        {0, 100, "101", QValidator::Invalid},
        {0, 100, "abc", QValidator::Invalid},
        {0, 100, "100", QValidator::Acceptable},
        {-10, 10, "-", QValidator::Intermediate},
        {-10, 10, "-5", QValidator::Acceptable},
        {-10, 10, "-11", QValidator::Invalid},
        // A partial number that can still reach the range stays typeable.
        {10, 99, "1", QValidator::Intermediate},
        {100, 999, "1", QValidator::Intermediate},
        {100, 999, "12", QValidator::Intermediate},
        {100, 999, "0", QValidator::Invalid},
        {100, 150, "2", QValidator::Invalid},
        {-100, -50, "-5", QValidator::Intermediate},
        {0, 100, "99999999999999999999", QValidator::Invalid},
    };
    for (const Case& c : cases) {
        CIntValidator validator(c.bottom, c.top, nullptr);
        QString text = QString::fromLatin1(c.text);
        // validate() takes the text and the cursor position by reference, so both need to be fresh
        // variables for each case.
        int position = int(text.length());
        EXPECT_EQ(validator.validate(text, position), c.state)
            << c.bottom << ".." << c.top << " '" << c.text << "'";
    }
}

TEST(IntSpinBox, RefusesLonePlusAndDoubleZero)
{
    CIntSpinBox spin;
    spin.setRange(0, 100);
    spin.show();
    // Selecting everything first makes the plus replace the value. Typed next to a digit, it would
    // not test a lone plus.
    QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&spin, "+");
    EXPECT_NE(spin.text(), "+");
    spin.clear();
    QTest::keyClicks(&spin, "00");
    EXPECT_NE(spin.text(), "00");
    spin.clear();
    // A single zero must still be possible, so the rule against 00 may not block its first digit.
    QTest::keyClicks(&spin, "0");
    EXPECT_EQ(spin.text(), "0");
}

// The edit refuses a forbidden character, keeps its text and explains itself in a tip. The change
// signal stays silent for refused input.
TEST(ValidateLineEdit, RefusesForbiddenCharactersWithATip)
{
    CValidateLineEdit edit;
    edit.show();
    QSignalSpy changed(&edit, &CValidateLineEdit::SignalTextChanged);
    QTest::keyClicks(&edit, "cam");
    EXPECT_EQ(changed.count(), 3);
    QTest::keyClicks(&edit, ":");
    EXPECT_EQ(edit.text(), "cam");
    EXPECT_EQ(changed.count(), 3);
    EXPECT_TRUE(CToolTip::text().startsWith("Input cannot contain"));
    // setText() goes through the same check. A bad text is refused as a whole, so the old text
    // stays and no cleaned-up version of the new one appears.
    edit.setText("a*b");
    EXPECT_EQ(edit.text(), "cam");

    // The Ex variant also refuses the apostrophe. It starts empty and stays so.
    CValidateLineEditEx strict;
    strict.setText("it's");
    EXPECT_TRUE(strict.text().isEmpty());
}

TEST(PasswordLineEdit, CopyCutAndPasteDoNothing)
{
    CPasswordLineEdit edit;
    edit.show();
    QTest::keyClicks(&edit, "secret");
    QApplication::clipboard()->setText("clip");
    // Without a selection, cutting would do nothing in a plain line edit either, and the check
    // would prove nothing.
    edit.selectAll();
    QTest::keySequence(&edit, QKeySequence::Cut);
    EXPECT_EQ(edit.text(), "secret");
    QTest::keySequence(&edit, QKeySequence::Paste);
    EXPECT_EQ(edit.text(), "secret");
    // The clipboard still holds the earlier text, so the cut did not put the password there.
    EXPECT_EQ(QApplication::clipboard()->text(), "clip");
}

// The tip is reached through static functions and shared by all callers, so a second showText()
// replaces the text of the first.
TEST(ToolTip, ExpiryAndReuse)
{
    // Longer texts stay up longer: 100 characters get 8 seconds and 150 get 10.
    EXPECT_EQ(CToolTip::ExpiryMs(QString(100, 'a')), 8000);
    EXPECT_EQ(CToolTip::ExpiryMs(QString(150, 'a')), 10000);
    CToolTip::showText(QPoint(100, 100), "first");
    ASSERT_TRUE(CToolTip::isVisible());
    EXPECT_EQ(CToolTip::text(), "first");
    CToolTip::showText(QPoint(300, 300), "second");
    EXPECT_EQ(CToolTip::text(), "second");
    CToolTip::hideText();
    EXPECT_FALSE(CToolTip::isVisible());
}
