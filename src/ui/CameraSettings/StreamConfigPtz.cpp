// The PTZ tab of the camera settings page: the serial line and protocol of the camera's
// PTZ decoder.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <algorithm>

using namespace Vantic;


// Moves the serial settings between the tab's controls and the decoder block that m_pLogic holds;
// no device is called from here. The lists carry the device's codes as item data, so showing
// selects by code and saving reads the code back. On Save the page goes into the working block
// first, then SavePtz sends that block, and the outcome returns through SignalPtzSaved to
// OnPtzSaved.
void CStreamConfig::InitialPtzControls()
{
    CStreamConfigForm& f = *m_pForm;
    // The position in this array is the stored code: 9600 stands at index 9 and is saved as 9.
    // Inserting or reordering entries would change what existing codes mean.
    const char* const bauds[] = {"50",   "75",   "110",  "150",   "300",   "600",   "1200",  "2400",
                                 "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    for (int code = 0; code < int(std::size(bauds)); ++code)
        f.m_pcomboBox_PTZ_bps->addItem(QString::fromLatin1(bauds[code]), code);
    // Codes 0 to 3 stand for 5 to 8 data bits, so 8 bits is stored as 3.
    for (int code = 0; code < 4; ++code)
        f.m_pcomboBox_PTZ_Databits->addItem(QString::number(5 + code), code);
    f.m_pcomboBox_PTZ_Stopbits->addItem("1", 0);
    f.m_pcomboBox_PTZ_Stopbits->addItem("2", 1);
    f.m_pcomboBox_PTZ_Parity->addItem(tr("None"), 0);
    f.m_pcomboBox_PTZ_Parity->addItem(tr("Odd"), 1);
    f.m_pcomboBox_PTZ_Parity->addItem(tr("Even"), 2);
    f.m_pcomboBox_PTZ_Flowcontrol->addItem(tr("None"), 0);
    f.m_pcomboBox_PTZ_Flowcontrol->addItem(tr("Software"), 1);
    f.m_pcomboBox_PTZ_Flowcontrol->addItem(tr("Hardware"), 2);
    // The 255 limit is kept by this validator; SetPtz itself accepts any 16-bit number.
    f.m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 255, f.m_plineEdit_PTZ_Address));
    f.m_plineEdit_PTZ_Address->setToolTip(tr("PTZ address ranges from 0 to 255."));
    connect(f.m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(f.m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_pLogic, &CStreamConfigLogic::SignalPtzSaved, this, &CStreamConfig::OnPtzSaved);
}

void CStreamConfig::ShowStreamInfo_Ptz()
{
    if (!IsTabBuilt(TAB_PTZ))
        return;
    CStreamConfigForm& f = *m_pForm;
    // The protocols come from the device, so this list is refilled on each show, and before
    // SelectChoice looks for the stored code in it.
    f.m_pcomboBox_PTZ_Protocol->clear();
    for (const tagPtzProtocol& protocol : m_pLogic->PtzProtocols())
        f.m_pcomboBox_PTZ_Protocol->addItem(protocol.name, protocol.code);
    const tagPtzValues values = m_pLogic->Ptz();
    SelectChoice(f.m_pcomboBox_PTZ_bps, values.baud);
    SelectChoice(f.m_pcomboBox_PTZ_Databits, values.dataBits);
    SelectChoice(f.m_pcomboBox_PTZ_Stopbits, values.stopBits);
    SelectChoice(f.m_pcomboBox_PTZ_Parity, values.parity);
    SelectChoice(f.m_pcomboBox_PTZ_Flowcontrol, values.flowControl);
    SelectChoice(f.m_pcomboBox_PTZ_Protocol, values.protocol);
    f.m_plineEdit_PTZ_Address->setText(values.address);
}

bool CStreamConfig::SavePagePTZ()
{
    CStreamConfigForm& f = *m_pForm;
    // A list with no current item keeps what the block holds.
    tagPtzValues values;
    values.baud = CurrentChoice(f.m_pcomboBox_PTZ_bps);
    values.dataBits = CurrentChoice(f.m_pcomboBox_PTZ_Databits);
    values.stopBits = CurrentChoice(f.m_pcomboBox_PTZ_Stopbits);
    values.parity = CurrentChoice(f.m_pcomboBox_PTZ_Parity);
    values.flowControl = CurrentChoice(f.m_pcomboBox_PTZ_Flowcontrol);
    values.protocol = CurrentChoice(f.m_pcomboBox_PTZ_Protocol);
    values.address = f.m_plineEdit_PTZ_Address->text();
    m_pLogic->SetPtz(values);
    return true;
}

void CStreamConfig::OnBtnSavePTZ()
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_PTZ))
        return;
    RecheckCopyTargets(TAB_PTZ);
    // This must precede SavePtz, which copies the working block when it is called; later changes
    // to the controls would not be sent.
    SavePagePTZ();
    m_pForm->m_pbtnPTZSave->setEnabled(false);
    m_pLogic->SavePtz();
}

void CStreamConfig::OnPtzSaved(const tagSaveOutcome& outcome)
{
    // Hands over the button that OnBtnSavePTZ disabled, along with the outcome to report.
    ReportTabSaved(m_pForm->m_pbtnPTZSave, outcome, tr("PTZ configuration"));
}
