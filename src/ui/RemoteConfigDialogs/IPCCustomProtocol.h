#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/CustomProtocolEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class CIPCCustomProtocol;
}

// The 16 custom stream protocols of a recorder, on a copy the opener takes back on
// Accepted and writes when its page is saved.
class CIPCCustomProtocol : public CBaseDialog
{
    Q_OBJECT
public:
    CIPCCustomProtocol(CUiContext& context, QWidget* parent);
    ~CIPCCustomProtocol() override;

    void SetBlock(const CCustomProtocolEdit::Block& block);
    const CCustomProtocolEdit::Block& Block() const { return m_edit.Data(); }
    void ShowFirstProtocol();
    Ui::CIPCCustomProtocol& Form() { return *m_pForm; }

public slots:
    void InitialControls();
    void OnSlotSettings();
    void OnCustomProChanged(int index);
    void OnEnableSubStream(int state);

private:
    void ShowEntry(int index);
    bool StoreShown();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CIPCCustomProtocol> m_pForm;
    CCustomProtocolEdit m_edit{CCustomProtocolEdit::Block{}};
    int m_shown = 0;
};
