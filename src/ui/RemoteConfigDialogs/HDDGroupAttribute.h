#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/HDDGroupEdit.h"

#include <memory>

class CUiContext;

namespace Ui {
class HDDGroupAttribute;
}

// Binds channels to one disk group at a time. Works on a copy of the group table: the
// opener takes it back on Accepted and writes it when its page is saved.
class CHDDGroupAttribute : public CBaseDialog
{
    Q_OBJECT
public:
    CHDDGroupAttribute(CUiContext& context, QWidget* parent);
    ~CHDDGroupAttribute() override;

    // ipParams (not owned) may be null; it must outlive ShowHDDGroupInfo().
    void SetGroupTable(const CHDDGroupEdit::Table& table, int analogCount,
                       const std::uint8_t* ipParams);
    CHDDGroupEdit::Table GetGroupTable() const { return m_edit.Result(); }
    int ShownSlot() const { return m_shownSlot; }

    Ui::HDDGroupAttribute& Form() { return *m_pForm; }

public slots:
    void ShowHDDGroupInfo();
    void SaveHDDGroupInfo();
    void GetGroupNO(int index);
    void ShowRelatedChannelInfo();

private:
    void StoreMarks();

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::HDDGroupAttribute> m_pForm;
    CHDDGroupEdit m_edit{CHDDGroupEdit::Table{}};
    int m_analogCount = 0;
    const std::uint8_t* m_pIPParams = nullptr; // not owned
    std::vector<CHDDGroupEdit::Row> m_rows;
    int m_shownSlot = -1;
};
