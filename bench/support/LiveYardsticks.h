// The yardsticks the live benchmarks hold the client's live path against, on a capture of the
// same frames: `ffmpeg -threads 1` decoding it in steady state as a process of its own on a
// given processor (the yardstick of the targets), and libavcodec in this process fed it at the
// frame rate (a paced figure beside it: a decoder that sleeps between frames finds its caches
// cold and costs more per frame than one decoding back to back). Both leave out the loop
// filter the live decoder leaves out for the tile on a stream with that group length.
#pragma once

#include "BenchSupport.h"

#include "streamformat/StreamParser.h"

#include <framedeck/FramedeckProbe.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace VanticBench {

// The video access units of a capture (the stream format, with or without its header), from
// its first key frame on.
inline std::vector<streamformat::AccessUnit> CapturedUnits(const std::vector<std::uint8_t>& bytes)
{
    streamformat::StreamParser parser;
    parser.SetHeader(streamformat::StreamHeader{});
    parser.Input(bytes.data(), bytes.size());
    parser.Flush();
    std::vector<streamformat::AccessUnit> units;
    streamformat::AccessUnit unit;
    while (parser.Next(&unit)) {
        if (unit.kind == streamformat::AccessUnit::Video && (unit.keyFrame || !units.empty()))
            units.push_back(std::move(unit));
    }
    return units;
}

// The longest group of pictures (key frame to key frame) the units hold whole; 0 when they
// hold fewer than two key frames.
inline int GroupFrames(const std::vector<streamformat::AccessUnit>& units)
{
    int longest = 0;
    int sinceKey = -1;
    for (const streamformat::AccessUnit& unit : units) {
        if (unit.keyFrame) {
            if (sinceKey > longest)
                longest = sinceKey;
            sinceKey = 0;
        }
        if (sinceKey >= 0)
            ++sinceKey;
    }
    return longest;
}

// Writes the transport stream packets of a capture from its first key frame's tables on, as
// ffmpeg reads them; the video frames written, or 0.
inline std::size_t WriteTransportStream(const std::vector<std::uint8_t>& bytes,
                                        const QString& path)
{
    const std::vector<streamformat::AccessUnit> units = CapturedUnits(bytes);
    if (units.empty() || units.front().startOffset >= bytes.size())
        return 0;
    const std::size_t from = static_cast<std::size_t>(units.front().startOffset);
    QFile file(path);
    const qint64 size = static_cast<qint64>(bytes.size() - from);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(bytes.data() + from), size) != size)
        return 0;
    return units.size();
}

inline const char* LoopFilterSkipName(framedeck::LoopFilterSkip skip)
{
    switch (skip) {
    case framedeck::LoopFilterSkip::All:
        return "all";
    case framedeck::LoopFilterSkip::Unreferenced:
        return "noref";
    case framedeck::LoopFilterSkip::None:
        break;
    }
    return "default";
}

// The thread of this process with that name; 0 when there is none.
inline pid_t ThreadNamed(const QString& name)
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            return static_cast<pid_t>(task.toInt());
    }
    return 0;
}

// The processors this program may use but the simulator's, in order.
inline std::vector<int> ClientCpus()
{
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return cpus;
    const int simulatorCpu = CBenchSite::LastAllowedCpu();
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set) && cpu != simulatorCpu)
            cpus.push_back(cpu);
    }
    return cpus;
}

// The processor a comparison decodes on: the first of ClientCpus(); -1 when there is none.
inline int DecoderCpu()
{
    const std::vector<int> cpus = ClientCpus();
    return cpus.empty() ? -1 : cpus.front();
}

// A capture written for ffmpeg: its file, the video frames in it and the loop filter the live
// decoder leaves out on its stream for the tile it was shown in.
struct CaptureFile
{
    QString path;
    std::size_t frames = 0;
    framedeck::LoopFilterSkip skip = framedeck::LoopFilterSkip::None;
};

// ffmpeg's steady state over the captures, one after the other, the i-th on the i-th of the
// processors given, round again past the last (none: any): CPU per frame in milliseconds, or
// -1 (the error on stderr) when a run fails. On a shared virtual machine one processor can run
// a tenth slower than another for minutes, so a yardstick for decoders spread over several
// takes its turns on all of them.
inline double FfmpegSteadyMsPerFrame(const std::vector<CaptureFile>& captures,
                                     const std::vector<int>& cpus)
{
    double seconds = 0.0;
    std::size_t frames = 0;
    for (std::size_t i = 0; i < captures.size(); ++i) {
        const CaptureFile& capture = captures[i];
        const int cpu = cpus.empty() ? -1 : cpus[i % cpus.size()];
        QByteArray error;
        const double pass = FfmpegSteadyDecodeCpuSeconds(
            capture.path, &error, LoopFilterSkipName(capture.skip), cpu);
        if (pass < 0) {
            std::fprintf(stderr, "ffmpeg failed on %s: %s\n", qPrintable(capture.path),
                         error.constData());
            return -1.0;
        }
        seconds += pass;
        frames += capture.frames;
    }
    return frames > 0 ? seconds * 1000.0 / static_cast<double>(frames) : -1.0;
}

