// A test-pattern H.264 source: a moving pattern with a label and a frame counter, drawn with
// QPainter, converted with libswscale and encoded with libx264. A fresh grain over the whole
// picture gives the encoder real detail to spend its bit rate on, so streams come out near
// bitrateKbps as a camera's would. No wall clock is drawn: a cached loop replayed with it
// would jump back every few seconds and look like a frozen camera.
// No B-frames, so frames come out in input order, one per Encode(). Key frames carry SPS
// and PPS. Sizes from 352x288 to 1920x1080 (any even size from 16x16 to 4096x2304 works).
//
// Text needs a QGuiApplication; without one the counter is drawn as segment digits and the
// label is left out.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace streamformat {

// What a camera burns into its picture, in pixels of the picture: texts by their top-left
// corners, and zones filled in black (privacy masks).
struct PictureMarks {
    struct Text {
        QPoint topLeft;
        QString text;
    };
    std::vector<Text> texts;
    std::vector<QRect> zones;

    bool Empty() const { return texts.empty() && zones.empty(); }
    // One line that differs whenever the marks do, for cache keys.
    QString Key() const;
};

struct EncoderSettings {
    int width = 704;
    int height = 576;
    std::uint32_t frameRateMilli = 25000; // frames per 1000 s
    int gopFrames = 50;                   // a key frame every gopFrames frames
    int bitrateKbps = 1024;               // average, also the cap over one second
    int grain = 12;                       // luma noise amplitude, 0 for a clean picture
    int threads = 1;
    QString label;
    PictureMarks marks;
};

struct EncodedFrame {
    std::vector<std::uint8_t> data; // Annex B access unit
    bool keyFrame = false;
    std::int64_t frameTimeMs = 0;   // as given to Encode()
};

// The picture of frame frameIndex (counted from 0) of a pattern of this size and label,
// without the grain: what a decoder shows of that frame, near enough for a snapshot.
QImage DrawTestPatternFrame(int width, int height, const QString& label,
                            std::int64_t frameIndex);

class TestPatternEncoder {
public:
    explicit TestPatternEncoder(const EncoderSettings& settings);
    ~TestPatternEncoder();
    TestPatternEncoder(const TestPatternEncoder&) = delete;
    TestPatternEncoder& operator=(const TestPatternEncoder&) = delete;

    bool IsOpen() const;
    // Why the encoder could not be opened.
    const std::string& LastError() const;
    const EncoderSettings& Settings() const;

    // Draws and encodes the next frame, which is stamped with frameTimeMs (local time, ms
    // since 1970). False on an encoder failure.
    bool Encode(std::int64_t frameTimeMs, EncodedFrame* frame);
    // The next Encode() gives a key frame.
    void ForceKeyFrame();

private:
    struct Private;
    std::unique_ptr<Private> m_p;
};

} // namespace streamformat
