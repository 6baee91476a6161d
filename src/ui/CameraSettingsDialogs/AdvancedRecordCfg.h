#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/CapabilitySet/RecordingRecords.h"

#include <cstdint>
#include <memory>

class CUiContext;

namespace Ui {
class AdvancedRecordCfgClass;
}

// The advanced recording dialog: pre- and post-record time, duration, redundant and audio
// recording of one camera, and its CABAC switch, carried. Nothing is written to the device:
// on acceptance the page takes the values back.
class AdvancedRecordCfg : public CBaseDialog
{
    Q_OBJECT
public:
    // The device type whose pre-record list has no "No Limit" and no audio row.
    static constexpr std::uint16_t kShortPreRecordType = 2301;

    AdvancedRecordCfg(CUiContext& context, QWidget* parent = nullptr);
    ~AdvancedRecordCfg() override;

    std::uint16_t m_typeCode = 0;
    Vantic::CameraRecord::tagRecordAdvanced m_values;

    void ResetPreRecordList();
    void ShowRecordParams(bool redundancy);

    Ui::AdvancedRecordCfgClass& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui::AdvancedRecordCfgClass> m_pForm;
    CUiContext& m_context; // not owned
};
