#include "module/InfoMgr/VoiceTalk/VoiceAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMetaObject>

#include <algorithm>
#include <deque>
#include <functional>
#include <mutex>

namespace Vantic {

namespace {

constexpr int kSampleRateHz = 8000;
// At most one second waits; older voice is dropped rather than played late.
constexpr std::size_t kMaxQueuedSamples = kSampleRateHz;

} // namespace

struct CVoiceAudioOutput::Shared
{
    mutable std::mutex lock;
    std::deque<std::int16_t> samples;
    bool running = false;
    // Touched on the GUI thread only.
    std::unique_ptr<QAudioSink> pSink;
    std::unique_ptr<QIODevice> pSource;
};

namespace {

// The sink pulls from the queue; silence fills the gaps.
class CSampleSource : public QIODevice
{
public:
    explicit CSampleSource(std::shared_ptr<CVoiceAudioOutput::Shared> pShared)
        : m_pShared(std::move(pShared))
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 320 + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSizeBytes) override
    {
        const qint64 sampleCount = maxSizeBytes / 2;
        std::int16_t* pOut = reinterpret_cast<std::int16_t*>(data);
        std::lock_guard<std::mutex> guard(m_pShared->lock);
        for (qint64 i = 0; i < sampleCount; ++i) {
            if (m_pShared->samples.empty()) {
                pOut[i] = 0;
            } else {
                pOut[i] = m_pShared->samples.front();
                m_pShared->samples.pop_front();
            }
        }
        return sampleCount * 2;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<CVoiceAudioOutput::Shared> m_pShared;
};

void RunOnGuiThread(std::function<void()> work)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (pApp != nullptr)
        QMetaObject::invokeMethod(pApp, std::move(work), Qt::QueuedConnection);
}

} // namespace

CVoiceAudioOutput::CVoiceAudioOutput()
    : m_pShared(std::make_shared<Shared>())
{
}

CVoiceAudioOutput::~CVoiceAudioOutput()
{
    Stop();
}

void CVoiceAudioOutput::Start()
{
    {
        std::lock_guard<std::mutex> guard(m_pShared->lock);
        if (m_pShared->running)
            return;
        m_pShared->running = true;
        m_pShared->samples.clear();
    }
    std::shared_ptr<Shared> pShared = m_pShared;
    RunOnGuiThread([pShared]() {
        {
            std::lock_guard<std::mutex> guard(pShared->lock);
            if (!pShared->running || pShared->pSink != nullptr)
                return;
        }
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return; // no speaker: the talk goes on silently
        QAudioFormat format;
        format.setSampleRate(kSampleRateHz);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return;
        pShared->pSource = std::make_unique<CSampleSource>(pShared);
        pShared->pSource->open(QIODevice::ReadOnly);
        pShared->pSink = std::make_unique<QAudioSink>(device, format);
        pShared->pSink->start(pShared->pSource.get());
    });
}

void CVoiceAudioOutput::Stop()
{
    {
        std::lock_guard<std::mutex> guard(m_pShared->lock);
        if (!m_pShared->running)
            return;
        m_pShared->running = false;
        m_pShared->samples.clear();
    }
    std::shared_ptr<Shared> pShared = m_pShared;
    RunOnGuiThread([pShared]() {
        if (pShared->pSink != nullptr)
            pShared->pSink->stop();
        pShared->pSink.reset();
        pShared->pSource.reset();
    });
}

void CVoiceAudioOutput::PushMuLaw(const std::uint8_t* data, std::uint32_t sizeBytes)
{
    std::lock_guard<std::mutex> guard(m_pShared->lock);
    if (!m_pShared->running || data == nullptr)
        return;
    for (std::uint32_t i = 0; i < sizeBytes; ++i)
        m_pShared->samples.push_back(DecodeMuLaw(data[i]));
    while (m_pShared->samples.size() > kMaxQueuedSamples)
        m_pShared->samples.pop_front();
}

std::size_t CVoiceAudioOutput::GetQueuedSampleCount() const
{
    std::lock_guard<std::mutex> guard(m_pShared->lock);
    return m_pShared->samples.size();
}

std::int16_t CVoiceAudioOutput::DecodeMuLaw(std::uint8_t value)
{
    // G.711: complement, then sign, three exponent bits and four mantissa bits.
    const std::uint8_t complement = static_cast<std::uint8_t>(~value);
    const int sign = complement & 0x80;
    const int exponent = (complement >> 4) & 0x07;
    const int mantissa = complement & 0x0F;
    const int magnitude = (((mantissa << 3) + 0x84) << exponent) - 0x84;
    return static_cast<std::int16_t>(sign != 0 ? -magnitude : magnitude);
}

} // namespace Vantic
