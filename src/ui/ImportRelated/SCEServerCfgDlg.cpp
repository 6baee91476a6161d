#include "SCEServerCfgDlg.h"

#include "DeviceFormUtil.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/Async/FollowLogin.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <cstring>

namespace {

using Vantic::CCompressionRecordAccess;

constexpr int kChannel = 1;
constexpr std::uint32_t kCustomBitRate = CCompressionRecordAccess::kCustomBitRate;
constexpr int kMinCustomKbps = 32;
constexpr int kMaxCustomKbps = 16384;

void SelectByCode(QComboBox* pCombo, int code)
{
    pCombo->setCurrentIndex(pCombo->findData(code));
}

} // namespace

CSCEServerCfgDlg::CSCEServerCfgDlg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pAbility(std::make_shared<Vantic::AudioVideoCompressAbility>())
    , m_context(context)
{
    auto* pForm = new QWidget(GetContentFrame());
    pForm->setObjectName("QSCEServerCfgDlg");
    pForm->setFixedSize(400, 300);
    auto* pGridHolder = new QWidget(pForm);
    pGridHolder->setGeometry(41, 65, 326, 101);
    auto* pGrid = new QGridLayout(pGridHolder);
    pGrid->setContentsMargins(0, 0, 0, 0);
    auto label = [&](const char* name, const QString& text, int row) {
        auto* pLabel = new QLabel(text, pGridHolder);
        pLabel->setObjectName(name);
        pLabel->setFixedWidth(80);
        pGrid->addWidget(pLabel, row, 0);
    };
    auto combo = [&](const char* name, int row) {
        auto* pCombo = new QComboBox(pGridHolder);
        pCombo->setObjectName(name);
        pCombo->setFixedWidth(150);
        pGrid->addWidget(pCombo, row, 1);
        return pCombo;
    };
    label("label", tr("Resolution:"), 0);
    m_pComboResolution = combo("m_pComboResolution", 0);
    pGrid->addItem(new QSpacerItem(54, 17, QSizePolicy::Expanding), 0, 2);
    label("label_2", tr("Max BitRate:"), 1);
    m_pComboMaxBitrate = combo("m_pComboMaxBitrate", 1);
    auto* pCustom = new QHBoxLayout();
    m_plineEditCustomiseMaxBitRate = new QLineEdit(pGridHolder);
    m_plineEditCustomiseMaxBitRate->setObjectName("m_plineEditCustomiseMaxBitRate");
    m_plineEditCustomiseMaxBitRate->setFixedWidth(50);
    m_pKbpsLabel = new QLabel(tr("Kbps"), pGridHolder);
    m_pKbpsLabel->setObjectName("label_4");
    pCustom->addWidget(m_plineEditCustomiseMaxBitRate);
    pCustom->addWidget(m_pKbpsLabel);
    pGrid->addLayout(pCustom, 1, 2);
    label("label_3", tr("Frame Rate:"), 2);
    m_pComboFrameRate = combo("m_pComboFrameRate", 2);
    pGrid->addItem(new QSpacerItem(58, 20, QSizePolicy::Expanding), 2, 2);
    AddContentWidget(pForm);

    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    connect(ConfirmButton(), &QPushButton::clicked, this, &CSCEServerCfgDlg::Save);
    connect(m_pComboMaxBitrate, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CSCEServerCfgDlg::MaxBitRateComboChanged);
    m_plineEditCustomiseMaxBitRate->setValidator(
        new CIntValidator(kMinCustomKbps, kMaxCustomKbps, m_plineEditCustomiseMaxBitRate));
    m_plineEditCustomiseMaxBitRate->setToolTip(tr("Max bitrate ranges from 32 to 16384."));
    m_record.fill(0);
    m_frameRates = {{0, 25}, {5, 1},   {6, 2},   {7, 4},   {8, 6},
                    {9, 8},  {10, 10}, {11, 12}, {12, 16}, {13, 20},
                    {14, 15}, {15, 18}, {16, 22}, {17, 30}, {18, 60}};
    m_bitRates = {{-1, "Customize(32-16384)"}, {23, "2048kbps"}, {25, "4096kbps"},
                  {26, "8192kbps"}};
}

CSCEServerCfgDlg::~CSCEServerCfgDlg() = default;

void CSCEServerCfgDlg::ShowAbility()
{
    m_pComboResolution->clear();
    static const QMap<int, const char*> resolutions{{3, "Low"}, {19, "Middle"}, {27, "High"}};
    for (int slot = 0; slot < Vantic::AudioVideoCompressAbility::kSlotCount; ++slot) {
        const int resolution = m_pAbility->mainResolutionIndexes[slot];
        if (resolutions.contains(resolution))
            m_pComboResolution->addItem(tr(resolutions.value(resolution)), resolution);
        const int frameRate = m_pAbility->mainFrameRates[slot];
        if (frameRate >= 0 && m_frameRates.value(frameRate, 0) != 0)
            m_pComboFrameRate->addItem(QString::number(m_frameRates.value(frameRate)),
                                       frameRate);
    }
    const int minimumKbps = m_pAbility->mainBitrate[0];
    const int maximumKbps = m_pAbility->mainBitrate[1];
    for (auto it = m_bitRates.cbegin(); it != m_bitRates.cend(); ++it) {
        const int kbps = QString(it.value()).remove("kbps").toInt();
        if (kbps == 0)
            m_pComboMaxBitrate->addItem(tr("Customize") + "(32-16384)", it.key());
        else if (kbps >= minimumKbps && kbps <= maximumKbps)
            m_pComboMaxBitrate->addItem(QString::number(kbps), it.key());
    }
}

