/*
 * Renders a moving test picture with Qt, converts it to YUV 4:2:0 with swscale and compresses it
 * with libx264. The constructor builds the codec, frame, packet and scaler once, and Encode reuses
 * them: draw the pattern, draw the marks, convert, add grain, send, receive. The frame counter
 * ties these steps together, because it moves the picture, is printed in it and becomes the
 * timestamp. If setup fails, the codec context is released, IsOpen turns false and the error text
 * stays readable.
 */
#include "streamformat/TestPatternEncoder.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace streamformat {

namespace {

// Segment masks for 0-9: a b c d e f g.
constexpr std::uint8_t kSegments[10]
    = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws digits without a font. Characters other than digits and the colon just leave a gap one w
// wide.
void DrawSegmentText(QPainter* painter, const QString& text, int x, int y, int digitHeight)
{
    // With digitHeight 40 this gives w 20, t 4 and h 20, so each digit advances x by 28 and a
    // colon by 12.
    const int w = digitHeight / 2;
    const int t = qMax(2, digitHeight / 10);
    const int h = digitHeight / 2;
    for (const QChar c : text) {
        if (c.isDigit()) {
            const std::uint8_t mask = kSegments[c.digitValue()];
            // Entry s belongs to mask bit s, so the order here must match the table. Digit 1 has
            // mask 0x06, bits 1 and 2, which fills the two right-hand strokes.
            const QRect rects[7] = {QRect(x, y, w, t),         QRect(x + w - t, y, t, h),
                                    QRect(x + w - t, y + h, t, h), QRect(x, y + 2 * h - t, w, t),
                                    QRect(x, y + h, t, h),     QRect(x, y, t, h),
                                    QRect(x, y + h - t / 2, w, t)};
            for (int s = 0; s < 7; ++s) {
                if (mask & (1 << s))
                    painter->fillRect(rects[s], Qt::white);
            }
            x += w + t * 2;
        } else if (c == QLatin1Char(':')) {
            painter->fillRect(QRect(x, y + h / 2, t, t), Qt::white);
            painter->fillRect(QRect(x, y + h + h / 2, t, t), Qt::white);
            x += t * 3;
        } else {
            x += w;
        }
    }
}

// Colour bars twice as wide as the picture, so a moving window over them scrolls.
QImage PatternBackground(int width, int height)
{
    QImage background(width * 2, height, QImage::Format_RGB32);
    const QColor bars[8] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green,
                            Qt::magenta, Qt::red, Qt::blue, Qt::black};
    QPainter painter(&background);
    for (int i = 0; i < 16; ++i) {
        // Both edges come from the same formula, so bars meet without gaps even when the width is
        // no multiple of 8. The eight colours repeat after one picture width.
        const int x0 = i * background.width() / 16;
        const int x1 = (i + 1) * background.width() / 16;
        painter.fillRect(QRect(x0, 0, x1 - x0, height * 3 / 4), bars[i % 8].darker(110));
    }
    QLinearGradient ramp(0, 0, background.width(), 0);
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(0.5, Qt::white);
    ramp.setColorAt(1, Qt::black);
    painter.fillRect(QRect(0, height * 3 / 4, background.width(), height - height * 3 / 4), ramp);
    return background;
}

void DrawPattern(QImage* canvas, const QImage& background, const QString& label,
                 std::int64_t frameIndex, bool useFonts)
{
    const int width = canvas->width();
    const int height = canvas->height();
    // For a frameIndex of zero or more, shift stays below width, so the window ends inside the
    // double-width background. At width 640 it moves 4 pixels a frame and starts over at frame
    // 160.
    const int shift = static_cast<int>((frameIndex * 4) % width);
    QPainter painter(canvas);
    painter.drawImage(QPoint(0, 0), background, QRect(shift, 0, width, height));
    // A box that bounces, so motion is visible everywhere in the picture.
    const int box = height / 6;
    // One period is the way right and back. At 640x360 the box is 60 and the period 1160; frame
    // 100 gives 600, past the limit of 580, and is mirrored to 560. The lower bound of 1 keeps the
    // modulo valid when the box is as wide as the picture or wider.
    const int period = qMax(1, (width - box) * 2);
    int bx = static_cast<int>((frameIndex * 6) % period);
    if (bx > width - box)
        bx = period - bx;
    painter.fillRect(QRect(bx, height / 2 - box / 2, box, box), QColor(255, 128, 0));

    const QString counter = QString::number(frameIndex);
    const int textHeight = qMax(12, height / 14);
    painter.fillRect(QRect(0, 0, width, textHeight * 2 + textHeight / 2), QColor(0, 0, 0, 160));
    if (useFonts) {
        QFont font;
        font.setPixelSize(textHeight);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRect(textHeight / 2, 0, width, textHeight * 5 / 4),
                         Qt::AlignLeft | Qt::AlignVCenter, label);
        painter.drawText(QRect(textHeight / 2, textHeight * 5 / 4, width, textHeight * 5 / 4),
                         Qt::AlignLeft | Qt::AlignVCenter, counter);
    } else {
        // The segments cannot show letters, so the label is left out here.
        DrawSegmentText(&painter, counter, textHeight / 2, textHeight, textHeight);
    }
}

