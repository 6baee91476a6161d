/*
 * Feeds start and end alarms into CAlarmModel and reads the resulting rows back through its roles.
 * Deliver creates an alarm, passes it to the model, frees it and then has the model's posted
 * events handled, so a test can look at the rows right after the call. The newest alarm stands in
 * row 0, and IDs count up from 1 in each new model. An end is matched to a start by channel and
 * time, so the tests choose those two values with care.
 */
#include "module/Alarm/Core/AlarmInfoTypes.h"
#include "ui/Public/UiCommon.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmRoles.h"

#include "support/TestContexts.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>

using namespace Vantic;

namespace {

constexpr int kDevice = 7;
constexpr int64_t kTime = 1700000000;

// Alarms come from their class pools; hand each to the model like the core does.
template <typename T, typename... Args>
void Deliver(CAlarmModel& model, bool isStart, Args&&... args)
{
    T* pAlarm = T::Create(std::forward<Args>(args)...);
    if (isStart)
        model.OnAlarm(pAlarm);
    else
        model.OnAlarmEnd(pAlarm);
    // The alarm is given back before the posted events run, so by then the model must hold
    // whatever it needs from it.
    FreeAlarmInfo(pAlarm);
    // Handles only what was posted to this model, at once. No event loop runs in these tests, so
    // without this call posted work would still be waiting when the rows are checked.
    QCoreApplication::sendPostedEvents(&model);
}

// Starts and ends that leave out timeSec share kTime, which lets an end find its start by channel
// alone.
void Motion(CAlarmModel& model, bool isStart, int channel, int64_t timeSec = kTime)
{
    Deliver<CMotionDetectionAlarmInfo>(model, isStart, ALARM_SOURCE_DEVICE, kDevice, channel,
                                       std::string("cam"), timeSec);
}

QVariant Cell(const CAlarmModel& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

// The model reaches the alarm core and the sound settings through a context of the test's own.
class AlarmModelTest : public ::testing::Test
{
protected:
    // Lives as long as the fixture and so outlives the model that each test body builds on it.
    VanticTest::CTestContexts m_contexts;
};

} // namespace

TEST_F(AlarmModelTest, StartRowCarriesColumnsRolesAndButtons)
{
    CAlarmModel model(m_contexts.Ui());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    Motion(model, true, 42);

    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "1");
    // The expected text is built in local time as well, so the check holds in any time zone.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_TIME).toString(),
              QDateTime::fromSecsSinceEpoch(kTime).toString("yyyy-MM-dd hh:mm:ss"));
    EXPECT_EQ(Cell(model, 0, ALARM_COL_SOURCE).toString(), "DVR");
    EXPECT_EQ(Cell(model, 0, ALARM_COL_DETAIL).toString(), "cam");
    EXPECT_TRUE(Cell(model, 0, ALARM_COL_CONTENT).toString().endsWith(" Start"));
    // The panel's columns keep their widths: what they elide, the tool tip shows whole.
    for (int column : {ALARM_COL_TIME, ALARM_COL_SOURCE, ALARM_COL_DETAIL, ALARM_COL_CONTENT})
        EXPECT_EQ(Cell(model, 0, column, Qt::ToolTipRole).toString(),
                  UiToolkit::PlainToolTip(Cell(model, 0, column).toString()))
            << column;
    for (int column = 0; column < ALARM_COL_COUNT; ++column) {
        EXPECT_EQ(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole),
                  model.headerData(column, Qt::Horizontal))
            << column;
    }
    // The key is the word Filter and a three-digit number: 003 here, where AlarmType is 3, and 001
    // and 904 for the two kinds in the next test.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_CONTENT, AlarmRole::FilterKey).toString(), "Filter003");
    // These roles are read from the preview cell, so a button there can find its device, channel
    // and time without the other columns.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::DeviceLSH).toUInt(), 7u);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::ChannelLSH).toUInt(), 42u);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::AlarmTime).toLongLong(), kTime);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::AlarmType).toInt(), 3);
    EXPECT_TRUE(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::IsStart).toBool());
    for (int column : {ALARM_COL_PREVIEW, ALARM_COL_EMAIL, ALARM_COL_TVWALL})
        EXPECT_TRUE(Cell(model, 0, column, AlarmRole::ButtonCell).toBool()) << column;
    // A motion alarm brings no picture, so its picture cell gets no button.
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_PICTURE, AlarmRole::ButtonCell).toBool());
    EXPECT_EQ(Cell(model, 0, ALARM_COL_NOTATION, AlarmRole::EditorMaxBytes).toInt(), 64);
    EXPECT_TRUE(model.flags(model.index(0, ALARM_COL_NOTATION)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, ALARM_COL_DETAIL)) & Qt::ItemIsEditable);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(255, 0, 0));
    // One signal for one start that names a channel. The next test shows that an alarm without a
    // channel sends none.
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(AlarmModelTest, ButtonsFollowTheKindOfAlarm)
{
    CAlarmModel model(m_contexts.Ui());
    // Switched on before the first alarm, so that the preview count can tell alarms with a channel
    // from those without.
    model.SetAutoPreview(true);
    QSignalSpy updates(&model, &CAlarmModel::SignalUpdateAlarm);
    QSignalSpy previews(&model, &CAlarmModel::SignalOutoPreview);

    // Device level: e-mail only, and no signal.
    Deliver<CHDDFullAlarmInfo>(model, true, ALARM_SOURCE_NVR, kDevice, std::string("disk"));
    EXPECT_EQ(Cell(model, 0, ALARM_COL_SOURCE).toString(), "NVR");
    EXPECT_TRUE(Cell(model, 0, ALARM_COL_EMAIL, AlarmRole::ButtonCell).toBool());
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::ButtonCell).toBool());
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_TVWALL, AlarmRole::ButtonCell).toBool());
    EXPECT_EQ(Cell(model, 0, ALARM_COL_CONTENT, AlarmRole::FilterKey).toString(), "Filter001");
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(previews.count(), 0);

    // A video-analysis alarm without a picture has the key but no button.
    Deliver<CVCAIntrusionAlarmInfo>(model, true, ALARM_SOURCE_DEVICE, kDevice, 42,
                                    std::string("zone"), kTime, -1);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_CONTENT, AlarmRole::FilterKey).toString(), "Filter904");
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PICTURE, AlarmRole::PictureLSH).toInt(), -1);
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_PICTURE, AlarmRole::ButtonCell).toBool());
    // Both counts go from 0 to 1 with this alarm, the first here that names a channel.
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(previews.count(), 1);
    Deliver<CVCAIntrusionAlarmInfo>(model, true, ALARM_SOURCE_DEVICE, kDevice, 42,
                                    std::string("zone"), kTime, 5);
    // The last argument comes back as PictureLSH: -1 gave no button above, 5 gives one.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PICTURE, AlarmRole::PictureLSH).toInt(), 5);
    EXPECT_TRUE(Cell(model, 0, ALARM_COL_PICTURE, AlarmRole::ButtonCell).toBool());

    // An unknown source kind shows no source text.
    Deliver<CSemaphoreAlarmInfo>(model, true, 9, kDevice, 3, std::string("in"));
    // The row is still added; only its source text stays empty.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_SOURCE).toString(), "");
}

