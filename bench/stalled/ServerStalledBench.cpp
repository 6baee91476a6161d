// A camera previewed from the e-map, and pages of the NVR and the decoder configuration
// read, each while the device does not answer.
#include "StalledAction.h"

#include "ui/Decoder/DecoderFixture.h"
#include "ui/Emap/EmapFixture.h"
#include "ui/NvrServer/NvrConfigFixture.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "ui/Decoder/DecodeDevManage.h"
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Emap/CameraNode.h"
#include "ui/Emap/EMapPreviewMgr.h"
#include "ui/Emap/EMapPreviewPlayDlg.h"
#include "ui/Emap/ElectronicMap.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Decoder/DecoderConfigForm.h"

#include <QSortFilterProxyModel>

using namespace Vantic;
using VanticBench::MeasureStalled;
using VanticTest::WaitUntil;

namespace {

// Times the GUI thread for three device screens: a camera previewed from the e-map, pages of the
// NVR configuration and pages of the decoder configuration. The suites take their set-up from the
// screens' own fixtures and pass stall, act and release steps to MeasureStalled. The e-map suite
// also runs the alarm core around its page. The decoder test differs in its control flow, since
// its measurement runs inside a callback that is given the modal dialog.
class EmapStalledBench : public VanticTest::CEmapTest
{
protected:
    void SetUp() override
    {
        CEmapTest::SetUp();
        CAlarmMgr::GetInstance()->Start();
    }
    void TearDown() override
    {
        Site().Simulator().SetStalled("DVR-1", false);
        // The page is destroyed while the alarm core still runs; then the alarms are ended and the
        // device disarmed before the core stops.
        m_pPage.reset();
        CAlarmMgr::GetInstance()->EndAllAlarms();
        CAlarmMgr::GetInstance()->DisarmDevice(m_hDevice);
        CAlarmMgr::GetInstance()->Stop();
        CEmapTest::TearDown();
    }
    std::unique_ptr<CElectronicMap> m_pPage;
};

TEST_F(EmapStalledBench, EmapPreview)
{
    const VanticTest::CAppStyleSheet sheet;
    // The map is added before the page is built, and "Door" is its one camera, so the first
    // hotspot node below is that camera.
    AddMap(m_hLobby, {"Door"});
    m_pPage = std::make_unique<CElectronicMap>(Ui());
    m_pPage->resize(1280, 800);
    m_pPage->show();
    ASSERT_FALSE(m_pPage->HotspotNodes().isEmpty());
    CCameraNode* pDoor = m_pPage->HotspotNodes()[0];
    MeasureStalled("e-map preview",
                   {[&](int) { Site().Simulator().SetStalled("DVR-1", true); },
                    [&](int) { m_pPage->PreviewMgr()->StartToPreview(pDoor, QPoint(100, 100)); },
                    [&](int) {
                        Site().Simulator().SetStalled("DVR-1", false);
                        // The preview is given up to 20 seconds to come up before it is closed, so
                        // that the next repetition starts the same camera from nothing.
                        WaitUntil([&] { return m_pPage->PreviewMgr()->IsPreviewing(pDoor); },
                                  20000);
                        m_pPage->PreviewMgr()->CloseAll();
                        WaitUntil([] { return CDeviceCallRunner::Instance().Pending() == 0; },
                                  30000);
                    }});
}

class NvrStalledBench : public VanticTest::CNvrConfigTest
{
};

TEST_F(NvrStalledBench, NvrConfiguration)
{
    const VanticTest::CAppStyleSheet sheet;
    CNVRConfig* pDialog = Open();
    ASSERT_NE(pDialog, nullptr);
    // A different page for each repetition, because setCurrentRow on the row that is already
    // current changes nothing and the list sends no signal.
    const NvrConfigPage pages[] = {NVR_PAGE_NETWORK, NVR_PAGE_USER, NVR_PAGE_EXCEPTION};
    static_assert(std::size(pages) >= VanticBench::kStalledRepetitions);
    MeasureStalled("NVR configuration page",
                   {[&](int) { Site().Simulator().SetStalled(QString::fromLatin1(kNvr), true); },
                    [&](int repetition) {
                        pDialog->Form().m_pListWidget->setCurrentRow(pages[repetition]);
                    },
                    [&](int) {
                        // findChild also returns a hidden view, so visibility is checked and a
                        // busy view that is not showing is left alone.
                        auto* pBusy = pDialog->findChild<ChaseDialog*>();
                        if (pBusy != nullptr && pBusy->isVisible())
                            pBusy->reject();
                        Site().Simulator().SetStalled(QString::fromLatin1(kNvr), false);
                        ASSERT_TRUE(WaitIdle(30000));
                    }});
}

class DecoderStalledBench : public VanticTest::CDecoderPagesTest
{
};

TEST_F(DecoderStalledBench, DecoderConfiguration)
{
    const VanticTest::CAppStyleSheet sheet;
    ListDecoder("Wall");
    CDecodeDevManage page(m_ui);
    page.resize(1400, 800);
    page.show();
    bool opened = false;
    const CDecoderConfigLogic::Page pages[] = {CDecoderConfigLogic::DECODER_PAGE_NETWORK,
                                               CDecoderConfigLogic::DECODER_PAGE_ALARM,
                                               CDecoderConfigLogic::DECODER_PAGE_EXCEPTION};
    static_assert(std::size(pages) >= VanticBench::kStalledRepetitions);
    // Declines any modal that is not the decoder configuration. The opened flag is set before
    // measuring because the measurement turns the event loop, and another call for the same dialog
    // in that time must not start a second one.
    VanticTest::CModalDriver driver([&](QWidget* pModal) {
        auto* pDialog = qobject_cast<CDecoderConfig*>(pModal);
        if (pDialog == nullptr || opened)
            return false;
        opened = true;
        QListWidget* pList = pDialog->Form().m_pListWidget;
        MeasureStalled("decoder configuration page",
                       {[&](int) { Site().Simulator().SetStalled("DEC-28", true); },
                        [&](int repetition) { pList->setCurrentRow(pages[repetition]); },
                        [&](int) {
                            Site().Simulator().SetStalled("DEC-28", false);
                            // ASSERT_TRUE needs a function that returns void, which this step is
                            // and the driver's callback, returning bool, is not.
                            ASSERT_TRUE(WaitUntil([&] { return !pDialog->IsBusy(); }, 30000));
                        }});
        // Closes the dialog when the three repetitions are done.
        pDialog->reject();
        return true;
    });
    // The first row is made current before the handler runs, and the driver above already exists
    // to meet the dialog that the handler brings up.
    page.Form().m_pTreeView->setCurrentIndex(page.Proxy()->index(0, 0));
    page.OnConfigbtn_clicked();
    Settle(&page);
    // Without this check the test would pass with nothing measured if the dialog did not come.
    EXPECT_TRUE(opened);
}

} // namespace
