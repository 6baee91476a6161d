#pragma once

#include "module/InfoMgr/CapabilitySet/AbilityTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

// One "ResolutionEntry"; its name is kept as written between the tags.
struct ResolutionEntryAbility
{
    bool present = false;
    std::string resolutionName;
    std::int32_t index = 0;

    explicit ResolutionEntryAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct ManualCaptureAbility
{
    bool present = false;
    std::vector<ResolutionEntryAbility> resolutions; // every entry, empty ones too

    explicit ManualCaptureAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// "DayCapture" and "HolidayDay".
struct CaptureTypeAbility
{
    bool present = false;
    AbilityOpt captureType;

    explicit CaptureTypeAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// "TimeSlot" and "HolidayTimeSlot".
struct CaptureTimeSlotAbility
{
    bool present = false;
    std::uint32_t slotNum = 0;
    AbilityOpt captureType;

    explicit CaptureTimeSlotAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Timed capture. The interval and duration limits do not mark the record present.
struct TimingCapAbility
{
    bool present = false;
    std::vector<ResolutionEntryAbility> resolutions;
    std::string intervalUnit;
    AbilityValue interval;
    AbilityRange RecorderDuration;
    CaptureTypeAbility DayCapture;
    CaptureTimeSlotAbility TimeSlot;
    CaptureTypeAbility HolidayDay;
    CaptureTimeSlotAbility HolidayTimeSlot;

    explicit TimingCapAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// Event capture.
struct EventCapAbility
{
    bool present = false;
    AbilityOpt eventType;
    std::vector<ResolutionEntryAbility> resolutions;
    std::string intervalUnit;
    AbilityValue interval;
    AbilityRange capTimes;
    AbilityOpt eventCapChan;
    AbilityOpt alarmInCapChan;

    explicit EventCapAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

struct SchedCaptureAbility
{
    bool present = false;
    TimingCapAbility TimingCap;
    EventCapAbility EventCap;

    explicit SchedCaptureAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

// The JPEG capture ability document of one channel.
struct JpegCaptureAbility
{
    bool present = false;
    std::uint32_t channelNO = 0xFFFFFFFFu; // all bits set until the document names it
    ManualCaptureAbility ManualCapture;
    SchedCaptureAbility SchedCapture;

    explicit JpegCaptureAbility(const std::string& text = std::string());
    void Parse(const std::string& text);
};

} // namespace Vantic
