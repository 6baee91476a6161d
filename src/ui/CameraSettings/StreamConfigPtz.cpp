// The PTZ tab of the camera settings page: the serial line and protocol of the camera's
// PTZ decoder.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>
#include <cstring>

using namespace Vantic;
namespace P = PtzRecords;

namespace {

// A list with no current item keeps what the block holds.
int CodeOf(const QComboBox* pCombo, int stored)
{
    return pCombo->currentIndex() < 0 ? stored : pCombo->currentData().toInt();
}

} // namespace

void CStreamConfig::InitialPtzControls()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    const char* const bauds[] = {"50",   "75",   "110",  "150",   "300",   "600",   "1200",  "2400",
                                 "4800", "9600", "19200", "38400", "57600", "76800", "115.2K"};
    for (int code = 0; code < int(std::size(bauds)); ++code)
        f.m_pcomboBox_PTZ_bps->addItem(QString::fromLatin1(bauds[code]), code);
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
    f.m_plineEdit_PTZ_Address->setValidator(new CIntValidator(0, 255, f.m_plineEdit_PTZ_Address));
    f.m_plineEdit_PTZ_Address->setToolTip(tr("PTZ address ranges from 0 to 255."));
    connect(f.m_pbtnPTZTest, &QPushButton::clicked, this, &CStreamConfig::OnBtnPTZTestClick);
    connect(f.m_pbtnPTZSave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSavePTZ);
    connect(m_pLogic, &CStreamConfigLogic::SignalPtzSaved, this, &CStreamConfig::OnPtzSaved);
}

void CStreamConfig::ShowStreamInfo_Ptz()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    const tagPtzBlocks& b = m_pLogic->Ptz();
    f.m_pcomboBox_PTZ_Protocol->clear();
    const int count = std::clamp(int(ConfigRecord::U32(b.protocols.data(), P::kCount)), 0,
                                 P::kMaxEntries);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t* entry = b.protocols.data() + P::kEntries + P::kEntryBytes * std::size_t(i);
        char name[P::kNameBytes + 1] = {};
        std::memcpy(name, entry + P::kEntryName, P::kNameBytes);
        f.m_pcomboBox_PTZ_Protocol->addItem(ToQString(name, TEXT_ENCODING_LANGUAGE),
                                            int(ConfigRecord::U32(entry, 0)));
    }
    const std::uint8_t* d = b.decoder.data();
    const struct {
        QComboBox* pCombo;
        int value;
    } selections[] = {
        {f.m_pcomboBox_PTZ_bps, int(ConfigRecord::U32(d, P::kBaud))},
        {f.m_pcomboBox_PTZ_Databits, d[P::kDataBits]},
        {f.m_pcomboBox_PTZ_Stopbits, d[P::kStopBits]},
        {f.m_pcomboBox_PTZ_Parity, d[P::kParity]},
        {f.m_pcomboBox_PTZ_Flowcontrol, d[P::kFlowControl]},
        {f.m_pcomboBox_PTZ_Protocol, ConfigRecord::U16(d, P::kProtocol)},
    };
    for (const auto& selection : selections)
        selection.pCombo->setCurrentIndex(selection.pCombo->findData(selection.value));
    f.m_plineEdit_PTZ_Address->setText(QString::number(ConfigRecord::U16(d, P::kAddress)));
}

bool CStreamConfig::SavePagePTZ()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    std::uint8_t* d = m_pLogic->Ptz().decoder.data();
    ConfigRecord::SetU32(d, P::kBaud,
                         std::uint32_t(CodeOf(f.m_pcomboBox_PTZ_bps,
                                              int(ConfigRecord::U32(d, P::kBaud)))));
    d[P::kDataBits] = std::uint8_t(CodeOf(f.m_pcomboBox_PTZ_Databits, d[P::kDataBits]));
    d[P::kStopBits] = std::uint8_t(CodeOf(f.m_pcomboBox_PTZ_Stopbits, d[P::kStopBits]));
    d[P::kParity] = std::uint8_t(CodeOf(f.m_pcomboBox_PTZ_Parity, d[P::kParity]));
    d[P::kFlowControl] = std::uint8_t(CodeOf(f.m_pcomboBox_PTZ_Flowcontrol, d[P::kFlowControl]));
    ConfigRecord::SetU16(d, P::kProtocol,
                         std::uint16_t(CodeOf(f.m_pcomboBox_PTZ_Protocol,
                                              ConfigRecord::U16(d, P::kProtocol))));
    bool ok = false;
    const uint address = f.m_plineEdit_PTZ_Address->text().trimmed().toUShort(&ok);
    ConfigRecord::SetU16(d, P::kAddress, ok ? std::uint16_t(address) : 0);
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
    SavePagePTZ();
    m_pForm->m_pbtnPTZSave->setEnabled(false);
    m_pLogic->SavePtz();
}

void CStreamConfig::OnPtzSaved(const tagSaveOutcome& outcome)
{
    ReportTabSaved(m_pForm->m_pbtnPTZSave, outcome, tr("PTZ configuration"));
}
