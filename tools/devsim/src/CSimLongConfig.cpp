// Long configurations: an access camera takes its new information record at its own pace.
// The request runs on the device's clock; a poll sees whether it has ended, and the record
// is kept (read back as command 6201) only when it ended well. Forgetting a request that
// still runs calls it off.
#include "CSimDevice.h"

#include "devlink/DevlinkLongConfig.h"
#include "devlink/WireWriter.h"

namespace devsim {

using namespace devlink;

namespace {

constexpr std::size_t kMaxLongConfigs = 32;
constexpr std::uint32_t kAccessCameraInfoCommand = 6201;

std::vector<std::uint8_t> Word(std::uint32_t value)
{
    CWireWriter writer;
    writer.U32(value);
    return writer.Bytes();
}

} // namespace

// A range test, so the long-configuration operations must stay together in Op, from LongCfgStart
// to LongCfgClose.
bool CSimDevice::IsLongConfig(Op op)
{
    return op >= Op::LongCfgStart && op <= Op::LongCfgClose;
}

// Start answers with a request id, and state and close expect that id in arg. The job table is
// touched only under m_mutex, and no background work is started: a request moves on when it is
// polled.
CSimDevice::Result CSimDevice::LongConfig(Op op, std::int32_t channel, std::uint32_t arg,
                                          const std::vector<std::uint8_t>& input)
{
    std::uint32_t error = DLK_ERR_NONE;
    switch (op) {
    case Op::LongCfgStart: {
        if (CheckFault("accesscamera", &error))
            return {error, {}};
        if (arg != static_cast<std::uint32_t>(LongCfgKind::AccessCameraInfo)
            || input.size() != DLK_ACCESS_CAMERA_INFO_BYTES)
            return {DLK_ERR_PARAMETER, {}};
        if (!IsChannelValid(CommandScope::Channel, channel))
            return {DLK_ERR_CHANNEL, {}};
        LongConfigJob job;
        job.channel = channel;
        job.record = input;
        job.start = std::chrono::steady_clock::now();
        // "accesscamerafail": the camera does not come up with the new record.
        std::uint32_t ignored = 0;
        // The outcome is settled here at the start, yet a poll shows it only after accessCameraMs
        // has passed.
        job.endState = CheckFault("accesscamerafail", &ignored) ? DLK_LONGCFG_FAILED
                                                                : DLK_LONGCFG_SUCCEEDED;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Keeps the table at 32 requests at most. The entry dropped from the front is forgotten,
        // so polling its id gives DLK_ERR_HANDLE.
        while (m_longConfigs.size() >= kMaxLongConfigs)
            m_longConfigs.erase(m_longConfigs.begin());
        const std::uint32_t id = m_nextLongConfigId++;
        m_longConfigs[id] = job;
        return {DLK_ERR_NONE, Word(id)};
    }
    case Op::LongCfgState: {
        // The record is copied out under the lock and stored after its release, so m_mutex is not
        // held during the store's write.
        std::vector<std::uint8_t> keep;
        std::int32_t keepChannel = 0;
        std::uint32_t state = DLK_LONGCFG_PROCESSING;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_longConfigs.find(arg);
            if (it == m_longConfigs.end())
                return {DLK_ERR_HANDLE, {}};
            LongConfigJob& job = it->second;
            const auto elapsed = std::chrono::steady_clock::now() - job.start;
            if (elapsed < std::chrono::milliseconds(m_spec.maintenance.accessCameraMs))
                return {DLK_ERR_NONE, Word(DLK_LONGCFG_PROCESSING)};
            state = job.endState;
            // Only the first poll after the end stores the record; ended stops later polls from
            // writing it again over something newer.
            if (!job.ended && job.endState == DLK_LONGCFG_SUCCEEDED) {
                keep = job.record;
                keepChannel = job.channel;
            }
            job.ended = true;
        }
        if (!keep.empty()) {
            const CommandRow* row = CCommandTable::Find(kAccessCameraInfoCommand);
            if (row == nullptr || !m_store.Set(*row, keepChannel, keep.data(), keep.size())) {
                // The lock was released meanwhile and a close may have removed the request, so it
                // is looked up afresh. Setting endState makes later polls report the same failure.
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto it = m_longConfigs.find(arg);
                if (it != m_longConfigs.end())
                    it->second.endState = DLK_LONGCFG_FAILED;
                state = DLK_LONGCFG_FAILED;
            }
        }
        return {DLK_ERR_NONE, Word(state)};
    }
    case Op::LongCfgClose: {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_longConfigs.find(arg);
        if (it == m_longConfigs.end())
            return {DLK_ERR_HANDLE, {}};
        // ended is set by a poll, so a request closed before any poll saw its end counts as
        // cancelled.
        if (!it->second.ended)
            ++m_counters["accesscameracancelled"];
        m_longConfigs.erase(it);
        return {DLK_ERR_NONE, {}};
    }
    default:
        return {DLK_ERR_NOT_SUPPORTED, {}};
    }
}

} // namespace devsim
