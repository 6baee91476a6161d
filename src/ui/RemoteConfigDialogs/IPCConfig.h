#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/IPCCameraEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CIPC_Config;
class CIPC_Pawwsord;
}

// The address and port of the IP camera behind one channel. Gives back a network record;
// the opener queues it and saves the channel page.
class CIPCConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CIPCConfig(CUiContext& context, QWidget* parent);
    ~CIPCConfig() override;

    void SetNetInfo(const QString& address, const QString& port, const QString& channelName);
    void ShowNetInfo();
    bool Changed() const { return m_changed; }
    const CIPCCameraEdit::NetRecord& NetRecord() const { return m_record; }
    Ui::CIPC_Config& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CIPC_Config> m_pForm;
    QString m_address;
    QString m_port;
    QString m_channelName;
    bool m_changed = false;
    CIPCCameraEdit::NetRecord m_record{};
};

// The password of the IP camera behind one channel.
class CIPCPawwsord : public CBaseDialog
{
    Q_OBJECT
public:
    CIPCPawwsord(CUiContext& context, QWidget* parent);
    ~CIPCPawwsord() override;

    void SetChannelInfo(const QString& channelName, const QString& password);
    QString GetNewPassword() const { return m_newPassword; }
    Ui::CIPC_Pawwsord& Form() { return *m_pForm; }

public slots:
    void SlotSettings();

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CIPC_Pawwsord> m_pForm;
    QString m_current;
    QString m_newPassword;
};
