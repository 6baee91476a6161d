#pragma once

#include <QDomElement>
#include <QString>

#include <string>

// An element of CDomDocument's current document with the navigation, text and
// attribute operations of the client's XML readers and writers. Every operation on a
// null element fails softly. Tag names and texts are UTF-8.
class CDomElement
{
public:
    CDomElement() = default;
    explicit CDomElement(const QDomElement& element);
    CDomElement(const CDomElement& other) = default;
    CDomElement& operator=(const CDomElement& other) = default;

    bool IsNull() const { return m_element.isNull(); }
    const QDomElement& GetElement() const { return m_element; }

    // Loads the file into the document; on success this becomes its root.
    bool Load(const QString& path);
    // Saves the current document, whichever element this is; failures go unreported.
    void Save(const QString& path);
    // A new document with the GB2312 declaration and this root element; always true.
    bool Create(const char* rootName);

    int GetChildCount() const;
    // The index-th child element, counting element nodes only.
    CDomElement GetChild(int index) const;
    // The first element of that name at any depth below this one.
    CDomElement FindChild(const char* tagName) const;
    std::string GetName() const;
    CDomElement AddChild(const char* tagName);

    bool SetText(const char* text);
    bool SetText(const std::string& text) { return SetText(text.c_str()); }
    bool SetAttribute(const QString& name, const QString& value);

    // False for a missing or empty attribute; numbers leave out unchanged then.
    bool GetAttribute(const char* name, std::string& out) const;
    bool GetAttribute(const char* name, int& out) const;
    bool GetAttribute(const char* name, double& out) const;

    // The first direct text child: out is cleared (text), -1 (numbers) or false
    // (bool) when there is none.
    bool GetText(std::string& out) const;
    bool GetText(int& out) const;
    bool GetText(unsigned int& out) const;
    bool GetText(bool& out) const;
    bool GetText(double& out) const;

private:
    bool FirstText(QString& text) const;
    bool AttributeValue(const char* name, QString& value) const;

    QDomElement m_element;
};
