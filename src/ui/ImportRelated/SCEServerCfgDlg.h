// "Device Parameters" of devices that take no full remote configuration: channel 1's
// resolution, maximum bit rate and frame rate, offered from the device's compression
// ability and written back into the record as read.
#pragma once

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/CapabilitySet/AudioVideoCompressAbility.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <QMap>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;

class CSCEServerCfgDlg : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CSCEServerCfgDlg(QWidget* parent = nullptr);
    ~CSCEServerCfgDlg() override;

    int LoadAbility(int userId);
    int LoadConfig();
    // Both reads on a worker behind the busy dialog (parent busyParent), then shown.
    void Load(int userId, QWidget* busyParent);

public slots:
    void Save();
    void MaxBitRateComboChanged(int index);

private:
    void ShowAbility();
    void ShowConfig(const Vantic::CRemoteCfgApi::CompressionConfigBlock& record);

    QComboBox* m_pComboResolution = nullptr;
    QComboBox* m_pComboMaxBitrate = nullptr;
    QComboBox* m_pComboFrameRate = nullptr;
    QLineEdit* m_plineEditCustomiseMaxBitRate = nullptr;
    QLabel* m_pKbpsLabel = nullptr;
    int m_userId = -1;
    int m_abilityResult = -1;
    bool m_configRead = false;
    Vantic::CRemoteCfgApi::CompressionConfigBlock m_record{};
    std::unique_ptr<Vantic::AudioVideoCompressAbility> m_pAbility;
    QMap<int, int> m_frameRates;   // code -> frames per second
    QMap<int, QString> m_bitRates; // code -> text, walked in code order
};