void CSCEServerCfgDlg::FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice, int userId)
{
    CDeviceCallQueue& calls = CDeviceCallQueue::Of(this);
    calls.FollowLogin(CurrentLoginOf(hDevice, userId));
    calls.ShareDeviceLane(hDevice.Lock());
}

void CSCEServerCfgDlg::Load(int userId, QWidget* busyParent)
{
    CDeviceCallQueue& calls = CDeviceCallQueue::Of(this);
    if (calls.Login() < 0)
        calls.SetLogin(userId);
    RunBehindBusyDialog(
        this,
        [](const CDeviceCallToken& call) {
            return CCompressionRecordAccess::Load(call.Login(), kChannel);
        },
        busyParent)
        .OnResult([this](const CCompressionRecordAccess::Loaded& loaded) {
            m_abilityResult = loaded.abilityResult;
            if (m_abilityResult == 0) {
                m_pAbility = loaded.pAbility;
                ShowAbility();
            }
            if (loaded.recordResult == 0)
                ShowConfig(loaded.record);
            emit SignalLoaded();
        })
        // Nothing was read: the dialog opens with nothing to save.
        .OnEnd([this](DeviceCallEnd) { emit SignalLoaded(); })
        .Start();
}

void CSCEServerCfgDlg::ShowConfig(const Vantic::CRemoteCfgApi::CompressionConfigBlock& record)
{
    m_record = record;
    m_configRead = true;
    const CCompressionRecordAccess::Values values = CCompressionRecordAccess::Decode(m_record);
    SelectByCode(m_pComboResolution, values.resolution);
    SelectByCode(m_pComboFrameRate, static_cast<int>(values.frameRate));
    const std::uint32_t bitRate = values.bitRate;
    if ((bitRate & kCustomBitRate) != 0) {
        m_plineEditCustomiseMaxBitRate->setText(
            QString::number((bitRate & ~kCustomBitRate) / 1024));
        SelectByCode(m_pComboMaxBitrate, -1);
    } else {
        SelectByCode(m_pComboMaxBitrate, static_cast<int>(bitRate));
    }
}

void CSCEServerCfgDlg::MaxBitRateComboChanged(int index)
{
    const bool custom = m_pComboMaxBitrate->itemData(index).toInt() < 0;
    m_plineEditCustomiseMaxBitRate->setVisible(custom);
    m_pKbpsLabel->setVisible(custom);
}

void CSCEServerCfgDlg::Save()
{
    if (IsBusy())
        return;
    CBusinessInterfaceMgr* pBusiness = m_context.Business();
    // Only a record read from the device is written back: zeros would overwrite the
    // device's other stream settings.
    if (m_abilityResult != 0 || !m_configRead) {
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(tr("Save failed."), this);
        return;
    }
    const int resolution = m_pComboResolution->currentData().toInt();
    const int frameRate = m_pComboFrameRate->currentData().toInt();
    std::uint32_t bitRate = static_cast<std::uint32_t>(m_pComboMaxBitrate->currentData().toInt());
    if (m_pComboMaxBitrate->currentData().toInt() < 0) {
        bool isNumber = false;
        const qint64 kbps = m_plineEditCustomiseMaxBitRate->text().trimmed().toLongLong(&isNumber);
        if (!isNumber || kbps < kMinCustomKbps || kbps > kMaxCustomKbps) {
            ShowFieldTip(m_plineEditCustomiseMaxBitRate,
                         tr("Max bit rate ranges from 32 to 16384."));
            return;
        }
        bitRate = static_cast<std::uint32_t>(kbps * 1024) | kCustomBitRate;
    }
    CCompressionRecordAccess::Values values;
    values.resolution = static_cast<std::uint8_t>(resolution);
    values.bitRate = bitRate;
    values.frameRate = static_cast<std::uint32_t>(frameRate);
    Vantic::CRemoteCfgApi::CompressionConfigBlock record = m_record;
    CCompressionRecordAccess::Encode(values, record);
    // The device's answer, through the result or an end that came after it.
    const auto answered = [this, record](bool saved) {
        CBusinessInterfaceMgr* pBusiness = m_context.Business();
        if (!saved) {
            if (pBusiness != nullptr)
                pBusiness->ShowInformation(tr("Save failed."), this);
            return;
        }
        // The record as the device holds it now.
        m_record = record;
        if (pBusiness != nullptr)
            pBusiness->ShowInformation(tr("Save successful."), this);
        accept();
    };
    RunBehindBusyDialog(this,
                        [record](const CDeviceCallToken& call) {
                            CCompressionRecordAccess::Save(call.Login(), kChannel, record);
                            return Vantic::CDeviceWriteGate::LastFate();
                        })
        .OnResult([this, answered](Vantic::DeviceWriteFate fate) {
            if (fate != Vantic::DeviceWriteFate::Held) {
                answered(fate == Vantic::DeviceWriteFate::Answered);
                return;
            }
            // Not answered: no refusal, the change may still land.
            if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
                pBusiness->ShowInformation(
                    CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut), this);
        })
        // The wait ended before the device answered: no refusal, the change may still land.
        .OnEnd([this, answered](DeviceCallEnd end, const CDeviceCallToken& call) {
            const Vantic::DeviceWriteFate fate = CDeviceWriteEnd::ActionFate(call);
            if (CDeviceWriteEnd::IsAnswer(fate)) {
                answered(fate == Vantic::DeviceWriteFate::Answered);
                return;
            }
            if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
                pBusiness->ShowInformation(CDeviceWriteEnd::ActionText(end, call, {}, {}), this);
        })
        .Start();
}
