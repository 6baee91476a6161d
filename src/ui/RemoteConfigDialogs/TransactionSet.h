#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/AtmFrameEdit.h"
#include "ui/RemoteConfigDialogs/ShownTexts.h"

#include <memory>

class CUiContext;
class QButtonGroup;
class QLineEdit;

namespace Ui {
class CTransactionSetClass;
}

// Where the device finds each transaction field in a packet of terminal data and where it
// overlays it: card number, trade amount, serial number and ten trade actions. Edits a copy;
// the opener takes it back on Accepted.
class CTransactionSet : public CBaseDialog
{
    Q_OBJECT
public:
    CTransactionSet(CUiContext& context, QWidget* parent);
    ~CTransactionSet() override;

    void SetRules(const std::uint8_t* rules) { m_edit.Set(rules); }
    void ShowTransactionInfo();
    const CTransactionSetEdit& Edit() const { return m_edit; }
    int CurrentMainType() const { return m_nCurMainType; }
    int CurrentSubType() const { return m_nCurSubType; }
    Ui::CTransactionSetClass& Form() { return *m_pForm; }

public slots:
    void OnSlotSettings();
    void OnMainTypeChanged(int type);
    void OnSubTypeChanged(int type);
    void OnClickLocation(int id);
    void OnClickLength(int id);
    void OnClickOverlay(int id);

private:
    void ShowMainType(int type);
    void ShowRule(const tagRuleForm& form);
    tagRuleForm ReadForm() const;
    void ApplyEnabled();
    bool CheckInput();
    QLineEdit* FieldEdit(CTransactionSetEdit::Field field) const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CTransactionSetClass> m_pForm;
    CTransactionSetEdit m_edit;
    CShownTexts m_texts;
    QButtonGroup* m_pLocation = nullptr;
    QButtonGroup* m_pLength = nullptr;
    QButtonGroup* m_pOverlay = nullptr;
    int m_nCurMainType = 0;
    int m_nCurSubType = 0;
};
