// Owners of the decoding library's frames and packets: freed when their holder goes,
// on every path.
#pragma once

extern "C" {
#include <libavcodec/packet.h>
#include <libavutil/frame.h>
}

#include <memory>

namespace framedeck {

struct AvFrameFree {
    void operator()(AVFrame* frame) const noexcept { av_frame_free(&frame); }
};
using FramePtr = std::unique_ptr<AVFrame, AvFrameFree>;

struct AvPacketFree {
    void operator()(AVPacket* packet) const noexcept { av_packet_free(&packet); }
};
using PacketPtr = std::unique_ptr<AVPacket, AvPacketFree>;

inline FramePtr AllocFrame() { return FramePtr(av_frame_alloc()); }
inline PacketPtr AllocPacket() { return PacketPtr(av_packet_alloc()); }

} // namespace framedeck
