#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

namespace Vantic {

AbilityRange::AbilityRange(const std::string& text)
{
    Parse(text);
}

void AbilityRange::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    const bool hasMin = doc.FindElement("Min");
    if (hasMin)
        Min = StringToUInt(doc.GetText());
    const bool hasMax = doc.FindElement("Max");
    if (hasMax)
        Max = StringToUInt(doc.GetText());
    if (!hasMin || !hasMax)
        return;
    if (doc.FindElement("Default")) {
        Default.value = StringToUInt(doc.GetText());
        Default.present = true;
    }
    present = true;
}

void AbilityRange::SetBounds(std::uint32_t min, std::uint32_t max)
{
    Min = min;
    Max = max;
    if (min != 0 || max != 0)
        present = true;
}

AbilityList::AbilityList(const std::string& text)
{
    Parse(text);
}

void AbilityList::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    if (doc.FindElement("Range"))
        SplitToIntList(values, doc.GetText(), ',');
    if (values.empty())
        return;
    if (doc.FindElement("Default")) {
        Default.value = StringToUInt(doc.GetText());
        Default.present = true;
    }
    present = true;
}

void AbilityList::SetValues(const std::vector<std::int32_t>& list)
{
    values = list;
    if (!values.empty())
        present = true;
}

AbilityValue::AbilityValue(const std::string& text)
{
    Parse(text);
}

void AbilityValue::Parse(const std::string& text)
{
    if (text.empty())
        return;
    range.Parse(text);
    if (range.present) {
        present = true;
        return;
    }
    list.Parse(text);
    if (list.present)
        present = true;
}

AbilityOpt::AbilityOpt(const std::string& text)
{
    Parse(text);
}

void AbilityOpt::Parse(const std::string& text)
{
    SplitToStringList(options, text, ',');
    present = !options.empty();
}

AbilitySwitch::AbilitySwitch(const std::string& text)
{
    Parse(text);
}

void AbilitySwitch::Parse(const std::string& text)
{
    if (text.empty())
        return;
    CXmlDoc doc(text);
    if (doc.FindElement("enabled")) {
        value = doc.GetContent() == "true";
        present = true;
    }
}

} // namespace Vantic
