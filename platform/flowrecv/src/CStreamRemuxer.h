// Puts the frames the RTSP demuxer gives back into the media engine's stream format: the
// 40-byte header once, then one block of transport-stream packets per frame.
#pragma once

#include <streamformat/StreamHeader.h>
#include <streamformat/StreamMuxer.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flowrecv {

class CStreamRemuxer
{
public:
    // dataType is QOVS_DATA_HEADER or QOVS_DATA_STREAM.
    using Sink = std::function<void(int dataType, std::uint8_t* data, std::size_t sizeBytes)>;

    explicit CStreamRemuxer(Sink sink);

    // The header the server announced for the stream; without one the header is made up
    // from the first key frame (size from its parameters, times from the local clock).
    void SetServerHeader(const streamformat::StreamHeader& header);
    // Size of the pictures, when the demuxer knows it; used only for a made-up header.
    void SetVideoSize(int width, int height);

    // pts90k < 0: the frame came without a time and is dropped.
    void Video(const std::uint8_t* data, std::size_t sizeBytes, std::int64_t pts90k);
    void Audio(const std::uint8_t* data, std::size_t sizeBytes, std::int64_t pts90k);

    bool HeaderSent() const { return m_pMuxer != nullptr; }
    const streamformat::StreamHeader& Header() const { return m_header; }

    // Whether an H.264 access unit (Annex B) holds an IDR picture.
    static bool HasIdr(const std::uint8_t* data, std::size_t sizeBytes);
    // The header from a session description's information line ("vantic-stream-header"
    // and the 40 bytes in base64); false when the text is no such header.
    static bool DecodeHeaderText(const std::string& text, streamformat::StreamHeader* header);

private:
    void StartStream(std::int64_t pts90k);
    std::int64_t TimeOf(std::int64_t pts90k) const;

    Sink m_sink;
    bool m_serverHeader = false;
    int m_width = 0;
    int m_height = 0;
    streamformat::StreamHeader m_header;
    std::unique_ptr<streamformat::StreamMuxer> m_pMuxer;
    std::vector<std::uint8_t> m_block;
};

} // namespace flowrecv
