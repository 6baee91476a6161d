// The Connection tab of the camera settings page: how the client takes the camera's
// stream. Nothing goes to the device; a preview uses the settings when it next connects.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/SMSMgr/SMSMgr.h"

using namespace Vantic;

void CStreamConfig::InitialConnectionControls()
{
    CStreamConfigForm& f = *m_pForm;
    InitProtocolCombo();
    f.m_pcomboBox_Connection_Stream->addItem(tr("Main Stream"), 0);
    f.m_pcomboBox_Connection_Stream->addItem(tr("Sub Stream"), 1);
    // The stream-media server rows stay hidden; the box still carries the camera's binding.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             f.m_pcheckBox_Connection_UseSMS, f.label_364, f.m_pSMSCBox, f.m_pBtnSMSMgt})
        pWidget->hide();
    connect(f.m_pcheckBox_Connection_UseSMS, &QCheckBox::toggled, f.m_pSMSCBox,
            &QWidget::setEnabled);
    connect(f.m_pBtnSMSMgt, &QPushButton::clicked, this, &CStreamConfig::OnBtnSMSMgtClick);
    connect(f.m_pbtnConnectionSave, &QPushButton::clicked, this,
            &CStreamConfig::OnBtnSaveConnection);
}

void CStreamConfig::InitProtocolCombo()
{
    QComboBox* pCombo = m_pForm->m_pcomboBox_Connection_Protocal;
    pCombo->clear();
    pCombo->addItem(tr("TCP"), 0);
    pCombo->addItem(tr("UDP"), 1);
}

bool CStreamConfig::CanConfigureConnection() const
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    if (pStream == nullptr)
        return false;
    if (m_bForeignChannel)
        return true;
    return pStream->IsOnline() && m_pLogic->UserID() >= 0;
}

void CStreamConfig::ShowStreamInfo_Connection()
{
    if (!IsTabBuilt(TAB_CONNECTION))
        return;
    if (!m_bForeignChannel && !CanConfigureConnection())
        return;
    CStreamConfigForm& f = *m_pForm;
    const tagConnectionCfg& c = m_pLogic->Connection();
    InitProtocolCombo();
    f.m_pcomboBox_Connection_Protocal->setCurrentIndex(
        f.m_pcomboBox_Connection_Protocal->findData(int(c.protocol)));
    f.m_pcomboBox_Connection_Stream->setCurrentIndex(
        f.m_pcomboBox_Connection_Stream->findData(int(c.streamType)));
    // A zero channel has only its one stream.
    f.m_pcomboBox_Connection_Stream->setEnabled(!m_bZeroChannel);
    f.m_pcheckBox_Connection_UseSMS->setChecked(c.useSMS);
    f.m_pSMSCBox->setEnabled(c.useSMS);
}

bool CStreamConfig::SavePageConnection()
{
    if (!CanConfigureConnection())
        return false;
    CStreamConfigForm& f = *m_pForm;
    tagConnectionCfg c = m_pLogic->Connection();
    // A list with no current item keeps what the entry holds.
    const auto code = [](const QComboBox* pCombo, std::uint8_t stored) {
        return std::uint8_t(CurrentChoice(pCombo).value_or(stored) & 0xFF);
    };
    c.protocol = code(f.m_pcomboBox_Connection_Protocal, c.protocol);
    c.streamType = code(f.m_pcomboBox_Connection_Stream, c.streamType);
    // The binding stays while its server exists; one deleted meanwhile is dropped.
    const bool bound = f.m_pcheckBox_Connection_UseSMS->isChecked() && c.smsLsh != -1
                       && !m_context.Module<CSMSMgr>()->GetSMSByLsh(c.smsLsh).Empty();
    c.useSMS = bound;
    if (!bound)
        c.smsLsh = -1;
    m_pLogic->SetConnection(c);
    return true;
}

void CStreamConfig::OnBtnSaveConnection()
{
    if (!CanConfigureConnection())
        return;
    RecheckCopyTargets(TAB_CONNECTION);
    SavePageConnection();
    if (!m_pLogic->SaveConnection())
        return;
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowInformation(tr("Save successful. It will take effect after reconnecting."),
                                   this);
}
