#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettingsDialogs/AdvancedResolutionCfg.h"
#include "ui/CameraSettingsDialogs/CCDParam.h"
#include "ui/CameraSettingsDialogs/SmartDevCfg.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

using namespace Vantic;

namespace {

// The device does not support the request.
constexpr int kNotSupported = 23;

QString PageText(const char* text)
{
    return QCoreApplication::translate("CStreamConfig", text);
}

void ShowEvent(CUiContext& context, const QString& text, QWidget* pParent)
{
    if (CBusinessInterfaceMgr* pMessages = context.Business())
        pMessages->ShowEventInformation(text, pParent);
}

} // namespace

namespace CameraDialogOpeners {

void OpenCCDParam(CUiContext& context, CDeviceCallQueue& calls, QWidget* pPage, QWidget* pButton,
                  const tagCameraDialogTarget& target,
                  const std::function<void(CCDParam&)>& onOpen,
                  const std::function<void()>& onClosed, const std::function<bool()>& stillShown)
{
    if (target.userID < 0 || target.channel < 0 || pPage == nullptr)
        return;
    const int channel = target.channel;
    QPointer<QWidget> button(pButton);
    CUiContext* pContext = &context;
    QPointer<CDeviceCallQueue> pCalls(&calls);
    calls.Call(
            [channel](const CDeviceCallToken& call) {
                return CCDParamLogic::ReadForOpening(call.Login(), channel);
            })
        .DeliverOnlyWhile(stillShown)
        .OnResult([pContext, pPage, button, target, onOpen, onClosed,
                   pCalls](tagCCDOpenRead read) {
            if (!read.capabilityRead || !read.pCapability->present) {
                if (read.capabilityError == kNotSupported) {
                    if (button != nullptr)
                        button->setEnabled(false);
                } else {
                    ShowEvent(*pContext,
                              PageText(QT_TRANSLATE_NOOP("CStreamConfig",
                                                         "Network anomalies, %1 fails to obtain "
                                                         "capability set. Error code: %2."))
                                  .arg(target.deviceName)
                                  .arg(read.capabilityError),
                              pPage);
                }
                return;
            }
            if (!read.blockRead) {
                ShowEvent(*pContext,
                          PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Network anomalies, %1 fails "
                                                     "to obtain capability values."))
                              .arg(target.deviceName),
                          pPage);
                return;
            }
            // The panel lives in its host, a window of the page: when the page goes while
            // the panel is up, the panel goes with it.
            QPointer<CCDParam> pPanel = new CCDParam(*pContext);
            // The panel's saves go under the device's login of the moment, on its lane, as
            // the page's do.
            if (pCalls != nullptr)
                pPanel->Logic().FollowCallsOf(*pCalls);
            pPanel->Init(target.userID, target.channel, target.deviceName, *read.pCapability,
                         read.block);
            if (onOpen)
                onOpen(*pPanel);
            pPanel->ExecModal(pPage,
                              PageText(QT_TRANSLATE_NOOP("CStreamConfig", "CCD Parameters")));
            if (pPanel == nullptr)
                return;
            delete pPanel.data();
            if (onClosed)
                onClosed();
        })
        .OnEnd([pContext, pPage, target, stillShown](DeviceCallEnd end) {
            if (end == DeviceCallEnd::TimedOut && (!stillShown || stillShown()))
                ShowEvent(*pContext,
                          CDeviceCallQueue::WithEndText(
                              PageText(QT_TRANSLATE_NOOP("CStreamConfig",
                                                         "Network anomalies, %1 fails to obtain "
                                                         "capability values."))
                                  .arg(target.deviceName),
                              end),
                          pPage);
        })
        .Start();
}

