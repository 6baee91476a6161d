/*
 * Turns timed H.264 and audio frames into blocks of the stream format and hands them to a
 * callback. The first IDR picture creates the muxer and sends the header, so a null muxer means
 * that nothing has gone out yet, and audio is dropped until then. The header settled at that
 * moment also gives the base for the time of each block. The object takes no lock, so its calls
 * must not overlap.
 */
#include "CStreamRemuxer.h"

#include "flowrecv/Flowrecv.h"

#include <QByteArray>
#include <QDateTime>

#include <utility>

namespace flowrecv {

namespace {

constexpr char kHeaderTag[] = "vantic-stream-header ";

} // namespace

CStreamRemuxer::CStreamRemuxer(Sink sink)
    : m_sink(std::move(sink))
{
}

void CStreamRemuxer::SetServerHeader(const streamformat::StreamHeader& header)
{
    // Once the muxer exists the header has gone out, while TimeOf() still reads m_header: a late
    // change would move the block times away from the header sent.
    if (m_pMuxer != nullptr)
        return;
    m_header = header;
    m_serverHeader = true;
}

void CStreamRemuxer::SetVideoSize(int width, int height)
{
    // StartStream() narrows both values to 16 bits. A pair with either one outside 1 to 65535
    // leaves the earlier size in place.
    if (width > 0 && width <= 0xFFFF && height > 0 && height <= 0xFFFF) {
        m_width = width;
        m_height = height;
    }
}

bool CStreamRemuxer::HasIdr(const std::uint8_t* data, std::size_t sizeBytes)
{
    for (std::size_t i = 0; i + 3 < sizeBytes; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            // The low five bits of the byte after 00 00 01 are the NAL unit type, 5 for an IDR
            // slice: 0x65 & 0x1F is 5. A four-byte start code matches too, one byte further on.
            if ((data[i + 3] & 0x1F) == 5)
                return true;
            i += 2;
        }
    }
    return false;
}

bool CStreamRemuxer::DecodeHeaderText(const std::string& text,
                                      streamformat::StreamHeader* header)
{
    const std::string tag(kHeaderTag);
    if (text.compare(0, tag.size(), tag) != 0)
        return false;
    const QByteArray encoded = QByteArray::fromStdString(text.substr(tag.size())).trimmed();
    const auto decoded = QByteArray::fromBase64Encoding(encoded,
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != static_cast<int>(streamformat::kHeaderSize))
        return false;
    return streamformat::DecodeHeader(reinterpret_cast<const std::uint8_t*>(decoded.decoded.constData()),
                                      streamformat::kHeaderSize, header);
}

void CStreamRemuxer::StartStream(std::int64_t pts90k)
{
    if (!m_serverHeader) {
        // Local wall-clock time, as the devices put it in their headers.
        const QDateTime now = QDateTime::currentDateTime();
        const std::int64_t localMs = now.toMSecsSinceEpoch()
                                     + static_cast<std::int64_t>(now.offsetFromUtc()) * 1000;
        m_header = streamformat::StreamHeader();
        m_header.width = static_cast<std::uint16_t>(m_width);
        m_header.height = static_cast<std::uint16_t>(m_height);
        // Makes TimeOf() give the first key frame the current local time: with pts90k at 900000
        // the base lies 10000 ms back.
        m_header.baseTimeMs = localMs - pts90k / 90;
    }
    m_pMuxer = std::make_unique<streamformat::StreamMuxer>(m_header);
    std::vector<std::uint8_t> bytes = m_pMuxer->HeaderBytes();
    m_sink(QOVS_DATA_HEADER, bytes.data(), bytes.size());
}

std::int64_t CStreamRemuxer::TimeOf(std::int64_t pts90k) const
{
    return m_header.baseTimeMs + pts90k / 90;
}

void CStreamRemuxer::Video(const std::uint8_t* data, std::size_t sizeBytes, std::int64_t pts90k)
{
    if (data == nullptr || sizeBytes == 0 || pts90k < 0)
        return;
    const bool keyFrame = HasIdr(data, sizeBytes);
    // Nothing goes out before the first key frame: a decoder could not start on it.
    if (m_pMuxer == nullptr) {
        if (!keyFrame)
            return;
        StartStream(pts90k);
    }
    m_block.clear();
    m_pMuxer->WriteVideo(data, sizeBytes, keyFrame, TimeOf(pts90k), &m_block);
    // The sink gets a pointer into m_block, which the next frame overwrites.
    m_sink(QOVS_DATA_STREAM, m_block.data(), m_block.size());
}

void CStreamRemuxer::Audio(const std::uint8_t* data, std::size_t sizeBytes, std::int64_t pts90k)
{
    if (data == nullptr || sizeBytes == 0 || pts90k < 0 || m_pMuxer == nullptr
        || m_header.audioCodec != streamformat::kAudioG711Ulaw)
        return;
    m_block.clear();
    m_pMuxer->WriteAudio(data, sizeBytes, TimeOf(pts90k), &m_block);
    m_sink(QOVS_DATA_STREAM, m_block.data(), m_block.size());
}

} // namespace flowrecv
