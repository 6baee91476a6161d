/*
 * Checks the event list, which puts each new message on top, shows it on one line and drops the
 * oldest beyond a thousand rows. Messages may be posted from any thread and appear after a wait,
 * so the tests wait for a text or a count that proves the last one arrived.
 */
#include "TreeFixture.h"

#include "ui/Tree/EventModel.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "support/TestContexts.h"

#include <thread>

using VanticTest::TestModel;
using VanticTest::WaitUntil;

TEST(EventModelTest, KeepsTheNewestThousandRowsOnOneLineEach)
{
    VanticTest::CTestContexts contexts;
    CEventModel model(contexts.Ui());
    auto tester = TestModel(&model);
    const QDateTime time(QDate(2026, 1, 2), QTime(3, 4, 5));
    // Line breaks, tabs and repeated spaces become single spaces and the ends are trimmed, giving
    // "first line two". The tooltip keeps the original text.
    model.AddEventMessage("  first\nline \t two ", time, true);
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 1; }));
    EXPECT_EQ(model.index(0, 0).data().toString(), "2026-01-02 03:04:05");
    EXPECT_EQ(model.index(0, 1).data().toString(), "first line two");
    EXPECT_EQ(model.index(0, 1).data(Qt::ToolTipRole).toString(), "  first\nline \t two ");
    // The device mark sits on the message cell alone, not on the time cell.
    EXPECT_TRUE(model.index(0, 1).data(CEventModel::DeviceNoticeRole).toBool());
    EXPECT_FALSE(model.index(0, 0).data(CEventModel::DeviceNoticeRole).toBool());
    EXPECT_EQ(model.index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_FALSE(model.index(0, 1).flags() & Qt::ItemIsEditable);

    for (int i = 1; i <= 1000; ++i)
        model.AddEventMessage(QString::number(i), time, false);
    // Waits for the text and not the count: the list already holds 1000 rows after message 999,
    // before the oldest row has to go.
    ASSERT_TRUE(WaitUntil([&]() { return model.index(0, 1).data().toString() == "1000"; }));
    EXPECT_EQ(model.rowCount(), 1000);
    // The first message was the oldest; it went to make room.
    EXPECT_EQ(model.index(999, 1).data().toString(), "1");
}

TEST(EventModelTest, PostsFromSeveralThreadsKeepTheirOrder)
{
    VanticTest::CTestContexts contexts;
    CEventModel model(contexts.Ui());
    auto tester = TestModel(&model);
    // Each thread posts its own numbers in order; the alarm core posts through OnMessage.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&model, t]() {
            for (int i = 0; i < 50; ++i)
                model.AddEventMessage(QString("%1:%2").arg(t).arg(i), QDateTime::currentDateTime(),
                                      false);
        });
    }
    // The alarm manager is reached through the module context, so its message takes the route of a
    // real alarm report.
    Vantic::CAlarmMgr* pAlarms = contexts.Module().Get<Vantic::CAlarmMgr>();
    std::thread alarm([pAlarms]() { pAlarms->ReportMessage("arming failed"); });
    for (std::thread& thread : threads)
        thread.join();
    alarm.join();
    // Four threads with 50 messages each, plus one alarm, make 201.
    ASSERT_TRUE(WaitUntil([&]() { return model.rowCount() == 201; }));
    QMap<int, int> last;
    bool alarmSeen = false;
    // Rows are newest first: walk from the bottom.
    for (int row = model.rowCount() - 1; row >= 0; --row) {
        const QString text = model.index(row, 1).data().toString();
        if (text == "arming failed") {
            alarmSeen = true;
            continue;
        }
        const int thread = text.section(':', 0, 0).toInt();
        const int number = text.section(':', 1, 1).toInt();
        // Threads may interleave, but each one's numbers must rise by one without gaps. The
        // default of -1 makes the first expected number 0.
        EXPECT_EQ(number, last.value(thread, -1) + 1) << text.toStdString();
        last[thread] = number;
    }
    EXPECT_TRUE(alarmSeen);
}
