#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/CapabilitySet/CameraQualityRecords.h"
#include "module/InfoMgr/CapabilitySet/JpegCaptureAbility.h"
#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <cstdint>
#include <memory>

class CDeviceCallQueue;
class CUiContext;
class QComboBox;
class QLineEdit;

namespace Ui {
class AdvancedSnapshotCfgClass;
}

// The advanced snapshot dialog: timed and event capture of one channel (resolution,
// quality, interval) and the pictures per event, edited as values of the channel's
// capture block. The choices follow the channel's capture capability; without one the
// device's picture sizes are asked (on the runner), then a fixed list serves. Nothing is
// written to the device: on acceptance the page takes the copy back.
class AdvancedSnapshotCfg : public CBaseDialog
{
    Q_OBJECT
public:
    using CaptureValues = Vantic::CameraRecord::tagPictureCapture;

    AdvancedSnapshotCfg(CUiContext& context, QWidget* parent = nullptr);
    ~AdvancedSnapshotCfg() override;

    // The dialog's read follows the opener's calls: the device's login of the moment, on
    // its lane. Made before SetSnapshotParams, which then keeps no login of its own.
    void FollowCallsOf(const CDeviceCallQueue& opener);
    // pAbility is not owned and must outlive the dialog. Confirm waits while the
    // device's picture sizes are read; SignalParamsShown follows once they are shown. The
    // read goes under userID when the dialog follows no opener's calls.
    void SetSnapshotParams(int userID, int channel, const CaptureValues& values,
                           const Vantic::JpegCaptureAbility* pAbility, bool timing,
                           bool resolution);
    void GetSnapshotParams(CaptureValues& values) const { values = m_values; }
    bool IsReading() const { return m_bReading; }

    Ui::AdvancedSnapshotCfgClass& Form() { return *m_pForm; }

signals:
    void SignalParamsShown();

public slots:
    void SlotSettings();
    void OnContinuousStateChanged(int state);
    void OnEventStateChanged(int state);

private:
    struct tagRange
    {
        int minimum = 0;
        int maximum = 0;
    };
    void ShowSnapshotParams();
    void FillResolutions(const Vantic::CameraQuality::AbilityOptions& deviceSizes);
    void ShowValues();
    void SetTimingEnabled(bool enabled);
    void SetEventEnabled(bool enabled);
    bool ReadInterval(bool fieldMode, QLineEdit* pField, QComboBox* pList, const tagRange& range,
                      std::uint32_t* pInterval);
    bool CapabilityValid() const;

    std::unique_ptr<Ui::AdvancedSnapshotCfgClass> m_pForm;
    CUiContext& m_context; // not owned
    int m_nChannel = -1;
    const Vantic::JpegCaptureAbility* m_pAbility = nullptr; // not owned
    bool m_bTiming = false;
    bool m_bResolution = false;
    CaptureValues m_values;
    bool m_bTimingBoxShown = false;
    bool m_bEventBoxShown = false;
    bool m_bTimingField = false;
    bool m_bEventField = false;
    tagRange m_timingRange;
    tagRange m_eventRange;
    tagRange m_countRange;
    bool m_bReading = false;
    bool m_bFollowsOpener = false;
};
