#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/InfoMgr/TVWallMgr/MonitorInfo.h"
#include "module/Public/Handle.h"

#include <cstdint>
#include <vector>

namespace Vantic {
class CTvwallCtrl;
}

// How the wall differs from the layout saved last.
enum TvwallChangeKind
{
    TVWALL_CHANGE_NONE = 0,
    TVWALL_CHANGE_LAYOUT = 1, // monitors or window counts: the decoders are programmed again
    TVWALL_CHANGE_PLACES = 2, // places, sizes or window modes only
};

// What a decoder offers the wall's windows: its decode channels, of which a decoder of
// kind 6 keeps some for its combined output.
struct tagDecoderWindows
{
    int total = 0;
    int reserved = 0;
};

// The TV-wall page's layout logic without widgets: the saved layout (owned copies), the
// comparison that decides what a save must do, the decode-channel checks, and the device
// jobs of loading and saving the wall, which run on a worker.
class TvwallLayoutLogic
{
public:
    static constexpr int kCombinedOutputKind = 5; // OutputType 4 + 1
    static constexpr int kOwnChannelsDecoderKind = 6;
    static constexpr int kSingleOutputDecoderKind = 5;

    const std::vector<Vantic::MonitorInfo>& GetSaved() const { return m_saved; }
    void SaveSnapshot(const std::vector<Vantic::MonitorInfo*>& wall);
    // The saved entries of decoder row d go; those of the rows behind it move up.
    void RemoveDecoderRow(int decoderRow);
    void RemoveSaved(int monitorNo);
    // A renamed output renames its saved monitor; nothing else of the saved layout changes.
    void RenameSaved(int monitorNo, const std::string& name);

    // Every monitor is looked at, so a re-split anywhere wins over a move elsewhere.
    static int GetChangeKind(const std::vector<Vantic::MonitorInfo*>& wall,
                             const std::vector<Vantic::MonitorInfo>& saved);
    static int GetUsedWindowCount(const std::vector<Vantic::MonitorInfo*>& wall,
                                  int decoderRow);
    static bool HasFreeDecodeChannel(const Vantic::CHandle<Vantic::CDecoder>& hDecoder,
                                     int outputRow,
                                     const std::vector<Vantic::MonitorInfo*>& wall,
                                     int decoderRow);
    static tagDecoderWindows GetDecoderWindows(const Vantic::CHandle<Vantic::CDecoder>& hDecoder);
    // A monitor of a decoder row behind a removed one moves up with its decoder.
    static bool MoveUpBehind(Vantic::MonitorInfo& info, int removedRow);

    // Worker side. The records are copies: nothing on the wall is touched.
    static std::vector<Vantic::MonitorInfo> LoadWall(Vantic::CTvwallCtrl& ctrl,
                                                     bool readDevices);
    struct SaveOutcome
    {
        bool saved = false;
        uint64_t errorCode = 0;
        // The wall as stored: after a save that stopped between decoders, the stored
        // monitors of the decoders not reached in place of theirs.
        std::vector<Vantic::MonitorInfo> monitors;
    };
    // saved is the layout stored now. Run in a call, the save stops between decoders once
    // the call ended (the gate of its work lets no decoder through any more).
    static SaveOutcome SaveWall(Vantic::CTvwallCtrl& ctrl,
                                std::vector<Vantic::MonitorInfo> monitors, int changeKind,
                                std::vector<Vantic::MonitorInfo> saved = {});

private:
    std::vector<Vantic::MonitorInfo> m_saved;
};
