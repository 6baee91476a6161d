#include "streamformat/StreamParser.h"

#include <algorithm>

namespace streamformat {

namespace {

constexpr std::uint8_t kSync = 0x47;

bool HasIdr(const std::vector<std::uint8_t>& data)
{
    const std::size_t size = data.size();
    for (std::size_t i = 0; i + 3 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            const int type = data[i + 3] & 0x1F;
            if (type == 5)
                return true;
            if (type == 1) // the first slice is not an IDR one
                return false;
            i += 2;
        }
    }
    return false;
}

} // namespace

StreamParser::StreamParser() = default;

void StreamParser::SetHeader(const StreamHeader& header)
{
    m_header = header;
    m_givenHeader = header;
    m_hasHeader = true;
    m_headerGiven = true;
}

void StreamParser::Reset()
{
    m_buffer.clear();
    m_bufferStart = 0;
    m_bufferOffset = 0;
    m_inputBytes = 0;
    m_inSync = false;
    m_havePat = false;
    m_packetsSincePat = 0;
    m_video = PesState();
    m_audio = PesState();
    m_havePts = false;
    m_lastPts = 0;
    m_ready.clear();
    m_headerDecided = false;
    m_hasHeader = m_headerGiven;
    m_header = m_headerGiven ? m_givenHeader : StreamHeader();
}

void StreamParser::Input(const std::uint8_t* data, std::size_t sizeBytes)
{
    if (data == nullptr || sizeBytes == 0)
        return;
    m_buffer.insert(m_buffer.end(), data, data + sizeBytes);
    m_inputBytes += sizeBytes;
    Parse(false);
}

void StreamParser::Flush()
{
    Parse(true);
    FinishPes(&m_video, AccessUnit::Video);
    FinishPes(&m_audio, AccessUnit::Audio);
}

bool StreamParser::Next(AccessUnit* unit)
{
    if (m_ready.empty() || unit == nullptr)
        return false;
    *unit = std::move(m_ready.front());
    m_ready.pop_front();
    return true;
}

void StreamParser::MarkLoss()
{
    for (PesState* pes : {&m_video, &m_audio}) {
        if (pes->active)
            pes->broken = true;
        pes->lostBefore = true;
        pes->lastCounter = -1;
    }
}

void StreamParser::Parse(bool endOfInput)
{
    if (!m_headerDecided) {
        const std::size_t available = m_buffer.size();
        if (available >= 4 && std::memcmp(m_buffer.data(), "VNTS", 4) == 0) {
            if (available < kHeaderSize && !endOfInput)
                return;
            StreamHeader header;
            if (DecodeHeader(m_buffer.data(), available, &header)) {
                // The data's own header wins over one given apart.
                m_header = header;
                m_hasHeader = true;
                m_bufferStart = kHeaderSize;
            }
            m_headerDecided = true;
        } else if (available >= 4 || endOfInput) {
            m_headerDecided = true;
        } else {
            return;
        }
    }

    const std::uint8_t* data = m_buffer.data();
    const std::size_t size = m_buffer.size();
    std::size_t at = m_bufferStart;
    while (at < size) {
        if (data[at] != kSync) {
            if (m_inSync) {
                m_inSync = false;
                MarkLoss();
            }
            if (data[at] == 'V' && size - at >= 4 && std::memcmp(data + at, "VNTS", 4) == 0) {
                // A stream header inside the data: a new stream with its own time base follows.
                if (size - at < kHeaderSize && !endOfInput)
                    break;
                StreamHeader header;
                if (DecodeHeader(data + at, size - at, &header)) {
                    m_header = header;
                    m_hasHeader = true;
                    m_havePts = false;
                    at += kHeaderSize;
                    continue;
                }
            } else if (data[at] == 'V' && size - at < 4 && !endOfInput) {
                break;
            }
            ++at;
            while (at < size && data[at] != kSync && data[at] != 'V')
                ++at;
            continue;
        }
        if (at + kTsPacketSize > size) {
            if (endOfInput) {
                // A truncated last packet: its frame is incomplete.
                if (m_inSync)
                    MarkLoss();
                at = size;
            }
            break;
        }
        if (!m_inSync) {
            // Two sync bytes a packet apart, or the end of the input, confirm a packet.
            if (at + 2 * kTsPacketSize > size) {
                if (!endOfInput)
                    break;
            } else if (data[at + kTsPacketSize] != kSync) {
                ++at;
                continue;
            }
            m_inSync = true;
        }
        HandlePacket(data + at, m_bufferOffset + at);
        at += kTsPacketSize;
    }
    m_bufferStart = at;
    // Drop parsed bytes once they make up most of the buffer.
    if (m_bufferStart > 0 && m_bufferStart * 2 >= m_buffer.size()) {
        m_buffer.erase(m_buffer.begin(),
                       m_buffer.begin() + static_cast<std::ptrdiff_t>(m_bufferStart));
        m_bufferOffset += m_bufferStart;
        m_bufferStart = 0;
    }
}

