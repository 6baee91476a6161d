#include "ui/CameraSettingsDialogs/SmartDevCfg.h"

#include "ui_SmartDevCfg.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Context/UiContext.h"

#include "module/Public/DeviceWriteGate.h"

#include "rulecfg/Rulecfg.h"

#include <QCloseEvent>
#include <QDebug>

CSmartDevCfg::CSmartDevCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::CSmartDevCfg>())
    , m_context(context)
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    setFixedSize(860, 730);
    ShowCloseBtn(true);
    m_pForm->m_pInfowidget->setFixedSize(850, 690);
    AddContentWidget(m_pForm->m_pInfowidget);
    pContent->hide();
    ShowBottomBar(false);
    SetTitle(tr("Smart Device Config"));
}

CSmartDevCfg::~CSmartDevCfg()
{
    EndRuleConfig();
    SmartDevCfgLogic::Wipe(m_channelBlock);
}

void CSmartDevCfg::SetChannelBlock(const SmartDevCfgLogic::ChannelBlock& block)
{
    m_channelBlock = block;
}

void CSmartDevCfg::StartRuleConfig(std::function<void(bool)> done)
{
    RULECFG_INIT_PARAM init{};
    QWidget* pInfo = m_pForm->m_pInfowidget;
    init.window = pInfo->winId();
    init.width = pInfo->geometry().width();
    init.height = pInfo->geometry().height();
    m_bInitialized = RulecfgInit(&init);
    if (!m_bInitialized) {
        EndRuleConfig();
        done(false);
        return;
    }
    qDebug() << "[CSmartDevCfg::StartRuleConfig] RulecfgInit succeeded";
    const bool accepted = SmartDevCfgLogic::SetRuleChannel(m_channelBlock);
    SmartDevCfgLogic::WipePassword(m_channelBlock);
    if (!accepted) {
        EndRuleConfig();
        done(false);
        return;
    }
    qDebug() << "[CSmartDevCfg::StartRuleConfig] RulecfgSetChanRulecfg succeeded";
    RulecfgSetSaveCallback([](void* user) { static_cast<CSmartDevCfg*>(user)->SaveRules(); },
                           this);
    m_bStarting = true;
    CDeviceCallQueue::Of(this).Call([](const CDeviceCallToken&) { return RulecfgSetStreamSource(0); })
        .OnResult([this, done](int result) {
            m_bStarting = false;
            if (result != RULECFG_OK) {
                EndRuleConfig();
                done(false);
                return;
            }
            qDebug() << "[CSmartDevCfg::StartRuleConfig] RulecfgSetStreamSource succeeded";
            done(true);
        })
        .OnEnd([this, done](DeviceCallEnd) {
            m_bStarting = false;
            EndRuleConfig();
            done(false);
        })
        .Start();
}

void CSmartDevCfg::SaveRules()
{
    RULECFG_RULES rules{};
    if (!RulecfgGetRules(&rules))
        return;
    ++m_nSaving;
    CDeviceCallQueue::Of(this)
        .Call([rules](const CDeviceCallToken&) {
            // The editor writes the record itself; the write still asks the call's gate.
            Vantic::CDeviceWrite write("RulecfgSaveRules");
            if (!write.MayGo())
                return int(RULECFG_ERR_WRITE);
            const int result = RulecfgSaveRules(&rules);
            // Only a write error is the device library's; the others stopped before it.
            if (result == RULECFG_OK || result == RULECFG_ERR_WRITE)
                write.Answer(result == RULECFG_OK);
            else
                write.Answer(Vantic::DeviceWriteFate::NotSent);
            return result;
        })
        .OnResult([this](int) { --m_nSaving; })
        // The editor keeps the rules drawn: a later Save sends them again.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            --m_nSaving;
            if (CBusinessInterfaceMgr* pMessages = m_context.Business())
            {
                // The editor says what the device answered itself (its saved rules or its
                // failure); only an end before the answer is told here.
                const QString text = CDeviceWriteEnd::ActionText(end, call, QString(), QString());
                if (!text.isEmpty())
                    pMessages->ShowEventInformation(text, this);
            }
        })
        .Start();
}

void CSmartDevCfg::EndRuleConfig()
{
    // Also after a start that failed half-way: the editor's login and picture go too.
    RulecfgDestroy();
    m_bInitialized = false;
}

void CSmartDevCfg::closeEvent(QCloseEvent* event)
{
    EndRuleConfig();
    CBaseDialog::closeEvent(event);
}
