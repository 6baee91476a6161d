#include "module/InfoMgr/CapabilitySet/XmlDoc.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>

namespace Vantic {

namespace {

// The fragment is wrapped in this element so that several top-level elements parse.
const QString g_wrapperStart = QStringLiteral("<vantic-fragment>");
const QString g_wrapperEnd = QStringLiteral("</vantic-fragment>");

bool StartsWithAt(const std::string& text, std::size_t pos, const char* prefix)
{
    return text.compare(pos, std::char_traits<char>::length(prefix), prefix) == 0;
}

std::size_t SkipBlanks(const std::string& text, std::size_t pos)
{
    while (pos < text.size()
           && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\r' || text[pos] == '\n'))
        ++pos;
    return pos;
}

// An XML declaration or a document type may only stand at the very start of a
// document, so they are stepped over before the text is wrapped.
std::size_t SkipProlog(const std::string& text)
{
    std::size_t pos = 0;
    if (StartsWithAt(text, 0, "\xEF\xBB\xBF"))
        pos = 3;
    std::size_t afterBlanks = SkipBlanks(text, pos);
    if (StartsWithAt(text, afterBlanks, "<?xml")
        && (afterBlanks + 5 >= text.size() || !std::isalnum(static_cast<unsigned char>(
                                                   text[afterBlanks + 5])))) {
        const std::size_t end = text.find("?>", afterBlanks);
        if (end == std::string::npos)
            return text.size();
        pos = end + 2;
        afterBlanks = SkipBlanks(text, pos);
    }
    if (StartsWithAt(text, afterBlanks, "<!DOCTYPE")) {
        int bracketDepth = 0;
        for (std::size_t i = afterBlanks; i < text.size(); ++i) {
            if (text[i] == '[')
                ++bracketDepth;
            else if (text[i] == ']')
                --bracketDepth;
            else if (text[i] == '>' && bracketDepth <= 0)
                return i + 1;
        }
        return text.size();
    }
    return pos;
}

// Byte offset in the source of every character of the decoded body.
std::vector<std::size_t> Utf8CharOffsets(const std::string& body, std::size_t base)
{
    std::vector<std::size_t> offsets;
    offsets.reserve(body.size() + 1);
    std::size_t pos = 0;
    while (pos < body.size()) {
        const unsigned char lead = static_cast<unsigned char>(body[pos]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        offsets.push_back(base + pos);
        if (length == 4) // a surrogate pair in UTF-16
            offsets.push_back(base + pos);
        pos += length;
    }
    offsets.push_back(base + body.size());
    return offsets;
}

} // namespace

CXmlDoc::CXmlDoc(const std::string& text)
    : m_source(text)
{
    Parse();
}

void CXmlDoc::Parse()
{
    m_nodes.clear();
    m_nodes.emplace_back(); // the level above the top-level elements
    m_level = 0;
    m_position = -1;

    const std::size_t bodyStart = SkipProlog(m_source);
    const std::string body = m_source.substr(bodyStart);

    // Valid UTF-8 is read as such; anything else byte for byte, so that offsets
    // still map onto the source and texts come back unchanged.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QString decoded = decoder.decode(QByteArrayView(body.data(), qsizetype(body.size())));
    const bool isUtf8 = !decoder.hasError();
    // Plain ASCII and bytes read as Latin-1 map one character to one byte.
    const bool isAscii = isUtf8 && std::size_t(decoded.size()) == body.size();
    std::vector<std::size_t> charOffsets;
    if (isUtf8 && !isAscii)
        charOffsets = Utf8CharOffsets(body, bodyStart);
    else if (!isUtf8)
        decoded = QString::fromLatin1(body.data(), qsizetype(body.size()));
    const auto toBytes = [isUtf8](QStringView view) {
        if (isUtf8) {
            const QByteArray utf8 = view.toUtf8();
            return std::string(utf8.constData(), std::size_t(utf8.size()));
        }
        std::string bytes;
        bytes.reserve(std::size_t(view.size()));
        for (const QChar ch : view) {
            if (ch.unicode() <= 0xFF) {
                bytes.push_back(char(ch.unicode()));
            } else {
                const QByteArray utf8 = QString(ch).toUtf8();
                bytes.append(utf8.constData(), std::size_t(utf8.size()));
            }
        }
        return bytes;
    };
    const qint64 wrapperLength = g_wrapperStart.size();
    const qint64 lastIndex = qint64(charOffsets.empty() ? body.size() : charOffsets.size() - 1);
    const auto sourceOffset = [&](qint64 wrappedOffset) {
        const qint64 index = std::clamp<qint64>(wrappedOffset - wrapperLength, 0, lastIndex);
        return charOffsets.empty() ? bodyStart + std::size_t(index)
                                   : charOffsets[std::size_t(index)];
    };

    const QString wrapped = g_wrapperStart + decoded + g_wrapperEnd;
    m_nodes.reserve(std::size_t(std::count(body.begin(), body.end(), '<')) / 2 + 1);
    QXmlStreamReader reader(wrapped);
    reader.setNamespaceProcessing(false);

    std::vector<int> open;
    qint64 startTagEnd = -1;
    bool sawWrapper = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (reader.hasError())
            break;
        const qint64 offset = reader.characterOffset();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (!sawWrapper) {
                sawWrapper = true;
                open.push_back(0);
                break;
            }
            const int parent = open.back();
            Node node;
            node.name = toBytes(reader.qualifiedName());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                node.attributes.emplace_back(toBytes(attribute.qualifiedName()),
                                             toBytes(attribute.value()));
            node.contentBegin = sourceOffset(offset);
            node.contentEnd = node.contentBegin;
            node.parent = parent;
            m_nodes.push_back(std::move(node));
            const int index = int(m_nodes.size()) - 1;
            m_nodes[std::size_t(parent)].children.push_back(index);
            m_nodes[std::size_t(parent)].hasChildElements = true;
            open.push_back(index);
            startTagEnd = offset;
            break;
        }
        case QXmlStreamReader::EndElement: {
            const int index = open.back();
            open.pop_back();
            if (index == 0)
                break;
            Node& node = m_nodes[std::size_t(index)];
            if (offset != startTagEnd) {
                // The reader stands after the end tag's '>'; its "</" starts the tag.
                const qint64 tagStart = wrapped.lastIndexOf(QLatin1String("</"), offset - 1);
                node.contentEnd = std::max(node.contentBegin, sourceOffset(tagStart));
            }
            startTagEnd = -1;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty() && open.back() != 0)
                m_nodes[std::size_t(open.back())].text += toBytes(reader.text());
            startTagEnd = -1;
            break;
        default:
            startTagEnd = -1;
            break;
        }
    }
    m_wellFormed = !reader.hasError();
    if (!m_wellFormed) {
        // Elements left open end where the fault was found.
        qint64 faultOffset = reader.characterOffset();
        if (faultOffset > 0 && faultOffset <= wrapped.size()) {
            const qint64 lastTag = wrapped.lastIndexOf(QLatin1Char('<'), faultOffset - 1);
            if (lastTag >= 0)
                faultOffset = lastTag;
        }
        const std::size_t faultSource = sourceOffset(faultOffset);
        for (const int index : open) {
            if (index == 0)
                continue;
            Node& node = m_nodes[std::size_t(index)];
            node.contentEnd = std::max(node.contentBegin, faultSource);
        }
    }
}

