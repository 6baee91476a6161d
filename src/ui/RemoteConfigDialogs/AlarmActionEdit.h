#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// What one alarm input sets off: handling actions, alarm outputs, recording channels and a
// PTZ preset, patrol or pattern per camera. Edits a copy of the input's block; the owner
// writes the device.
class CAlarmActionEdit
{
public:
    static constexpr std::size_t kBlockBytes = Vantic::AlarmInBlock::kBytes;
    using Block = Vantic::ConfigBlock<kBlockBytes>;

    // Handling mask bits.
    enum Action : std::uint32_t {
        Monitor = 0x001, Audio = 0x002, UploadCenter = 0x004, AlarmOutput = 0x008, Email = 0x010,
        PictureToFtp = 0x200,
    };
    static constexpr int kChannels = 64;
    static constexpr int kLocalOutputs = 32;

    // What the device has besides the block. ipParams, ipParamsV31 and ipAlarmOut may be
    // null; where both IP-channel records are given, the newer one counts.
    struct Sources {
        int analogCount = 0;
        std::uint16_t deviceType = 0;
        const std::uint8_t* ipParams = nullptr;    // the IP-channel parameters
        const std::uint8_t* ipParamsV31 = nullptr; // the older record, 32 channel links
        const std::uint8_t* ipAlarmOut = nullptr; // the IP alarm-output table
        std::array<bool, 96> outputExists{};      // an output's block was read
    };
    struct Row {
        QString text;
        int index = 0; // flag index (outputs) or channel index (cameras)
        bool checked = false;
    };
    struct Ptz {
        bool preset = false, patrol = false, pattern = false;
        int presetNumber = 1, patrolNumber = 1, patternNumber = 1;
    };

    CAlarmActionEdit(const Block& block, const Sources& sources);

    const std::vector<Row>& OutputRows() const { return m_outputRows; }
    int LocalOutputRows() const { return m_localOutputRows; }
    // The cameras, for the recording table and the channel list alike.
    const std::vector<Row>& CameraRows() const { return m_cameraRows; }
    std::uint32_t Mask() const;
    // A channel's PTZ call, numbers brought into their ranges.
    Ptz PtzOf(int channel) const;
    void SetPtz(int channel, const Ptz& ptz);
    // Takes the actions and the marks of the rows, in row order.
    void Save(std::uint32_t mask, const std::vector<bool>& outputMarks,
              const std::vector<bool>& cameraMarks);
    const Block& Result() const { return m_block; }

private:
    Block m_block{};
    Sources m_sources;
    std::vector<Row> m_outputRows;
    int m_localOutputRows = 0;
    std::vector<Row> m_cameraRows;
};
