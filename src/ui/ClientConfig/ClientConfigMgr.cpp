#include "ui/ClientConfig/ClientConfigMgr.h"

#include "ui/ClientConfig/DomElement.h"

#include "module/InfoMgr/DataProcess/DataBaseTools.h"
#include "module/Log/Log.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QFileInfo>
#include <QDebug>
#include <QTextCodec>

#include <iterator>
#include <limits>

namespace {

struct KeySpec
{
    const char* name;
    int minimum;
    int maximum;
};

// Ranges: the device library logs at levels 0 to 3; only the low byte of the
// ability switch reaches the library.
const KeySpec kKeys[ClientConfigMgr::KEY_COUNT] = {
    {"Translator", 0, std::numeric_limits<int>::max()},
    {"LogLevel", 0, 3},
    {"VersionType", 0, std::numeric_limits<int>::max()},
    {"DBToolName", 0, 0},
    {"DeviceAbilityType", 0, 255},
    {"DeviceFactoryPassword", 0, 0},
    {"DdnsHosts", 0, 0},
    {"DdnsSuffix", 0, 0},
    {"DefaultCameraPassword", 0, 0},
};

void LogSetupProblem(const QString& text)
{
    const QByteArray line = text.toUtf8();
    qWarning("Setup.xml: %s", line.constData());
    VANTIC_LOG(Vantic::LOG_LEVEL_ERR, "[ClientConfig][ClientConfigMgr] %s", line.constData());
}

} // namespace

ClientConfigMgr::ClientConfigMgr()
    : m_pLocaleCodec(QTextCodec::codecForName("System"))
{
}

ClientConfigMgr::~ClientConfigMgr()
{
    Clear();
}

bool ClientConfigMgr::Load(const QString& path)
{
    CDomElement root;
    // No file is the usual case: nothing was set, the defaults apply.
    if (!QFileInfo::exists(path))
        return false;
    if (!root.Load(path)) {
        LogSetupProblem(QStringLiteral("cannot read %1, the defaults apply").arg(path));
        return false;
    }
    const int count = root.GetChildCount();
    for (int index = 0; index < count; ++index) {
        const CDomElement entry = root.GetChild(index);
        std::string value;
        entry.FindChild("Value").GetText(value);
        m_entries.append(new ClientConfig(QString::fromStdString(entry.GetName()),
                                          QString::fromStdString(value)));
    }
    // The module's text conversions pick their language codec from this setting.
    Vantic::SetTranslatorSetting(GetItem(KEY_TRANSLATOR) != nullptr ? GetTranslator() : -1);
    // The database maintenance starts its tool by this name (a bare file name only).
    if (GetItem(KEY_DB_TOOL_NAME) != nullptr)
        Vantic::CDataBaseTools::SetConfigToolName(GetDBToolName());
    return true;
}

QString ClientConfigMgr::GetKeyName(int keyNumber)
{
    if (keyNumber < 0 || keyNumber >= KEY_COUNT)
        return QString();
    return QString::fromLatin1(kKeys[keyNumber].name);
}

ClientConfig* ClientConfigMgr::GetItem(int keyNumber) const
{
    const QString name = GetKeyName(keyNumber);
    if (name.isEmpty())
        return nullptr;
    for (ClientConfig* pEntry : m_entries) {
        if (pEntry->GetKey() == name)
            return pEntry;
    }
    return nullptr;
}

int ClientConfigMgr::GetIntValue(int keyNumber, int defaultValue) const
{
    const ClientConfig* pEntry = GetItem(keyNumber);
    if (pEntry == nullptr)
        return defaultValue;
    bool isNumber = false;
    const int value = pEntry->GetValue().trimmed().toInt(&isNumber, 10);
    const KeySpec& spec = kKeys[keyNumber];
    if (!isNumber || value < spec.minimum || value > spec.maximum) {
        LogSetupProblem(QStringLiteral("%1 \"%2\" is not valid, %3 applies")
                            .arg(pEntry->GetKey(), pEntry->GetValue())
                            .arg(defaultValue));
        return defaultValue;
    }
    return value;
}

QTextCodec* ClientConfigMgr::GetLanguageCodec() const
{
    const int translator = GetTranslator();
    if (translator == 0 || translator == 1)
        return QTextCodec::codecForName("GBK");
    return m_pLocaleCodec;
}

QString ClientConfigMgr::GetDBToolName() const
{
    const ClientConfig* pEntry = GetItem(KEY_DB_TOOL_NAME);
    return pEntry != nullptr ? pEntry->GetValue() : m_strDefaultToolName;
}

void ClientConfigMgr::Clear()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

QString ClientConfigMgr::GetTextValue(int keyNumber) const
{
    const ClientConfig* pEntry = GetItem(keyNumber);
    return pEntry != nullptr ? pEntry->GetValue() : QString();
}
