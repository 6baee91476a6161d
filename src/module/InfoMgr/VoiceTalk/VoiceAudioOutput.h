#pragma once

#include <cstdint>
#include <memory>

namespace Vantic {

// Plays the device's side of a voice talk (8 kHz G.711 mu-law) on the PC's
// default speaker through Qt Multimedia. Without a speaker or an application
// object it stays silent; the talk itself does not depend on it. The sink
// lives on the GUI thread; the device library's thread only queues samples.
class CVoiceAudioOutput
{
public:
    CVoiceAudioOutput();
    ~CVoiceAudioOutput();
    CVoiceAudioOutput(const CVoiceAudioOutput&) = delete;
    CVoiceAudioOutput& operator=(const CVoiceAudioOutput&) = delete;

    void Start();
    void Stop();
    void PushMuLaw(const std::uint8_t* data, std::uint32_t sizeBytes);
    // Samples waiting for the speaker (0 while stopped).
    std::size_t GetQueuedSampleCount() const;

    static std::int16_t DecodeMuLaw(std::uint8_t value);

    struct Shared;

private:
    std::shared_ptr<Shared> m_pShared;
};

} // namespace Vantic
