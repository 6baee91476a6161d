#include "ui/ClientConfig/DomElement.h"

#include "ui/ClientConfig/DomDocument.h"

#include <QDomDocument>
#include <QDomNodeList>
#include <QDomText>

CDomElement::CDomElement(const std::shared_ptr<CDomDocument>& pDocument,
                         const QDomElement& element)
    : m_pDocument(pDocument)
    , m_element(element)
{
}

bool CDomElement::Load(const QString& path)
{
    m_pDocument = std::make_shared<CDomDocument>();
    if (!m_pDocument->LoadFile(path)) {
        m_element = QDomElement();
        return false;
    }
    m_element = m_pDocument->GetDocument().documentElement();
    return true;
}

bool CDomElement::Save(const QString& path) const
{
    if (m_pDocument == nullptr)
        return CDomDocument().SaveFile(path);
    return m_pDocument->SaveFile(path);
}

bool CDomElement::Create(const char* rootName)
{
    m_pDocument = std::make_shared<CDomDocument>();
    QDomDocument& document = m_pDocument->GetDocument();
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = document.createElement(QString::fromUtf8(rootName));
    document.appendChild(m_element);
    return true;
}

int CDomElement::GetChildCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        ++count;
    return count;
}

CDomElement CDomElement::GetChild(int index) const
{
    if (index < 0)
        return CDomElement();
    QDomElement child = m_element.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return CDomElement(m_pDocument, child);
}

CDomElement CDomElement::FindChild(const char* tagName) const
{
    if (m_element.isNull() || !m_element.hasChildNodes())
        return CDomElement();
    const QDomNodeList found = m_element.elementsByTagName(QString::fromUtf8(tagName));
    if (found.isEmpty())
        return CDomElement();
    return CDomElement(m_pDocument, found.item(0).toElement());
}

std::string CDomElement::GetName() const
{
    return m_element.isNull() ? std::string() : m_element.nodeName().toStdString();
}

CDomElement CDomElement::AddChild(const char* tagName)
{
    if (m_element.isNull() || m_pDocument == nullptr)
        return CDomElement();
    QDomElement child = m_pDocument->GetDocument().createElement(QString::fromUtf8(tagName));
    m_element.appendChild(child);
    return CDomElement(m_pDocument, child);
}

bool CDomElement::SetText(const char* text)
{
    if (m_element.isNull())
        return false;
    const QString value = QString::fromUtf8(text);
    for (QDomNode child = m_element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            child.toText().setData(value);
            return true;
        }
    }
    if (m_pDocument == nullptr)
        return false;
    m_element.appendChild(m_pDocument->GetDocument().createTextNode(value));
    return true;
}

bool CDomElement::SetAttribute(const QString& name, const QString& value)
{
    if (m_element.isNull())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

bool CDomElement::AttributeValue(const char* name, QString& value) const
{
    if (m_element.isNull())
        return false;
    value = m_element.attribute(QString::fromUtf8(name));
    return !value.isEmpty();
}

bool CDomElement::GetAttribute(const char* name, std::string& out) const
{
    if (m_element.isNull())
        return false;
    QString value;
    const bool found = AttributeValue(name, value);
    out = value.toLocal8Bit().toStdString();
    return found;
}

bool CDomElement::GetAttribute(const char* name, int& out) const
{
    QString value;
    if (!AttributeValue(name, value))
        return false;
    out = value.toInt(nullptr, 10);
    return true;
}

bool CDomElement::GetAttribute(const char* name, double& out) const
{
    QString value;
    if (!AttributeValue(name, value))
        return false;
    out = value.toDouble();
    return true;
}

bool CDomElement::FirstText(QString& text) const
{
    for (QDomNode child = m_element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            text = child.toText().data();
            return true;
        }
    }
    return false;
}

bool CDomElement::GetText(std::string& out) const
{
    out.clear();
    QString text;
    if (!FirstText(text))
        return false;
    out = text.toStdString();
    return true;
}

bool CDomElement::GetText(int& out) const
{
    QString text;
    if (!FirstText(text)) {
        out = -1;
        return false;
    }
    out = text.toInt(nullptr, 10);
    return true;
}

bool CDomElement::GetText(unsigned int& out) const
{
    int value = -1;
    const bool found = GetText(value);
    out = static_cast<unsigned int>(value);
    return found;
}

bool CDomElement::GetText(bool& out) const
{
    QString text;
    if (!FirstText(text)) {
        out = false;
        return false;
    }
    out = text.toInt(nullptr, 10) != 0;
    return true;
}

bool CDomElement::GetText(double& out) const
{
    QString text;
    if (!FirstText(text)) {
        out = -1;
        return false;
    }
    out = text.toDouble();
    return true;
}
