// The configuration records as the pages read them, on records made up here.
#include "ui/Decoder/DecoderConfigLogic.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Logic = CDecoderConfigLogic;

void PutUser(Logic::Records& records, int entry, const char* name, std::uint8_t level)
{
    std::uint8_t* pEntry = records.users.data() + 4 + entry * 792;
    std::memcpy(pEntry, name, std::strlen(name));
    std::memcpy(pEntry + 624, "10.0.0.7", 8);
    const std::uint8_t mac[6] = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0xff};
    std::memcpy(pEntry + 768, mac, 6);
    pEntry[774] = level;
}

// Only an administrator lists every user; the others see their own entry alone.
TEST(DecoderConfigLogic, TheUserPageListsWhatTheLoginUserMaySee)
{
    Logic::Records records;
    PutUser(records, 0, "admin", 255);
    PutUser(records, 1, "op", 1);
    PutUser(records, 2, "guest", 0);
    PutUser(records, 3, "lost", 255);
    PutUser(records, 4, "boss", 2);
    records.usersRead = true;
    Logic logic;
    logic.AdoptPage(Logic::PageUser, records);
    struct Case {
        const char* login;
        bool administrator;
        int ownEntry;
        QStringList levels;
    };
    const QStringList all = {"Administrator", "Operator", "Guest", "Guest", "Administrator"};
    const Case cases[] = {
        {"admin", true, -1, all},
        {"boss", true, -1, all},
        {"op", false, 1, {"Operator"}},
        {"lost", false, 3, {"Guest"}},
        // An account the table does not hold is not restricted.
        {"nobody", true, -1, all},
    };
    for (const Case& c : cases) {
        const Logic::UserList users = logic.Users(c.login);
        EXPECT_EQ(users.administrator, c.administrator) << c.login;
        EXPECT_EQ(users.ownEntry, c.ownEntry) << c.login;
        QStringList levels;
        for (const Logic::UserRow& row : users.rows)
            levels << row.level;
        EXPECT_EQ(levels, c.levels) << c.login;
    }
    const Logic::UserRow op = logic.Users("op").rows.at(0);
    EXPECT_EQ(op.address, "10.0.0.7");
    EXPECT_EQ(op.mac, "00:1a:2b:3c:4d:ff");
}

// A page read once keeps what it read: a second adoption (a late answer) changes nothing,
// and a failed read leaves the record zero and not marked as read.
TEST(DecoderConfigLogic, APageIsAdoptedOnceAndAFailedReadStaysUnread)
{
    Logic logic;
    EXPECT_FALSE(logic.IsPageNotLoaded(Logic::PageStatus));
    Logic::Records failed;
    failed.rs232[4] = 9; // what a failed read must not bring in
    logic.AdoptPage(Logic::PageOther, failed);
    EXPECT_FALSE(logic.IsPageNotLoaded(Logic::PageOther));
    EXPECT_FALSE(logic.Working().rs232Read);
    EXPECT_EQ(logic.Serial().baudRate, 0);

    Logic::Records read;
    read.rs232[4] = 9;
    read.rs232Read = true;
    logic.AdoptPage(Logic::PageOther, read);
    EXPECT_EQ(logic.Serial().baudRate, 0);
}

} // namespace
