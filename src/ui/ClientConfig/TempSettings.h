#pragma once

#include "module/Public/Noncopyable.h"

#include <QString>
#include <QVariant>

// The last user names and passwords used to add devices, NVRs and decoders, kept for
// the rest of the run in the native per-user settings under "Temporary" and cleared at
// a normal exit. Passwords are stored only encrypted under the per-user secret key;
// when no key is available a password is not kept at all. Every call opens its own
// QSettings, so the store may be used from the GUI thread and the add-device thread.
// Each application folder keeps its own values, so one installation's accounts never
// pre-fill another's dialogs.
class CTempSettings : private Vantic::CNoncopyable
{
public:
    // The store of the running client's application folder.
    CTempSettings();
    explicit CTempSettings(const QString& applicationFolder);
    ~CTempSettings();

    void SetValue(const QString& key, const QVariant& value);
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void Clear();

    static bool IsPasswordKey(const QString& key);

private:
    const QString m_strOrganisation = QStringLiteral("Temporary");
    const QString m_strApplication;
    // The application folder's own group.
    const QString m_strFolderGroup;
};
