#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Vantic {

// Forward-only reader over an ability document or over the inner markup of one
// element. The text may hold several top-level elements; they form one level of
// siblings. A malformed text keeps what was read before the fault.
class CXmlDoc
{
public:
    explicit CXmlDoc(const std::string& text);

    // Next sibling of that name after the current position; stays put when absent.
    bool FindElement(const std::string& name);
    // Children of the current element become the level, before the first child.
    bool IntoElement();
    // Back to the parent level, positioned on the element that was entered.
    bool OutOfElement();

    // Character data of the current element, references decoded; empty when it
    // has child elements.
    std::string GetText() const;
    // Inner markup of the current element exactly as the source holds it.
    std::string GetContent() const;
    // Decoded attribute value of the current element, empty when absent.
    std::string GetAttribute(const std::string& name) const;

    // False when the parser stopped at a fault before the end of the text.
    bool IsWellFormed() const { return m_wellFormed; }

private:
    struct Node
    {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::string text;
        std::size_t contentBegin = 0;
        std::size_t contentEnd = 0;
        bool hasChildElements = false;
        int parent = -1;
        std::vector<int> children;
    };

    void Parse();
    const Node* Current() const;

    std::string m_source;
    std::vector<Node> m_nodes;
    int m_level = 0;     // node whose children are searched
    int m_position = -1; // index into the level's children, -1 before the first
    bool m_wellFormed = false;
};

} // namespace Vantic
