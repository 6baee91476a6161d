#pragma once

// The values the camera settings page's tabs show and edit. The page logic turns them into
// the bytes of the camera's records and back; the widgets never see those bytes.

#include "ui/RemoteConfigDialogs/ConfigValues.h"

#include "module/InfoMgr/CapabilitySet/CameraSettingsRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// ---- Quality ----

// One stream of the Quality tab (main, sub, event).
struct tagStreamQualityValues
{
    Vantic::ChoiceCode resolution; // stored: none keeps the code the record holds
    int rank = 0;                  // a rank of CameraQuality::Rank
    int bitrateType = 0;           // shown only: 0 variable (the rank applies), 1 constant
    float dailySizeGB = 0;         // shown only: the stream's recording per day
};

struct tagQualityValues
{
    std::array<tagStreamQualityValues, 3> streams;
    std::optional<bool> eventParams; // the event stream's parameters; none keeps the stored
    Vantic::ChoiceCode interfaceType; // of an access camera
    Vantic::ChoiceCode audioEncode;   // written only where the camera offers it
    Vantic::ChoiceCode audioInput;
    QString cameraInfo;               // shown only: the access camera's information
};

// A resolution a list offers.
struct tagResolutionItem
{
    QString text;
    int code = 0;
};

// The resolution lists of the three streams; none where a list stays as it is.
struct tagQualityLists
{
    std::array<std::optional<std::vector<tagResolutionItem>>, 3> resolutions;
    bool eventRows = true; // the camera has an event stream to show
};

// ---- Schedule ----

struct tagScheduleValues
{
    bool record = false;  // the record switch
    bool capture = false; // the capture schedule's switch, where the device type has one
};

// ---- Display ----

// An area in the camera's picture, in the device's coordinates.
struct tagPictureArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct tagTextOverlayValues
{
    bool checked = false;  // the entry's show switch is on (any value)
    bool drawn = false;    // shown on the picture (the switch reads 1)
    QString text;
    std::string drawnText; // the text as the device holds it, for the preview's drawing
    int x = 0;
    int y = 0;
};

struct tagDisplayValues
{
    bool showName = false; // also: drawn on the picture
    QString name;
    std::string drawnName; // the name as the device holds it
    int nameX = 0;
    int nameY = 0;
    bool showDate = false;
    bool dateDrawn = false; // shown on the picture (the switch reads 1)
    bool showWeek = false;
    int dateX = 0;
    int dateY = 0;
    // Set: none keeps the stored code.
    Vantic::ChoiceCode dateFormat;
    Vantic::ChoiceCode hourFormat;
    Vantic::ChoiceCode attribute;
    Vantic::ChoiceCode fontSize; // written only where the device type offers it
    std::array<tagTextOverlayValues, Vantic::TextOverlay::kEntries> overlays;
    bool privacy = false;
    std::array<tagPictureArea, 4> privacyAreas;
};

// An overlay as the tab stores it: its text, its switch, and where the preview placed it.
struct tagTextOverlayEdit
{
    QString text;
    bool checked = false;
    int x = 0;
    int y = 0;
};

struct tagDisplayEdit
{
    bool showName = false;
    QString name;
    bool showDate = false;
    bool showWeek = false;
    Vantic::ChoiceCode dateFormat;
    Vantic::ChoiceCode hourFormat;
    Vantic::ChoiceCode attribute;
    Vantic::ChoiceCode fontSize;
    // Where the preview placed the name and the date (taken where they are shown).
    int nameX = 0;
    int nameY = 0;
    int dateX = 0;
    int dateY = 0;
    // The rows the text table lists, at most eight.
    std::vector<tagTextOverlayEdit> overlays;
    bool privacy = false;
    std::array<tagPictureArea, 4> privacyAreas;
};

// ---- Motion, Tampering and Video Loss ----

struct tagDetectionValues
{
    bool enabled = false;
    int tamperSensitivity = 0; // Tampering: the stored value (0 off)
    int motionSensitivity = 0; // Motion: -1 (off) to 5
    bool monitor = false;
    bool audio = false;
    bool upload = false;
    bool alarmOutput = false;
    bool email = false;
    bool pictureToFtp = false; // Motion
    std::array<bool, Vantic::DetectionRecord::kOutputs> outputs{};
    std::array<bool, Vantic::DetectionRecord::kRecordChannels> recordChannels{}; // Motion
    tagPictureArea tamperArea; // Tampering
};

// ---- PTZ ----

struct tagPtzProtocol
{
    QString name;
    int code = 0;
};

struct tagPtzValues
{
    // Set: none keeps the stored code.
    Vantic::ChoiceCode baud;
    Vantic::ChoiceCode dataBits;
    Vantic::ChoiceCode stopBits;
    Vantic::ChoiceCode parity;
    Vantic::ChoiceCode flowControl;
    Vantic::ChoiceCode protocol;
    QString address; // as typed; one that is not a number stores 0
};
