#pragma once

#include "ui/Shell/BaseFrame.h"
#include "ui/UserManagement/UserManagementLogic.h"
#include "ui/UserManagement/UserServices.h"

#include <QDialog>
#include <QItemSelection>

#include <functional>

#include <memory>

class UserModel;
namespace Ui {
class CUserManagementClass;
}

// The users page (page type 9): the users the current user may see, added and modified
// in the user dialog and removed here, within the rights of the current user's type.
class CUserManagement : public CBaseFrame
{
    Q_OBJECT
public:
    // The page registers with the context's pages; the context outlives it.
    CUserManagement(CUiContext& context, const tagUserServices& services,
                    QWidget* parent = nullptr);
    ~CUserManagement() override;

    int GetPageType() const override { return 9; }
    void UpdateRight() override;

    Ui::CUserManagementClass* Form() const { return m_pUi.get(); }
    const CUserManagementLogic& Logic() const { return m_logic; }
    // Runs the user dialog; tests replace it. Returns the dialog's result.
    using DialogRunner = std::function<int(QDialog&)>;
    void SetDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

public slots:
    void on_pAddBtn_clicked();
    void on_pRemoveBtn_clicked();
    void on_pModifyBtn_clicked();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnDoubleClicked(const QModelIndex& index);

private:
    void ApplyUserFilter();
    QString NameAt(int row) const;
    QString TypeAt(int row) const;

    tagUserServices m_services;
    CUserManagementLogic m_logic;
    std::unique_ptr<Ui::CUserManagementClass> m_pUi;
    UserModel* m_pModel = nullptr; // shared, not owned
    DialogRunner m_runDialog;
};
