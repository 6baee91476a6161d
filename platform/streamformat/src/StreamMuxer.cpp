#include "streamformat/StreamMuxer.h"

#include <algorithm>

namespace streamformat {

namespace {

constexpr std::uint8_t kSync = 0x47;
constexpr std::size_t kTsPayload = kTsPacketSize - 4;
constexpr std::uint8_t kVideoStreamId = 0xE0;
constexpr std::uint8_t kAudioStreamId = 0xC0;
constexpr std::uint8_t kStreamTypeH264 = 0x1B;
constexpr std::uint8_t kStreamTypeUlaw = 0x90;
// PCR runs this far ahead of the PTS so that players buffer a little.
constexpr std::uint64_t kPcrLeadTicks = 9000;

std::uint32_t Crc32Mpeg(const std::uint8_t* data, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= static_cast<std::uint32_t>(data[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : (crc << 1);
    }
    return crc;
}

void PutTimestamp(std::uint8_t* out, std::uint8_t prefix, std::uint64_t ts)
{
    out[0] = static_cast<std::uint8_t>((prefix << 4) | ((ts >> 29) & 0x0E) | 1);
    out[1] = static_cast<std::uint8_t>(ts >> 22);
    out[2] = static_cast<std::uint8_t>(((ts >> 14) & 0xFE) | 1);
    out[3] = static_cast<std::uint8_t>(ts >> 7);
    out[4] = static_cast<std::uint8_t>(((ts << 1) & 0xFE) | 1);
}

std::uint64_t GetTimestamp(const std::uint8_t* in)
{
    return (static_cast<std::uint64_t>(in[0] & 0x0E) << 29)
           | (static_cast<std::uint64_t>(in[1]) << 22)
           | (static_cast<std::uint64_t>(in[2] & 0xFE) << 14)
           | (static_cast<std::uint64_t>(in[3]) << 7) | (static_cast<std::uint64_t>(in[4]) >> 1);
}

void PutPcr(std::uint8_t* out, std::uint64_t base)
{
    out[0] = static_cast<std::uint8_t>(base >> 25);
    out[1] = static_cast<std::uint8_t>(base >> 17);
    out[2] = static_cast<std::uint8_t>(base >> 9);
    out[3] = static_cast<std::uint8_t>(base >> 1);
    out[4] = static_cast<std::uint8_t>(((base & 1) << 7) | 0x7E);
    out[5] = 0;
}

std::uint64_t GetPcr(const std::uint8_t* in)
{
    return (static_cast<std::uint64_t>(in[0]) << 25) | (static_cast<std::uint64_t>(in[1]) << 17)
        | (static_cast<std::uint64_t>(in[2]) << 9) | (static_cast<std::uint64_t>(in[3]) << 1)
        | (static_cast<std::uint64_t>(in[4]) >> 7);
}

std::uint64_t Shift33(std::uint64_t value, std::int64_t delta)
{
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value) + delta) & (kPtsWrap - 1);
}

// One section in one packet, stuffed with 0xFF.
void WriteSection(std::uint16_t pid, std::uint8_t counter,
                  const std::vector<std::uint8_t>& section, std::vector<std::uint8_t>* out)
{
    std::uint8_t packet[kTsPacketSize];
    std::memset(packet, 0xFF, sizeof(packet));
    packet[0] = kSync;
    packet[1] = static_cast<std::uint8_t>(0x40 | ((pid >> 8) & 0x1F));
    packet[2] = static_cast<std::uint8_t>(pid);
    packet[3] = static_cast<std::uint8_t>(0x10 | (counter & 0x0F));
    packet[4] = 0; // pointer field
    std::memcpy(packet + 5, section.data(), section.size());
    const std::uint32_t crc = Crc32Mpeg(section.data(), section.size());
    std::uint8_t* tail = packet + 5 + section.size();
    tail[0] = static_cast<std::uint8_t>(crc >> 24);
    tail[1] = static_cast<std::uint8_t>(crc >> 16);
    tail[2] = static_cast<std::uint8_t>(crc >> 8);
    tail[3] = static_cast<std::uint8_t>(crc);
    out->insert(out->end(), packet, packet + kTsPacketSize);
}

} // namespace

StreamMuxer::StreamMuxer(const StreamHeader& header)
    : m_header(header)
{
}

