/*
 * Fetches one RTSP stream with libavformat and passes it through a CStreamRemuxer to the data
 * callback. Open connects but leaves the session paused, Play starts the thread that runs
 * ReadLoop, and Stop ends both. The stop flag is never cleared, so a player is good for one run.
 * Libavformat's blocking calls poll Interrupt, which is how a stop or the opening deadline breaks
 * into them. The picture settings bypass this session: Exchange opens a separate connection for
 * each request and borrows only the stored URL.
 */
#include "CSmsPlayer.h"

#include "CStreamRemuxer.h"

#include <pthread.h>

#include <streamformat/StreamHeader.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <devlink/DevlinkWire.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <sstream>

namespace flowrecv {

namespace {

std::int64_t NowMs()
{
    // The steady clock keeps deadlines unaffected by changes to the system time.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void InitNetworkOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { avformat_network_init(); });
}

} // namespace

CSmsPlayer::CSmsPlayer(int id, QOVS_DataCallback dataCallback,
                       QOVS_MessageCallback messageCallback)
    : m_id(id)
    , m_dataCallback(dataCallback)
    , m_messageCallback(messageCallback)
{
}

CSmsPlayer::~CSmsPlayer()
{
    // The reading thread owns a reference to the player, so the last release can happen on that
    // thread. Stop then only detaches and returns early, which is why the format is closed
    // separately afterwards.
    Stop();
    CloseFormat();
}

// A nonzero result makes libavformat abandon the blocking call. A stop request wins over the
// deadline, and a deadline of 0 leaves only the stop request to end the wait.
int CSmsPlayer::Interrupt(void* opaque)
{
    auto* player = static_cast<CSmsPlayer*>(opaque);
    if (player->m_stopRequested.load())
        return 1;
    const std::int64_t deadline = player->m_deadlineMs.load();
    return deadline != 0 && NowMs() > deadline ? 1 : 0;
}

bool CSmsPlayer::Open(const std::string& url, void* user, int* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A player that was stopped before it was ever opened is refused here as well.
    if (m_pFormat != nullptr || m_thread.joinable() || m_stopRequested.load()) {
        *error = QOVS_ERR_STATE;
        return false;
    }
    // Only RTSP: the URL must not reach files or other protocols of the demuxer.
    if (url.compare(0, 7, "rtsp://") != 0) {
        *error = QOVS_ERR_BAD_URL;
        return false;
    }
    InitNetworkOnce();
    const AVInputFormat* rtsp = av_find_input_format("rtsp");
    AVFormatContext* format = avformat_alloc_context();
    if (rtsp == nullptr || format == nullptr) {
        avformat_free_context(format);
        *error = QOVS_ERR_NOT_SUPPORTED;
        return false;
    }
    // Must be set before avformat_open_input, since connecting already blocks and needs to be
    // interruptible.
    format->interrupt_callback.callback = &CSmsPlayer::Interrupt;
    format->interrupt_callback.opaque = this;
    // Frames are passed on as they arrive, not re-cut by parsers.
    format->flags |= AVFMT_FLAG_NOPARSE;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    // Keeps the server from sending until ReadLoop calls av_read_play, so no data piles up between
    // Open and Play.
    av_dict_set(&options, "initial_pause", "1", 0);
    av_dict_set(&options, "protocol_whitelist", "rtsp,rtp,tcp,udp", 0);
    // The G.711 stream has a private type the demuxer would probe for thousands of packets,
    // holding every frame back; streams are told apart by their PIDs instead.
    av_dict_set(&options, "probesize", "32", 0);
    // The option is in microseconds: 20000 ms becomes 20000000.
    av_dict_set(&options, "timeout",
                std::to_string(static_cast<long long>(kReadTimeoutMs) * 1000).c_str(), 0);
    m_deadlineMs = NowMs() + kOpenTimeoutMs;
    const int result = avformat_open_input(&format, url.c_str(), rtsp, &options);
    av_dict_free(&options);
    // Clearing the deadline matters: left in place, it would abort reads about four seconds after
    // opening began.
    m_deadlineMs = 0;
    if (result < 0) {
        // avformat_open_input frees the context on failure.
        *error = QOVS_ERR_CONNECT;
        return false;
    }
    // The members are assigned only after a successful open, so a failed Open leaves the player
    // unopened and it can be tried again.
    m_pFormat = format;
    m_url = url;
    m_pUser = user;
    return true;
}

bool CSmsPlayer::Play(int* error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pFormat == nullptr || m_thread.joinable() || m_stopRequested.load()) {
        *error = QOVS_ERR_STATE;
        return false;
    }
    // The thread's own reference keeps the player alive while ReadLoop runs, even if the table
    // drops it. shared_from_this requires that the player is already held by a shared_ptr.
    std::shared_ptr<CSmsPlayer> self = shared_from_this();
    m_thread = std::thread([self]() {
        pthread_setname_np(pthread_self(), "qovs-read");
        self->ReadLoop();
    });
    return true;
}

