#include "MaintainFixture.h"

#include "module/InfoMgr/DataProcess/DBVersion.h"

#include <gtest/gtest.h>

using namespace Vantic;

TEST(DBVersion, FromInt)
{
    const std::pair<int, const char*> cases[] = {
        {0, "0.0.0.0"},           {-5, "0.0.0.0"},          {2147483647, "0.0.0.0"},
        {100000000, "1.0.0.0"},   {102003004, "1.2.3.4"},   {100010000, "1.0.1.0"},
        {100020000, "1.0.2.0"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(DBVersion::FromInt(value).ToText(), text) << value;
}

TEST(DBVersion, FromText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3.4", "1.2.3.4"},   {"1.2.3", "0.0.0.0"},     {"21.0.0.0", "0.0.0.0"},
        {"1.0.100.0", "0.0.0.0"}, {"1.1.100.0", "1.1.100.0"}, {"1..2.3.4", "1.2.3.4"},
        {"1.2.3.4.5", "1.2.3.4"}, {"", "0.0.0.0"},          {" 1 .2.3.4", "1.2.3.4"},
        {"1.x.3.4", "0.0.0.0"},   {"1.2.3.70000", "0.0.0.0"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DBVersion::FromText(text).ToText(), expected) << text;
}

TEST(DBVersion, Ordering)
{
    EXPECT_LT(DBVersion::FromText("1.0.2.0"), DBVersion::FromText("1.1.0.0"));
    EXPECT_EQ(DBVersion::FromText("1.0.1.0"), DBVersion::FromText("1.0.1.0"));
    EXPECT_GT(DBVersion::FromText("2.0.0.0"), DBVersion::FromText("1.99.999.999"));
}

TEST(DBVersion, Readers)
{
    CMaintainFixture fixture;
    enumDBFileState state = DBFileReadable;
    EXPECT_EQ(ReadNetSysVersion(fixture.Path("NetSys.db").toStdString(), state).ToText(),
              "1.0.2.2");
    EXPECT_EQ(state, DBFileReadable);
    EXPECT_EQ(ReadResourceSysVersion(fixture.Path("ResourceSys.db").toStdString()).ToText(),
              "1.0.0.0");
    ASSERT_TRUE(
        CMaintainFixture::Exec(fixture.Path("ResourceSys.db"), "DELETE FROM TInfo_Version"));
    EXPECT_EQ(ReadResourceSysVersion(fixture.Path("ResourceSys.db").toStdString()).ToText(),
              "1.0.0.0");
    ASSERT_TRUE(
        CMaintainFixture::Exec(fixture.Path("ResourceSys.db"), "DROP TABLE TInfo_Version"));
    EXPECT_FALSE(ReadResourceSysVersion(fixture.Path("ResourceSys.db").toStdString()).IsValid());

    ASSERT_TRUE(CMaintainFixture::Exec(fixture.Path("NetSys.db"),
                                       "DELETE FROM TCfg_SystemParam WHERE ConfigType = 0"));
    EXPECT_FALSE(ReadNetSysVersion(fixture.Path("NetSys.db").toStdString(), state).IsValid());
    EXPECT_EQ(state, DBFileReadable);

    const std::string missing = fixture.Path("nothing.db").toStdString();
    EXPECT_FALSE(ReadNetSysVersion(missing, state).IsValid());
    EXPECT_EQ(state, DBFileMissing);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));

    CMaintainFixture::WriteFile(fixture.Path("text.db"), QByteArray(5000, 'x'));
    EXPECT_FALSE(ReadNetSysVersion(fixture.Path("text.db").toStdString(), state).IsValid());
    EXPECT_EQ(state, DBFileNotDatabase);

    ASSERT_TRUE(CMaintainFixture::DamageTable(fixture.Path("maintain/NetSys.db.benchmark"),
                                              "TCfg_SystemParam"));
    EXPECT_FALSE(
        ReadNetSysVersion(fixture.Path("maintain/NetSys.db.benchmark").toStdString(), state)
            .IsValid());
    EXPECT_EQ(state, DBFileCorrupt);
}
