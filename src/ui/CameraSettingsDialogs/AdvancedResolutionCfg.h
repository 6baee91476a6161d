#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/CapabilitySet/CompressCapability.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <cstdint>
#include <memory>
#include <vector>

class CUiContext;
class QComboBox;

namespace Ui {
class AdvancedResolutionCfgClass;
}

// The stream kinds of the compression record.
enum AdvancedStreamKind
{
    ADVANCED_STREAM_MAIN = 0,
    ADVANCED_STREAM_SUB = 1,
    ADVANCED_STREAM_EVENT = 2,
};

// The advanced encoding dialog: one stream's type, bitrate type, bitrate (listed or
// custom), frame rate, encoding type and complexity, edited in a copy of the camera's
// compression record. The lists follow what the camera offers; the stream's limits for
// its current settings are asked from the device first. Nothing is written to the
// device: on acceptance the page takes the copy back.
class AdvancedResolutionCfg : public CBaseDialog
{
    Q_OBJECT
public:
    static constexpr std::size_t kBlockBytes = 116;
    using CompressionBlock = Vantic::ConfigBlock<kBlockBytes>;

    AdvancedResolutionCfg(CUiContext& context, QWidget* parent = nullptr);
    ~AdvancedResolutionCfg() override;

    // What the page hands over before InitStreamParams.
    int m_nUserID = -1;
    int m_nChannel = -1;
    int m_nStreamKind = ADVANCED_STREAM_MAIN;
    CompressionBlock m_block{};
    const std::vector<std::uint8_t>* m_pAbility = nullptr;             // not owned
    std::uint16_t m_typeCode = 0;
    const Vantic::AudioVideoCompressInfoAbility* m_pCompressInfo = nullptr; // not owned

    void ShowDrawnFrameOption(bool shown);
    // Reads the stream's limits on the runner, then fills the lists and shows the values;
    // Confirm waits for it. SignalParamsShown follows.
    void InitStreamParams();
    bool IsReading() const { return m_bReading; }

    Ui::AdvancedResolutionCfgClass& Form() { return *m_pForm; }

    static QString BitrateCodeText(std::uint32_t code);
    static std::uint32_t BitrateCodeToKbps(std::uint32_t code);
    static bool IsCustomDescription(const QString& text);

signals:
    void SignalParamsShown();

public slots:
    void MaxBitrateChange(int index);
    void SlotSettings();
    void OnBitrateTypeChange(int index);
    void OnVideoEncTypeChange(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const Vantic::VideoChannelAbility* ChannelEntry() const;
    const Vantic::VideoStreamAbility* StreamPart() const;
    std::size_t EntryOffset() const;
    void FillComplexity();
    void FillBitrates();
    void FillDefaultBitrates();
    void FillFrameRates(const std::vector<std::uint8_t>& limits);
    void AddFrameRates(const std::vector<std::int32_t>& codes);
    void ShowStream();
    bool HasResolutionFrameRates() const;
    bool HasResolutionBitrateList() const;
    bool HasChannelBitrateList() const;
    std::vector<std::int32_t> GetResolutionFrameRates() const;
    void ShowTip(QWidget* pField, const QString& text);

    std::unique_ptr<Ui::AdvancedResolutionCfgClass> m_pForm;
    CUiContext& m_context; // not owned
    bool m_bDrawnFrame = false;
    bool m_bEncodingList = false;
    bool m_bReading = false;
};
