#include "ui/CameraSettings/StreamSavePlan.h"

#include "ui/CameraSettings/StreamConfigLogic.h"
#include "ui/Public/Async/DeviceCall.h"

#include "module/InfoMgr/CapabilitySet/DeviceParamsRecords.h"
#include "module/InfoMgr/CapabilitySet/RecordFields.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/DeviceWriteGate.h"

#include <algorithm>
#include <utility>

using namespace Vantic;

CStreamSavePlan::CStreamSavePlan(const CHandle<CStream>& hStream,
                                 std::vector<CHandle<CStream>> targets)
    : m_hStream(hStream)
    , m_targets(std::move(targets))
{
    for (int section = 0; section <= int(m_targets.size()); ++section) {
        const CHandle<CStream> hCamera = Camera(section);
        m_names << CStreamConfigLogic::StreamName(hCamera);
        if (const std::shared_ptr<CDevice> pDevice = DeviceOf(hCamera))
            m_lanes.push_back(CDeviceCallLane::OfDevice(pDevice));
    }
}

CHandle<CStream> CStreamSavePlan::Camera(int section) const
{
    if (section == 0)
        return m_hStream;
    if (section < 0 || section > int(m_targets.size()))
        return {};
    return m_targets[std::size_t(section - 1)];
}

QString CStreamSavePlan::Name(int section) const
{
    return section >= 0 && section < m_names.size() ? m_names[section] : QString();
}

namespace {

// The work on this thread is a survey's dry run.
bool InDryRun()
{
    const CDeviceWriteGate* pGate = CDeviceWriteGate::Bound();
    return pGate != nullptr && pGate->GetMode() == CDeviceWriteGate::Mode::Survey;
}

} // namespace

void CStreamSavePlan::Enter(int section) const
{
    CDeviceWriteGate::MarkSection(section);
}

std::pair<int, int> CStreamSavePlan::Address(int section) const
{
    if (InDryRun()) {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_addresses.find(section);
        if (found != m_addresses.end())
            return found->second;
        const std::shared_ptr<CStream> pStream = Camera(section).Lock();
        const std::shared_ptr<CChannel> pChannel =
            pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
        return {-1, pChannel != nullptr && pChannel->GetDevice() != nullptr
                        ? int(pChannel->GetChannelInfo()->ChannelNo)
                        : -1};
    }
    const std::pair<int, int> address = CStreamConfigLogic::StreamAddress(Camera(section));
    std::lock_guard<std::mutex> lock(m_lock);
    m_addresses[section] = address;
    return address;
}

std::uint16_t CStreamSavePlan::TypeCode(int section, int login) const
{
    if (InDryRun()) {
        std::lock_guard<std::mutex> lock(m_lock);
        const auto found = m_typeCodes.find(section);
        return found != m_typeCodes.end() ? found->second : 0;
    }
    ConfigBlock<180> params{};
    const std::uint16_t type = CRemoteCfgApi::GetDeviceV40Parameters(login, params) == 0
                                   ? ConfigRecord::U16(params.data(), DeviceParams::kTypeCode)
                                   : 0;
    std::lock_guard<std::mutex> lock(m_lock);
    m_typeCodes[section] = type;
    return type;
}

std::optional<std::pair<int, int>> CStreamSavePlan::BeginCopy(std::size_t i) const
{
    const CDeviceWriteGate* pGate = CDeviceWriteGate::Bound();
    if (pGate != nullptr && pGate->IsClosed())
        return std::nullopt;
    const int section = int(i) + 1;
    Enter(section);
    return Address(section);
}

bool CStreamSavePlan::Took(int result)
{
    return result == 0 || InDryRun();
}

void CStreamSavePlan::Bind(const CDeviceCallToken& call)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_pCall = &call;
}

const CDeviceCallToken* CStreamSavePlan::Call() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pCall;
}

CDeviceWriteEnd::tagState CStreamSavePlan::Returned() const
{
    const CDeviceCallToken* pCall = Call();
    return pCall != nullptr ? CDeviceWriteEnd::StateOf(*pCall->Gate(), nullptr)
                            : CDeviceWriteEnd::tagState{};
}

std::shared_ptr<CDeviceWriteGate> CStreamSavePlan::Survey() const
{
    return CDeviceWriteEnd::Survey([this] {
        if (m_dryRun)
            m_dryRun(-1, *this);
    });
}

std::vector<CHandle<CStream>> CStreamSavePlan::TargetsLeft(
    const CDeviceWriteEnd::tagState& state) const
{
    const auto in = [](const std::vector<int>& sections, int section) {
        return std::find(sections.begin(), sections.end(), section) != sections.end();
    };
    std::vector<CHandle<CStream>> left;
    for (int section = 1; section <= int(m_targets.size()); ++section) {
        if (in(state.held, section) || in(state.notSent, section))
            left.push_back(m_targets[std::size_t(section - 1)]);
    }
    return left;
}

std::shared_ptr<CDevice> CStreamSavePlan::DeviceOf(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    const std::shared_ptr<CChannel> pChannel =
        pStream != nullptr ? pStream->GetChannel().Lock() : nullptr;
    return pChannel != nullptr ? pChannel->GetDevice() : nullptr;
}
