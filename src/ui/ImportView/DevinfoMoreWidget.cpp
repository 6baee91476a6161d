#include "DevinfoMoreWidget.h"

#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ImportRelated/AddDvrLoginThread.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Singleton.h"

#include <devlink/Devlink.h>
#include <devlink/DevlinkAccount.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFormLayout>
#include <QLabel>

#include <cstring>
#include <memory>
#include <vector>

using namespace Vantic;

namespace {

constexpr std::uint32_t kCommandDisks = 1054;
constexpr std::uint32_t kCommandNetworkPorts = 1161;
constexpr std::uint32_t kCommandBonding = 1254;
constexpr std::size_t kDiskRecordBytes = 4760;
constexpr std::size_t kDiskEntryBytes = 144;
constexpr std::size_t kWorkStateDiskBytes = 12;
constexpr std::size_t kBondingRecordBytes = 1000;
constexpr std::size_t kNetworkRecordBytes = 3848;
constexpr int kMaxDisks = 33;
constexpr std::uint32_t kFlowIntervalTenths = 10;
constexpr int kKeySend = 33;
constexpr int kKeyReceive = 34;

std::uint32_t ReadU32(const std::uint8_t* bytes)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void PostSample(int type, const DLK_FLOW_SAMPLE* sample, void* user)
{
    if (sample == nullptr || user == nullptr)
        return;
    auto* pEvent = new qVantic::CCustomEvent(type);
    pEvent->SetData(QString::number(sample->sendKbps), kKeySend);
    pEvent->SetData(QString::number(sample->receiveKbps), kKeyReceive);
    QCoreApplication::postEvent(static_cast<QObject*>(user), pEvent);
}

} // namespace

CDevinfoMoreWidget::CDevinfoMoreWidget(QWidget* parent)
    : QFrame(parent)
{
    // A tool-tip window: a popup would take the mouse from the status button, whose
    // leave event then hides it and stops the flow tests at once.
    setWindowFlags(windowFlags() | Qt::ToolTip);
    setStyleSheet("border-style: solid; border-width: 1px; border-color: rgb(0, 0, 0); "
                  "border-radius: 1px; background-color: rgb(255, 255, 220); padding: 0px;");
    m_pLayout = new QFormLayout(this);
    m_pLayout->setContentsMargins(5, 10, 5, 5);
    m_pLayout->setHorizontalSpacing(6);
    m_pLayout->setVerticalSpacing(5);
    QLabel** labels[] = {&m_pCapacity, &m_pFreeSpace, &m_pFirstPort, &m_pSecondPort};
    for (int row = 0; row < 4; ++row) {
        auto* pLabel = new QLabel(this);
        pLabel->setStyleSheet(
            "color: rgb(0, 0, 0); border: none; border-image: none; background: transparent");
        pLabel->setFont(QFont("Arial", 9));
        m_pLayout->setWidget(row, QFormLayout::LabelRole, pLabel);
        *labels[row] = pLabel;
    }
}

CDevinfoMoreWidget::~CDevinfoMoreWidget()
{
    StopFlowTest();
}

void CDevinfoMoreWidget::StopFlowTest()
{
    for (int* pHandle : {&m_firstTest, &m_secondTest}) {
        if (*pHandle != -1) {
            DLK_StopNetworkFlowTest(*pHandle);
            *pHandle = -1;
        }
    }
}

bool CDevinfoMoreWidget::ShowDevice(const CHandle<CDevice>& hDevice)
{
    m_pFreeSpace->hide();
    m_pFirstPort->hide();
    m_pSecondPort->hide();
    StopFlowTest();
    int userId = -1;
    std::uint16_t type = 0;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock()) {
        userId = pDevice->GetUserID();
        type = static_cast<std::uint16_t>(pDevice->GetDeviceInfoCopy().DVRType);
    }
    if (userId < 0) {
        m_pCapacity->setText(tr("Get Device information failed."));
        return false;
    }
    m_pFirstPort->clear();
    m_pSecondPort->clear();
    m_firstPrefix.clear();
    m_secondPrefix.clear();
    const bool bonding = CSingleton<CDeviceTypeAbility>::GetInstance()->SupportsNetBonding(type);
    // The device is asked on a worker behind the busy dialog: one that does not answer
    // never holds the window for its reply time-out.
    Figures figures;
    RunBehindBusyDialog(
        [&] {
            ReadDiskSpace(userId, figures);
            if (bonding)
                StartFlowTests(userId, figures);
        },
        parentWidget());
    ShowDiskSpace(figures);
    if (!bonding)
        return true;
    m_firstPrefix = figures.bonded ? "bonding:" : "LAN1:";
    if (figures.secondPort) {
        m_secondPrefix = "LAN2:";
        m_pSecondPort->show();
    }
    m_pFirstPort->show();
    m_firstTest = figures.firstTest;
    m_secondTest = figures.secondTest;
    return true;
}

