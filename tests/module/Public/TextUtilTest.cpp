#include "module/Public/Utilities/TextUtil.h"
#include "module/Public/Utilities/WindowUtil.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <functional>

using namespace Vantic;

namespace {

struct AddressCase
{
    const char* text;
    bool ipv4;
    bool unicast;
    bool ipv6;
    bool multicast;
};

} // namespace

TEST(TextUtilTest, AddressValidators)
{
    const AddressCase cases[] = {
        // text                 ipv4   unicast ipv6   multicast
        {"192.168.1.10",          true,  true,  false, false},
        {"192.168.1.0",           false, false, false, false},  // fourth field 0
        {"192.168.1",             false, false, false, false},
        {"192.168..1",            false, false, false, false},
        {"256.1.1.1",             false, false, false, false},
        {"224.0.0.1",             true,  false, false, true},
        {"0.1.2.3",               true,  false, false, false},
        {"239.1.1.1x",            false, false, false, true},   // tail not looked at
        {"240.0.0.1",             true,  false, false, false},
        {"::",                    false, false, true,  true},
        {"::1",                   false, false, true,  true},
        {"fe80::1%3",             false, false, true,  true},
        {"1:2:3:4:5:6:7:8",       false, false, true,  true},
        {"::ffff:1.2.3.4",        false, false, true,  true},
        {"1::2::3",               false, false, false, false},
        {"1:2:3:4:5:6:7:1.2.3.4", false, false, false, false},  // nine groups
        {"1:2:3",                 false, false, false, false},
        {":1:2:3:4:5:6:7",        false, false, false, false},
        {"12345::1",              false, false, false, false},
        {"",                      false, false, false, false},
    };
    for (const AddressCase& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(IsValidIPv4(text), c.ipv4) << c.text;
        EXPECT_EQ(IsValidUnicastIPv4(text), c.unicast) << c.text;
        EXPECT_EQ(IsValidIPv6(text), c.ipv6) << c.text;
        EXPECT_EQ(IsMulticastAddress(text), c.multicast) << c.text;
    }
}

TEST(TextUtilTest, MasksMacsNamesAndDays)
{
    const std::pair<const char*, bool> masks[] = {
        {"255.255.255.0", true},   {"255.255.255.252", true}, {"0.0.0.0", true},
        {"255.255.255.254", false}, {"255.255.255.255", false}, {"255.0.255.0", false},
        {"255.255.255.0 ", false},
    };
    for (const auto& [text, valid] : masks)
        EXPECT_EQ(IsValidSubnetMask(text), valid) << text;

    EXPECT_TRUE(IsValidMac("00:1a:2B:3c:4D:5e"));
    EXPECT_FALSE(IsValidMac("00-1a-2b-3c-4d-5e"));
    EXPECT_FALSE(IsValidMac("00:1a:2b:3c:4d"));

    EXPECT_TRUE(HasNoIllegalChars("Front door 2"));
    for (const char* bad :
         {"a|b", "a>b", "a<b", "a\"b", "a?b", "a*b", "a:b", "a/b", "a\\b", "a'b"})
        EXPECT_FALSE(HasNoIllegalChars(bad)) << bad;

    EXPECT_TRUE(IsValidMonthDay(2, 29));
    EXPECT_FALSE(IsValidMonthDay(2, 30));
    EXPECT_FALSE(IsValidMonthDay(11, 31));
    EXPECT_TRUE(IsValidMonthDay(12, 31));

    EXPECT_EQ(PadIPv4("10.1.20.3"), "010.001.020.003");
    EXPECT_EQ(PadIPv4("1.2.3"), "");
}

TEST(TextUtilTest, ByteLimitsNeverSplitACharacter)
{
    // "é" is two bytes and "监" three in UTF-8.
    const std::string text = "ab\xC3\xA9\xE7\x9B\x91";
    EXPECT_EQ(CutToByteLimit(text, 7), text);
    EXPECT_EQ(CutToByteLimit(text, 6), "ab\xC3\xA9");
    EXPECT_EQ(CutToByteLimit(text, 3), "ab");
    EXPECT_EQ(CutToByteLimit(text, 0), "");

    char slot[5];
    std::memset(slot, 'x', sizeof(slot));
    CopyTextToBuffer(slot, text);
    EXPECT_STREQ(slot, "ab\xC3\xA9");

    char path[260];
    CopyPath(path, std::string(300, 'p'));
    EXPECT_EQ(std::strlen(path), 259u);

    const char field[4] = {'a', 'b', 'c', 'd'};  // no terminating zero
    EXPECT_EQ(CharArrayToQString(field), "abcd");
    const QString chinese = QString::fromUtf8("监控");
    EXPECT_EQ(ToQString(ToStdString(chinese).c_str()), chinese);
}

