// The simulator's alarms beyond the two fixed records: video-analysis rule alarms with
// their picture, auxiliary alarms, and the site file's alarm script.
#include "devsim/CSimulator.h"

#include "CSimDevice.h"
#include "devlink/Devlink.h"

#include <pthread.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>

#include <chrono>
#include <cstring>

namespace devsim {

namespace {

// Checked before the steps are looked at one by one, so a longer script is refused as a whole.
constexpr int kMaxScriptSteps = 10000;
constexpr int kMaxStepDelayMs = 3600 * 1000;

// Copies the object as it lies in memory, padding included, so it suits plain records only. The
// callers zero their record first, so fields they leave alone go out as 0.
template <class T>
std::vector<std::uint8_t> RecordBytes(const T& record)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(bytes, bytes + sizeof record);
}

} // namespace

std::vector<std::uint8_t> CSimulator::SampleAlarmPicture()
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(QColor(40, 40, 48));
    {
        // The inner block ends the painter before the image is encoded below; painting must be
        // finished by then.
        QPainter painter(&image);
        painter.setPen(QColor(255, 64, 64));
        painter.drawRect(40, 30, 80, 60);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    const QByteArray& bytes = buffer.data();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// False for an unknown device name, in which case nothing is sent; otherwise the result is that of
// TriggerRawAlarm.
bool CSimulator::TriggerRuleAlarm(const QString& device, std::uint32_t ruleEvent,
                                  std::uint8_t channel, const std::vector<std::uint8_t>& picture,
                                  int* reached)
{
    CSimDevice* found = Find(device);
    if (found == nullptr)
        return false;
    DLK_RULE_ALARM_RECORD rule{};
    rule.size = sizeof rule;
    rule.ruleEvent = ruleEvent;
    // Copies at most one byte less than the field holds. The record starts zeroed, so even a cut
    // address keeps its ending zero.
    std::strncpy(rule.deviceAddress, m_address.c_str(), sizeof rule.deviceAddress - 1);
    rule.devicePort = found->Port();
    rule.channel = channel;
    // The library fills the picture length and pointer from the frame's picture.
    return TriggerRawAlarm(device, DLK_COMM_ALARM_RULE, RecordBytes(rule), picture, reached);
}

bool CSimulator::TriggerAuxAlarm(const QString& device, std::uint32_t channel,
                                 std::uint8_t kind, int* reached)
{
    DLK_AUX_ALARM_RECORD aux{};
    aux.size = sizeof aux;
    aux.channel = channel;
    aux.kind = kind;
    return TriggerRawAlarm(device, DLK_COMM_ALARM_AUX, RecordBytes(aux), {}, reached);
}

// Turns one JSON request into an alarm; RunAlarmScript passes each step through here. A missing
// kind means "v30", a missing rule event 8 and a missing channel 1. An unknown kind returns false
// before anything is sent.
bool CSimulator::TriggerAlarmRequest(const QJsonObject& request, int* reached)
{
    const QString device = request.value("device").toString();
    const QString kind = request.value("kind").toString("v30");
    if (kind == "rule") {
        std::vector<std::uint8_t> picture;
        if (request.value("picture").toBool(true))
            picture = SampleAlarmPicture();
        return TriggerRuleAlarm(device, static_cast<std::uint32_t>(request.value("event").toInt(8)),
                                static_cast<std::uint8_t>(request.value("channel").toInt(1)),
                                picture, reached);
    }
    if (kind == "aux") {
        return TriggerAuxAlarm(device, static_cast<std::uint32_t>(request.value("channel").toInt(1)),
                               static_cast<std::uint8_t>(request.value("auxKind").toInt(1)),
                               reached);
    }
    if (kind != "v1" && kind != "v30")
        return false;
    std::vector<int> channels;
    // An entry that is not a number becomes channel 0 rather than an error.
    for (const QJsonValue& index : request.value("channels").toArray())
        channels.push_back(index.toInt());
    return TriggerAlarm(device, kind == "v1" ? DLK_COMM_ALARM : DLK_COMM_ALARM_V30,
                        static_cast<std::uint32_t>(request.value("type").toInt()),
                        static_cast<std::uint32_t>(request.value("input").toInt()), channels,
                        reached);
}

// Must not run while the script thread is still joinable: assigning over a joinable std::thread
// ends the program. StopAlarmScript comes first.
bool CSimulator::LoadAlarmScript(const SimulatorOptions& options, QString* error)
{
    m_alarmScript.clear();
    // Stays -1 when the script has no start time; it then runs only when RunAlarmScript is called.
    m_alarmScriptStartMs = -1;
    m_scriptStop = false;
    QByteArray json = options.siteJson;
    if (!options.siteFile.isEmpty()) {
        QFile file(options.siteFile);
        if (file.open(QIODevice::ReadOnly))
            json = file.readAll();
    }
    const QJsonValue script = QJsonDocument::fromJson(json).object().value("alarmScript");
    // A site without a script is fine. Text that is not valid JSON gives an empty object and ends
    // here too.
    if (script.isUndefined())
        return true;
    const QJsonObject object = script.toObject();
    const QJsonArray steps = object.value("steps").toArray();
    if (!script.isObject() || steps.size() > kMaxScriptSteps) {
        *error = QStringLiteral("alarmScript: an object with at most %1 steps expected")
                     .arg(kMaxScriptSteps);
        return false;
    }
    for (const QJsonValue& step : steps) {
        const QJsonObject entry = step.toObject();
        const QString kind = entry.value("kind").toString("v30");
        // A delay that is not a whole number counts as 0; a negative one or one over an hour is
        // refused below.
        const int delayMs = entry.value("delayMs").toInt(0);
        if (!step.isObject() || entry.value("device").toString().isEmpty()
            || (kind != "v1" && kind != "v30" && kind != "rule" && kind != "aux")
            || delayMs < 0 || delayMs > kMaxStepDelayMs) {
            *error = QStringLiteral("alarmScript: bad step %1")
                         .arg(QString::fromUtf8(QJsonDocument(entry).toJson(
                             QJsonDocument::Compact)));
            return false;
        }
        m_alarmScript.push_back(entry);
    }
    if (object.contains("startAfterMs")) {
        // Unlike a step's delay, a start time out of range is moved into it: -5 becomes 0.
        m_alarmScriptStartMs = qBound(0, object.value("startAfterMs").toInt(0), kMaxStepDelayMs);
        m_scriptThread = std::thread([this]() {
            pthread_setname_np(pthread_self(), "sim-alarms");
            const auto start = std::chrono::steady_clock::now();
            // Sleeps in short slices, so a stop is noticed after about 20 ms and not after the
            // whole wait.
            while (!m_scriptStop && std::chrono::steady_clock::now() - start
                                        < std::chrono::milliseconds(m_alarmScriptStartMs))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (!m_scriptStop)
                RunAlarmScript();
        });
    }
    return true;
}

// The flag is set before the join, or the join would last until the script's end. It stays set
// until the next LoadAlarmScript, so a later RunAlarmScript sends nothing.
void CSimulator::StopAlarmScript()
{
    m_scriptStop = true;
    if (m_scriptThread.joinable())
        m_scriptThread.join();
}

// Each delay counts from the end of the step before, so delays of 100 and 200 ms fire at about 100
// and 300 ms. A step that fails adds nothing to the total, and the script goes on.
int CSimulator::RunAlarmScript()
{
    int reachedTotal = 0;
    for (const QJsonObject& step : m_alarmScript) {
        const auto wake = std::chrono::steady_clock::now()
                          + std::chrono::milliseconds(step.value("delayMs").toInt(0));
        while (!m_scriptStop && std::chrono::steady_clock::now() < wake)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (m_scriptStop)
            break;
        int reached = 0;
        if (TriggerAlarmRequest(step, &reached))
            reachedTotal += reached;
    }
    return reachedTotal;
}

} // namespace devsim