bool OpenAdvancedEncoding(CUiContext& context, QWidget* pPage, const tagCameraDialogTarget& target,
                          const tagAdvancedEncodingInput& input,
                          Vantic::CameraQuality::tagStreamEntry& entry)
{
    if (target.userID < 0)
        return false;
    AdvancedResolutionCfg dialog(context, pPage);
    // Its read of the stream's limits goes on the page's device lane.
    if (input.pCalls != nullptr)
        CDeviceCallQueue::Of(&dialog).FollowLoginOf(*input.pCalls);
    dialog.m_nStreamKind = input.streamKind;
    dialog.m_entry = entry;
    dialog.m_mainEntry = input.mainEntry;
    dialog.m_abilityBitrates = input.abilityBitrates;
    dialog.m_abilityFrameRates = input.abilityFrameRates;
    dialog.m_readLimits = input.readLimits;
    dialog.m_typeCode = input.typeCode;
    dialog.m_pCompressInfo = input.pCompressInfo;
    dialog.SetTitle(PageText(QT_TRANSLATE_NOOP("CStreamConfig", "Advanced Settings")));
    dialog.ShowDrawnFrameOption(false);
    dialog.InitStreamParams();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    entry = dialog.m_entry;
    return true;
}

void OpenSmartDevCfg(CUiContext& context, CDeviceCallQueue& calls, QWidget* pPage,
                     const CHandle<CStream>& hStream, const std::function<void(QWidget&)>& onDialog,
                     const std::function<bool()>& stillShown)
{
    if (pPage == nullptr)
        return;
    struct tagSmartOpenRead
    {
        bool ready = false;
        SmartDevCfgLogic::ChannelBlock block{};
    };
    CUiContext* pContext = &context;
    QPointer<CDeviceCallQueue> pCalls(&calls);
    calls.Call(
            [hStream](const CDeviceCallToken&) {
                tagSmartOpenRead read;
                const std::shared_ptr<CStream> pStream = hStream.Lock();
                const std::shared_ptr<CChannel> pChannel =
                    pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
                const std::shared_ptr<CDevice> pDevice =
                    pChannel != nullptr ? pChannel->GetDevice() : nullptr;
                if (pDevice == nullptr)
                    return read;
                if (!pDevice->IsLogin())
                    pDevice->Login();
                if (pDevice->GetUserID() < 0)
                    return read;
                Vantic::tagDeviceData device = pDevice->GetDeviceInfoCopy();
                read.block = SmartDevCfgLogic::BuildChannelBlock(
                    device, pChannel->GetChannelInfo()->ChannelNo);
                SmartDevCfgLogic::Wipe(device.UserPwd, sizeof device.UserPwd);
                read.ready = true;
                return read;
            })
        .OnDiscard([](tagSmartOpenRead& read) { SmartDevCfgLogic::WipePassword(read.block); })
        .DeliverOnlyWhile(stillShown)
        .OnResult([pContext, pPage, onDialog, pCalls](tagSmartOpenRead read) {
            if (!read.ready)
                return;
            QPointer<CSmartDevCfg> pDialog = new CSmartDevCfg(*pContext, pPage);
            // The rule editor keeps a session of its own with the camera; its calls still
            // wait for what other screens left with the device.
            if (pCalls != nullptr)
                CDeviceCallQueue::Of(pDialog).FollowLoginOf(*pCalls);
            pDialog->SetChannelBlock(read.block);
            SmartDevCfgLogic::WipePassword(read.block);
            pDialog->StartRuleConfig([pContext, pPage, pDialog, onDialog](bool started) {
                if (pDialog == nullptr)
                    return;
                if (!started) {
                    ShowEvent(*pContext,
                              PageText(QT_TRANSLATE_NOOP("CStreamConfig",
                                                         "Failed to initialize the intelligent "
                                                         "configuration lib.")),
                              pPage);
                    pDialog->deleteLater();
                    return;
                }
                if (onDialog)
                    onDialog(*pDialog);
                pDialog->exec();
                if (pDialog != nullptr)
                    pDialog->deleteLater();
            });
        })
        .Start();
}

} // namespace CameraDialogOpeners
