#pragma once

#include <QString>

// One entry of "Setup.xml": the entry element's tag name and the text of its
// "Value" element.
class ClientConfig
{
public:
    ClientConfig() = default;
    ClientConfig(const QString& key, const QString& value)
        : m_strKey(key)
        , m_strValue(value)
    {
    }
    virtual ~ClientConfig() = default;

    QString GetKey() const { return m_strKey; }
    const QString& GetValue() const { return m_strValue; }
    void SetKey(const QString& key) { m_strKey = key; }
    void SetValue(const QString& value) { m_strValue = value; }

private:
    QString m_strKey;
    QString m_strValue;
};