std::vector<std::uint8_t> StreamMuxer::HeaderBytes() const
{
    std::vector<std::uint8_t> bytes(kHeaderSize, 0);
    EncodeHeader(m_header, bytes.data());
    return bytes;
}

std::uint8_t StreamMuxer::NextCounter(std::uint16_t pid)
{
    std::uint8_t* counter = pid == kVideoPid ? &m_videoCounter : &m_audioCounter;
    const std::uint8_t value = *counter;
    *counter = static_cast<std::uint8_t>((value + 1) & 0x0F);
    return value;
}

void StreamMuxer::WriteTables(std::vector<std::uint8_t>* out)
{
    // Section bodies without the CRC; lengths count everything after the length field.
    std::vector<std::uint8_t> pat = {0x00, 0xB0, 13, 0x00, 0x01, 0xC1, 0x00, 0x00,
                                     0x00, 0x01, static_cast<std::uint8_t>(0xE0 | (kPmtPid >> 8)),
                                     static_cast<std::uint8_t>(kPmtPid)};
    WriteSection(0, m_patCounter, pat, out);
    m_patCounter = static_cast<std::uint8_t>((m_patCounter + 1) & 0x0F);

    std::vector<std::uint8_t> pmt = {0x02, 0xB0, 0, 0x00, 0x01, 0xC1, 0x00, 0x00,
                                     static_cast<std::uint8_t>(0xE0 | (kVideoPid >> 8)),
                                     static_cast<std::uint8_t>(kVideoPid), 0xF0, 0x00};
    auto addStream = [&pmt](std::uint8_t type, std::uint16_t pid) {
        pmt.push_back(type);
        pmt.push_back(static_cast<std::uint8_t>(0xE0 | (pid >> 8)));
        pmt.push_back(static_cast<std::uint8_t>(pid));
        pmt.push_back(0xF0);
        pmt.push_back(0x00);
    };
    addStream(kStreamTypeH264, kVideoPid);
    if (m_header.audioCodec == kAudioG711Ulaw)
        addStream(kStreamTypeUlaw, kAudioPid);
    pmt[2] = static_cast<std::uint8_t>(pmt.size() - 3 + 4);
    WriteSection(kPmtPid, m_pmtCounter, pmt, out);
    m_pmtCounter = static_cast<std::uint8_t>((m_pmtCounter + 1) & 0x0F);
}

void StreamMuxer::WriteVideo(const std::uint8_t* accessUnit, std::size_t sizeBytes, bool keyFrame,
                             std::int64_t frameTimeMs, std::vector<std::uint8_t>* out)
{
    if (out == nullptr || (accessUnit == nullptr && sizeBytes > 0))
        return;
    if (keyFrame)
        WriteTables(out);
    WritePes(kVideoPid, kVideoStreamId, accessUnit, sizeBytes, PtsOfTime(m_header, frameTimeMs),
             keyFrame, true, out);
}

void StreamMuxer::WriteAudio(const std::uint8_t* samples, std::size_t sizeBytes,
                             std::int64_t timeMs, std::vector<std::uint8_t>* out)
{
    if (out == nullptr || (samples == nullptr && sizeBytes > 0))
        return;
    WritePes(kAudioPid, kAudioStreamId, samples, sizeBytes, PtsOfTime(m_header, timeMs), false,
             false, out);
}

