/*
 * Turns the text of a JPEG capture ability document into a tree of records. The outermost Parse
 * enters the root and fills the manual and scheduled parts, which go down through their own Parse
 * methods to the single resolution entry. Each Parse works on its own reader over the text it was
 * given, so records share no parsing state. A present flag rises when a lookup that counts for the
 * record succeeds and is never lowered here, and lists only grow, so Parse expects a freshly built
 * object.
 */
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"

#include "module/InfoMgr/CapabilitySet/AbilityReader.h"

namespace Vantic {

namespace {

// Every "ResolutionEntry" at this level, in document order.
void ReadResolutions(CAbilityReader& reader, std::vector<ResolutionEntryAbility>& resolutions,
                     bool& present)
{
    // The loop ends because each successful Find moves on to a further entry; no count limits it.
    while (reader.Find("ResolutionEntry"))
        resolutions.emplace_back(reader.Doc().GetContent());
    // The number of entries decides, not what they hold: a lone empty "ResolutionEntry" yields one
    // entry whose own present is false, yet the caller's flag becomes true.
    if (!resolutions.empty())
        present = true;
}

// The interval's bounds come from "min"/"max", its choices from "opt".
void ReadInterval(CAbilityReader& reader, AbilityValue& interval)
{
    // Without the element the interval stays as it was, and the caller gets no sign of it.
    if (!reader.Find("interval"))
        return;
    // The attributes belong to the element just found, so no other lookup may come between Find
    // and these reads.
    const CXmlDoc& doc = reader.Doc();
    interval.range.SetBounds(StringToUInt(doc.GetAttribute("min")),
                             StringToUInt(doc.GetAttribute("max")));
    std::vector<std::int32_t> choices;
    // With opt="5,10,30" the list receives 5, 10 and 30, independently of the bounds set above.
    SplitToIntList(choices, doc.GetAttribute("opt"), ',');
    interval.list.SetValues(choices);
}

} // namespace

ResolutionEntryAbility::ResolutionEntryAbility(const std::string& text)
{
    Parse(text);
}

void ResolutionEntryAbility::Parse(const std::string& text)
{
    // The constructors default to an empty text, so a default-built record stops here with its
    // initializers and present false.
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // Either value is enough, so a present entry may have a name without an index or the reverse.
    if (reader.TextByContent("resolutionName", resolutionName))
        present = true;
    if (reader.IntByContent("index", index))
        present = true;
}

ManualCaptureAbility::ManualCaptureAbility(const std::string& text)
{
    Parse(text);
}

void ManualCaptureAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadResolutions(reader, resolutions, present);
}

CaptureTypeAbility::CaptureTypeAbility(const std::string& text)
{
    Parse(text);
}

void CaptureTypeAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "captureType", captureType, present);
}

CaptureTimeSlotAbility::CaptureTimeSlotAbility(const std::string& text)
{
    Parse(text);
}

void CaptureTimeSlotAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    if (reader.UIntByContent("slotNum", slotNum))
        present = true;
    ReadOptionsPresent(reader, "captureType", captureType, present);
}

TimingCapAbility::TimingCapAbility(const std::string& text)
{
    Parse(text);
}

void TimingCapAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadResolutions(reader, resolutions, present);
    if (reader.TextByContent("intervalUnit", intervalUnit))
        present = true;
    ReadInterval(reader, interval);
    reader.BoundsByAttributes("RecorderDuration", RecorderDuration);
    ReadNestedPresent(reader, "DayCapture", DayCapture, present);
    ReadNestedPresent(reader, "TimeSlot", TimeSlot, present);
    ReadNestedPresent(reader, "HolidayDay", HolidayDay, present);
    ReadNestedPresent(reader, "HolidayTimeSlot", HolidayTimeSlot, present);
}

EventCapAbility::EventCapAbility(const std::string& text)
{
    Parse(text);
}

void EventCapAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadOptionsPresent(reader, "eventType", eventType, present);
    ReadResolutions(reader, resolutions, present);
    if (reader.TextByContent("intervalUnit", intervalUnit))
        present = true;
    // Neither the interval nor capTimes touches present, so an element that holds only those two
    // leaves the record marked absent.
    ReadInterval(reader, interval);
    reader.BoundsByAttributes("capTimes", capTimes);
    ReadOptionsPresent(reader, "eventCapChan", eventCapChan, present);
    ReadOptionsPresent(reader, "alarmInCapChan", alarmInCapChan, present);
}

SchedCaptureAbility::SchedCaptureAbility(const std::string& text)
{
    Parse(text);
}

void SchedCaptureAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    ReadNestedPresent(reader, "TimingCap", TimingCap, present);
    ReadNestedPresent(reader, "EventCap", EventCap, present);
}

JpegCaptureAbility::JpegCaptureAbility(const std::string& text)
{
    Parse(text);
}

void JpegCaptureAbility::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CAbilityReader reader(text);
    // The root has to be entered before the lookups below, which name its children; the nested
    // records enter no root of their own.
    reader.EnterRoot("JpegCaptureAbility");
    if (reader.UIntByContent("channelNO", channelNO))
        present = true;
    ReadNestedPresent(reader, "ManualCapture", ManualCapture, present);
    ReadNestedPresent(reader, "SchedCapture", SchedCapture, present);
}

} // namespace Vantic
