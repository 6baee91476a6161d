#pragma once

#include "ui/AlarmEvent/AlarmOutTarget.h"
#include "ui/Public/BaseDialog.h"

#include <QVector>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>

class CTableView;
class QLabel;
class QModelIndex;
class QStandardItemModel;

// The alarm outputs of one logged-in device, analog first, then IP, each with
// a check box that shows and switches whether the output is open. The device is asked
// through its target on the device-call pool; the list shows what it answers.
class CAlarmOut : public CBaseDialog
{
    Q_OBJECT
public:
    enum { MaxOutputs = 96, FirstIpOutput = 32 };

    explicit CAlarmOut(QWidget* parent = nullptr);
    ~CAlarmOut() override;

    // The device's login and which output numbers exist (0-31 analog, 32-95 IP).
    void SetDevice(int loginId, const std::bitset<MaxOutputs>& present);
    // The client's device behind that login: the reads and switches follow its login of the
    // moment (after it logged in again, the new one) and wait on its lane.
    void FollowDevice(const Vantic::CHandle<Vantic::CDevice>& hDevice);
    // Whether the current user may switch this device's outputs, asked before each switch;
    // without it nothing is switched.
    void SetControlRight(std::function<bool()> mayControl) { m_mayControl = std::move(mayControl); }
    // Fills the list with states read already (no device call).
    void ShowStates(const CAlarmOutTarget::States& states);
    CAlarmOutTarget* Target() const { return m_pTarget; }
    bool IsReady() const { return m_bReady; }
    // Output number of a list row, -1 for none.
    int OutputOfRow(int row) const;
    QStandardItemModel* Model() const { return m_pModel; }
    int AnalogCount() const { return m_nAnalogCount; }
    int IpCount() const { return m_nIpCount; }

public slots:
    // Reads the states on the pool; the list fills once the device has answered.
    void ShowAlarmOut(bool show);
    void ShowAlarmOut();
    void OnCheckedDataChanged(const QModelIndex& index);

private:
    void BuildForm();
    void OnSwitched(int output, bool open, Vantic::DeviceWriteFate fate,
                    const QString& endText);
    // Puts the box of row back to what the device holds, without a switch.
    void RevertRow(const QModelIndex& index, bool open);

    int m_nLoginId = -1;
    std::bitset<MaxOutputs> m_present;
    QVector<int> m_rowOutputs; // output number of each row
    int m_nAnalogCount = 0;
    int m_nIpCount = 0;
    bool m_bShow = false;
    bool m_bReady = false;
    bool m_bReverting = false;
    std::function<bool()> m_mayControl;
    QStandardItemModel* m_pModel = nullptr; // child
    QLabel* m_pTitle = nullptr;             // child
    CTableView* m_pTable = nullptr;         // child
    CAlarmOutTarget* m_pTarget = nullptr;   // child
};
