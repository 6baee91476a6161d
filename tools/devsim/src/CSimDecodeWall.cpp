// What the simulated decoders show: each programmed output's windows with the stream of
// the decode channel joined to each, read by tests and the control port ("decodewall"),
// and the output's composed picture.
#include "CSimDevice.h"
#include "CCommandTable.h"
#include "devlink/Devlink.h"
#include "devlink/DevlinkWire.h"
#include "devsim/CSimulator.h"

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFont>
#include <QJsonArray>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace devsim {

using namespace devlink;

namespace {

// Address, port and channel of a stream source (its bytes 4..491 as a loop entry keeps them).
std::tuple<std::string, std::uint16_t, int> SourceOf(const std::uint8_t* source,
                                                     std::size_t sizeBytes)
{
    // Copied into a local record, so the bytes need no alignment; a source shorter than the record
    // leaves the remaining fields 0.
    DLK_MATRIX_STREAM_SOURCE parsed{};
    std::memcpy(&parsed, source, std::min(sizeBytes, sizeof parsed));
    const std::size_t addressBytes = sizeof parsed.deviceAddress;
    const std::string address(parsed.deviceAddress,
                              strnlen(parsed.deviceAddress, addressBytes));
    return {address, parsed.devicePort, parsed.channel};
}

// The smallest square that holds the windows, at most 4 by 4: 4 windows give 2, 5 give 3 and 16
// give 4.
int GridOf(int windows)
{
    int grid = 1;
    while (grid * grid < windows && grid < 4)
        ++grid;
    return grid;
}

} // namespace

// Empty for a device that is not a decoder. Otherwise it joins the stored display records with the
// live state of the decode channels, giving one entry per window, whether or not something is
// shown in it.
std::vector<CSimDevice::RawDecodeWindow> CSimDevice::DecodeWall()
{
    std::vector<RawDecodeWindow> wall;
    if (m_spec.role != DeviceRole::Decoder)
        return wall;
    std::vector<CConfigStore::StoredRecord> records = m_store.SetRecords();
    // Puts the outputs in rising order, so readers get the same order whatever the store's is.
    std::sort(records.begin(), records.end(),
              [](const auto& a, const auto& b) { return a.channel < b.channel; });
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const CConfigStore::StoredRecord& record : records) {
        // A record too short for the structure is skipped, as the copy below reads its full size.
        if (record.command != kCmdDisplayCfg || record.bytes.size() < sizeof(DLK_MATRIX_DISPLAY_CFG))
            continue;
        DLK_MATRIX_DISPLAY_CFG config{};
        std::memcpy(&config, record.bytes.data(), sizeof config);
        // The window mode comes from a stored record and is used to index joinDecodeChannel, hence
        // the limit of 16.
        const int windows = static_cast<int>(std::min<std::uint32_t>(config.windowMode, 16));
        for (int w = 0; w < windows; ++w) {
            RawDecodeWindow raw;
            raw.window.output = record.channel;
            raw.window.window = w;
            raw.window.decodeChannel = config.joinDecodeChannel[w];
            // A window joined to a decode channel the device does not have is still listed,
            // without sources.
            auto it = m_decodeChannels.find(config.joinDecodeChannel[w]);
            if (it != m_decodeChannels.end()) {
                const DecodeChannel& decode = it->second;
                // Matrix sets these states: 1 when one stream is started, 2 when a cycle is set or
                // switched.
                if (decode.decodeState == 1 && !decode.source.empty()) {
                    raw.window.state = "dynamic";
                    raw.sources.push_back(SourceOf(decode.source.data(), decode.source.size()));
                } else if (decode.decodeState == 2 && !decode.loopInfo.empty()) {
                    raw.window.state = "cyclic";
                    // Setting a cycle does not enable it, so a new one reads as paused until
                    // SetLoopEnable turns it on.
                    raw.window.paused = decode.loopEnable == 0;
                    DLK_MATRIX_LOOP_DECINFO info{};
                    std::memcpy(&info, decode.loopInfo.data(),
                                std::min(decode.loopInfo.size(), sizeof info));
                    raw.window.dwellSeconds = static_cast<int>(info.dwellSeconds);
                    for (const DLK_MATRIX_LOOP_ENTRY& entry : info.entries) {
                        if (entry.enable != 1)
                            continue;
                        // The entry holds bytes 4.. of a source: rebuild the whole one.
                        std::vector<std::uint8_t> source(sizeof(DLK_MATRIX_STREAM_SOURCE), 0);
                        // The same offsets, 4 and 224, are used by Matrix when it takes the
                        // cycle's first camera; the two places must change together.
                        std::memcpy(source.data() + 4, entry.server, sizeof entry.server);
                        std::memcpy(source.data() + 224, entry.device, sizeof entry.device);
                        raw.sources.push_back(SourceOf(source.data(), source.size()));
                    }
                }
            }
            wall.push_back(std::move(raw));
        }
    }
    return wall;
}

