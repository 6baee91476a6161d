#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/CompressCapability.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
// custom), frame rate, encoding type and complexity, edited as values of the stream's entry
// of the camera's compression record. The lists follow what the camera offers; the
// stream's limits for its current settings are asked from the device first. Nothing is
// written to the device: on acceptance the page takes the entry back.
class AdvancedResolutionCfg : public CBaseDialog
{
    Q_OBJECT
public:
    using StreamEntry = Vantic::CameraQuality::tagStreamEntry;
    using Options = Vantic::CameraQuality::AbilityOptions;

    AdvancedResolutionCfg(CUiContext& context, QWidget* parent = nullptr);
    ~AdvancedResolutionCfg() override;

    // What the page hands over before InitStreamParams.
    int m_nStreamKind = ADVANCED_STREAM_MAIN;
    StreamEntry m_entry;      // the stream's entry, taken back after acceptance
    StreamEntry m_mainEntry;  // the main stream's: the lists follow its resolution
    // The bitrate and frame-rate lists of the page's ability table; none without one.
    std::optional<Options> m_abilityBitrates;
    std::optional<Options> m_abilityFrameRates;
    // Asks the device for the stream's limits at its current settings; runs on a worker.
    std::function<Vantic::CameraQuality::tagStreamLimits()> m_readLimits;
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
    void FillComplexity();
    void FillBitrates();
    void FillDefaultBitrates();
    void FillFrameRates(const std::optional<Options>& limits);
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
