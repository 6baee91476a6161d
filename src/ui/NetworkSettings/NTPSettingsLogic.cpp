#include "NTPSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QtGlobal>

namespace Vantic {

using namespace ConfigRecord;

namespace {

// A port or an interval as the device takes it: an unsigned 16-bit decimal, 0 for anything
// else.
int U16Text(const QString& text)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 10);
    return ok && value <= 0xFFFF ? static_cast<int>(value) : 0;
}

} // namespace

const std::array<tagNtpZone, kNtpZoneCount>& NtpZones()
{
    static const std::array<tagNtpZone, kNtpZoneCount> zones = {{
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-12:00)Eniwetok, Kwajalein"), -12, -12, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-11:00) Midway Island, Samoa"), -11, -11, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-10:00) Hawaii"), -10, -10, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-09:00) Alaska"), -9, -9, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-08:00) Pacific Time (US & Canada), Tijuana"), -8, -8, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-07:00) Mountain Time (US & Canada), Arizona"), -7, -7, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-06:00) Central Time (US & Canada), Mexico City"), -6, -6, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-05:00) Eastern Time (US & Canada), Bogota, Lima, Qto"), -5, -5, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:30) Caracas"), 2001, -4, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-04:00) Atlantic Time (Canada), Caracas, La Paz"), -4, -4, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:30) Newfoundland"), 2002, -3, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-03:00) Brassila, Buenos Aires, Georgetown, Falkland Is"), -3, -3, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-02:00) Mid-Atlantic, Ascension Is., St. Helena"), -2, -2, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT-01:00) Azores, Cape Verde Islands"), -1, -1, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Dublin, Edinburgh, London"), 0, 0, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT) Casablanca, Monrovia, Lisbon"), 0, 0, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+01:00) Amsterdam, Berlin, Brussels, Madrid, Paris, Rome"), 1, 1, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+02:00) Cairo, Helsinki, Kaliningrad, South Africa"), 2, 2, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:00) Baghdad, Riyadh, Moscow, Nairobi"), 3, 3, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+03:30) Teheran"), 2003, 3, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:00) Abu Dhabi, Baku, Muscat, Tbilisi"), 4, 4, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+04:30) Kabul"), 2004, 4, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:00) Ekaterinburg, Islamabad, Karachi, Tashkent"), 5, 5, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:30) Madras, Bombay, New Delhi"), 2005, 5, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+05:45) Kathmandu"), 2006, 5, 45},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:00) Almaty, Colombo, Dhaka, Novosibirsk"), 6, 6, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+06:30) Rangoon"), 2007, 6, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+07:00) Bangkok, Hanoi, Jakarta"), 7, 7, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+08:00) Beijing, Hong Kong, Perth, Singapore, Taipei"), 8, 8, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:00) Osaka, Sapporo, Seoul, Tokyo, Yakutsk"), 9, 9, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+09:30) Darwin, Arteleku"), 2008, 9, 30},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+10:00) Canberra, Guam, Melbourne, Sydney, Vladivostok"), 10, 10, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+11:00) Magadan, New Caledonia, Solomon Islands"), 11, 11, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+12:00) Auckland, Wellington, Fiji, Marshall Island"), 12, 12, 0},
        {QT_TRANSLATE_NOOP("CNTPSettings", "(GMT+13:00) Nuku'alofa"), 13, 13, 0},
    }};
    return zones;
}

int NtpZoneIndex(int hour, int minute)
{
    const auto& zones = NtpZones();
    int wanted = hour;
    if (minute != 0) {
        // The zones with minutes; any other offset with minutes shows GMT.
        wanted = 0;
        for (const tagNtpZone& zone : zones) {
            if (zone.value > 2000 && zone.hour == hour && zone.minute == minute) {
                wanted = zone.value;
                break;
            }
        }
    }
    for (int i = 0; i < kNtpZoneCount; ++i) {
        if (zones[i].value == wanted)
            return i;
    }
    return -1;
}

