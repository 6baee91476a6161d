// The one sound output of the library: the port that holds it plays its audio there.
// Played through QAudioSink on the GUI thread where an audio device exists; silent (the
// samples are counted and dropped) otherwise.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

class QAudioSink;
class QIODevice;

namespace framedeck {

class SoundOutput {
public:
    static SoundOutput& Instance();

    void Open(int port);
    // Closes the sound; with a port only when that port holds it.
    void Close();
    void CloseIfOwner(int port);
    int Port() const;
    bool SetVolume(int port, std::uint16_t volume);
    // G.711 mu-law samples of the given port, 8 kHz mono.
    void PlayUlaw(int port, const std::uint8_t* samples, std::size_t count);
    // Samples handed on since start (played or, without a device, dropped).
    std::uint64_t SamplesPlayed() const;

    static std::int16_t UlawToLinear(std::uint8_t sample);

private:
    SoundOutput() = default;
    void OpenDeviceOnGuiThread();
    void CloseDeviceOnGuiThread();

    // Blocks waiting for the GUI thread; more are dropped, so a busy GUI never piles them up.
    static constexpr int kMaxQueuedBlocks = 25;

    mutable std::mutex m_mutex;
    std::atomic<bool> m_deviceOpen{false};
    std::atomic<int> m_queuedBlocks{0};
    int m_port = -1;
    std::uint16_t m_volume = 0x7FFF;
    std::uint64_t m_samples = 0;
    // GUI thread only.
    QAudioSink* m_pSink = nullptr;
    QIODevice* m_pDevice = nullptr;
    bool m_checkedDevice = false;
};

} // namespace framedeck
