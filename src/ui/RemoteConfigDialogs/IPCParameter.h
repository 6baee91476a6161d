#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/IPChannelEdit.h"

#include "module/InfoMgr/CapabilitySet/DynChannelAbility.h"

#include <map>
#include <QPointer>

#include <memory>

class CUiContext;
class ChaseDialog;

namespace Ui {
class IPCParameter;
}

// What the opener hands the IP channel dialog.
struct tagIPCParameterInput {
    bool modify = false;
    int index = 0;               // IP channel index (modify)
    int firstChannel = 1;        // channel number of IP channel index 0
    bool nicSelect = false;      // the recorder has channels that choose their network card
    int userID = -1;             // for reading a channel's adding method
    int typeCode = -1;
    const std::map<int, Vantic::DynChannelAbility>* pAbilities = nullptr; // by channel number
    CIPChannelEdit::Block block{};
    int maxChannels = 0;
    Vantic::ConfigBlock<Vantic::IPCProtocols::kBytes> protocols{};
};

// Adds an IP channel or changes one on a copy of the recorder's IP-channel block. Talks to
// the device only to read a channel's adding method, through the runner.
class CIPCParameter : public CBaseDialog
{
    Q_OBJECT
public:
    using AddMode = Vantic::ConfigBlock<Vantic::ChannelAddMode::kBytes>;
    static constexpr int kTypeWithServers = 2301;

    CIPCParameter(CUiContext& context, QWidget* parent);
    ~CIPCParameter() override;

    void SetInput(const tagIPCParameterInput& input);
    void FillControls();

    const CIPChannelEdit::Block& Block() const { return m_pEdit->Data(); }
    // The channel the dialog wrote (the chosen one on add).
    int ChannelIndex() const { return m_index; }
    bool AddModeChanged() const { return m_addModeChanged; }
    // The adding method of the chosen channel, as edited.
    const AddMode* CurrentAddMode() const { return m_pAddMode; }
    // Whether a read of an adding method is still on its way (tests wait for it).
    bool IsReading() const { return m_reading > 0; }
    Ui::IPCParameter& Form() { return *m_pForm; }

    // The DDNS servers of the maker's service, by the client's version type.
    static QString DdnsServer(int versionType);

public slots:
    void ModeChange();
    void SlotSettings();
    void OnChannelChanged(int index);
    void OnNICTypeChanged(int index);

private:
    int Mode() const;
    void ShowRows(int mode);
    void ShowValues(const tagIPChannelForm& form);
    void ShowAddMode(int channelNumber);
    void ReadEnded(int channelNumber, const QString& failure = QString());
    // A Confirm while the adding method is read waits for it, with the wait shown.
    void WaitToConfirm();
    void EndWaitToConfirm();
    void SetRowVisible(QWidget* label, QWidget* field, bool visible);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::IPCParameter> m_pForm;
    tagIPCParameterInput m_input;
    std::unique_ptr<CIPChannelEdit> m_pEdit;
    int m_index = -1;
    std::map<int, AddMode> m_addModes; // by channel number
    AddMode* m_pAddMode = nullptr;
    bool m_addModeOffered = false;
    bool m_addModeChanged = false;
    int m_reading = 0;
    QPointer<ChaseDialog> m_pConfirmWait; // owned while a Confirm waits for the read
};
