#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"
#include "ui/RemoteConfigDialogs/ShownTexts.h"

#include <memory>

class CUiContext;

namespace Ui {
class CPacketSetClass;
}

// How the device cuts the terminal's data into packets: start and stop identifiers and an
// optional filter. Edits copies; the opener takes them back on Accepted.
class CPacketSet : public CBaseDialog
{
    Q_OBJECT
public:
    CPacketSet(CUiContext& context, QWidget* parent);
    ~CPacketSet() override;

    void SetPacket(const std::uint8_t* ident, const std::uint8_t* filter) { m_edit.Set(ident, filter); }
    void ShowPacketInfo();
    const CPacketSetEdit& Edit() const { return m_edit; }
    Ui::CPacketSetClass& Form() { return *m_pForm; }

public slots:
    void OnEnableFilter(int state);
    void OnSlotSettings();

private:
    tagPacketForm ReadForm() const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CPacketSetClass> m_pForm;
    CPacketSetEdit m_edit;
    CShownTexts m_texts;
};