// That processor alone for the processors above; -1: any.
inline std::vector<int> OnlyCpu(int cpu)
{
    return cpu >= 0 ? std::vector<int>{cpu} : std::vector<int>{};
}

// The live side against ffmpeg in alternation: ffmpeg's steady state, a live window, ffmpeg
// again, and so on, ending with ffmpeg. On a shared machine ffmpeg's own figure moves by a
// tenth or more between passes seconds apart, so one pass before and one after a window is no
// yardstick that holds still: each window is held against the mean of the two passes beside
// it, and the median of those ratios counts.
struct Alternation
{
    std::vector<double> ffmpegMs; // each pass, CPU per frame
    std::vector<double> liveMs;   // each window, CPU per frame

    std::vector<double> Ratios() const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < liveMs.size() && i + 1 < ffmpegMs.size(); ++i)
            ratios.push_back(liveMs[i] * 2.0 / (ffmpegMs[i] + ffmpegMs[i + 1]));
        return ratios;
    }
    double Ratio() const { return Median(Ratios()); }
    double FfmpegMs() const { return Median(ffmpegMs); }
    double LiveMs() const { return Median(liveMs); }
    // "a, b, c" of the values, two decimals.
    static QString Text(const std::vector<double>& values)
    {
        QStringList parts;
        for (double value : values)
            parts << QString::number(value, 'f', 2);
        return parts.join(QStringLiteral(", "));
    }
    static double Median(std::vector<double> values)
    {
        if (values.empty())
            return 0.0;
        std::sort(values.begin(), values.end());
        const std::size_t middle = values.size() / 2;
        return values.size() % 2 != 0 ? values[middle]
                                        : (values[middle - 1] + values[middle]) / 2.0;
    }
};

// Runs `windows` live windows between ffmpeg's passes over the captures on those processors;
// window(i) runs the i-th with the live side started and stopped by itself (ffmpeg has the
// processor alone) and gives its CPU per frame, or <= 0 when it failed. False (the error on
// stderr for ffmpeg) when a pass or a window failed.
template <class Window>
bool Alternate(const std::vector<CaptureFile>& captures, const std::vector<int>& cpus,
               int windows, Window window, Alternation* alternation)
{
    for (int i = 0;; ++i) {
        const double ffmpegMs = FfmpegSteadyMsPerFrame(captures, cpus);
        if (ffmpegMs <= 0)
            return false;
        alternation->ffmpegMs.push_back(ffmpegMs);
        if (i == windows)
            return true;
        const double liveMs = window(i);
        if (liveMs <= 0)
            return false;
        alternation->liveMs.push_back(liveMs);
    }
}

// libavcodec on one thread of its own (named "paced-decoder", on a processor when one is
// given), fed the units at the frame rate from the start again at their end (the first is a
// key frame), with that much of the loop filter left out.
class CPacedDecoder
{
public:
    CPacedDecoder(std::vector<streamformat::AccessUnit> units, framedeck::LoopFilterSkip skip,
                  int framesPerSecond, int cpu = -1)
        : m_units(std::move(units)), m_skip(skip), m_frameInterval(1000000 / framesPerSecond),
          m_cpu(cpu)
    {
        m_thread = std::thread([this] { Run(); });
        pthread_getcpuclockid(m_thread.native_handle(), &m_clock);
    }
    ~CPacedDecoder() { Stop(); }
    CPacedDecoder(const CPacedDecoder&) = delete;
    CPacedDecoder& operator=(const CPacedDecoder&) = delete;

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    // The decoding thread's CPU so far, read from any thread.
    double CpuSeconds() const { return ClockSeconds(m_clock); }
    long long Frames() const { return m_frames.load(); }

private:
    void Run()
    {
        pthread_setname_np(pthread_self(), "paced-decoder");
        if (m_cpu >= 0)
            PinThread(0, m_cpu);
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        AVCodecContext* context = avcodec_alloc_context3(codec);
        context->thread_count = 1;
        context->skip_loop_filter = m_skip == framedeck::LoopFilterSkip::All ? AVDISCARD_ALL
                                    : m_skip == framedeck::LoopFilterSkip::Unreferenced
                                        ? AVDISCARD_NONREF
                                        : AVDISCARD_DEFAULT;
        avcodec_open2(context, codec, nullptr);
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto next = std::chrono::steady_clock::now();
        for (std::size_t i = 0; !m_stop && !m_units.empty(); i = (i + 1) % m_units.size()) {
            av_new_packet(packet, static_cast<int>(m_units[i].data.size()));
            std::memcpy(packet->data, m_units[i].data.data(), m_units[i].data.size());
            avcodec_send_packet(context, packet);
            av_packet_unref(packet);
            while (avcodec_receive_frame(context, frame) == 0) {
                ++m_frames;
                av_frame_unref(frame);
            }
            next += m_frameInterval;
            std::this_thread::sleep_until(next);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }

    std::vector<streamformat::AccessUnit> m_units;
    const framedeck::LoopFilterSkip m_skip;
    const std::chrono::microseconds m_frameInterval;
    const int m_cpu;
    std::atomic<bool> m_stop{false};
    std::atomic<long long> m_frames{0};
    clockid_t m_clock = CLOCK_THREAD_CPUTIME_ID;
    std::thread m_thread;
};

} // namespace VanticBench
