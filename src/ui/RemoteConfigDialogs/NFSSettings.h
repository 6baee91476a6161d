#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/NFSEdit.h"

#include <array>
#include <memory>

class CUiContext;
class QComboBox;
class QLineEdit;

namespace Ui {
class DlgNFSSettings;
}

// The recorder's network disks, eight rows of server address, path and type. Works on a
// copy: the opener takes the table back on Accepted and writes it with its page.
class CNFSSettings : public CBaseDialog
{
    Q_OBJECT
public:
    CNFSSettings(CUiContext& context, QWidget* parent);
    ~CNFSSettings() override;

    void SetNFSCfg(const CNFSEdit::Table& table) { m_table = table; }
    void ShowNFSCfg(bool ipSan);
    CNFSEdit::Table GetNFSCfg() const { return m_edit ? m_edit->Result() : m_table; }

    Ui::DlgNFSSettings& Form() { return *m_pForm; }
    QLineEdit* IpEdit(int row) const { return m_ipEdits[std::size_t(row)]; }
    QLineEdit* PathEdit(int row) const { return m_pathEdits[std::size_t(row)]; }
    QComboBox* TypeList(int row) const { return m_typeLists[std::size_t(row)]; }

public slots:
    void SlotSettings();

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::DlgNFSSettings> m_pForm;
    CNFSEdit::Table m_table{};
    std::unique_ptr<CNFSEdit> m_edit;
    std::array<QLineEdit*, CNFSEdit::kRows> m_ipEdits{};     // owned by the form
    std::array<QLineEdit*, CNFSEdit::kRows> m_pathEdits{};   // owned by the form
    std::array<QComboBox*, CNFSEdit::kRows> m_typeLists{};   // owned by the form
};
