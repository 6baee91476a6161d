// The camera settings page opened on a camera, a tab read and a tab saved, each while the
// camera's DVR does not answer.
#include "StalledAction.h"

#include "ui/CameraSettings/StreamConfigFixture.h"

#include "ui/Public/Table/TableView.h"

using namespace Vantic;
using VanticBench::MeasureStalled;

namespace {

class CameraSettingsStalledBench : public VanticTest::StreamConfigTest
{
protected:
    void Show(CStreamConfig& page)
    {
        page.resize(1600, 900);
        page.show();
    }
};

// Each repetition builds a page of its own and destroys it at the end, so no opening profits from
// what an earlier page had loaded.
TEST_F(CameraSettingsStalledBench, CameraSettingsOpen)
{
    const VanticTest::CAppStyleSheet sheet;
    // Declared outside the steps because the first one creates the page, the second opens it and
    // the last one destroys it.
    std::unique_ptr<CStreamConfig> pPage;
    MeasureStalled("camera settings open",
                   {[&](int) {
                        pPage = std::make_unique<CStreamConfig>(m_ui);
                        Show(*pPage);
                        // The group tree is filled before the device stalls.
                        Settle(pPage.get());
                        Site().Simulator().SetStalled("DVR-1", true);
                    },
                    [&](int) { pPage->OnPageShow(); },
                    [&](int) {
                        // The stall goes first, as the settling after it needs the DVR's answers.
                        // The page is settled before its release and once more after it, and only
                        // then destroyed, so that work still under way does not outlive it.
                        Site().Simulator().SetStalled("DVR-1", false);
                        Settle(pPage.get());
                        pPage->ReleasePage();
                        Settle(pPage.get());
                        pPage.reset();
                    }});
}

TEST_F(CameraSettingsStalledBench, CameraSettingsTab)
{
    const VanticTest::CAppStyleSheet sheet;
    std::unique_ptr<CStreamConfig> pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Show(page);
    CStreamConfigForm& ui = page.Form();
    // One row for each repetition: the button to click and the command held back for it.
    // Repetition 0 clicks btnOSD with "get:1002" stalled, repetition 2 clicks btnPTZ with
    // "get:1042" stalled.
    const struct {
        QToolButton* pButton;
        const char* key;
    } tabs[] = {{ui.btnOSD, "get:1002"}, {ui.btnMotion, "get:1002"}, {ui.btnPTZ, "get:1042"}};
    // The repetition number indexes the table, so raising kStalledRepetitions above 3 without
    // adding rows stops the build here.
    static_assert(std::size(tabs) >= VanticBench::kStalledRepetitions);
    MeasureStalled("camera settings tab",
                   {[&](int repetition) {
                        // Every repetition starts from the picture tab with the stream loaded
                        // again. This settles before the stall is set, so the loading itself is
                        // not held up.
                        ShowTab(page, ui.btnPicture);
                        page.LoadStream(page.Logic().Stream());
                        Settle(&page);
                        // Holds back this one command, where the other two tests silence the whole
                        // DVR.
                        Site().Simulator().SetCommandStalled("DVR-1", tabs[repetition].key, true);
                    },
                    [&](int repetition) { tabs[repetition].pButton->click(); },
                    [&](int repetition) {
                        // Must name the same key as the first step, or that command would stay
                        // stalled for the following repetitions.
                        Site().Simulator().SetCommandStalled("DVR-1", tabs[repetition].key,
                                                             false);
                        Settle(&page);
                    }});
}

TEST_F(CameraSettingsStalledBench, CameraSettingsSave)
{
    const VanticTest::CAppStyleSheet sheet;
    std::unique_ptr<CStreamConfig> pPage = OpenPage();
    CStreamConfig& page = *pPage;
    Show(page);
    CStreamConfigForm& ui = page.Form();
    ShowTab(page, ui.btnOSD);
    // The text carries the repetition number, "Gate 0" and then "Gate 1", so it also differs from
    // what the repetition before it saved.
    MeasureStalled("camera settings save",
                   {[&](int repetition) {
                        // A changed text overlay, so that the save writes.
                        ui.m_ptableWidgetString->SetItemText(
                            1, 0, QStringLiteral("Gate %1").arg(repetition));
                        ui.m_ptableWidgetString->SetItemCheckState(1, 0, true);
                        Site().Simulator().SetStalled("DVR-1", true);
                    },
                    [&](int) { ui.m_pbtnDisplaySave->click(); },
                    [&](int) {
                        Site().Simulator().SetStalled("DVR-1", false);
                        // Lets the delayed save finish before the next repetition edits the same
                        // table row.
                        Settle(&page);
                        // A notice left open by the save would otherwise still be showing in the
                        // next repetition.
                        VanticTest::HideNotices();
                    }});
}

} // namespace
