// The H.264 decoder of a port's thread. Drops what it cannot decode and waits for the next
// key frame after a gap or an error.
#pragma once

#include "AvHolders.h"
#include "streamformat/StreamParser.h"

#include <cstdint>
#include <deque>

struct AVCodecContext;

namespace framedeck {

struct DecodedFrame {
    FramePtr frame;
    std::uint64_t pts = 0;
    std::int64_t timeMs = 0;
    // Decoded (or possibly decoded, with reordering) without the loop filter of frames
    // nothing refers to: fine for a small tile, not for a whole picture.
    bool reducedDetail = false;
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
    // For pictures shown far below their size: frames nothing refers to skip the loop
    // filter, which no one could see there. Reference frames stay exact, so nothing
    // drifts and a large tile or a snapshot right after gets the exact picture.
    void SetReducedDetail(bool reduced);

private:
    bool EnsureOpen();
    void Receive(std::int64_t baseTimeMs, std::deque<DecodedFrame>* out);

    AVCodecContext* m_pContext = nullptr;
    PacketPtr m_pPacket;
    FramePtr m_pFrame; // what the decoder hands out, moved into a DecodedFrame
    bool m_needKeyFrame = true;
    bool m_drained = false;
    bool m_failed = false;
    std::uint32_t m_dropBFrames = 0;
    bool m_reducedDetail = false;
    // Units sent since one was decoded with reduced detail; a frame that comes out while
    // this is within the decoder's reordering depth may have been one of them.
    std::uint64_t m_unitsSinceReduced = kNeverReduced;
    static constexpr std::uint64_t kNeverReduced = ~std::uint64_t{0} / 2;
};

} // namespace framedeck
