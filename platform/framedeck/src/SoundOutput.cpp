/*
 * Turns the mu-law audio of the one port that holds the sound into 16-bit samples for the default
 * audio output. Holder, volume and sample count are shared between threads under m_mutex; the sink
 * and its device are touched only in work given to RunOnGuiThread. PlayUlaw converts on the
 * caller's thread and queues the result. Opening for another port while a sink exists changes only
 * the holder, and blocks still queued for the old one are dropped.
 */
#include "SoundOutput.h"

#include "RenderTarget.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace framedeck {

SoundOutput& SoundOutput::Instance()
{
    static SoundOutput instance;
    return instance;
}

std::int16_t SoundOutput::UlawToLinear(std::uint8_t sample)
{
    const std::uint8_t value = static_cast<std::uint8_t>(~sample);
    const int exponent = (value >> 4) & 0x07;
    const int mantissa = value & 0x0F;
    // Byte 0x00 inverts to 0xFF: exponent 7, mantissa 15, (120 + 132) << 7 = 32256, less 132 is
    // 32124, and the set top bit makes it -32124. Byte 0xFF gives 0.
    int magnitude = ((mantissa << 3) + 0x84) << exponent;
    magnitude -= 0x84;
    return static_cast<std::int16_t>((value & 0x80) ? -magnitude : magnitude);
}

void SoundOutput::Open(int port)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_port = port;
    }
    RunOnGuiThread([this] { OpenDeviceOnGuiThread(); });
}

void SoundOutput::Close()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_port = -1;
    }
    RunOnGuiThread([this] { CloseDeviceOnGuiThread(); });
}

void SoundOutput::CloseIfOwner(int port)
{
    bool owner = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        owner = m_port == port;
    }
    if (owner)
        Close();
}

int SoundOutput::Port() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_port;
}

bool SoundOutput::SetVolume(int port, std::uint16_t volume)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (port < 0 || port != m_port)
            return false;
        m_volume = volume;
    }
    // The lock is released first: on the GUI thread this work runs at once, and taking m_mutex
    // twice would deadlock.
    RunOnGuiThread([this] {
        if (m_pSink != nullptr) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_pSink->setVolume(m_volume / 65535.0);
        }
    });
    return true;
}

std::uint64_t SoundOutput::SamplesPlayed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples;
}

void SoundOutput::PlayUlaw(int port, const std::uint8_t* samples, std::size_t count)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (port != m_port || samples == nullptr)
            return;
        m_samples += count;
    }
    // Without a device the samples end here; with one, a stalled GUI thread drops them.
    if (!m_deviceOpen || m_queuedBlocks.load() >= kMaxQueuedBlocks)
        return;
    ++m_queuedBlocks;
    QByteArray pcm(static_cast<qsizetype>(count * 2), Qt::Uninitialized);
    auto* out = reinterpret_cast<std::int16_t*>(pcm.data());
    for (std::size_t i = 0; i < count; ++i)
        out[i] = UlawToLinear(samples[i]);
    // The count goes down before anything else in the work, so the early returns still free the
    // block's place in the queue.
    const bool queued = RunOnGuiThread([this, port, pcm] {
        --m_queuedBlocks;
        if (m_pDevice == nullptr)
            return;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (port != m_port)
                return;
        }
        m_pDevice->write(pcm);
    });
    if (!queued)
        --m_queuedBlocks;
}

void SoundOutput::OpenDeviceOnGuiThread()
{
    if (m_pSink != nullptr)
        return;
    if (m_checkedDevice)
        return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // The result is remembered for good: a later Open does not look for a device again.
    if (device.isNull()) {
        m_checkedDevice = true; // no device: stay silent
        return;
    }
    QAudioFormat format;
    format.setSampleRate(8000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        m_checkedDevice = true;
        return;
    }
    m_pSink = new QAudioSink(device, format);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pSink->setVolume(m_volume / 65535.0);
    }
    m_pDevice = m_pSink->start();
    m_deviceOpen = m_pDevice != nullptr;
}

void SoundOutput::CloseDeviceOnGuiThread()
{
    if (m_pSink == nullptr)
        return;
    // Cleared before the sink goes, so PlayUlaw stops queuing; blocks queued earlier find
    // m_pDevice null. The device belongs to the sink and goes with it.
    m_deviceOpen = false;
    m_pSink->stop();
    delete m_pSink;
    m_pSink = nullptr;
    m_pDevice = nullptr;
}

} // namespace framedeck
