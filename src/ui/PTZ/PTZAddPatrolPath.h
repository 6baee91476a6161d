#pragma once

#include <QWidget>

class CComboBox;
class CIntSpinBox;
class QAbstractItemModel;

// The form of the patrol point dialog: preset, dwell time and speed of one point.
class CPTZAddPatrolPath : public QWidget
{
    Q_OBJECT
public:
    explicit CPTZAddPatrolPath(QWidget* parent = nullptr);

    // The preset chooser lists column 1 of the model; index + 1 is the preset number.
    void SetPresetModel(QAbstractItemModel* model);
    // Selects the preset whose name is exactly this text; false when none.
    bool SelectPresetName(const QString& name);
    void SetValues(int time, int speed);

    // An empty time reads time, speed and preset as -1; an empty speed reads speed and
    // preset as -1.
    int GetPresetNo() const;
    QString GetPresetName() const;
    int GetTime() const;
    int GetSpeed() const;
    QString GetTimeText() const;
    QString GetSpeedText() const;

    CComboBox* m_pComboPreset = nullptr;
    CIntSpinBox* m_pEditTime = nullptr;
    CIntSpinBox* m_pEditSpeed = nullptr;
};
