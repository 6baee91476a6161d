// A simulated device's recordings: the files of its schedule, computed on request, the
// searches over them in device-sized batches, playback by time or by name with its
// controls, the record labels, the events that caused motion and alarm recordings and the
// pictures taken at them. The video comes from the channel's test pattern.
#pragma once

#include "CSiteConfig.h"
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

class CVideoLibrary;

// The entries of a device-log search of its condition record (CSimDeviceLog.cpp), at most
// maxEntries, oldest first; an error number for a condition the device refuses.
std::uint32_t DeviceLogEntries(const DeviceSpec& spec, const std::vector<std::uint8_t>& condition,
                               std::int64_t now, std::size_t maxEntries,
                               std::deque<std::vector<std::uint8_t>>* entries);

// One file of the schedule. Times are seconds since the epoch.
struct SimRecordFile {
    std::int32_t channel = 0;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::uint8_t type = 0; // 0 continuous, 1 motion, 2 alarm
    std::string name;
    std::uint32_t sizeBytes = 0;
};

class CSimRecordings
{
public:
    using Result = std::pair<std::uint32_t, std::vector<std::uint8_t>>;
    // Gives a fault's error for a key (see CSimDevice::SetFault); false when none is due.
    using FaultCheck = std::function<bool(const std::string& key, std::uint32_t* error)>;
    // Whether a channel number is one of the device's video channels.
    using ChannelCheck = std::function<bool(std::int32_t channel)>;
    using NowFunction = std::function<std::int64_t()>;
    // The channels whose recording an event source starts, as the device is configured:
    // the record channels of a motion-detecting channel (DLK_EVENT_MOTION, a channel
    // number) or the linked channels of an alarm input (DLK_EVENT_ALARMIN, its number).
    using EventLinks =
        std::function<std::vector<std::int32_t>(std::uint16_t majorType, std::int32_t source)>;

    CSimRecordings(const DeviceSpec& spec, CVideoLibrary* video, FaultCheck fault,
                   ChannelCheck channelCheck, EventLinks eventLinks = nullptr);

    // Files of a channel overlapping [from, to], at most maxEntries, in time order.
    std::vector<SimRecordFile> Files(std::int32_t channel, std::int64_t from, std::int64_t to,
                                     std::uint32_t type, std::size_t maxEntries) const;
    // The file a name stands for; false when the name is not one of this device's.
    bool FileOfName(const std::string& name, SimRecordFile* file) const;
    // Writes the NAS share the recordings are in (when the device records to a NAS): the
    // account and, in every data folder, each video channel's recording file. False with
    // *error set when it cannot.
    bool PublishNasShare(const std::vector<std::int32_t>& channels, std::string* error);
    // Replaces the clock (tests); seconds since the epoch.
    void SetNow(NowFunction now);

    static bool Handles(devlink::Op op);
    Result HandleCall(devlink::Op op, std::int32_t channel, std::uint32_t arg,
                      std::uint32_t outSize, const std::vector<std::uint8_t>& input);
    bool HasPlay(std::uint32_t playId);
    // Streams a play on fd until it ends, the peer goes or keepGoing() says stop.
    void ServePlayback(int fd, std::uint32_t playId, const std::function<bool()>& keepGoing);
    // Open plays (status and tests).
    int PlayCount();
    // Speed level of each open play (-4 .. 4), for status and tests.
    std::vector<int> PlaySpeedLevels();
    // The send rate of each open play (KiB/s; 0: paced by its speed).
    std::vector<std::uint32_t> PlayRatesKiB();

private:
    struct Search {
        devlink::FindKind kind = devlink::FindKind::File;
        std::deque<std::vector<std::uint8_t>> entries;
        bool answeredOnce = false;
    };
    struct Label {
        std::int32_t channel = 0;
        std::int64_t time = 0;
        std::string name;
    };
    struct Play {
        std::int32_t channel = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::atomic<bool> started{false};
        std::atomic<bool> paused{false};
        std::atomic<int> speedLevel{0};        // -4 .. 4: 1/16x .. 16x
        std::atomic<int> frameCredit{-1};      // single frames still to send; -1: not stepping
        std::atomic<std::uint32_t> rateKiB{0}; // 0 = paced by the speed only
        std::atomic<std::int64_t> seekTo{-1};
        std::atomic<std::uint32_t> seeks{0};   // position and time changes accepted so far
        std::atomic<std::int64_t> playedTo{0};
        std::atomic<bool> sentAll{false};
        std::atomic<bool> closed{false};
        std::atomic<bool> broken{false}; // the stream ended before the client closed it
    };

    Result StartSearch(devlink::FindKind kind, const std::vector<std::uint8_t>& input);
    Result Register(Search search);
    Result NextBatch(std::uint32_t searchId);
    // The events of a search condition, in time order, at most runCap; an error for a
    // source the device does not have.
    std::uint32_t FindEvents(const DLK_EVENT_COND& cond, std::int64_t from, std::int64_t to,
                             std::size_t runCap,
                             std::deque<std::vector<std::uint8_t>>* entries) const;
    std::string PictureName(std::int32_t channel, std::int64_t taken) const;
    // A stored picture's bytes; room is what the caller can take.
    Result Picture(const std::vector<std::uint8_t>& input, std::uint32_t room) const;
    Result OpenPlay(devlink::PlayKind kind, std::int32_t channel,
                    const std::vector<std::uint8_t>& input);
    Result Control(std::uint32_t playId, std::uint32_t command,
                   const std::vector<std::uint8_t>& input);
    Result InsertLabel(std::uint32_t playId, const std::vector<std::uint8_t>& input);
    Result ModifyLabel(const std::vector<std::uint8_t>& input);
    Result DeleteLabel(const std::vector<std::uint8_t>& input);
    std::shared_ptr<Play> FindPlay(std::uint32_t playId);
    std::int64_t Now() const;
    std::int64_t Origin() const;

    DeviceSpec m_spec;
    CVideoLibrary* m_pVideo = nullptr;
    FaultCheck m_fault;
    ChannelCheck m_channelCheck;
    EventLinks m_eventLinks;

    mutable std::mutex m_mutex;
    NowFunction m_now;
    std::map<std::uint32_t, Search> m_searches;
    std::map<std::uint32_t, std::shared_ptr<Play>> m_plays;
    std::map<std::string, Label> m_labels; // by identifier
    std::uint32_t m_nextId = 1;
};

} // namespace devsim
