// The read-once page set and the record pair the configuration screens share: a page counts
// as read only once its read answered, and a record's as-read copy is only what the device
// answered.
#include "ui/RemoteConfigDialogs/PageReads.h"

#include "module/InfoMgr/CapabilitySet/ConfigBlockPair.h"

#include <gtest/gtest.h>

namespace {

enum Page { Status, Network, Users, Count };

TEST(PageReads, APageIsReadOnlyOnceItsReadAnswered)
{
    CPageReads<Count> reads;
    reads.MarkRead(Status);
    ASSERT_TRUE(reads.FirstVisit(Network));
    ASSERT_TRUE(reads.FirstVisit(Users));
    // While the reads run the pages are visited (no second read) but hold nothing to save.
    EXPECT_FALSE(reads.FirstVisit(Network));
    EXPECT_TRUE(reads.IsVisited(Network));
    EXPECT_TRUE(reads.IsReading(Network));
    EXPECT_FALSE(reads.IsRead(Network));
    EXPECT_EQ(reads.AnsweredPages(), (std::array<bool, Count>{true, false, false}));

    EXPECT_TRUE(reads.MarkAnswered(Network));
    EXPECT_TRUE(reads.MarkUnanswered(Users));
    EXPECT_TRUE(reads.IsRead(Network));
    EXPECT_FALSE(reads.IsRead(Users));
    EXPECT_TRUE(reads.IsUnanswered(Users));
    EXPECT_EQ(reads.AnsweredPages(), (std::array<bool, Count>{true, true, false}));
    // An unanswered page is read again only when asked to.
    EXPECT_FALSE(reads.FirstVisit(Users));
    reads.MarkUnread(Users);
    EXPECT_TRUE(reads.FirstVisit(Users));
}

TEST(PageReads, AnAnswerWithNoReadUnderWayChangesNothing)
{
    CPageReads<Count> reads;
    ASSERT_TRUE(reads.FirstVisit(Network));
    // The screen started afresh (another camera, the dialog read anew) before the answer.
    reads.Reset();
    EXPECT_FALSE(reads.MarkAnswered(Network));
    EXPECT_FALSE(reads.IsVisited(Network));
    EXPECT_FALSE(reads.MarkUnanswered(Users));
    EXPECT_FALSE(reads.IsUnanswered(Users));
    // A read started again (a re-read after a save) takes the page out of the read ones.
    reads.MarkRead(Status);
    reads.MarkReading(Status);
    EXPECT_FALSE(reads.IsRead(Status));
    EXPECT_TRUE(reads.MarkAnswered(Status));
    EXPECT_FALSE(reads.IsRead(Count));
    EXPECT_FALSE(reads.FirstVisit(Count));
}

TEST(BlockPair, OnlyAnAnsweredReadBecomesTheAsReadCopy)
{
    Vantic::CBlockPair<4> pair;
    pair.work[0] = 9; // what a failed first read must not bring in
    pair.TakeRead(-1);
    EXPECT_FALSE(pair.valid);
    EXPECT_FALSE(pair.Changed());
    pair.TakeRead(0);
    ASSERT_TRUE(pair.valid);
    EXPECT_FALSE(pair.Changed());
    // An edit survives a failed re-read and still counts; an answered one replaces it.
    pair.work[1] = 5;
    pair.TakeRead(23);
    EXPECT_TRUE(pair.Changed());
    EXPECT_EQ(pair.read[1], 0);
    pair.TakeRead(0);
    EXPECT_FALSE(pair.Changed());
}

} // namespace
