#include "AddDeviceThread.h"

#include "DeviceEditCase.h"
#include "ImportGroupUtil.h"

#include "ui/BusinessRelated/OperationLog.h"
#include "ui/ClientConfig/ErrorTextMgr.h"
#include "ui/ClientConfig/TempSettings.h"
#include "ui/Tree/EventModel.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Tree/ModelMgr.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/Public/ErrorCode.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutexLocker>


using namespace Vantic;

namespace {

// Login refusals worth telling, per kind: not this kind of equipment, already known.
constexpr int32_t kDecoderNotDecoder = 0x3010B;
constexpr int32_t kNVRNotNVR = 0x50109;

bool IsUsable(const QString& text)
{
    return !text.isEmpty() && !text.contains('\'');
}

// How many of the kind the client lists: the lists follow the registries.
int ListedCount(CUiContext& context, int kind)
{
    switch (kind) {
    case CAddDeviceThread::KindDevice: {
        std::vector<CHandle<CDevice>> devices;
        context.Module<CDeviceMgr>()->GetAllDevices(devices);
        return static_cast<int>(devices.size());
    }
    case CAddDeviceThread::KindDecoder: {
        std::vector<CHandle<CDecoder>> decoders;
        context.Module<CDecoderMgr>()->GetAllDecoders(decoders);
        return static_cast<int>(decoders.size());
    }
    default: {
        std::vector<CHandle<CNVR>> nvrs;
        context.Module<CNVRMgr>()->GetAllNVRs(nvrs);
        return static_cast<int>(nvrs.size());
    }
    }
}

} // namespace

CAddDeviceThread::CAddDeviceThread(CUiContext& context, const QList<DSCV_DEVICE_INFO>& devices,
                                   const QString& userName, const QString& password, int kind,
                                   bool importToGroup, QObject* parent)
    : QThread(parent)
    , m_context(context)
    , m_accounts(ImportGroup::AccountStore(context))
    , m_devices(devices)
    , m_userName(userName)
    , m_password(password)
    , m_kind(kind)
    , m_importToGroup(kind == KindDevice && importToGroup)
{
    setObjectName("AddDevice");
    qRegisterMetaType<QList<uint>>("QList<unsigned int>");
}

CAddDeviceThread::~CAddDeviceThread()
{
    // The worker never waits for the GUI thread: it ends after the device it is adding.
    Stop();
    wait();
}

void CAddDeviceThread::Stop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
}

void CAddDeviceThread::OnStopThread()
{
    Stop();
}

bool CAddDeviceThread::IsStopped()
{
    QMutexLocker lock(&m_mutex);
    return m_stop;
}

void CAddDeviceThread::run()
{
    AddAll();
    emit SignalAddEnd(m_addedDevices, m_failedEntries, m_limitReached);
    if (m_kind == KindDevice && m_importToGroup)
        emit SignalImportEnd(m_importFailures);
    emit SignalOver();
}

void CAddDeviceThread::AddAll()
{
    m_limitReached = false;
    const int limit = m_kind == KindDevice ? kMaxDevices
                      : m_kind == KindDecoder ? kMaxDecoders
                                              : kMaxNVRs;
    const QString logText = m_kind == KindDevice    ? tr("Add Device")
                            : m_kind == KindDecoder ? tr("Add Decoder")
                                                    : tr("Add NVR");
    const int logType = m_kind == KindDevice    ? ImportGroup::OplogAddDevice
                        : m_kind == KindDecoder ? ImportGroup::OplogAddDecoder
                                                : ImportGroup::OplogAddNVR;
    for (const DSCV_DEVICE_INFO& info : m_devices) {
        if (ListedCount(m_context, m_kind) >= limit) {
            m_limitReached = true;
            break;
        }
        const QString address = ToQString(info.IPv4Address);
        if (!AddOneDevice(address, address, static_cast<unsigned short>(info.Port))) {
            m_failedEntries << address;
            continue;
        }
        if (m_kind == KindDevice)
            m_addedDevices << static_cast<uint>(m_lastAddedDevice);
        ImportGroup::WriteOperationLog(m_context, logType, logText);
    }
}

bool CAddDeviceThread::AddOneDevice(const QString& name, const QString& address,
                                    unsigned short port)
{
    if (IsStopped() || !IsUsable(address) || !IsUsable(m_userName) || !IsUsable(m_password)
        || port == 0)
        return false;
    // An entry removed on the GUI thread while it was being added counts as not added.
    switch (m_kind) {
    case KindDevice:
        return AddEncoder(name, address, port);
    case KindDecoder:
        return AddDecoder(name, address, port);
    case KindNVR:
        return AddNVR(name, address, port);
    default:
        return false;
    }
}

void CAddDeviceThread::ReportLoginRefusal(uint64_t errorCode, int32_t firstNumber)
{
    const auto number = static_cast<int32_t>(errorCode & 0xFFFFFFFFu);
    if (number != firstNumber && number != firstNumber + 1)
        return;
    const QString text =
        m_context.ErrorTexts()->GetErrorText(static_cast<uint32_t>(MakeErrorKind(2, 0)), number);
    // The event list takes messages from any thread.
    if (auto* pEvents = dynamic_cast<CEventModel*>(m_context.Models()->GetModel(MODEL_EVENT)))
        pEvents->AddEventMessage(text, QDateTime::currentDateTime(), true);
}

