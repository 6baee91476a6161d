// Parse cost of large ability documents: every nested record reads its element's
// inner markup again, so the cost grows with nesting depth times document size.
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"
#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Returns a run of sibling elements with no root of their own, so the text is a well-formed
// document only once a caller wraps it in a parent element.
std::string StreamXml()
{
    std::string xml = "<VideoEncodeType><Range>0,1,2</Range><Default>1</Default>"
                      "</VideoEncodeType><VideoResolutionList>";
    // VideoFrameRate and VideoBitrate also occur inside every entry, so the same names stand at
    // two depths, here and after the list.
    for (int i = 0; i < 30; ++i)
        xml += "<VideoResolutionEntry><Index>" + std::to_string(i) + "</Index><Name>R"
               + std::to_string(i) + "</Name><VideoFrameRate>1,2,3,4,5,6</VideoFrameRate>"
               "<VideoBitrate><Min>32</Min><Max>8192</Max></VideoBitrate>"
               "</VideoResolutionEntry>";
    return xml + "</VideoResolutionList><VideoFrameRate><Range>0,1,2,3</Range></VideoFrameRate>"
                 "<VideoBitrate><Min>32</Min><Max>16384</Max></VideoBitrate>";
}

// A compression ability document of the given number of video channels.
std::string CompressDocument(int channels)
{
    // Built once and pasted four times per channel: main, two sub and event. With 64 channels that
    // makes 256 copies and 256 * 30 = 7680 resolution entries, so size grows linearly with the
    // channel count.
    const std::string stream = StreamXml();
    std::string xml = "<AudioVideoCompressInfo><VideoCompressInfo><ChannelList>";
    for (int channel = 1; channel <= channels; ++channel) {
        xml += "<ChannelEntry><ChannelNumber>" + std::to_string(channel) + "</ChannelNumber>"
               "<MainChannel>" + stream + "</MainChannel><SubChannelList>";
        for (int sub = 1; sub <= 2; ++sub)
            xml += "<SubChannelEntry><index>" + std::to_string(sub) + "</index>" + stream
                   + "</SubChannelEntry>";
        xml += "</SubChannelList><EventChannel>" + stream + "</EventChannel></ChannelEntry>";
    }
    return xml + "</ChannelList></VideoCompressInfo></AudioVideoCompressInfo>";
}

// The document is built before the loop, so the timing covers only the record's construction from
// the text and its destruction.
void BM_CompressRecord(benchmark::State& state)
{
    const std::string document = CompressDocument(int(state.range(0)));
    for (auto _ : state) {
        Vantic::AudioVideoCompressInfoAbility record(document);
        // Reading a field of the result keeps the compiler from dropping the work as unused.
        benchmark::DoNotOptimize(record.present);
    }
    // Total bytes over all iterations, which the library turns into a rate. A rate that falls from
    // 16 to 64 channels means the cost grows faster than the document.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
    state.counters["documentBytes"] = double(document.size());
}
BENCHMARK(BM_CompressRecord)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_FixedCompressTables(benchmark::State& state)
{
    const std::string document = CompressDocument(int(state.range(0)));
    for (auto _ : state) {
        // A fresh record each round keeps earlier results out of the parse; its construction is
        // timed too.
        Vantic::AudioVideoCompressAbility record;
        Vantic::CRemoteCfgApi::ParseAudioVideoCompressInfo(document, record);
        benchmark::DoNotOptimize(record.channelNumber);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_FixedCompressTables)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

// Opens the text and looks up just the outermost element, a baseline for the two 64-channel runs
// above, which use the same document.
void BM_XmlDocOpen(benchmark::State& state)
{
    const std::string document = CompressDocument(int(state.range(0)));
    for (auto _ : state) {
        Vantic::CXmlDoc doc(document);
        benchmark::DoNotOptimize(doc.FindElement("AudioVideoCompressInfo"));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(document.size()));
}
BENCHMARK(BM_XmlDocOpen)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
