#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

#define VANTIC_READ_GROUP_FIELD(name, type) ReadNestedPresent(reader, #name, name, present);
#define VANTIC_DEFINE_CAMERA_GROUP(Type, FIELDS) \
    Type::Type(const std::string& text)          \
    {                                            \
        Parse(text);                             \
    }                                            \
    void Type::Parse(const std::string& text)    \
    {                                            \
        if (text.empty())                        \
            return;                              \
        CAbilityReader reader(text);             \
        FIELDS(VANTIC_READ_GROUP_FIELD)          \
    }

VANTIC_CAMERA_GROUPS(VANTIC_DEFINE_CAMERA_GROUP)

DehazeAbility::DehazeAbility(const std::string& text)
{
    Parse(text);
}

void DehazeAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    if (reader.IntListByText("DehazeEnable", DehazeEnable) && !DehazeEnable.empty())
        present = true;
}

namespace {

// A support flag holds a child "Range" whose text is 1 when the camera has the function.
void ReadRangeFlag(CAbilityReader& reader, const char* name, bool& member, bool& present)
{
    if (!reader.Find(name))
        return;
    CXmlDoc& doc = reader.Doc();
    doc.IntoElement();
    if (doc.FindElement("Range") && StringToInt(doc.GetText()) == 1) {
        member = true;
        present = true;
    }
    doc.OutOfElement();
}

} // namespace

#define VANTIC_READ_CHANNEL_Number(name) reader.UIntByText(#name, name);
#define VANTIC_READ_CHANNEL_Nested(name) ReadNestedPresent(reader, #name, name, present);
#define VANTIC_READ_CHANNEL_RangeFlag(name) ReadRangeFlag(reader, #name, name, present);
#define VANTIC_READ_CHANNEL_TextFlag(name)                 \
    if (reader.FlagByText(#name, name) && name)            \
        present = true;
#define VANTIC_READ_CHANNEL_FIELD(name, type, kind) VANTIC_READ_CHANNEL_##kind(name)

CameraParamChannel::CameraParamChannel(const std::string& text)
    : ChannelNumber(1)
{
    Parse(text);
}

void CameraParamChannel::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    VANTIC_CAMERA_CHANNEL_FIELDS(VANTIC_READ_CHANNEL_FIELD)
}

tagCameraParamCapability::tagCameraParamCapability(const std::string& text)
{
    Parse(text);
}

void tagCameraParamCapability::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    if (doc.FindElement("CAMERAPARA"))
        doc.IntoElement();
    if (doc.FindElement("ChannelList")) {
        doc.IntoElement();
        while (doc.FindElement("ChannelEntry")) {
            const std::string content = doc.GetContent();
            if (!content.empty()) {
                channels.emplace_back(content);
                present = true;
            }
        }
        doc.OutOfElement();
        return;
    }
    // One channel written directly inside "CAMERAPARA".
    doc.OutOfElement();
    const std::string content = doc.GetContent();
    if (content.empty())
        return;
    CameraParamChannel channel(content);
    if (channel.present) {
        channels.push_back(channel);
        present = true;
    }
}

} // namespace Vantic
