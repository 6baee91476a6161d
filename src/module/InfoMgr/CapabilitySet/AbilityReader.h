#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityConvert.h"
#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"
#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// The read forms shared by every ability record. Each looks its element up after
// the last one found and returns whether it was found; the member keeps its value
// when it was not.
class CAbilityReader
{
public:
    explicit CAbilityReader(const std::string& text)
        : m_doc(text)
    {
    }

    // Steps into the document's root element when it is there; otherwise the
    // lookups search the top level.
    void EnterRoot(const char* root)
    {
        if (m_doc.FindElement(root))
            m_doc.IntoElement();
    }

    CXmlDoc& Doc() { return m_doc; }
    bool Find(const char* name) { return m_doc.FindElement(name); }

    bool UIntByText(const char* name, std::uint32_t& member)
    {
        return Read(name, [&] { member = StringToUInt(m_doc.GetText()); });
    }
    bool IntByText(const char* name, std::int32_t& member)
    {
        return Read(name, [&] { member = StringToInt(m_doc.GetText()); });
    }
    bool UIntByContent(const char* name, std::uint32_t& member)
    {
        return Read(name, [&] { member = StringToUInt(m_doc.GetContent()); });
    }
    bool IntByContent(const char* name, std::int32_t& member)
    {
        return Read(name, [&] { member = StringToInt(m_doc.GetContent()); });
    }
    bool FlagByText(const char* name, bool& member)
    {
        return Read(name, [&] { member = StringToBool(m_doc.GetText()); });
    }
    // Only the exact text "true" sets the member; other texts leave it.
    bool TrueTextFlag(const char* name, bool& member)
    {
        return Read(name, [&] {
            if (m_doc.GetText() == "true")
                member = true;
        });
    }
    bool TextByText(const char* name, std::string& member)
    {
        return Read(name, [&] { member = m_doc.GetText(); });
    }
    bool TextByContent(const char* name, std::string& member)
    {
        return Read(name, [&] { member = m_doc.GetContent(); });
    }
    bool IntListByText(const char* name, std::vector<std::int32_t>& member)
    {
        return Read(name, [&] { SplitToIntList(member, m_doc.GetText(), ','); });
    }
    bool IntListByContent(const char* name, std::vector<std::int32_t>& member)
    {
        return Read(name, [&] { SplitToIntList(member, m_doc.GetContent(), ','); });
    }
    bool Options(const char* name, AbilityOpt& member)
    {
        return Read(name, [&] { member.Parse(m_doc.GetAttribute("opt")); });
    }
    bool BoundsByAttributes(const char* name, AbilityRange& member)
    {
        return Read(name, [&] {
            member.SetBounds(StringToUInt(m_doc.GetAttribute("min")),
                             StringToUInt(m_doc.GetAttribute("max")));
        });
    }
    // Ranges, lists, values and nested records parse the element's inner markup.
    template<class Record>
    bool Nested(const char* name, Record& member)
    {
        return Read(name, [&] { member.Parse(m_doc.GetContent()); });
    }

private:
    template<class ReadFn>
    bool Read(const char* name, ReadFn read)
    {
        if (!m_doc.FindElement(name))
            return false;
        read();
        return true;
    }

    CXmlDoc m_doc;
};

// Nested parse whose result marks the owner present when it came out present.
template<class Record>
void ReadNestedPresent(CAbilityReader& reader, const char* name, Record& member, bool& present)
{
    if (reader.Nested(name, member) && member.present)
        present = true;
}

// Options and bounds marking the owner present when they came out present.
inline void ReadOptionsPresent(CAbilityReader& reader, const char* name, AbilityOpt& member,
                               bool& present)
{
    if (reader.Options(name, member) && member.present)
        present = true;
}

inline void ReadBoundsPresent(CAbilityReader& reader, const char* name, AbilityRange& member,
                              bool& present)
{
    if (reader.BoundsByAttributes(name, member) && member.present)
        present = true;
}

} // namespace Vantic
