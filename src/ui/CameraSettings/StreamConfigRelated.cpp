// The camera settings page's related windows: the PTZ panel beside the preview, and the
// refresh and reboot offer that follow a camera-image change made in its dialog.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"

#include "module/InfoMgr/CapabilitySet/BasicCapability.h"
#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/Public/DeviceWriteGate.h"

using namespace Vantic;

namespace {
constexpr int kPTZPanelWidth = 205;
constexpr int kPTZPanelHeight = 390;
constexpr int kPTZPanelOffset = 354; // right of the preview
} // namespace

void CStreamConfig::OnBtnPTZTestClick()
{
    if (m_pPTZCtrlWnd == nullptr) {
        m_pPTZCtrlWnd = new CPTZControlWnd(m_context, this, CPTZControlTarget::StreamMode);
        // A panel of its own beside the page, not inside it.
        m_pPTZCtrlWnd->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    const QPoint corner = m_pForm->m_pFrameView->mapToGlobal(QPoint(0, 0));
    m_pPTZCtrlWnd->resize(kPTZPanelWidth, kPTZPanelHeight);
    m_pPTZCtrlWnd->move(corner + QPoint(kPTZPanelOffset, 0));
    m_pPTZCtrlWnd->show();
    UpdatePTZControl(true);
}

void CStreamConfig::UpdatePTZControl(bool started)
{
    if (m_pPTZCtrlWnd == nullptr || m_pPreviewWnd == nullptr || m_pPreviewWnd->Preview() == nullptr)
        return;
    if (started && m_pPreviewWnd->IsPreviewing())
        m_pPTZCtrlWnd->SetPreview(m_pPreviewWnd->Preview());
    else if (!m_pPTZCtrlWnd->GetStream().Empty())
        m_pPTZCtrlWnd->SetPreview(nullptr);
}

void CStreamConfig::HidePTZPanel()
{
    if (m_pPTZCtrlWnd != nullptr)
        m_pPTZCtrlWnd->hide();
}

void CStreamConfig::OnRefreshStreamConfig()
{
    const int userID = m_pLogic->UserID();
    // The video standard may have changed: the preview restarts with the new picture height
    // once the device answered, and Quality reads its records again when shown next.
    m_pLogic->MarkForRead(TAB_QUALITY);
    m_bNeedReboot = true;
    if (userID < 0)
        return;
    m_pLogic->RefreshVideoOut([this] { StartStreamPreview(); });
}

void CStreamConfig::OnLOPChangeReboot()
{
    if (m_pLogic->NeedsRebootFor(&NeedRebootAbility::LocalOutputEnableChange))
        m_bNeedReboot = true;
}

void CStreamConfig::OnLCChangeReboot()
{
    if (m_pLogic->NeedsRebootFor(&NeedRebootAbility::LineCodingEnableChange))
        m_bNeedReboot = true;
}

void CStreamConfig::RebootDevice()
{
    if (!m_bNeedReboot)
        return;
    // Asked once per change.
    m_bNeedReboot = false;
    if (ShowQuestionBox(tr("Information"),
                        tr("Save successful. The parameters will take effect after rebooting "
                           "device, reboot now?"),
                        this)
        != QDialog::Accepted)
        return;
    m_pLogic->Calls()
        .Call([](const CDeviceCallToken& call) {
            return CRemoteCfgApi::RebootDVR(call.Login()) > 0 ? DeviceWriteFate::Answered
                                                              : CDeviceWriteGate::LastFate();
        })
        .Busy(tr("Rebooting..."))
        .OnResult([this](DeviceWriteFate fate) {
            CBusinessInterfaceMgr* pMessages = m_context.Business();
            if (pMessages == nullptr)
                return;
            if (fate == DeviceWriteFate::Answered)
                pMessages->ShowInformation(tr("Reboot successful."), this);
            else if (fate == DeviceWriteFate::Held)
                OnWriteEnded(CStreamConfigLogic::HeldText());
            else
                pMessages->ShowEventInformation(tr("Reboot failed!"), this, false);
        })
        // The device may still reboot: it did not answer, which is no refusal; a reboot that
        // never left says so.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            OnWriteEnded(CDeviceWriteEnd::ActionText(end, call, tr("Reboot successful."),
                                                     tr("Reboot failed!")));
        })
        .Start();
}
