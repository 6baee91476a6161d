#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/RemoteConfigDialogs/RemoteUserEdit.h"

#include <QModelIndex>

#include <memory>

class CUiContext;

namespace Ui {
class RemoteUser;
}

// Adds or edits one account of a device's user table: type, name, password, bound
// addresses, rights and the channels of eight rights. Works on a copy of the entry.
class CRemoteUser : public CBaseDialog
{
    Q_OBJECT
public:
    CRemoteUser(CUiContext& context, QWidget* parent);
    ~CRemoteUser() override;

    void SetUserTable(const CRemoteUserEdit::Table& table) { m_table = table; }
    void SetEntry(const CRemoteUserEdit::Entry& entry) { m_entry = entry; }
    void SetDeviceType(std::uint16_t type) { m_typeCode = type; }
    void SetAnalogCount(int count) { m_analogCount = count; }
    void SetIPParamsV40(const std::uint8_t* block) { m_pIPV40 = block; }
    void SetIPParamsV31(const std::uint8_t* block) { m_pIPV31 = block; }
    void SetMode(int mode) { m_mode = mode; }
    void SetTypeSelectable(bool selectable) { m_typeSelectable = selectable; }
    void SetAddressLocked(bool locked) { m_addressLocked = locked; }

    void ShowRemoteUserInfo();
    const CRemoteUserEdit::Entry& Entry() const { return m_pEdit->Data(); }
    Ui::RemoteUser& Form() { return *m_pForm; }

public slots:
    void OnPerDataChanged(const QModelIndex& index);
    void OnCheckedDataChanged(const QModelIndex& index);
    void SlotSettings();

private:
    void SaveChannelRights(int right);
    void LoadChannelRights(int right);
    void UpdateChannelColumn(int right);
    bool ShowsChannels(int right) const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::RemoteUser> m_pForm;
    std::unique_ptr<CRemoteUserEdit> m_pEdit;
    CRemoteUserEdit::Table m_table{};
    CRemoteUserEdit::Entry m_entry{};
    std::uint16_t m_typeCode = 0;
    int m_analogCount = 0;
    const std::uint8_t* m_pIPV40 = nullptr; // not owned; null when not valid
    const std::uint8_t* m_pIPV31 = nullptr;
    int m_mode = CRemoteUserEdit::Add;
    bool m_typeSelectable = false;
    bool m_addressLocked = false;
    int m_currentRight = -1;
    int m_shownType = -1; // the type the list showed when filled
    bool m_filled = false;
};
