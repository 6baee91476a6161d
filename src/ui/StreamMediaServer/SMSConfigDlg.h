// Configures one stream-media server: its RTSP listen port and port pool (read from and
// written to the server through the stream-media client), and which cameras of a group
// take their streams through it (kept on the client's camera entries).
#pragma once

#include "SmsEditCase.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"

#include <QPointer>

#include <map>
#include <memory>

class CGroupModel;
class CUiContext;
class GroupComboModel;
class Ui_SMSConfigUi;

class CSMSConfigDlg : public CBaseDialog
{
    Q_OBJECT
public:
    // The context outlives the dialog. The server's ports are read once it is built.
    CSMSConfigDlg(CUiContext& context, const Vantic::CHandle<Vantic::CSMS>& hSMS,
                  QWidget* parent = nullptr);
    ~CSMSConfigDlg() override;

    const Ui_SMSConfigUi& Form() const { return *m_pForm; }
    // A read or a save is waiting on the server.
    bool IsBusy() const { return CDeviceCallQueue::IsBusyFor(this); }

public slots:
    // Confirm: saves what changed (the server is asked again first).
    void accept() override;
    void GroupComboSelected(int index);

private:
    CGroupModel* GroupModel() const;
    void RefreshCameraList();
    void FillCameraTable();
    // The table's ticks into the binding map.
    void CollectCameraChecks();
    CSmsEditCase::Ports EditedPorts() const;
    // With the server's answer: whether anything is to be saved.
    bool HasChanges(const CSmsEditCase::ReadOutcome& server);
    void ShowPortProblem(CSmsEditCase::PortProblem problem);
    // Stores the bindings of the current group; true when one changed.
    bool StoreBindings();
    void Save(const CSmsEditCase::ReadOutcome& server);
    QString ServerName() const;

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CSMS> m_hSMS;
    std::unique_ptr<Ui_SMSConfigUi> m_pForm;
    GroupComboModel* m_pGroups = nullptr; // owned by the dialog
    int m_groupRow = 0;
    // Child row within the current group -> through this server.
    std::map<unsigned int, bool> m_bindings;
};
