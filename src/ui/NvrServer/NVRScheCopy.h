#pragma once

#include "ui/Public/BaseDialog.h"

#include <memory>
#include <vector>

class CTableView;
class Ui_NVRScheCopy;

// Chooses the channels a schedule is copied to: one checkable row per channel, each
// carrying the channel's schedule record; Confirm accepts.
class NVRScheCopy : public CBaseDialog
{
    Q_OBJECT
public:
    explicit NVRScheCopy(QWidget* parent);
    ~NVRScheCopy() override;

    void AddChannel(const QString& text, int record);
    // The records of the checked rows, in row order.
    std::vector<int> CheckedRecords() const;
    CTableView* Table() const;

public slots:
    void SlotSettings();

private:
    std::unique_ptr<Ui_NVRScheCopy> m_pForm;
};
