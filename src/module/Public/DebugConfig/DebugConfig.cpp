/*
 * Loads on/off switches from an XML file into m_switches, once, during construction. Load checks
 * the root and its Debug element, then walks the groups and switches of kGroups in step with the
 * XML siblings. All switches start on, so a missing file, group or switch leaves them on, and only
 * an element that is found can turn one off.
 */
#include "module/Public/DebugConfig/DebugConfig.h"

#include "module/Log/Log.h"
#include "module/Public/Utilities/ModuleUtil.h"

#include <zrt/ZRT_Debug.h>

#include <QDomDocument>
#include <QFile>

#include <cstdlib>

namespace Vantic {

namespace {

// The names in switches belong to consecutive Switch values starting at first, so their order has
// to follow the enum.
struct SwitchGroup
{
    const char* name;
    CDebugConfig::Switch first;
    int count;
    const char* switches[5];
};

const SwitchGroup kGroups[] = {
    {"Preview", CDebugConfig::SWITCH_ON_STREAM, 3, {"OnStream", "OnDecode", "OnDraw"}},
    {"Alarm", CDebugConfig::SWITCH_ON_ALARM, 1, {"OnAlarm"}},
    {"Template", CDebugConfig::SWITCH_ON_TEMP1, 5,
     {"OnTemp1", "OnTemp2", "OnTemp3", "OnTemp4", "OnTemp5"}},
};

// The format must hold exactly one %s, which takes the path.
void Report(const char* format, const std::string& path)
{
    ZRT_OutputDebug(format, path.c_str());
    WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__, format, path.c_str());
}

// The next element named name among the siblings after start (inclusive).
QDomElement FindFrom(QDomElement start, const QString& name)
{
    for (QDomElement element = start; !element.isNull(); element = element.nextSiblingElement()) {
        if (element.tagName() == name)
            return element;
    }
    return QDomElement();
}

// 0 or a text that does not start with a number is off; any other number on.
bool SwitchValue(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::strtol(bytes.constData(), nullptr, 10) != 0;
}

} // namespace

CDebugConfig::CDebugConfig()
    : CDebugConfig(GetExeDir() + "Module.xml")
{
}

CDebugConfig::CDebugConfig(const std::string& filePath)
{
    for (bool& value : m_switches)
        value = true;
    Load(filePath);
}

bool CDebugConfig::IsOn(Switch which) const
{
    // The range check also rejects SWITCH_COUNT, which would index one past the array.
    return which >= 0 && which < SWITCH_COUNT ? m_switches[which] : false;
}

void CDebugConfig::Load(const std::string& filePath)
{
    QFile file(QString::fromLocal8Bit(filePath.c_str()));
    QDomDocument document;
    // The order matters: the content is parsed only once the file is open, and the root is looked
    // at only after parsing succeeded.
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)
        || document.documentElement().tagName() != "Module") {
        Report("[kd]Failed to load [%s]", filePath);
        return;
    }
    const QDomElement debug = document.documentElement().firstChildElement("Debug");
    if (debug.isNull()) {
        Report("[kd] [%s] no Debug configuration", filePath);
        return;
    }
    Report("[kd]Load [%s] successful", filePath);

    // Groups are looked for in their order, each search after the last found one.
    QDomElement searchFrom = debug.firstChildElement();
    for (const SwitchGroup& group : kGroups) {
        // With Alarm placed before Preview in the file, Preview is found and the search goes on
        // behind it, so Alarm is missed and stays on. A group that is not found leaves searchFrom
        // in place for the next one.
        const QDomElement groupElement = FindFrom(searchFrom, group.name);
        if (groupElement.isNull())
            continue;
        searchFrom = groupElement.nextSiblingElement();
        QDomElement switchFrom = groupElement.firstChildElement();
        for (int i = 0; i < group.count; ++i) {
            const QDomElement switchElement = FindFrom(switchFrom, group.switches[i]);
            if (switchElement.isNull())
                continue;
            switchFrom = switchElement.nextSiblingElement();
            // For OnTemp3, first is 4 and i is 2, so slot 6, SWITCH_ON_TEMP3, is set.
            m_switches[group.first + i] = SwitchValue(switchElement.text().trimmed());
        }
    }
}

} // namespace Vantic