void StreamParser::HandlePacket(const std::uint8_t* packet, std::uint64_t offset)
{
    const std::uint16_t pid = static_cast<std::uint16_t>(((packet[1] & 0x1F) << 8) | packet[2]);
    const bool unitStart = (packet[1] & 0x40) != 0;
    const int control = (packet[3] >> 4) & 0x3;
    const int counter = packet[3] & 0x0F;
    ++m_packetsSincePat;
    if (pid == 0 && unitStart) {
        m_lastPatOffset = offset;
        m_havePat = true;
        m_packetsSincePat = 0;
        return;
    }
    PesState* pes = nullptr;
    AccessUnit::Kind kind = AccessUnit::Video;
    if (pid == kVideoPid) {
        pes = &m_video;
    } else if (pid == kAudioPid) {
        pes = &m_audio;
        kind = AccessUnit::Audio;
    } else {
        return;
    }
    if ((packet[1] & 0x80) != 0) { // transport error indicator
        if (pes->active)
            pes->broken = true;
        pes->lostBefore = true;
        return;
    }
    std::size_t payload = 4;
    if (control & 0x2) {
        const std::size_t length = packet[4];
        if (length > 183) {
            if (pes->active)
                pes->broken = true;
            pes->lostBefore = true;
            return;
        }
        payload = 5 + length;
    }
    const bool hasPayload = (control & 0x1) != 0 && payload < kTsPacketSize;
    if (control & 0x1) {
        if (pes->lastCounter >= 0 && counter != ((pes->lastCounter + 1) & 0x0F)) {
            if (pes->active)
                pes->broken = true;
            pes->lostBefore = true;
        }
        pes->lastCounter = counter;
    }
    if (unitStart) {
        FinishPes(pes, kind);
        pes->active = true;
        pes->broken = false;
        pes->buffer.clear();
        pes->expectedBytes = 0;
        // The muxer writes PAT and PMT right before a key frame's first packet.
        pes->startOffset = (m_havePat && m_packetsSincePat <= 2) ? m_lastPatOffset : offset;
    }
    if (!pes->active || !hasPayload)
        return;
    pes->buffer.insert(pes->buffer.end(), packet + payload, packet + kTsPacketSize);
    pes->endOffset = offset + kTsPacketSize;
    if (unitStart && pes->buffer.size() >= 6) {
        const std::size_t length
            = (static_cast<std::size_t>(pes->buffer[4]) << 8) | pes->buffer[5];
        pes->expectedBytes = length > 0 ? length + 6 : 0;
    }
    if (pes->buffer.size() > kMaxUnitBytes) {
        pes->broken = true;
        pes->buffer.clear();
        pes->buffer.shrink_to_fit();
    }
    if (pes->expectedBytes > 0 && pes->buffer.size() >= pes->expectedBytes)
        FinishPes(pes, kind);
}

void StreamParser::FinishPes(PesState* pes, AccessUnit::Kind kind)
{
    if (!pes->active)
        return;
    pes->active = false;
    std::vector<std::uint8_t>& buffer = pes->buffer;
    if (pes->expectedBytes > 0) {
        if (buffer.size() < pes->expectedBytes)
            pes->broken = true;
        else
            buffer.resize(pes->expectedBytes);
    }
    bool valid = !pes->broken && buffer.size() >= 9 && buffer[0] == 0 && buffer[1] == 0
        && buffer[2] == 1 && (buffer[7] & 0x80) != 0;
    const std::size_t headerBytes = valid ? 9 + static_cast<std::size_t>(buffer[8]) : 0;
    valid = valid && headerBytes >= 14 && headerBytes <= buffer.size();
    if (!valid) {
        pes->lostBefore = true;
        buffer.clear();
        return;
    }
    const std::uint8_t* ts = buffer.data() + 9;
    const std::uint64_t pts33 = (static_cast<std::uint64_t>(ts[0] & 0x0E) << 29)
                                | (static_cast<std::uint64_t>(ts[1]) << 22)
                                | (static_cast<std::uint64_t>(ts[2] & 0xFE) << 14)
                                | (static_cast<std::uint64_t>(ts[3]) << 7)
                                | (static_cast<std::uint64_t>(ts[4]) >> 1);
    AccessUnit unit;
    unit.kind = kind;
    unit.data.assign(buffer.begin() + static_cast<std::ptrdiff_t>(headerBytes), buffer.end());
    unit.afterGap = pes->lostBefore;
    pes->lostBefore = false;
    if (kind == AccessUnit::Video) {
        m_lastPts = m_havePts ? UnwrapPts(m_lastPts, pts33) : pts33;
        m_havePts = true;
        unit.pts = m_lastPts;
        unit.keyFrame = HasIdr(unit.data);
    } else {
        unit.pts = m_havePts ? UnwrapPts(m_lastPts, pts33) : pts33;
    }
    unit.frameTimeMs = FrameTimeMs(m_header, unit.pts);
    unit.startOffset = pes->startOffset;
    unit.endOffset = pes->endOffset;
    buffer.clear();
    m_ready.push_back(std::move(unit));
}

} // namespace streamformat
