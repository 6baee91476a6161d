#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What a PIR, wireless or emergency alarm sets off: handling actions, local alarm outputs
// and analog recording channels. Edits a copy of the alarm's block; the owner writes the
// device.
class CAuxAlarmActionEdit
{
public:
    enum Kind { Pir = 1, Wireless = 2, Emergency = 3 };
    enum Action : std::uint32_t {
        Monitor = 0x001, Audio = 0x002, UploadCenter = 0x004, AlarmOutput = 0x008, Email = 0x010,
        WirelessSounder = 0x020, PictureToFtp = 0x200,
    };
    static constexpr std::size_t kPirBytes = Vantic::AuxAlarm::kPIRRecordBytes;
    static constexpr std::size_t kWirelessBytes = Vantic::AuxAlarm::kWirelessRecordBytes;
    static constexpr std::size_t kEmergencyBytes = Vantic::AuxAlarm::kEmergencyRecordBytes;

    struct Row {
        QString text;
        int index = 0; // output or channel index
        bool checked = false;
    };

    // The block's size for a kind; 0 for an unknown kind.
    static std::size_t BlockBytes(int kind);
    // Where the mask lies; the output flags follow 4 bytes on, the recording flags 100.
    static std::size_t MaskOffset(int kind);

    CAuxAlarmActionEdit(std::vector<std::uint8_t> block, int kind, int analogCount,
                        const std::array<bool, 96>& outputExists);

    std::uint32_t Mask() const;
    const std::vector<Row>& OutputRows() const { return m_outputRows; }
    const std::vector<Row>& CameraRows() const { return m_cameraRows; }
    // Takes the actions and the marks of the rows, in row order. Flags without a row keep
    // their values; an unknown kind writes nothing.
    void Save(std::uint32_t mask, const std::vector<bool>& outputMarks,
              const std::vector<bool>& cameraMarks);
    const std::vector<std::uint8_t>& Result() const { return m_block; }

private:
    bool Valid() const;

    std::vector<std::uint8_t> m_block;
    int m_kind = -1;
    std::vector<Row> m_outputRows;
    std::vector<Row> m_cameraRows;
};
