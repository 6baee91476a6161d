#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/UserManagement/UserConfigLogic.h"
#include "ui/UserManagement/UserServices.h"

#include <memory>

class CUserPerModel;
class CUserPerTargetModel;
namespace Ui {
class CUserConfigWidget;
}
namespace Vantic {
class CUser;
}

// Adds a client user (no user given) or modifies one: type, name, password typed twice,
// and the permissions with the cameras or devices each applies to. An add that succeeds
// accepts the dialog; a modify save keeps it open (left through the close button).
class CUserConfig : public CBaseDialog
{
    Q_OBJECT
public:
    CUserConfig(const tagUserServices& services, QWidget* parent, Vantic::CUser* pUser);
    ~CUserConfig() override;

    Ui::CUserConfigWidget* Form() const { return m_pUi.get(); }
    CUserPerModel* PermissionModel() const { return m_pPerModel; }
    CUserPerTargetModel* TargetModel() const { return m_pTargetModel; }
    const CUserConfigLogic& Logic() const { return m_logic; }
    bool PermissionsChanged() const { return m_bPermissionsChanged; }
    // The last check that stopped a save, shown as a tip at its field; empty after a save.
    QString LastCheckText() const { return m_strLastCheck; }

public slots:
    void OnDefaultPermission();
    void OnUserInfoChanged();
    void OnPermissionChanged(const QString& typeText);
    void OnPerItemChanged(const QModelIndex& current);
    void OnPerDataChanged(const QModelIndex& index);
    void OnGroupDataChanged(const QModelIndex& index);
    void OnSave();
    void OnLeftTreeHeaderChecked(int state);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitUserInfo();
    void ConnectPermissionChanges(bool connected);
    void ShowTargets(int id);
    void FailCheck(QWidget* pField, const QString& text);
    void ShowUserError(const QString& text);

    tagUserServices m_services;
    CUserConfigLogic m_logic;
    std::unique_ptr<Ui::CUserConfigWidget> m_pUi;
    bool m_bPermissionsChanged = false;
    bool m_bAddMode = false;
    bool m_bShowingTargets = false;
    CUserPerModel* m_pPerModel = nullptr;           // owned by the permission list
    CUserPerTargetModel* m_pTargetModel = nullptr;  // owned by the target tree
    QMetaObject::Connection m_perDataConnection;
    QString m_strLastCheck;
};