const CXmlDoc::Node* CXmlDoc::Current() const
{
    const Node& level = m_nodes[std::size_t(m_level)];
    if (m_position < 0 || m_position >= int(level.children.size()))
        return nullptr;
    return &m_nodes[std::size_t(level.children[std::size_t(m_position)])];
}

bool CXmlDoc::FindElement(const std::string& name)
{
    const Node& level = m_nodes[std::size_t(m_level)];
    for (int i = m_position + 1; i < int(level.children.size()); ++i) {
        if (m_nodes[std::size_t(level.children[std::size_t(i)])].name == name) {
            m_position = i;
            return true;
        }
    }
    return false;
}

bool CXmlDoc::IntoElement()
{
    const Node* current = Current();
    if (current == nullptr)
        return false;
    m_level = m_nodes[std::size_t(m_level)].children[std::size_t(m_position)];
    m_position = -1;
    return true;
}

bool CXmlDoc::OutOfElement()
{
    if (m_level == 0)
        return false;
    const int entered = m_level;
    m_level = m_nodes[std::size_t(entered)].parent;
    const std::vector<int>& siblings = m_nodes[std::size_t(m_level)].children;
    m_position = int(std::find(siblings.begin(), siblings.end(), entered) - siblings.begin());
    return true;
}

std::string CXmlDoc::GetText() const
{
    const Node* current = Current();
    if (current == nullptr || current->hasChildElements)
        return std::string();
    return current->text;
}

std::string CXmlDoc::GetContent() const
{
    const Node* current = Current();
    if (current == nullptr || current->contentEnd <= current->contentBegin)
        return std::string();
    return m_source.substr(current->contentBegin, current->contentEnd - current->contentBegin);
}

std::string CXmlDoc::GetAttribute(const std::string& name) const
{
    const Node* current = Current();
    if (current == nullptr)
        return std::string();
    for (const auto& attribute : current->attributes) {
        if (attribute.first == name)
            return attribute.second;
    }
    return std::string();
}

} // namespace Vantic
