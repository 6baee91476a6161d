#include "ui/CameraSettings/StreamSavePlan.h"

#include "ui/CameraSettings/StreamConfigLogic.h"
#include "ui/Public/Async/DeviceCall.h"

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
    , m_writes(m_targets.size() + 1, -1)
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

void CStreamSavePlan::Begin(int section, int writes)
{
    CDeviceWriteGate::MarkSection(section);
    std::lock_guard<std::mutex> lock(m_lock);
    if (section >= 0 && section < int(m_writes.size()))
        m_writes[std::size_t(section)] = std::max(writes, 0);
}

std::shared_ptr<CDeviceWriteGate> CStreamSavePlan::Survey() const
{
    std::vector<int> writes;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        writes = m_writes;
    }
    return CDeviceWriteEnd::Survey([&writes] {
        for (int section = 0; section < int(writes.size()); ++section) {
            CDeviceWriteGate::MarkSection(section);
            const int planned = writes[std::size_t(section)] < 0 ? 1 : writes[std::size_t(section)];
            for (int i = 0; i < planned; ++i)
                CDeviceWrite write("planned");
        }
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
