// The TV wall opened while a decoder on it does not answer, and its layout saved while the
// decoder does not take the display configuration.
#include "StalledAction.h"

#include "ui/Tvwall/TvwallPageFixture.h"

#include <QSignalSpy>

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::WaitUntil;

namespace {

// Times the GUI thread while the TV wall is opened with DEC-A silent, and while a layout is saved
// with its display configuration command stalled. The open test builds a new page in each
// repetition and destroys it on release, whereas the save test keeps one page and changes its
// layout. TearDown lifts both kinds of stall before the base class cleans up.
class TvwallStalledBench : public VanticTest::CTvwallPageTest
{
protected:
    void TearDown() override
    {
        Site().Simulator().SetStalled("DEC-A", false);
        Site().Simulator().SetCommandStalled("DEC-A", VanticTest::kDisplayConfigSet, false);
        CTvwallPageTest::TearDown();
    }
};

TEST_F(TvwallStalledBench, TvWallOpen)
{
    const VanticTest::CAppStyleSheet sheet;
    m_ui.Models(); // its event model takes the event list first
    MeasureStalled("TV wall open",
                   {[&](int) { Site().Simulator().SetStalled("DEC-A", true); },
                    [&](int) {
                        // The page is built inside the timed step, so its construction counts
                        // towards the gap as well as its loading.
                        m_pPage = std::make_unique<TvwallView>(m_ui);
                        m_pPage->resize(1400, 800);
                        m_pPage->show();
                    },
                    [&](int) {
                        Site().Simulator().SetStalled("DEC-A", false);
                        ASSERT_TRUE(WaitUntil(
                            [this] { return m_pPage->IsLoaded() && !m_pPage->IsBusy(); },
                            30000));
                        // Destroyed once loaded and idle, so that the next repetition opens a page
                        // from nothing.
                        m_pPage.reset();
                        ASSERT_TRUE(WaitUntil(
                            [] { return CDeviceCallRunner::Instance().Pending() == 0; }, 30000));
                    }});
}

TEST_F(TvwallStalledBench, TvWallSave)
{
    const VanticTest::CAppStyleSheet sheet;
    OpenPage();
    std::unique_ptr<QSignalSpy> pEnded;
    // Repetitions 0, 1 and 2 drop at 10, 310 and 610, so the drops do not land on one another.
    MeasureStalled("TV wall save",
                   {[&](int repetition) {
                        // Another output on the wall each time, so that every save writes.
                        Drop(0, repetition, 10 + 300 * repetition, 20);
                        Site().Simulator().SetCommandStalled("DEC-A", VanticTest::kDisplayConfigSet,
                                                             true);
                        // Made before the save starts, since a spy does not see earlier signals; a
                        // new one for each repetition starts its count at 0.
                        pEnded = std::make_unique<QSignalSpy>(m_pPage.get(),
                                                              &TvwallView::SignalSaveEnded);
                    },
                    [&](int) { m_pPage->OnBtnMonitorSaveClick(); },
                    [&](int) {
                        Site().Simulator().SetCommandStalled("DEC-A", VanticTest::kDisplayConfigSet,
                                                             false);
                        // The save may have ended already during the watch. wait() sees only
                        // signals sent after it is called, so the count is looked at first.
                        ASSERT_TRUE(pEnded->count() > 0 || pEnded->wait(30000));
                        VanticTest::HideNotices();
                    }});
}

} // namespace