void CDevinfoMoreWidget::ReadDiskSpace(int userId, Figures& figures)
{
    std::vector<std::uint8_t> disks(kDiskRecordBytes, 0);
    std::uint32_t returned = 0;
    if (DLK_GetDVRConfig(userId, kCommandDisks, -1, disks.data(),
                         static_cast<std::uint32_t>(disks.size()), &returned)) {
        std::int32_t count = 0;
        std::memcpy(&count, disks.data() + 4, sizeof count);
        // Never past the entries the record holds.
        for (int i = 0; i < count && i < kMaxDisks; ++i) {
            const std::uint8_t* pEntry = disks.data() + 8 + i * kDiskEntryBytes;
            figures.capacity += static_cast<std::int32_t>(ReadU32(pEntry + 4));
            figures.freeSpace += static_cast<std::int32_t>(ReadU32(pEntry + 8));
        }
    } else {
        auto state = std::make_unique<DLK_WORKSTATE_V30>();
        std::memset(state.get(), 0, sizeof(DLK_WORKSTATE_V30));
        if (DLK_GetDVRWorkState_V30(userId, state.get())) {
            const auto* pBytes = reinterpret_cast<const std::uint8_t*>(state.get());
            for (int i = 0; i < kMaxDisks; ++i) {
                const std::uint8_t* pEntry = pBytes + 4 + i * kWorkStateDiskBytes;
                if (ReadU32(pEntry) == 0)
                    continue;
                figures.capacity += static_cast<std::int32_t>(ReadU32(pEntry));
                figures.freeSpace += static_cast<std::int32_t>(ReadU32(pEntry + 4));
            }
        }
    }
}

void CDevinfoMoreWidget::ShowDiskSpace(const Figures& figures)
{
    if (figures.capacity == 0) {
        m_pCapacity->setText(tr("Get Disk Capacity information failed."));
        return;
    }
    m_pCapacity->setText(tr("Total Disk Capacity(GB):")
                         + QString::number(figures.capacity / 1024));
    m_pFreeSpace->setText(tr("Total Free Space(GB):")
                          + QString::number(figures.freeSpace / 1024));
    m_pFreeSpace->show();
}

void CDevinfoMoreWidget::StartFlowTests(int userId, Figures& figures)
{
    std::vector<std::uint8_t> bonding(kBondingRecordBytes, 0);
    std::vector<std::uint8_t> ports(kNetworkRecordBytes, 0);
    std::uint32_t returned = 0;
    if (!DLK_GetDVRConfig(userId, kCommandBonding, -1, bonding.data(),
                          static_cast<std::uint32_t>(bonding.size()), &returned))
        qDebug() << "DLK_GetDVRConfig (DLK_GET_NETWORK_BONDING) failed.";
    if (!DLK_GetDVRConfig(userId, kCommandNetworkPorts, -1, ports.data(),
                          static_cast<std::uint32_t>(ports.size()), &returned))
        qDebug() << "DLK_GetDVRConfig (DLK_GET_NETCFG_MULTI) failed.";
    DLK_FLOW_TEST_PARAM first{};
    DLK_FLOW_TEST_PARAM second{};
    figures.bonded = bonding[4] != 0;
    if (figures.bonded) {
        first.portIndex = DLK_FLOW_PORT_BONDED;
    } else {
        first.portIndex = 0;
        if (ports[5] == 2) {
            figures.secondPort = true;
            second.portIndex = 1;
            second.interval = kFlowIntervalTenths;
            figures.secondTest = DLK_StartNetworkFlowTest(userId, &second, OnFlowTestLan2, this);
        }
    }
    first.interval = kFlowIntervalTenths;
    figures.firstTest = DLK_StartNetworkFlowTest(userId, &first, OnFlowTestLan1, this);
}

void CDevinfoMoreWidget::OnFlowTestLan1(std::int32_t, const DLK_FLOW_SAMPLE* sample, void* user)
{
    PostSample(EventFirstPort, sample, user);
}

void CDevinfoMoreWidget::OnFlowTestLan2(std::int32_t, const DLK_FLOW_SAMPLE* sample, void* user)
{
    PostSample(EventSecondPort, sample, user);
}

void CDevinfoMoreWidget::customEvent(QEvent* event)
{
    const int type = static_cast<int>(event->type());
    if (type != EventFirstPort && type != EventSecondPort)
        return;
    // A sample that beat the end of ShowDevice: its port's line is not set up yet.
    if ((type == EventFirstPort ? m_firstTest : m_secondTest) == -1)
        return;
    const auto* pEvent = static_cast<qVantic::CCustomEvent*>(event);
    const QString text = (type == EventFirstPort ? m_firstPrefix : m_secondPrefix) + "\n"
                         + QString("Send:%1kbps").arg(pEvent->GetData(kKeySend).toString())
                         + "\n"
                         + QString("Rev:%1kbps").arg(pEvent->GetData(kKeyReceive).toString());
    (type == EventFirstPort ? m_pFirstPort : m_pSecondPort)->setText(text);
    // The pop-up grows with the lines that arrive after it was shown.
    adjustSize();
}