bool CAddDeviceThread::AddEncoder(const QString& name, const QString& address,
                                  unsigned short port)
{
    CDeviceMgr* pDevices = m_context.Module<CDeviceMgr>();
    if (!pDevices->GetDeviceByName(ToStdString(name)).Empty()) {
        // A known name ends every import of this run.
        m_importToGroup = false;
        return false;
    }
    if (!IsValidIPv4(address) && !IsValidIPv6(address))
        return false;
    CDeviceEditCase::Fields fields;
    fields.name = ToStdString(name);
    fields.address = ToStdString(address);
    fields.port = port;
    fields.userName = ToStdString(m_userName);
    fields.password = ToStdString(m_password);
    const CDeviceEditCase::AddOutcome added = CDeviceEditCase::Add(
        m_context.ModuleContext(), fields, CDeviceEditCase::UpgradeCheck::Skip);
    const CHandle<CDevice>& hDevice = added.hDevice;
    std::shared_ptr<CDevice> pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    if (!added.loggedIn)
        ReportLoginRefusal(pDevice->GetErrorCode(), DEVICE_ERROR_NOT_ENCODER);
    pDevice.reset();
    CDeviceEditCase::Arm(m_context.ModuleContext(), hDevice);
    pDevice = hDevice.Lock();
    if (pDevice == nullptr)
        return false;
    m_lastAddedDevice = pDevice->GetDeviceInfoCopy().LSH;
    const bool loggedIn = pDevice->IsLogin();
    pDevice.reset();
    m_accounts.SetValue("Device/UserName", m_userName);
    m_accounts.SetValue("Device/Password", m_password);
    if (m_importToGroup) {
        m_currentPrefix = address + ": ";
        if (!loggedIn)
            m_importFailures << m_currentPrefix + tr("Failed to connect to the device.");
        else if (!ImportDeviceCameras(hDevice))
            return false;
    }
    return true;
}

bool CAddDeviceThread::AddDecoder(const QString& name, const QString& address,
                                  unsigned short port)
{
    CDecoderMgr* pDecoders = m_context.Module<CDecoderMgr>();
    if (!pDecoders->GetDecoderByName(ToStdString(name)).Empty()
        || !pDecoders->GetDecoderByAddress(ToStdString(address), port).Empty()
        || !IsValidIPv4(address))
        return false;
    CHandle<CDecoder> hDecoder = pDecoders->AddDecoder(
        ToStdString(name), ToStdString(address), port, ToStdString(m_userName),
        ToStdString(m_password));
    const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    if (pDecoder == nullptr)
        return false;
    if (!pDecoder->Login())
        ReportLoginRefusal(pDecoder->GetErrorCode(), kDecoderNotDecoder);
    m_context.Module<CAlarmMgr>()->ArmDecoder(hDecoder);
    m_accounts.SetValue("Decode/UserName", m_userName);
    m_accounts.SetValue("Decode/Password", m_password);
    return true;
}

bool CAddDeviceThread::AddNVR(const QString& name, const QString& address, unsigned short port)
{
    CNVRMgr* pNVRs = m_context.Module<CNVRMgr>();
    if (!pNVRs->GetNVRByName(ToStdString(name)).Empty()
        || !pNVRs->GetNVRByAddress(ToStdString(address), port).Empty() || !IsValidIPv4(address))
        return false;
    CHandle<CNVR> hNVR = pNVRs->AddNVR(ToStdString(name), ToStdString(address), port,
                                       ToStdString(m_userName), ToStdString(m_password));
    const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
    if (pNVR == nullptr)
        return false;
    if (!pNVR->Login())
        ReportLoginRefusal(pNVR->GetErrorCode(), kNVRNotNVR);
    m_context.Module<CAlarmMgr>()->ArmNVR(hNVR);
    m_accounts.SetValue("NVR/UserName", m_userName);
    m_accounts.SetValue("NVR/Password", m_password);
    return true;
}

bool CAddDeviceThread::ImportDeviceCameras(const CHandle<CDevice>& hDevice)
{
    QString groupName;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        groupName = ToQString(pDevice->GetDeviceInfoCopy().Name);
    else
        return false;
    CHandle<CGroup> hGroup = m_context.Module<CGroupMgr>()->GetGroupByName(ToStdString(groupName));
    if (hGroup.Empty())
        hGroup = CreateGroup(groupName);
    if (hGroup.Empty())
        return true;
    std::vector<CHandle<CChannel>> channels;
    if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
        pDevice->GetOnlineChannels(channels);
    else
        return false;
    for (const CHandle<CChannel>& hChannel : channels) {
        if (!CanAddCameraToGroup(hGroup))
            break;
        // The group may go on the GUI thread between two cameras.
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            return false;
        const std::shared_ptr<CStream> pStream = pGroup->AddStream(hChannel, -1).Lock();
        if (pStream != nullptr)
            ImportGroup::WriteOperationLog(m_context, ImportGroup::OplogImportCamera,
                                           tr("Import Camera"), -1, pGroup->GetGroupInfo()->LSH,
                                           pStream->GetStreamInfo().LSH);
    }
    return true;
}

CHandle<CGroup> CAddDeviceThread::CreateGroup(const QString& name)
{
    QString failure;
    CHandle<CGroup> hGroup = ImportGroup::CreateGroup(m_context, name, &failure);
    if (hGroup.Empty())
        m_importFailures << m_currentPrefix + failure;
    return hGroup;
}

bool CAddDeviceThread::CanAddCameraToGroup(const CHandle<CGroup>& hGroup)
{
    if (hGroup.Empty())
        return false;
    const QString limit = ImportGroup::CameraLimitText(m_context, hGroup);
    if (!limit.isEmpty())
        m_importFailures << m_currentPrefix + limit;
    return limit.isEmpty();
}