// Gives "device name/channel" for a port of this site and "address:port/channel" for others. The
// first device with the port wins.
std::string CSimulator::SourceName(const std::string& address, std::uint16_t port,
                                   int channel) const
{
    for (const auto& device : m_devices) {
        // Ports tell the loopback devices apart; the client may name any loopback address.
        if (device->Port() == port)
            return device->Spec().name.toStdString() + "/" + std::to_string(channel);
    }
    return address + ":" + std::to_string(port) + "/" + std::to_string(channel);
}

std::vector<DecodeWindow> CSimulator::DecodeWall(const QString& device) const
{
    std::vector<DecodeWindow> windows;
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return windows;
    // Read once for all windows, so windows with the same dwell time and number of cameras switch
    // together.
    const std::int64_t nowSeconds = QDateTime::currentSecsSinceEpoch();
    for (CSimDevice::RawDecodeWindow& raw : found->DecodeWall()) {
        for (const auto& [address, port, channel] : raw.sources)
            raw.window.cameras.push_back(SourceName(address, port, channel));
        const int count = static_cast<int>(raw.window.cameras.size());
        // The clock alone picks the camera: with 10 seconds each and 3 cameras, second 1245 gives
        // 124, and 124 % 3 shows camera 1. A dwell time of 0 counts as 1, which avoids a division
        // by zero.
        if (raw.window.state == "cyclic" && !raw.window.paused && count > 1)
            raw.window.showing =
                static_cast<int>((nowSeconds / std::max(raw.window.dwellSeconds, 1)) % count);
        windows.push_back(std::move(raw.window));
    }
    return windows;
}

// A null image when the device is unknown or the output has no windows.
QImage CSimulator::DecodeWallPicture(const QString& device, std::int32_t output) const
{
    std::vector<DecodeWindow> windows;
    for (DecodeWindow& window : DecodeWall(device)) {
        if (window.output == output)
            windows.push_back(std::move(window));
    }
    if (windows.empty())
        return QImage();
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // Windows fill the grid row by row: with 4 windows a cell is 320 by 180, and window 3 starts
    // at 320, 180.
    const int grid = GridOf(static_cast<int>(windows.size()));
    const int cellWidth = kWidth / grid;
    const int cellHeight = kHeight / grid;
    QFont font = painter.font();
    font.setPixelSize(std::max(10, cellHeight / 8));
    painter.setFont(font);
    for (const DecodeWindow& window : windows) {
        const QRect cell((window.window % grid) * cellWidth, (window.window / grid) * cellHeight,
                         cellWidth, cellHeight);
        const std::string shown =
            window.cameras.empty() ? std::string()
                                   : window.cameras[static_cast<std::size_t>(window.showing)];
        QColor fill(24, 24, 24);
        if (!shown.empty()) {
            // The hash only turns a name into a colour that stays the same from picture to
            // picture. Halving each byte and adding 64 keeps it between 64 and 191, so 200 becomes
            // 164 and the white label stays readable.
            const QByteArray hash =
                QCryptographicHash::hash(QByteArray::fromStdString(shown), QCryptographicHash::Md5);
            fill = QColor(64 + static_cast<quint8>(hash[0]) / 2, 64 + static_cast<quint8>(hash[1]) / 2,
                          64 + static_cast<quint8>(hash[2]) / 2);
        }
        // One pixel less on each side leaves black lines between the windows.
        painter.fillRect(cell.adjusted(1, 1, -1, -1), fill);
        QString label = QString::fromStdString(shown.empty() ? "no video" : shown);
        if (window.state == "cyclic")
            label += QStringLiteral("\ncycle of %1%2").arg(window.cameras.size())
                         .arg(window.paused ? QStringLiteral(", paused") : QString());
        painter.setPen(Qt::white);
        painter.drawText(cell, Qt::AlignCenter, label);
    }
    return picture;
}

// A negative pictureOutput asks for no picture. The reply is "ok" even for an unknown device,
// which then has an empty window list and no picture.
QJsonObject CSimulator::DecodeWallReply(const QString& device, int pictureOutput) const
{
    QJsonObject reply;
    QJsonArray windows;
    for (const DecodeWindow& window : DecodeWall(device)) {
        QJsonObject entry;
        entry["output"] = window.output;
        entry["window"] = window.window;
        entry["decodeChannel"] = window.decodeChannel;
        entry["state"] = QString::fromStdString(window.state);
        entry["paused"] = window.paused;
        entry["showing"] = window.showing;
        QJsonArray cameras;
        for (const std::string& camera : window.cameras)
            cameras.append(QString::fromStdString(camera));
        entry["cameras"] = cameras;
        windows.append(entry);
    }
    reply["windows"] = windows;
    if (pictureOutput >= 0) {
        const QImage picture = DecodeWallPicture(device, pictureOutput);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.isNull() && picture.save(&buffer, "PNG"))
            reply["picture"] = QString::fromLatin1(png.toBase64());
    }
    reply["ok"] = true;
    return reply;
}

} // namespace devsim