void CSmsPlayer::Stop()
{
    // Set before taking the mutex: an Open in progress holds it, and the flag makes Interrupt cut
    // that Open short instead of letting Stop wait out the timeout.
    m_stopRequested = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id()) {
            // From inside a callback: the thread finishes after it and closes the stream.
            m_stoppedFromCallback = true;
            m_thread.detach();
            return;
        }
        m_thread.join();
    }
    // Reached only when no reading thread is left, because ReadLoop uses the format without the
    // mutex.
    CloseFormat();
}

void CSmsPlayer::CloseFormat()
{
    // avformat_close_input also nulls the pointer, so repeated calls do nothing.
    if (m_pFormat != nullptr)
        avformat_close_input(&m_pFormat);
}

void CSmsPlayer::ReadLoop()
{
    CStreamRemuxer remuxer([this](int dataType, std::uint8_t* data, std::size_t sizeBytes) {
        // Checked for each block, so the remuxer's remaining output is dropped once a callback has
        // asked to stop.
        if (!m_stopRequested.load() && m_dataCallback != nullptr)
            m_dataCallback(m_id, dataType, data, static_cast<std::uint32_t>(sizeBytes), m_pUser);
    });
    const AVDictionaryEntry* info = av_dict_get(m_pFormat->metadata, "comment", nullptr, 0);
    streamformat::StreamHeader header;
    // The server's header has to reach the remuxer before the first frame; without a decodable one
    // the remuxer runs without it.
    if (info != nullptr && CStreamRemuxer::DecodeHeaderText(info->value, &header))
        remuxer.SetServerHeader(header);

    AVPacket* packet = av_packet_alloc();
    bool ended = packet == nullptr || av_read_play(m_pFormat) < 0;
    while (!ended && !m_stopRequested.load()) {
        const int result = av_read_frame(m_pFormat, packet);
        if (result == AVERROR(EAGAIN))
            continue;
        if (result < 0) {
            ended = true;
            break;
        }
        if (packet->stream_index >= 0
            && static_cast<unsigned>(packet->stream_index) < m_pFormat->nb_streams) {
            const AVStream* stream = m_pFormat->streams[packet->stream_index];
            // Times go to the remuxer in 90 kHz units, with -1 for none. With a time base of
            // 1/8000, a pts of 160 becomes 1800.
            const std::int64_t pts = packet->pts == AV_NOPTS_VALUE
                                         ? -1
                                         : av_rescale_q(packet->pts, stream->time_base,
                                                        AVRational{1, 90000});
            if (stream->id == streamformat::kVideoPid) {
                remuxer.SetVideoSize(stream->codecpar->width, stream->codecpar->height);
                remuxer.Video(packet->data, static_cast<std::size_t>(packet->size), pts);
            } else if (stream->id == streamformat::kAudioPid) {
                remuxer.Audio(packet->data, static_cast<std::size_t>(packet->size), pts);
            }
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    // An aborted read also sets ended, so the flag is tested again to keep a requested stop from
    // being reported as the end of the stream.
    if (ended && !m_stopRequested.load() && m_messageCallback != nullptr)
        m_messageCallback(m_id, QOVS_MSG_STREAM_END, m_pUser);
    // Comes after the message callback because that one may call Stop too. After a stop from
    // another thread, the joining side closes the format instead.
    if (m_stoppedFromCallback)
        CloseFormat();
}

bool CSmsPlayer::Exchange(const char* method, const std::string& body, std::string* reply,
                          int* error)
{
    std::string url;
    {
        // The lock covers only the copy, so the network traffic below does not hold up Stop.
        std::lock_guard<std::mutex> lock(m_mutex);
        url = m_url;
    }
    char host[256] = {};
    int port = -1;
    if (url.empty()) {
        *error = QOVS_ERR_STATE;
        return false;
    }
    av_url_split(nullptr, 0, nullptr, 0, host, sizeof host, &port, nullptr, 0, url.c_str());
    if (host[0] == '\0') {
        *error = QOVS_ERR_BAD_URL;
        return false;
    }
    std::uint32_t connectError = 0;
    // av_url_split leaves the port negative when the URL names none; 554 is the standard RTSP
    // port.
    const int fd = devlink::ConnectTcp(host, static_cast<std::uint16_t>(port < 0 ? 554 : port),
                                       kOpenTimeoutMs, &connectError);
    if (fd < 0) {
        *error = QOVS_ERR_CONNECT;
        return false;
    }
    std::ostringstream request;
    request << method << ' ' << url << " RTSP/1.0\r\nCSeq: 1\r\n"
            << "Content-Type: text/parameters\r\nContent-Length: " << body.size()
            << "\r\n\r\n" << body;
    const std::string text = request.str();
    std::string answer;
    bool ok = devlink::SendAll(fd, text.data(), text.size(), kOpenTimeoutMs);
    // Headers, then as many body bytes as they announce; a bounded answer.
    std::size_t bodyStart = std::string::npos;
    std::size_t bodyBytes = 0;
    // Reading byte by byte stops exactly at the end of the body, without waiting for data that
    // never comes. With 60 header bytes and a Content-Length of 30, the loop ends at 90 bytes;
    // without that header the body counts as empty.
    while (ok && answer.size() < 16384) {
        if (bodyStart != std::string::npos && answer.size() >= bodyStart + bodyBytes)
            break;
        char byte = 0;
        if (devlink::ReadAll(fd, &byte, 1, kOpenTimeoutMs) != devlink::IoResult::Ok) {
            ok = false;
            break;
        }
        answer.push_back(byte);
        if (bodyStart == std::string::npos && answer.size() >= 4
            && answer.compare(answer.size() - 4, 4, "\r\n\r\n") == 0) {
            bodyStart = answer.size();
            const std::size_t length = answer.find("Content-Length:");
            if (length != std::string::npos)
                bodyBytes = std::strtoul(answer.c_str() + length + 15, nullptr, 10);
            if (bodyBytes > 4096)
                ok = false;
        }
    }
    devlink::CloseSocket(fd);
    // Status 501 maps to "not supported" only if the whole answer arrived; other failures count as
    // connection errors.
    if (!ok || answer.compare(0, 13, "RTSP/1.0 200 ") != 0) {
        *error = ok && answer.compare(0, 13, "RTSP/1.0 501 ") == 0 ? QOVS_ERR_NOT_SUPPORTED
                                                                  : QOVS_ERR_CONNECT;
        return false;
    }
    *reply = answer.substr(bodyStart);
    return true;
}

bool CSmsPlayer::GetVideoParams(std::uint32_t values[4], int* error)
{
    std::string reply;
    if (!Exchange("GET_PARAMETER", "video_effect\r\n", &reply, error))
        return false;
    unsigned long read[4] = {};
    // All four numbers must parse: "video_effect: 5 6" yields 2 and fails, leaving the caller's
    // values untouched.
    if (std::sscanf(reply.c_str(), "video_effect: %lu %lu %lu %lu", &read[0], &read[1],
                    &read[2], &read[3])
        != 4) {
        *error = QOVS_ERR_CONNECT;
        return false;
    }
    for (int i = 0; i < 4; ++i)
        values[i] = static_cast<std::uint32_t>(read[i]);
    return true;
}

bool CSmsPlayer::SetVideoParams(const std::uint32_t values[4], int* error)
{
    std::ostringstream body;
    body << "video_effect: " << values[0] << ' ' << values[1] << ' ' << values[2] << ' '
         << values[3] << "\r\n";
    std::string reply;
    // Success rests on the 200 status alone; the reply's body is ignored.
    return Exchange("SET_PARAMETER", body.str(), &reply, error);
}

} // namespace flowrecv