// The camera's own marks over the pattern: zones last, so nothing shows through them.
void DrawMarks(QImage* canvas, const PictureMarks& marks, bool useFonts)
{
    if (marks.Empty())
        return;
    QPainter painter(canvas);
    if (useFonts && !marks.texts.empty()) {
        QFont font;
        font.setPixelSize(qMax(12, canvas->height() / 18));
        painter.setFont(font);
        painter.setPen(Qt::white);
        // drawText takes a baseline position, so adding the ascent makes topLeft the top edge of
        // the text.
        const QFontMetrics metrics(font);
        for (const PictureMarks::Text& text : marks.texts)
            painter.drawText(text.topLeft + QPoint(0, metrics.ascent()), text.text);
    }
    for (const QRect& zone : marks.zones)
        painter.fillRect(zone, Qt::black);
}

} // namespace

// Texts go in as hex, so a comma or semicolon inside one cannot be taken for a separator. Equal
// marks in the same order give equal keys.
QString PictureMarks::Key() const
{
    QStringList parts;
    for (const Text& text : texts)
        parts << QStringLiteral("t%1,%2,%3").arg(text.topLeft.x()).arg(text.topLeft.y())
                     .arg(QString::fromLatin1(text.text.toUtf8().toHex()));
    for (const QRect& zone : zones)
        parts << QStringLiteral("z%1,%2,%3,%4").arg(zone.x()).arg(zone.y()).arg(zone.width())
                     .arg(zone.height());
    return parts.join(QLatin1Char(';'));
}

struct TestPatternEncoder::Private {
    EncoderSettings settings;
    std::string error;
    AVCodecContext* context = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    QImage background;
    QImage canvas;
    std::int64_t frameIndex = 0;
    // A xorshift generator must not start at zero, since it would stay there. The fixed start
    // gives each encoder the same number sequence.
    std::uint64_t grainState = 0x9E3779B97F4A7C15ull;
    bool forceKey = false;
    bool useFonts = false;

    ~Private()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
    }

    bool Open();
    void Draw();
    void AddGrain();
};

bool TestPatternEncoder::Private::Open()
{
    const int width = settings.width;
    const int height = settings.height;
    // Both sides must be even because 4:2:0 stores one chroma sample for two pixels in each
    // direction. A zero frame rate would become a zero denominator in the time base.
    if (width < 16 || height < 16 || width > 4096 || height > 2304 || (width & 1) || (height & 1)
        || settings.frameRateMilli == 0 || settings.gopFrames <= 0) {
        error = "bad encoder settings";
        return false;
    }
    // The encoder's statistics would flood the log of every session.
    // (Unless someone asked for more than the default.)
    if (av_log_get_level() <= AV_LOG_INFO)
        av_log_set_level(AV_LOG_FATAL);
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (codec == nullptr) {
        error = "libx264 encoder not available";
        return false;
    }
    context = avcodec_alloc_context3(codec);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (context == nullptr || frame == nullptr || packet == nullptr) {
        error = "out of memory";
        return false;
    }
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame: 25000 gives 1000/25000, or 1/25 second. Encode therefore counts pts
    // up by one.
    context->time_base = AVRational{1000, static_cast<int>(settings.frameRateMilli)};
    context->framerate = AVRational{static_cast<int>(settings.frameRateMilli), 1000};
    context->gop_size = settings.gopFrames;
    context->keyint_min = settings.gopFrames;
    // Without B-frames and with the zerolatency tune below, the encoder need not hold frames back,
    // so Encode can expect a packet after each frame it sends.
    context->max_b_frames = 0;
    context->bit_rate = static_cast<std::int64_t>(settings.bitrateKbps) * 1000;
    // A one-second buffer keeps every second near the rate, not only the average.
    context->rc_max_rate = context->bit_rate;
    context->rc_buffer_size = static_cast<int>(context->bit_rate);
    context->thread_count = qMax(1, settings.threads);
    av_opt_set(context->priv_data, "preset", "veryfast", 0);
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
    av_opt_set(context->priv_data, "profile", "main", 0);
    // SPS/PPS before every key frame so any key frame starts a decodable stream.
    av_opt_set(context->priv_data, "x264-params", "scenecut=0:repeat-headers=1:aud=1", 0);
    if (avcodec_open2(context, codec, nullptr) < 0) {
        error = "libx264 could not be opened";
        return false;
    }
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        error = "out of memory";
        return false;
    }
    // Format_RGB32 lies in memory as blue, green, red and a fourth byte on a little-endian
    // machine, which matches BGRA.
    scaler = sws_getContext(width, height, AV_PIX_FMT_BGRA, width, height, AV_PIX_FMT_YUV420P,
                            SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler == nullptr) {
        error = "no colour converter";
        return false;
    }

    background = PatternBackground(width, height);
    canvas = QImage(width, height, QImage::Format_RGB32);
    // Qt fonts need a QGuiApplication; under a plain QCoreApplication, or with none, the cast
    // yields null and segments are used.
    useFonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    return true;
}

