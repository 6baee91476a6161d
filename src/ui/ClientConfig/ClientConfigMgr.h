#pragma once

#include "ui/ClientConfig/ClientConfig.h"

#include "module/Public/Noncopyable.h"

#include <QString>
#include <QVector>

class QTextCodec;

// The installation settings of "Setup.xml", read once at start-up and never written.
// Loaded on the GUI thread before any other thread starts; read-only afterwards.
class ClientConfigMgr : private Vantic::CNoncopyable
{
public:
    // Key numbers of GetItem.
    enum enumKey
    {
        KEY_TRANSLATOR = 0,
        KEY_LOG_LEVEL = 1,
        KEY_VERSION_TYPE = 2,
        KEY_DB_TOOL_NAME = 3,
        KEY_DEVICE_ABILITY_TYPE = 4,
        KEY_DEVICE_FACTORY_PASSWORD = 5,
        KEY_DDNS_HOSTS = 6,
        KEY_DDNS_SUFFIX = 7,
        KEY_DEFAULT_CAMERA_PASSWORD = 8,
        KEY_COUNT = 9,
    };

    ClientConfigMgr();
    ~ClientConfigMgr();

    // Appends one entry per child of the root; false (no entry added, a log line)
    // when the file cannot be opened or parsed.
    bool Load(const QString& path);
    // The first entry with the key's name; null when the file has none or the
    // number names no key.
    ClientConfig* GetItem(int keyNumber) const;
    static QString GetKeyName(int keyNumber);

    // An integer setting: the default when the entry is missing; the default and a
    // log line when its value is not a number in the key's range.
    int GetIntValue(int keyNumber, int defaultValue) const;
    int GetTranslator() const { return GetIntValue(KEY_TRANSLATOR, 0); }
    int GetLogLevel() const { return GetIntValue(KEY_LOG_LEVEL, 0); }
    int GetDeviceAbilityType() const { return GetIntValue(KEY_DEVICE_ABILITY_TYPE, 0); }

    // "GBK" for Translator 0 or 1 or none, otherwise the system's code page.
    QTextCodec* GetLanguageCodec() const;
    QTextCodec* GetLocaleCodec() const { return m_pLocaleCodec; }
    // The entry's value when it exists (even empty), else "Cfgdbtool.exe".
    QString GetDBToolName() const;
    // A text setting; empty when the entry is missing.
    QString GetTextValue(int keyNumber) const;

    void Clear();

private:
    QVector<ClientConfig*> m_entries; // owned
    QTextCodec* m_pLocaleCodec = nullptr; // owned by Qt
    const QString m_strDefaultToolName = QStringLiteral("Cfgdbtool.exe");
};
