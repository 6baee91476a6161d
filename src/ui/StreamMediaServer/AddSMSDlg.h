// Adds a stream-media server (nick name, IPv4 address, port) or changes one. The
// stream-media-server page opens it.
#pragma once

#include "SmsEditCase.h"

#include "ui/Public/BaseDialog.h"

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"

#include <memory>

class CUiContext;
class Ui_AddSMSDlgUi;

class CAddSMSDlg : public CBaseDialog
{
    Q_OBJECT
public:
    // An empty handle adds a server, any other changes that server. The context outlives
    // the dialog.
    CAddSMSDlg(CUiContext& context, const Vantic::CHandle<Vantic::CSMS>& hSMS,
               QWidget* parent = nullptr);
    ~CAddSMSDlg() override;

    const Ui_AddSMSDlgUi& Form() const { return *m_pForm; }

public slots:
    void OnAddSMS();
    void OnModifySMS();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The fields as typed (trimmed); false with the tip shown at the first bad one.
    bool ReadFields(CSmsEditCase::Fields& fields, const Vantic::CHandle<Vantic::CSMS>& hSMS);

    CUiContext& m_context; // not owned
    Vantic::CHandle<Vantic::CSMS> m_hSMS;
    const bool m_bModify;
    std::unique_ptr<Ui_AddSMSDlgUi> m_pForm;
};