void NtpZoneTime(int value, int* hour, int* minute)
{
    *hour = 0;
    *minute = 0;
    if (value <= 2000) {
        *hour = value;
        return;
    }
    for (const tagNtpZone& zone : NtpZones()) {
        if (zone.value == value) {
            *hour = zone.hour;
            *minute = zone.minute;
            return;
        }
    }
}

bool CNTPSettingsLogic::Enabled() const
{
    return U8(m_block.data(), NtpRecord::kEnable) != 0;
}

QString CNTPSettingsLogic::Server() const
{
    return ToQString(
        Text(m_block.data(), NtpRecord::kServer, NtpRecord::kServerBytes).c_str(),
        TEXT_ENCODING_LANGUAGE);
}

int CNTPSettingsLogic::Port() const
{
    return U16(m_block.data(), NtpRecord::kPort);
}

int CNTPSettingsLogic::Interval() const
{
    return U16(m_block.data(), NtpRecord::kInterval);
}

int CNTPSettingsLogic::ZoneHour() const
{
    return static_cast<std::int8_t>(U8(m_block.data(), NtpRecord::kZoneHour));
}

int CNTPSettingsLogic::ZoneMinute() const
{
    return static_cast<std::int8_t>(U8(m_block.data(), NtpRecord::kZoneMinute));
}

CNTPSettingsLogic::tagRefusal CNTPSettingsLogic::Check(const tagInput& input)
{
    // A disabled client's fields are not edited, so they refuse nothing.
    if (!input.enabled)
        return {};
    const QString server = input.server.trimmed();
    const QString port = input.port.trimmed();
    const QString interval = input.interval.trimmed();
    if (server.isEmpty())
        return {FIELD_SERVER, QT_TRANSLATE_NOOP("CNTPSettings", "Server name cannot be empty.")};
    if (server.contains(QLatin1Char('\'')))
        return {FIELD_SERVER, QT_TRANSLATE_NOOP("CNTPSettings",
                                                "Server name cannot contain the following symbol (').")};
    if (port.isEmpty())
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CNTPSettings", "Port cannot be empty.")};
    const int portValue = U16Text(port);
    if (portValue < 1)
        return {FIELD_PORT, QT_TRANSLATE_NOOP("CNTPSettings", "Port range is 1 to 65535.")};
    if (interval.isEmpty())
        return {FIELD_INTERVAL, QT_TRANSLATE_NOOP("CNTPSettings", "Interval cannot be empty.")};
    const int intervalValue = U16Text(interval);
    if (intervalValue < 1 || intervalValue > 10080)
        return {FIELD_INTERVAL, QT_TRANSLATE_NOOP("CNTPSettings",
                                                  "Synchronization interval ranges from 1 to 10080.")};
    return {};
}

CNTPSettingsLogic::tagRefusal CNTPSettingsLogic::Confirm(const tagInput& input)
{
    const tagRefusal refusal = Check(input);
    if (refusal.field != FIELD_NONE)
        return refusal;
    std::uint8_t* data = m_block.data();
    SetU8(data, NtpRecord::kEnable, input.enabled ? 1 : 0);
    if (!input.enabled)
        return {};
    SetText(data, NtpRecord::kServer, NtpRecord::kServerBytes,
            ToStdString(input.server.trimmed(), TEXT_ENCODING_LANGUAGE));
    SetU16(data, NtpRecord::kPort, static_cast<std::uint16_t>(U16Text(input.port.trimmed())));
    SetU16(data, NtpRecord::kInterval,
           static_cast<std::uint16_t>(U16Text(input.interval.trimmed())));
    SetU8(data, NtpRecord::kZoneHour,
          static_cast<std::uint8_t>(static_cast<std::int8_t>(qBound(-12, input.zoneHour, 13))));
    SetU8(data, NtpRecord::kZoneMinute,
          static_cast<std::uint8_t>(static_cast<std::int8_t>(qBound(0, input.zoneMinute, 59))));
    return {};
}

} // namespace Vantic
