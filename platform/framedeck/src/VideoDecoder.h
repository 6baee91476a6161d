// The H.264 decoder of a port's thread. Drops what it cannot decode and waits for the next
// key frame after a gap or an error.
#pragma once

#include "AvHolders.h"
#include "framedeck/FramedeckProbe.h"
#include "streamformat/StreamParser.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct AVCodecContext;

namespace framedeck {

struct DecodedFrame {
    FramePtr frame;
    std::uint64_t pts = 0;
    std::int64_t timeMs = 0;
    // Decoded (or possibly decoded, with reordering) from pictures that skipped their loop
    // filter: fine for a small tile, not for a whole picture.
    bool reducedDetail = false;
};

// How much of the picture the decoder may leave out, by how small it is shown.
enum class Detail {
    Exact,
    // Half the picture's width and height or less: frames nothing refers to skip their
    // loop filter. Nothing drifts; the frames after them are exact again.
    NoUnreferencedFilter,
    // A quarter of the picture's width and height or less: every frame skips its loop
    // filter, which is a quarter of the decoding there. Pictures that refer to unfiltered
    // ones drift from the camera's until the next key frame, so this is done only in short
    // groups of pictures (the drift stays far below what a tile that small shows), and the
    // group is kept so it can be decoded again in full the moment an exact picture is
    // wanted (a snapshot, a larger tile).
    NoFilter,
};

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Decodes one video access unit; frames come out in order, with the unit's times.
    void Decode(const streamformat::AccessUnit& unit, std::int64_t baseTimeMs,
                std::deque<DecodedFrame>* out);
    // End of input: the frames the decoder still holds.
    void Drain(std::int64_t baseTimeMs, std::deque<DecodedFrame>* out);
    bool IsDrained() const { return m_drained; }
    // Forgets held frames, e.g. after a seek; decoding restarts at a key frame.
    void Reset();
    // 0 decodes every frame; 1 skips the B-frames nothing refers to, 2 and more every
    // B-frame (fast playback).
    void SetBFramesToDrop(std::uint32_t count);
    // For pictures shown far below their size; applies from the next unit. Asking for
    // less than NoFilter after frames were decoded with it decodes the group of pictures
    // since its key frame again in full first, so the next frame out is exact.
    void SetDetail(Detail detail);

    // Longest group of pictures (key frame to key frame) decoded without any loop filter:
    // about a second at the usual frame rates. The drift grows with the group, and so does
    // the work of decoding it again for an exact picture.
    static constexpr std::uint64_t kMaxUnfilteredGroupUnits = 30;

    // Whether groups of that length (0: not known) are decoded without any loop filter.
    static bool LeavesGroupsUnfiltered(Detail detail, std::uint64_t groupUnits);
    // The loop filter left out once the decoder has seen a whole group of that length.
    static LoopFilterSkip SettledLoopFilterSkip(Detail detail, std::uint64_t groupUnits);

private:
    bool EnsureOpen();
    void Receive(std::int64_t baseTimeMs, std::deque<DecodedFrame>* out);
    // A key frame begins a new group of pictures: every reference before it is gone.
    void StartGroup();
    void ForgetGroup();
    // Decodes the kept group again with every loop filter, dropping what comes out.
    bool DecodeGroupAgain();

    AVCodecContext* m_pContext = nullptr;
    PacketPtr m_pPacket;
    FramePtr m_pFrame; // what the decoder hands out, moved into a DecodedFrame
    bool m_needKeyFrame = true;
    bool m_drained = false;
    bool m_failed = false;
    std::uint32_t m_dropBFrames = 0;
    Detail m_detail = Detail::Exact;
    // Units sent since one was decoded with reduced detail or from unfiltered references;
    // a frame that comes out while this is within the decoder's reordering depth may have
    // been one of them.
    std::uint64_t m_unitsSinceReduced = kNeverReduced;
    static constexpr std::uint64_t kNeverReduced = ~std::uint64_t{0} / 2;

    // The group of pictures since the last key frame.
    bool m_keySeen = false;             // since the last gap, so the group's length is known
    std::uint64_t m_groupUnits = 0;     // units sent since the key frame, with it
    std::uint64_t m_lastGroupUnits = 0; // length of the last whole group; 0 when unknown
    bool m_groupKept = false;           // m_group holds every unit of the group
    bool m_referencesInexact = false;   // a unit of the group skipped its loop filter
    std::vector<PacketPtr> m_group;
    std::size_t m_groupBytes = 0;
    static constexpr std::size_t kMaxGroupBytes = 32 * 1024 * 1024;
};

} // namespace framedeck
