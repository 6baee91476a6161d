#pragma once

#include "module/InfoMgr/CapabilitySet/NetServiceRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <array>

namespace Vantic {

// One entry of the time-zone list: values up to 2000 are whole hours, 2001 to 2008 the
// zones with minutes.
struct tagNtpZone
{
    const char* text; // translated in the context "CNTPSettings"
    int value;
    int hour;
    int minute;
};

constexpr int kNtpZoneCount = 35;
const std::array<tagNtpZone, kNtpZoneCount>& NtpZones();
// The list entry a stored offset selects; -1 for an hour no entry has. An offset with
// minutes that no zone has selects "(GMT) Dublin, Edinburgh, London".
int NtpZoneIndex(int hour, int minute);
// The offset of a list value; 0:00 for a value the list does not know.
void NtpZoneTime(int value, int* hour, int* minute);

// The NTP dialog's logic: the block as the opener handed it, what it shows, the checks of
// Confirm and what Confirm stores. Fields the operator cannot edit (all but Enable while
// it is off) keep their stored bytes.
class CNTPSettingsLogic
{
public:
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_SERVER,
        FIELD_PORT,
        FIELD_INTERVAL,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CNTPSettings"
    };
    // What the form holds on Confirm, texts as typed.
    struct tagInput
    {
        bool enabled = false;
        QString server;
        QString port;
        QString interval;
        int zoneHour = 0;
        int zoneMinute = 0;
    };

    static constexpr std::size_t kBytes = NtpRecord::kBytes;

    CNTPSettingsLogic() = default;
    explicit CNTPSettingsLogic(const ConfigBlock<kBytes>& block) : m_block(block) {}

    const ConfigBlock<kBytes>& Block() const { return m_block; }
    void SetBlock(const ConfigBlock<kBytes>& block) { m_block = block; }

    bool Enabled() const;
    QString Server() const;
    int Port() const;
    int Interval() const;
    int ZoneHour() const;
    int ZoneMinute() const;

    // The first refusal in the dialog's order; FIELD_NONE when the input may be stored.
    static tagRefusal Check(const tagInput& input);
    // Checks and, when nothing is refused, writes the input into the block.
    tagRefusal Confirm(const tagInput& input);

private:
    ConfigBlock<kBytes> m_block{};
};

} // namespace Vantic
