#include "module/InfoMgr/CapabilitySet/CompressCapability.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

namespace {

// Entries of a "ChannelList": with it, every non-empty entry that comes out
// present; without it, the whole text as the one channel 1.
template<class Entry>
void ParseChannelList(const std::string& text, std::vector<Entry>& entries, bool& present)
{
    CXmlDoc doc(text);
    if (doc.FindElement("ChannelList")) {
        doc.IntoElement();
        while (doc.FindElement("ChannelEntry")) {
            const std::string content = doc.GetContent();
            if (content.empty())
                continue;
            Entry entry(content);
            if (entry.present)
                entries.push_back(std::move(entry));
        }
        doc.OutOfElement();
        if (!entries.empty())
            present = true;
        return;
    }
    Entry entry(text);
    entry.ChannelNumber = 1;
    if (entry.present) {
        entries.push_back(std::move(entry));
        present = true;
    }
}

} // namespace

AudioChannelAbility::AudioChannelAbility(const std::string& text)
{
    Parse(text);
}

void AudioChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.UIntByText("ChannelNumber", ChannelNumber);
    ReadNestedPresent(reader, "MainAudioEncodeType", MainAudioEncodeType, present);
    ReadNestedPresent(reader, "SubAudioEncodeType", SubAudioEncodeType, present);
    ReadNestedPresent(reader, "EventAudioEncodeType", EventAudioEncodeType, present);
    ReadNestedPresent(reader, "Stream3AudioEncodeType", Stream3AudioEncodeType, present);
    ReadNestedPresent(reader, "AudioInType", AudioInType, present);
    ReadNestedPresent(reader, "AudioInVolume", AudioInVolume, present);
    // Devices place "AudioEncodeType" anywhere: a second pass from the start.
    CAbilityReader again(text);
    ReadNestedPresent(again, "AudioEncodeType", AudioEncodeType, present);
    ReadNestedPresent(again, "AudioInType", AudioInType, present);
}

VoiceTalkChannelAbility::VoiceTalkChannelAbility(const std::string& text)
{
    Parse(text);
}

void VoiceTalkChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.UIntByText("ChannelNumber", ChannelNumber);
    ReadNestedPresent(reader, "VoiceTalkEncodeType", VoiceTalkEncodeType, present);
    ReadNestedPresent(reader, "VoiceTalkInType", VoiceTalkInType, present);
}

AudioChannelList::AudioChannelList(const std::string& text)
{
    Parse(text);
}

void AudioChannelList::Parse(const std::string& text)
{
    if (!text.empty())
        ParseChannelList(text, entries, present);
}

VoiceTalkChannelList::VoiceTalkChannelList(const std::string& text)
{
    Parse(text);
}

void VoiceTalkChannelList::Parse(const std::string& text)
{
    if (!text.empty())
        ParseChannelList(text, entries, present);
}

AudioCompressInfoAbility::AudioCompressInfoAbility(const std::string& text)
{
    Parse(text);
}

void AudioCompressInfoAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    Audio.Parse(doc.FindElement("Audio") ? doc.GetContent() : text);
    if (Audio.present)
        present = true;
    VoiceTalk.Parse(doc.FindElement("VoiceTalk") ? doc.GetContent() : text);
    if (VoiceTalk.present)
        present = true;
}

VideoResolutionAbility::VideoResolutionAbility(const std::string& text)
{
    Parse(text);
}

void VideoResolutionAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.IntByText("Index", Index);
    reader.TextByText("Name", Name);
    reader.TextByText("Resolution", Resolution);
    if (reader.IntListByContent("VideoFrameRate", VideoFrameRate) && !VideoFrameRate.empty())
        present = true;
    ReadNestedPresent(reader, "VideoBitrate", VideoBitrate, present);
}

VideoStreamAbility::VideoStreamAbility(const std::string& text)
{
    Parse(text);
}

void VideoStreamAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadNestedPresent(reader, "VideoEncodeType", VideoEncodeType, present);
    ReadNestedPresent(reader, "VideoEncodeEfficiency", VideoEncodeEfficiency, present);
    reader.FlagByText("VideoCabac", VideoCabac);
    if (reader.Find("VideoResolutionList")) {
        CXmlDoc& doc = reader.Doc();
        doc.IntoElement();
        while (doc.FindElement("VideoResolutionEntry")) {
            const std::string content = doc.GetContent();
            if (!content.empty())
                VideoResolutionList.emplace_back(content);
        }
        doc.OutOfElement();
        if (!VideoResolutionList.empty())
            present = true;
    }
    ReadNestedPresent(reader, "VideoFrameRate", VideoFrameRate, present);
    ReadNestedPresent(reader, "VideoBitrate", VideoBitrate, present);
    ReadNestedPresent(reader, "IntervalBPFrame", IntervalBPFrame, present);
    if (reader.UIntByText("EFrame", EFrame))
        present = true;
}

SubChannelAbility::SubChannelAbility(const std::string& text)
    : VideoStreamAbility(text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    if (reader.UIntByText("index", index))
        present = true;
}

VideoChannelAbility::VideoChannelAbility(const std::string& text)
{
    Parse(text);
}

void VideoChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.UIntByText("ChannelNumber", ChannelNumber);
    ReadNestedPresent(reader, "MainChannel", MainChannel, present);
    if (reader.Find("SubChannelList")) {
        CXmlDoc& doc = reader.Doc();
        doc.IntoElement();
        while (doc.FindElement("SubChannelEntry")) {
            SubChannelAbility subChannel(doc.GetContent());
            if (subChannel.present)
                SubChannelList.push_back(std::move(subChannel));
        }
        doc.OutOfElement();
        if (!SubChannelList.empty())
            present = true;
    }
    ReadNestedPresent(reader, "EventChannel", EventChannel, present);
    ReadNestedPresent(reader, "Stream3", Stream3, present);
}

VideoCompressInfoAbility::VideoCompressInfoAbility(const std::string& text)
{
    Parse(text);
}

void VideoCompressInfoAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    if (!doc.FindElement("ChannelList"))
        return;
    doc.IntoElement();
    while (doc.FindElement("ChannelEntry")) {
        const std::string content = doc.GetContent();
        if (!content.empty())
            channels.emplace_back(content);
    }
    doc.OutOfElement();
    if (!channels.empty())
        present = true;
}

AudioVideoCompressInfoAbility::AudioVideoCompressInfoAbility(const std::string& text)
{
    Parse(text);
}

void AudioVideoCompressInfoAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("AudioVideoCompressInfo");
    ReadNestedPresent(reader, "AudioCompressInfo", AudioCompressInfo, present);
    ReadNestedPresent(reader, "VideoCompressInfo", VideoCompressInfo, present);
}

} // namespace Vantic
