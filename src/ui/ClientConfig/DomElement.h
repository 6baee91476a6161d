#pragma once

#include <QDomElement>
#include <QString>

#include <memory>
#include <string>

class CDomDocument;

// An element of a document with the navigation, text and attribute operations of the
// client's XML readers and writers. Load and Create give the root a document of its
// own, which the elements reached from it share. Every operation on a null element
// fails softly. Tag names and texts are UTF-8.
class CDomElement
{
public:
    CDomElement() = default;
    CDomElement(const CDomElement& other) = default;
    CDomElement& operator=(const CDomElement& other) = default;

    bool IsNull() const { return m_element.isNull(); }
    const QDomElement& GetElement() const { return m_element; }

    // Loads the file into a new document; on success this becomes its root (on failure
    // the document stays empty).
    bool Load(const QString& path);
    // Saves the element's document, whichever element of it this is (an empty one when
    // there is none); false when the file cannot be written.
    bool Save(const QString& path) const;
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
    CDomElement(const std::shared_ptr<CDomDocument>& pDocument, const QDomElement& element);

    bool FirstText(QString& text) const;
    bool AttributeValue(const char* name, QString& value) const;

    std::shared_ptr<CDomDocument> m_pDocument; // shared by the document's elements
    QDomElement m_element;
};
