#include "module/InfoMgr/CapabilitySet/CurrentCompressInfoAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

namespace {

// Entries inside a list element, appended only when they come out present.
template<class Entry>
void ReadPresentEntries(CAbilityReader& reader, const char* listName, const char* entryName,
                        std::vector<Entry>& entries, bool& present)
{
    if (!reader.Find(listName))
        return;
    CXmlDoc& doc = reader.Doc();
    doc.IntoElement();
    while (doc.FindElement(entryName)) {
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
}

} // namespace

CurrentVideoResolutionAbility::CurrentVideoResolutionAbility(const std::string& text)
{
    Parse(text);
}

void CurrentVideoResolutionAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.UIntByText("Index", Index);
    ReadNestedPresent(reader, "VideoFrameRate", VideoFrameRate, present);
    ReadNestedPresent(reader, "VideoBitrate", VideoBitrate, present);
}

CurrentSubChannelAbility::CurrentSubChannelAbility(const std::string& text)
{
    Parse(text);
}

void CurrentSubChannelAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.UIntByText("index", index);
    ReadPresentEntries(reader, "VideoResolutionList", "VideoResolutionEntry", VideoResolutions,
                       present);
}

CurrentCompressInfoAbility::CurrentCompressInfoAbility(const std::string& text)
{
    Parse(text);
}

void CurrentCompressInfoAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    reader.EnterRoot("CurrentCompressInfo");
    reader.UIntByText("ChannelNumber", ChannelNumber);
    if (reader.IntListByText("VideoEncodeType", VideoEncodeType) && !VideoEncodeType.empty())
        present = true;
    if (reader.IntListByText("VideoResolution", VideoResolution) && !VideoResolution.empty())
        present = true;
    ReadNestedPresent(reader, "VideoFrameRate", VideoFrameRate, present);
    ReadNestedPresent(reader, "VideoBitrate", VideoBitrate, present);
    ReadPresentEntries(reader, "SubChannelList", "SubChannelEntry", SubChannels, present);
}

} // namespace Vantic
