#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/HolidayTempModel.h"

#include <memory>

class CUiContext;

namespace Ui {
class UiHolidayConfig;
}

// Edits one holiday of the device's table. Confirm hands the entry to the model and closes
// only when the model takes it; the device is written when the configuration is saved.
class CHolidayConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CHolidayConfig(CUiContext& context, CHolidayTempModel* model, int index, QWidget* parent);
    ~CHolidayConfig() override;

    Ui::UiHolidayConfig& Form() { return *m_pForm; }

public slots:
    void OnSlotCurrentIndexChanged(int mode);
    void OnSlotSaveConfig();

private:
    void LoadHoliday();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::UiHolidayConfig> m_pForm;
    CHolidayTempModel* m_pModel = nullptr; // not owned
    CHolidayTempModel::Entry m_entry{};
    int m_index = 0;
};