TEST(TextUtilTest, LanguageFormUsesGbkForTranslatorZeroOrOne)
{
    const QString text = QString::fromUtf8("监控");
    SetTranslatorSetting(1);
    EXPECT_EQ(ToByteArray(text, TEXT_ENCODING_LANGUAGE), QByteArray("\xBC\xE0\xBF\xD8"));
    EXPECT_EQ(ToQString("\xBC\xE0\xBF\xD8", TEXT_ENCODING_LANGUAGE), text);
    SetTranslatorSetting(5);
    EXPECT_EQ(ToByteArray(text, TEXT_ENCODING_LANGUAGE), text.toUtf8());
    SetTranslatorSetting(-1);
    EXPECT_EQ(ToByteArray(text), text.toUtf8());
}

TEST(TextUtilTest, TimesAndSizes)
{
    EXPECT_EQ(TimeToString(-1), "0000-00-00 00:00:00");
    EXPECT_EQ(TimeToString(1700000000).size(), 19u);

    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormatFileSize(1023), "1023 bytes");
    EXPECT_EQ(FormatFileSize(1536), "1 KB");
    EXPECT_EQ(FormatFileSize(1023 * 1024), "1,023 KB");
    EXPECT_EQ(FormatFileSize(3 * 512 * 1024), "1.5 MB");
    EXPECT_EQ(FormatFileSize(uint64_t(5) << 30), "5.00 GB");
    EXPECT_EQ(FormatFileSize(uint64_t(3) << 40), "3.000 TB");
    QLocale::setDefault(QLocale::c());
}

TEST(WindowUtilTest, GeometryHelpers)
{
    int width = 0;
    int height = 0;
    FitAspectRatio(1920, 1080, 800, 600, width, height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 450);
    FitAspectRatio(600, 800, 800, 600, width, height);
    EXPECT_EQ(width, 450);
    EXPECT_EQ(height, 600);
    FitAspectRatio(0, 800, 320, 240, width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);

    const QRect rect(0, 0, 100, 60);
    const QRegion all = GetRoundRectRegion(rect, 10);
    EXPECT_FALSE(all.contains(QPoint(0, 0)));
    EXPECT_FALSE(all.contains(QPoint(99, 59)));
    EXPECT_TRUE(all.contains(QPoint(50, 0)));
    EXPECT_TRUE(all.contains(QPoint(0, 30)));
    const QRegion top = GetTopRoundRectRegion(rect, 10);
    EXPECT_FALSE(top.contains(QPoint(99, 0)));
    EXPECT_TRUE(top.contains(QPoint(0, 59)));
    const QRegion left = GetLeftRoundRectRegion(rect, 10);
    EXPECT_FALSE(left.contains(QPoint(0, 59)));
    EXPECT_TRUE(left.contains(QPoint(99, 0)));

    EXPECT_EQ(GetTopLevelWindow(nullptr), nullptr);
}

TEST(TextUtilTest, FixedFieldsAreWrittenAndReadWithinTheirWidth)
{
    // "ab" then "é" (two bytes) and "监" (three bytes).
    const std::string text = "ab\xC3\xA9\xE7\x9B\x91";
    struct Case
    {
        const char* what;
        size_t maxTextBytes;
        std::string stored;
    };
    const Case cases[] = {
        {"a limit below the field's width", 3, "ab"},
        {"a limit at the end of a character", 4, "ab\xC3\xA9"},
        {"a limit past the field is the field less its end", 100, "ab\xC3\xA9"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        char field[6];
        std::memset(field, 'x', sizeof(field));
        CopyTextToBuffer(field, text, item.maxTextBytes);
        EXPECT_EQ(std::string(field), item.stored);
        // Everything after the text is zero.
        for (size_t i = item.stored.size(); i < sizeof(field); ++i)
            EXPECT_EQ(field[i], '\0') << i;
    }

    // A wire field need not end with a zero: the text may fill it.
    char wire[7];
    CopyTextToField(wire, text);
    EXPECT_EQ(FieldText(wire), "ab\xC3\xA9\xE7\x9B\x91");
    CopyTextToField(wire, text + "z");
    EXPECT_EQ(FieldText(wire), text);
    CopyTextToField(wire, "\xE7\x9B\x91\xE7\x9B\x91\xE7\x9B\x91");
    EXPECT_EQ(FieldText(wire), "\xE7\x9B\x91\xE7\x9B\x91");

    const uint8_t bytes[4] = {'s', 'n', 0, 'x'};
    EXPECT_EQ(FieldText(bytes, sizeof(bytes)), "sn");
    EXPECT_EQ(FieldText(static_cast<const char*>(nullptr), 4), "");
}

TEST(TextUtilTest, OneLocalTimeFormatterBehindEveryForm)
{
    const int64_t time = 1700000000;
    const std::string full = TimeToString(time);
    EXPECT_EQ(FormatLocalTime(time, "%Y-%m-%d %H:%M:%S", "-"), full);
    EXPECT_EQ(TimeOfDayToString(time), full.substr(11));
    EXPECT_EQ(TimeOfDayToString(-5), "00:00:00");
    EXPECT_EQ(FormatLocalTime(-5, "%Y", "none"), "none");
    // The year 10000 does not fit the fixed forms.
    EXPECT_EQ(TimeToString(253402300800LL + 2 * 86400), "0000-00-00 00:00:00");
}