TEST_F(AlarmModelTest, EndPairsWithTheTopmostStartAndKeepsTheCounter)
{
    CAlarmModel model(m_contexts.Ui());
    Motion(model, true, 42); // ID 1
    Motion(model, true, 42); // ID 2: same channel and second
    Motion(model, true, 43); // ID 3
    // The rows now read 3, 2, 1 from the top, so row 1 is ID 2, the later of the two equal starts.
    model.setData(model.index(1, ALARM_COL_NOTATION), "checked");

    // This end fits ID 1 and ID 2 alike, both being channel 42 at kTime. The search goes from the
    // top, so ID 2 is taken, and its notation goes into the new end row.
    Motion(model, false, 42);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "2");
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID, AlarmRole::IdSortKey).toInt(), 2);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_NOTATION).toString(), "checked");
    EXPECT_TRUE(Cell(model, 0, ALARM_COL_CONTENT).toString().endsWith(" Stop"));
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::IsStart).toBool());
    EXPECT_FALSE(Cell(model, 0, ALARM_COL_EMAIL, AlarmRole::ButtonCell).toBool());
    // The end row shows when it was processed, but keeps the alarm time in its roles.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_PREVIEW, AlarmRole::AlarmTime).toLongLong(), kTime);
    EXPECT_NE(Cell(model, 0, ALARM_COL_TIME).toString(),
              QDateTime::fromSecsSinceEpoch(kTime).toString("yyyy-MM-dd hh:mm:ss"));
    // The end is a row of its own: three starts and one end make four, and the start row stays.
    EXPECT_EQ(model.rowCount(), 4);

    Motion(model, true, 44);
    // The paired end took over ID 2 and used up no number, so the next start is 4, not 5.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "4");

    // An end without a listed start gets a new ID and no notation.
    Motion(model, false, 45);
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "5");
    EXPECT_EQ(Cell(model, 0, ALARM_COL_NOTATION).toString(), "");

    // Preview rows: start rows with a camera, by ID.
    QList<int> ids;
    for (const QModelIndex& index : model.GetPreviewRows())
        ids.append(index.data(AlarmRole::AlarmId).toInt());
    // The two end rows, with IDs 2 and 5, are left out. The order is by rising ID although the
    // model lists the newest first.
    EXPECT_EQ(ids, QList<int>({1, 2, 3, 4}));

    model.Clear();
    EXPECT_EQ(model.rowCount(), 0);
    Motion(model, true, 42);
    // Clear also sets the counter back, so numbering begins at 1 again.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "1");
}

TEST_F(AlarmModelTest, HoldsAtMostAThousandRowsDroppingTheOldest)
{
    CAlarmModel model(m_contexts.Ui());
    // Each start gets a second of its own, so an end can fit only one of them.
    for (int i = 0; i < CAlarmModel::MaxRows; ++i)
        Motion(model, true, 42, kTime + i);
    ASSERT_EQ(model.rowCount(), 1000);
    EXPECT_EQ(Cell(model, 999, ALARM_COL_ID).toString(), "1");

    Motion(model, true, 42, kTime + 5000);
    EXPECT_EQ(model.rowCount(), 1000);
    // The counter runs on past the limit: alarm 1001 enters at the top, ID 1 leaves at the bottom,
    // and ID 2 becomes the oldest.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "1001");
    EXPECT_EQ(Cell(model, 999, ALARM_COL_ID).toString(), "2");

    // The end of the dropped first alarm finds no start row.
    Motion(model, false, 42, kTime);
    // Only ID 1 had the time kTime; the rows left begin at kTime + 1. With no start to pair with,
    // the end gets the new ID 1002.
    EXPECT_EQ(Cell(model, 0, ALARM_COL_ID).toString(), "1002");
}

TEST_F(AlarmModelTest, IgnoresForeignEventTypes)
{
    CAlarmModel model(m_contexts.Ui());
    // A plain QEvent with a type in the user range, carrying no alarm. sendEvent delivers it
    // directly, so the row count can be read straight after.
    QEvent foreign(static_cast<QEvent::Type>(1107));
    QCoreApplication::sendEvent(&model, &foreign);
    EXPECT_EQ(model.rowCount(), 0);
}