void TestPatternEncoder::Private::Draw()
{
    DrawPattern(&canvas, background, settings.label, frameIndex, useFonts);
    DrawMarks(&canvas, settings.marks, useFonts);
}

// Changes the luma plane alone, in place, and so has to follow the conversion that fills it.
void TestPatternEncoder::Private::AddGrain()
{
    const int amplitude = settings.grain;
    if (amplitude <= 0)
        return;
    // An amplitude of 3 gives span 7; a random byte of 200 leaves 4 and becomes +1. Results run
    // from -3 to 3.
    const int span = amplitude * 2 + 1;
    std::uint64_t state = grainState;
    for (int row = 0; row < frame->height; ++row) {
        std::uint8_t* line = frame->data[0] + static_cast<std::ptrdiff_t>(row) * frame->linesize[0];
        for (int x = 0; x < frame->width; x += 8) {
            // xorshift64: eight grain values per step.
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            std::uint64_t bits = state;
            const int end = std::min(frame->width, x + 8);
            for (int i = x; i < end; ++i, bits >>= 8) {
                const int value = line[i] + static_cast<int>((bits & 0xFF) % span) - amplitude;
                // 16 to 235 is the nominal range of video luma, so grain cannot push a sample out
                // of it.
                line[i] = static_cast<std::uint8_t>(std::clamp(value, 16, 235));
            }
        }
    }
    grainState = state;
}

TestPatternEncoder::TestPatternEncoder(const EncoderSettings& settings)
    : m_p(std::make_unique<Private>())
{
    m_p->settings = settings;
    if (!m_p->Open()) {
        avcodec_free_context(&m_p->context);
    }
}

TestPatternEncoder::~TestPatternEncoder() = default;

bool TestPatternEncoder::IsOpen() const
{
    return m_p->context != nullptr && m_p->scaler != nullptr;
}

const std::string& TestPatternEncoder::LastError() const
{
    return m_p->error;
}

const EncoderSettings& TestPatternEncoder::Settings() const
{
    return m_p->settings;
}

void TestPatternEncoder::ForceKeyFrame()
{
    m_p->forceKey = true;
}

// frameTimeMs is only copied to the result; the encoder's timing comes from the frame counter.
bool TestPatternEncoder::Encode(std::int64_t frameTimeMs, EncodedFrame* out)
{
    if (!IsOpen() || out == nullptr)
        return false;
    Private& d = *m_p;
    d.Draw();
    // The encoder may still hold a reference to the last frame's buffers, so shared ones are
    // replaced before new pixels go in.
    if (av_frame_make_writable(d.frame) < 0)
        return false;
    const std::uint8_t* source[1] = {d.canvas.constBits()};
    const int sourceStride[1] = {static_cast<int>(d.canvas.bytesPerLine())};
    sws_scale(d.scaler, source, sourceStride, 0, d.canvas.height(), d.frame->data,
              d.frame->linesize);
    d.AddGrain();
    d.frame->pts = d.frameIndex++;
    // The frame object is reused, so the type is set on each call; otherwise one forced key frame
    // would make the following ones key frames too.
    d.frame->pict_type = d.forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    d.frame->key_frame = d.forceKey ? 1 : 0;
    d.forceKey = false;
    if (avcodec_send_frame(d.context, d.frame) < 0)
        return false;
    const int result = avcodec_receive_packet(d.context, d.packet);
    if (result < 0)
        return false;
    out->data.assign(d.packet->data, d.packet->data + d.packet->size);
    out->keyFrame = (d.packet->flags & AV_PKT_FLAG_KEY) != 0;
    out->frameTimeMs = frameTimeMs;
    av_packet_unref(d.packet);
    return true;
}

// Odd sizes are allowed here, since no chroma subsampling follows. A size out of range gives a
// null image, and a negative frameIndex counts as 0.
QImage DrawTestPatternFrame(int width, int height, const QString& label, std::int64_t frameIndex)
{
    if (width < 16 || height < 16 || width > 4096 || height > 2304)
        return QImage();
    QImage canvas(width, height, QImage::Format_RGB32);
    const bool useFonts = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    DrawPattern(&canvas, PatternBackground(width, height), label,
                std::max<std::int64_t>(0, frameIndex), useFonts);
    return canvas;
}

} // namespace streamformat
