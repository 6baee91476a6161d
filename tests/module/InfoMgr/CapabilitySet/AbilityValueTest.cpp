/*
 * Pins down the text conversions and the small value types that hold ability data. The conversions
 * report no error: text without a number gives 0, and a number too large is held at the limit of
 * its type. The value types carry a present flag that is separate from their data, so a bound can
 * be filled while the range is not present. Child elements are read in order, which decides
 * whether a default is found.
 */
#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(AbilityConvert, NumbersReadLikeStreamInput)
{
    struct Case
    {
        const char* text;
        std::uint32_t asUnsigned;
        std::int32_t asSigned;
    };
    // Reading stops at the first character that does not fit, so "12 fps" gives 12. As unsigned,
    // -1 wraps to 4294967295, while numbers beyond 32 bits stop at the nearest limit: 99999999999
    // gives 2147483647 when signed.
    const Case cases[] = {
        {"12 fps", 12, 12},
        {"  +7", 7, 7},
        {"-1", 4294967295u, -1},
        {"", 0, 0},
        {"fps", 0, 0},
        {"4294967295", 4294967295u, 2147483647},
        {"99999999999", 4294967295u, 2147483647},
        {"-99999999999", 4294967295u, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringToUInt(c.text), c.asUnsigned) << c.text;
        EXPECT_EQ(StringToInt(c.text), c.asSigned) << c.text;
    }
    // Goes by the number 1, not by words: "true" holds no number and 2 is not 1.
    EXPECT_TRUE(StringToBool(" 1"));
    EXPECT_FALSE(StringToBool("true"));
    EXPECT_FALSE(StringToBool("2"));
}

TEST(AbilityConvert, SplittingSkipsEmptyPieces)
{
    // The old 9 shows that a split replaces the list and does not append to it.
    std::vector<std::int32_t> numbers{9};
    SplitToIntList(numbers, "0,1,,2,", ',');
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{0, 1, 2}));
    SplitToIntList(numbers, "", ',');
    EXPECT_TRUE(numbers.empty());
    SplitToIntList(numbers, "-1", ',');
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{-1}));

    std::vector<std::string> words;
    SplitToStringList(words, "CVBS, VGA", ',');
    // Each piece is cut to its first word: " VGA" loses the leading space and "a b" keeps only
    // "a". A piece of blanks is not empty, so it stays as an empty string.
    EXPECT_EQ(words, (std::vector<std::string>{"CVBS", "VGA"}));
    SplitToStringList(words, "a b,c", ',');
    EXPECT_EQ(words, (std::vector<std::string>{"a", "c"}));
    SplitToStringList(words, "  ,x", ',');
    EXPECT_EQ(words, (std::vector<std::string>{"", "x"}));

    std::string joined = "old";
    JoinIntList(joined, {1, 3}, ',');
    EXPECT_EQ(joined, "1,3");
    JoinIntList(joined, {}, ',');
    EXPECT_EQ(joined, "");
}

TEST(AbilityRange, NeedsBothBoundsAndReadsDefaultAfterMax)
{
    const AbilityRange noDefault("<Min>1</Min><Max>9</Max>");
    EXPECT_TRUE(noDefault.present);
    EXPECT_FALSE(noDefault.Default.present);

    const AbilityRange withDefault("<Min>1</Min><Max>9</Max><Default>4</Default>");
    EXPECT_TRUE(withDefault.Default.present);
    EXPECT_EQ(withDefault.Default.value, 4u);

    // The upper bound is stored even though the missing lower one keeps the range from being
    // present.
    const AbilityRange onlyMax("<Max>9</Max>");
    EXPECT_FALSE(onlyMax.present);
    EXPECT_EQ(onlyMax.Max, 9u);

    // The default is looked for behind Max, so one at the front is passed over while the range
    // itself is still read.
    const AbilityRange defaultFirst("<Default>4</Default><Min>1</Min><Max>9</Max>");
    EXPECT_TRUE(defaultFirst.present);
    EXPECT_FALSE(defaultFirst.Default.present);

    AbilityRange bounds;
    bounds.SetBounds(0, 0);
    EXPECT_FALSE(bounds.present);
    bounds.SetBounds(0, 10);
    EXPECT_TRUE(bounds.present);
    EXPECT_EQ(bounds.Max, 10u);
}

TEST(AbilityList, EmptyRangeIsNotPresentEvenWithDefault)
{
    const AbilityList list("<Range>1,2,3</Range><Default>2</Default>");
    EXPECT_TRUE(list.present);
    EXPECT_EQ(list.values, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(list.Default.value, 2u);

    // With no values in the range the default is not read either.
    const AbilityList empty("<Range></Range><Default>2</Default>");
    EXPECT_FALSE(empty.present);
    EXPECT_FALSE(empty.Default.present);

    AbilityList set(list);
    // Clearing the values does not clear the flag, so a present list can be empty.
    set.SetValues({});
    EXPECT_TRUE(set.values.empty());
    EXPECT_TRUE(set.present); // left as it was
}

TEST(AbilityValue, RangeFormWinsOverListForm)
{
    // With both forms in the text, Min and Max decide and the list is not read at all.
    const AbilityValue both("<Min>32</Min><Max>8192</Max><Range>256,512</Range>");
    EXPECT_TRUE(both.present);
    EXPECT_TRUE(both.range.present);
    EXPECT_FALSE(both.list.present);
    EXPECT_TRUE(both.list.values.empty());

    const AbilityValue list("<Range>256,512</Range>");
    EXPECT_TRUE(list.present);
    EXPECT_FALSE(list.range.present);
    EXPECT_EQ(list.list.values, (std::vector<std::int32_t>{256, 512}));
}

TEST(AbilityOpt, SeparatorOnlyGivesNothing)
{
    EXPECT_FALSE(AbilityOpt(",").present);
    const AbilityOpt opt("true,false");
    EXPECT_TRUE(opt.present);
    EXPECT_EQ(opt.options, (std::vector<std::string>{"true", "false"}));
}

TEST(AbilityValueTypes, EmptyTextGivesDefaults)
{
    EXPECT_FALSE(AbilityRange("").present);
    EXPECT_FALSE(AbilityList("").present);
    EXPECT_FALSE(AbilityValue("").present);
    EXPECT_FALSE(AbilityOpt("").present);
    EXPECT_FALSE(AbilitySwitch("").present);
    // A parse of an empty text leaves what was read before.
    AbilityRange range("<Min>1</Min><Max>2</Max>");
    range.Parse("");
    EXPECT_TRUE(range.present);
}
