/*
 * Drives the record filter popup through clicks on its boxes and buttons. Every test starts with
 * three checked items, valued 1 to 3. OK emits the checked values and makes them the applied
 * state; Cancel or a press outside goes back to that state and emits nothing. The "All" box works
 * both ways, following the items and setting them.
 */
#include "ui/Playback/TimeSliderFilterPopup.h"
#include "support/ScreenShot.h"
#include "ui/Public/PushButton.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QIcon>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

class FilterPopupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_popup.AddFilterItem(QIcon(), "Alarm & Motion", 1);
        m_popup.AddFilterItem(QIcon(), "Manual", 2);
        m_popup.AddFilterItem(QIcon(), "Schedule", 3);
        m_popup.show();
    }
    // Looks the box up by its value, the reverse of how the map is keyed.
    QCheckBox* Box(int value) const { return m_popup.Items().key(value); }
    // The tests compare which values were sent, not their order.
    static QList<int> Sorted(QList<int> values)
    {
        std::sort(values.begin(), values.end());
        return values;
    }

    CTimeSliderFilterPopup m_popup;
};

TEST_F(FilterPopupTest, OkSendsTheCheckedTypesCancelRestoresThem)
{
    EXPECT_FALSE(m_popup.IsEmpty());
    // Qt reads a single ampersand in a box's text as a shortcut marker, so it is doubled to be
    // displayed.
    EXPECT_EQ(Box(1)->text(), "Alarm && Motion");
    EXPECT_EQ(m_popup.AllBox()->checkState(), Qt::Checked);
    VanticTest::SaveScreenShot(&m_popup, "record-filter");
    QSignalSpy filter(&m_popup, &CTimeSliderFilterPopup::SignalFilter);

    Box(2)->click();
    m_popup.OkButton()->click();
    ASSERT_EQ(filter.count(), 1);
    EXPECT_EQ(Sorted(filter.at(0).at(0).value<QList<int>>()), (QList<int>{1, 3}));
    EXPECT_FALSE(m_popup.isVisible());

    m_popup.show();
    // Applied is now {1, 3}. Cancel therefore checks 1 again but leaves 2 unchecked: it returns to
    // the last OK, not to the initial state.
    Box(1)->click();
    m_popup.CancelButton()->click();
    EXPECT_TRUE(Box(1)->isChecked());
    EXPECT_FALSE(Box(2)->isChecked());
    EXPECT_EQ(filter.count(), 1);

    m_popup.ClearFilterItems();
    EXPECT_TRUE(m_popup.IsEmpty());
    EXPECT_TRUE(m_popup.AppliedFilter().isEmpty());
}

TEST_F(FilterPopupTest, AllBoxFollowsTheItemsAndSetsThemAll)
{
    const struct
    {
        QList<int> uncheck;
        Qt::CheckState all;
    } cases[] = {
        {{}, Qt::Checked},
        {{2}, Qt::PartiallyChecked},
        {{1, 2, 3}, Qt::Unchecked},
    };
    for (const auto& c : cases) {
        // Checks every item again, so that no case depends on the one before.
        m_popup.AllBox()->setCheckState(Qt::Checked);
        for (int value : c.uncheck)
            Box(value)->setChecked(false);
        EXPECT_EQ(m_popup.AllBox()->checkState(), c.all) << c.uncheck.size();
    }
    // From unchecked, a click on "All" checks every item; another unchecks them.
    m_popup.AllBox()->click();
    EXPECT_EQ(m_popup.AllBox()->checkState(), Qt::Checked);
    for (int value : {1, 2, 3})
        EXPECT_TRUE(Box(value)->isChecked());
    m_popup.AllBox()->click();
    for (int value : {1, 2, 3})
        EXPECT_FALSE(Box(value)->isChecked());

    QSignalSpy filter(&m_popup, &CTimeSliderFilterPopup::SignalFilter);
    m_popup.OkButton()->click();
    // With nothing checked OK still sends its signal, carrying an empty list.
    EXPECT_TRUE(filter.at(0).at(0).value<QList<int>>().isEmpty());
}

TEST_F(FilterPopupTest, PressOutsideActsAsCancel)
{
    Box(3)->click();
    // Negative coordinates are relative to the popup and so lie outside it.
    QTest::mousePress(&m_popup, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_FALSE(m_popup.isVisible());
    EXPECT_TRUE(Box(3)->isChecked());
    // Keeps Qt from replaying the closing press to the widget underneath.
    EXPECT_TRUE(m_popup.testAttribute(Qt::WA_NoMouseReplay));
}

} // namespace