void StreamMuxer::WritePes(std::uint16_t pid, std::uint8_t streamId, const std::uint8_t* payload,
                           std::size_t sizeBytes, std::uint64_t pts, bool randomAccess,
                           bool withPcr, std::vector<std::uint8_t>* out)
{
    std::uint8_t pesHeader[14] = {0x00, 0x00, 0x01, streamId, 0, 0, 0x84, 0x80, 5};
    PutTimestamp(pesHeader + 9, 0x2, pts);
    // A known length lets a reader finish the frame without waiting for the next one.
    const std::size_t pesLength = 8 + sizeBytes;
    if (pesLength <= 0xFFFF) {
        pesHeader[4] = static_cast<std::uint8_t>(pesLength >> 8);
        pesHeader[5] = static_cast<std::uint8_t>(pesLength);
    }
    const std::size_t totalBytes = sizeof(pesHeader) + sizeBytes;
    std::size_t done = 0;
    bool first = true;
    out->reserve(out->size() + (totalBytes / kTsPayload + 2) * kTsPacketSize);
    while (done < totalBytes) {
        std::uint8_t packet[kTsPacketSize];
        packet[0] = kSync;
        packet[1] = static_cast<std::uint8_t>((first ? 0x40 : 0x00) | ((pid >> 8) & 0x1F));
        packet[2] = static_cast<std::uint8_t>(pid);
        // Adaptation field content (after its length byte) for the first packet.
        std::uint8_t adaptation[8] = {};
        std::size_t adaptationContent = 0;
        if (first && (randomAccess || withPcr)) {
            adaptation[0]
                = static_cast<std::uint8_t>((randomAccess ? 0x40 : 0) | (withPcr ? 0x10 : 0));
            adaptationContent = 1;
            if (withPcr) {
                PutPcr(adaptation + 1, pts >= kPcrLeadTicks ? pts - kPcrLeadTicks : 0);
                adaptationContent = 7;
            }
        }
        const std::size_t remaining = totalBytes - done;
        std::size_t adaptationBytes = adaptationContent > 0 ? adaptationContent + 1 : 0;
        if (remaining < kTsPayload - adaptationBytes)
            adaptationBytes = kTsPayload - remaining; // stuffing
        const std::size_t chunk = kTsPayload - adaptationBytes;
        packet[3]
            = static_cast<std::uint8_t>((adaptationBytes > 0 ? 0x30 : 0x10) | NextCounter(pid));
        std::uint8_t* cursor = packet + 4;
        if (adaptationBytes > 0) {
            cursor[0] = static_cast<std::uint8_t>(adaptationBytes - 1);
            if (adaptationBytes > 1) {
                std::memset(cursor + 1, 0xFF, adaptationBytes - 1);
                cursor[1] = 0;
                if (adaptationContent > 0)
                    std::memcpy(cursor + 1, adaptation, adaptationContent);
            }
            cursor += adaptationBytes;
        }
        // Copy from the PES header first, then from the payload.
        std::size_t copied = 0;
        while (copied < chunk) {
            const std::size_t at = done + copied;
            if (at < sizeof(pesHeader)) {
                const std::size_t n = std::min(chunk - copied, sizeof(pesHeader) - at);
                std::memcpy(cursor + copied, pesHeader + at, n);
                copied += n;
            } else {
                const std::size_t n = chunk - copied;
                std::memcpy(cursor + copied, payload + (at - sizeof(pesHeader)), n);
                copied += n;
            }
        }
        done += chunk;
        first = false;
        out->insert(out->end(), packet, packet + kTsPacketSize);
    }
}

std::uint64_t PtsOfTime(const StreamHeader& header, std::int64_t timeMs)
{
    return static_cast<std::uint64_t>((timeMs - header.baseTimeMs) * 90) & (kPtsWrap - 1);
}

void RestampPackets(std::uint8_t* packets, std::size_t sizeBytes, std::int64_t deltaTicks)
{
    if (packets == nullptr)
        return;
    for (std::size_t at = 0; at + kTsPacketSize <= sizeBytes; at += kTsPacketSize) {
        std::uint8_t* packet = packets + at;
        if (packet[0] != kSync)
            continue;
        const bool unitStart = (packet[1] & 0x40) != 0;
        const int control = (packet[3] >> 4) & 0x3;
        std::size_t payload = 4;
        if (control & 0x2) {
            const std::size_t length = packet[4];
            if (length > 183)
                continue;
            if (length >= 7 && (packet[5] & 0x10))
                PutPcr(packet + 6, Shift33(GetPcr(packet + 6), deltaTicks));
            payload = 5 + length;
        }
        if (!(control & 0x1) || !unitStart || payload + 19 > kTsPacketSize)
            continue;
        std::uint8_t* pes = packet + payload;
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1)
            continue;
        const int flags = pes[7] >> 6;
        if (flags & 0x2)
            PutTimestamp(pes + 9, flags == 0x3 ? 0x3 : 0x2,
                         Shift33(GetTimestamp(pes + 9), deltaTicks));
        if (flags == 0x3)
            PutTimestamp(pes + 14, 0x1, Shift33(GetTimestamp(pes + 14), deltaTicks));
    }
}

} // namespace streamformat
