#include "ui/UserManagement/UserConfig.h"

#include "ui/UserManagement/UserPerModel.h"
#include "ui/UserManagement/UserPerTargetModel.h"
#include "ui/UserManagement/UserPermissionText.h"
#include "ui_UserConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/HeaderView.h"
#include "ui/Public/ToolTip.h"

#include "module/InfoMgr/UserMgr/User.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

using namespace Vantic;

namespace {

constexpr int kUserFieldBytes = 16;

} // namespace

CUserConfig::CUserConfig(const tagUserServices& services, QWidget* parent, CUser* pUser)
    : CBaseDialog(parent, false, false, false, false, true)
    , m_services(services)
    , m_logic(services, pUser)
    , m_pUi(std::make_unique<Ui::CUserConfigWidget>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    AddContentWidget(pForm);
    ShowCloseBtn(true);
    setFixedSize(662, 590);

    const bool editable = m_logic.PermissionsEditable();
    m_pPerModel = new CUserPerModel(m_pUi->m_pLeftTreeView, editable);
    m_pPerModel->SetAllTargets(m_logic.AllStreams(), m_logic.AllDevices());
    m_pUi->m_pLeftTreeView->setModel(m_pPerModel);
    // The dialog decides what a click on "All" does to the rows.
    m_pUi->m_pLeftTreeView->Header()->setSectionsClickable(editable);
    m_pTargetModel = new CUserPerTargetModel(m_pUi->m_pRightTreeView, editable,
                                             m_services.pGroups, m_services.pDevices);
    m_pUi->m_pRightTreeView->setModel(m_pTargetModel);

    m_pUi->pUserName->setValidator(new CRegExpValidator(kUserFieldBytes, this));
    m_pUi->pPassword->setValidator(new CRegExpValidator(kUserFieldBytes, this));
    m_pUi->pVerifyPassword->setValidator(new CRegExpValidator(kUserFieldBytes, this));

    connect(m_pUi->m_pLeftTreeView->selectionModel(), &QItemSelectionModel::currentChanged,
            this, &CUserConfig::OnPerItemChanged);
    connect(m_pUi->m_pLeftTreeView->Header(), &CHeaderView::SignalHeadClicked, this,
            &CUserConfig::OnLeftTreeHeaderChecked);
    connect(m_pUi->pSaveBtn, &QPushButton::clicked, this, &CUserConfig::OnSave);
    connect(m_pUi->pDefaultBtn, &QPushButton::clicked, this, &CUserConfig::OnDefaultPermission);
    connect(m_pUi->pUserComboBox, &QComboBox::currentIndexChanged, this,
            [this] { OnPermissionChanged(m_pUi->pUserComboBox->currentText()); });
    if (!m_logic.IsAddMode()) {
        connect(m_pUi->pUserComboBox, &QComboBox::currentIndexChanged, this,
                &CUserConfig::OnUserInfoChanged);
        for (QLineEdit* pEdit : {static_cast<QLineEdit*>(m_pUi->pUserName),
                                 static_cast<QLineEdit*>(m_pUi->pPassword),
                                 static_cast<QLineEdit*>(m_pUi->pVerifyPassword)})
            connect(pEdit, &QLineEdit::textChanged, this, &CUserConfig::OnUserInfoChanged);
        m_pUi->pSaveBtn->setEnabled(false);
    }
    InitUserInfo();
    connect(m_pTargetModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft) { OnGroupDataChanged(topLeft); });
}

CUserConfig::~CUserConfig() = default;

void CUserConfig::ConnectPermissionChanges(bool connected)
{
    disconnect(m_perDataConnection);
    if (connected) {
        m_perDataConnection =
            connect(m_pPerModel, &QAbstractItemModel::dataChanged, this,
                    [this](const QModelIndex& topLeft) { OnPerDataChanged(topLeft); });
    }
}

void CUserConfig::InitUserInfo()
{
    ConnectPermissionChanges(false);
    CUser* pUser = m_logic.EditedUser();
    {
        const QSignalBlocker blocker(m_pUi->pUserComboBox);
        m_pUi->pUserComboBox->clear();
        m_pUi->pUserComboBox->addItems(m_logic.TypeChoices());
        m_pUi->pUserComboBox->setCurrentText(m_logic.InitialType());
    }
    m_pUi->pUserComboBox->setEnabled(!m_logic.TypeLocked());
    m_pUi->pUserName->setEnabled(!m_logic.NameLocked());
    m_pUi->pDefaultBtn->setEnabled(!m_logic.DefaultLocked());
    if (m_logic.IsAddMode()) {
        m_bAddMode = true;
        m_pPerModel->FillDefaults(UserTypeFromText(m_pUi->pUserComboBox->currentText()));
    } else {
        if (m_logic.EditsItself() && pUser->GetUserInfo()->Type == USER_DATA::SuperAdmin)
            m_pPerModel->FillDefaultsForUser(pUser, USER_DATA::SuperAdmin);
        else
            m_pPerModel->FillFromUser(pUser);
        const QSignalBlocker blocker(m_pUi->pUserName);
        m_pUi->pUserName->setText(CharArrayToQString(pUser->GetUserInfo()->Name));
    }
    ConnectPermissionChanges(true);
    if (m_pPerModel->rowCount() > 0)
        m_pUi->m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
}

void CUserConfig::OnUserInfoChanged()
{
    if (m_logic.IsAddMode())
        return;
    const bool unchanged = m_logic.IsUnchanged(
        m_pUi->pUserComboBox->currentText(), m_pUi->pUserName->text(),
        m_pUi->pPassword->text(), m_pUi->pVerifyPassword->text(), m_bPermissionsChanged);
    m_pUi->pSaveBtn->setEnabled(!unchanged);
}

void CUserConfig::OnDefaultPermission()
{
    OnPermissionChanged(QString());
}

void CUserConfig::OnPermissionChanged(const QString&)
{
    const int type = UserTypeFromText(m_pUi->pUserComboBox->currentText());
    if (type < 0)
        return;
    if (m_logic.IsAddMode())
        m_pPerModel->FillDefaults(type);
    else
        m_pPerModel->FillDefaultsForUser(m_logic.EditedUser(), type);
    // A refill counts as a change of the permissions even when it checks no row.
    m_bPermissionsChanged = true;
    OnUserInfoChanged();
    if (m_pPerModel->rowCount() > 0)
        m_pUi->m_pLeftTreeView->setCurrentIndex(m_pPerModel->index(0, 0));
    OnPerItemChanged(m_pUi->m_pLeftTreeView->currentIndex());
}

void CUserConfig::ShowTargets(int id)
{
    // The tree's own rows going in are no choice of the operator.
    const QScopedValueRollback<bool> showing(m_bShowingTargets, true);
    if (IsCameraPermission(id))
        m_pTargetModel->ShowCameras(m_pPerModel, id);
    else if (IsDevicePermission(id))
        m_pTargetModel->ShowDevices(m_pPerModel, id);
    else
        m_pTargetModel->Clear();
}

void CUserConfig::OnPerItemChanged(const QModelIndex& current)
{
    ShowTargets(PermissionFromText(current.data(Qt::DisplayRole).toString()));
    m_pUi->m_pRightTreeView->expandAll();
}

void CUserConfig::OnPerDataChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    m_bPermissionsChanged = true;
    OnUserInfoChanged();
    const int state = index.data(Qt::CheckStateRole).toInt();
    const bool on = state == Qt::Checked || state == Qt::PartiallyChecked;
    const int id = PermissionFromText(index.data(Qt::DisplayRole).toString());
    if (id == 0)
        return;
    if (!IsCameraPermission(id) && !IsDevicePermission(id)) {
        if (on)
            m_pPerModel->AddTarget(id, -1);
        else
            m_pPerModel->RemoveTarget(id, -1);
        return;
    }
    if (on) {
        m_pPerModel->SetTargets(id, IsCameraPermission(id) ? m_pPerModel->AllStreams()
                                                           : m_pPerModel->AllDevices());
    } else {
        m_pPerModel->RemovePermission(id);
    }
    ShowTargets(id);
    OnPerItemChanged(m_pUi->m_pLeftTreeView->currentIndex());
}

void CUserConfig::OnGroupDataChanged(const QModelIndex& index)
{
    if (!index.isValid() || m_bShowingTargets)
        return;
    const QVariant stateValue = index.data(Qt::CheckStateRole);
    const int key = index.data(CUserPerTargetModel::KeyRole).toInt();
    const QModelIndex current = m_pUi->m_pLeftTreeView->currentIndex();
    const int id = PermissionFromText(current.data(Qt::DisplayRole).toString());
    if (!stateValue.isValid() || key == -1 || id == 0)
        return;
    const int state = stateValue.toInt();
    if (state == Qt::PartiallyChecked)
        return;
    m_bPermissionsChanged = true;
    OnUserInfoChanged();
    ConnectPermissionChanges(false);
    if (state == Qt::Checked)
        m_pPerModel->AddTarget(id, key);
    else
        m_pPerModel->RemoveTarget(id, key);
    ConnectPermissionChanges(true);
}

void CUserConfig::OnLeftTreeHeaderChecked(int state)
{
    if (state != Qt::Checked)
        return;
    // Rows already on get every camera or device too, not only the ones turned on now.
    for (int row = 0; row < m_pPerModel->rowCount(); ++row) {
        const QModelIndex index = m_pPerModel->index(row, 0);
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked)
            OnPerDataChanged(index);
    }
}

void CUserConfig::FailCheck(QWidget* pField, const QString& text)
{
    m_strLastCheck = text;
    pField->setFocus();
    CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), text, pField);
}

void CUserConfig::ShowUserError(const QString& text)
{
    CUser* pUser = m_logic.EditedUser();
    CBusinessInterfaceMgr* pBusiness = m_services.pMessages;
    if (pUser == nullptr || pBusiness == nullptr)
        return;
    pBusiness->ShowObjectError(*pUser, CharArrayToQString(pUser->GetUserInfo()->Name), text,
                               this);
}

void CUserConfig::OnSave()
{
    const QString name = m_pUi->pUserName->text().trimmed();
    const QString password = m_pUi->pPassword->text();
    const QString verify = m_pUi->pVerifyPassword->text();
    const QString typeText = m_pUi->pUserComboBox->currentText();
    switch (m_logic.Check(name, password, verify)) {
    case CUserConfigLogic::CHECK_EMPTY_NAME:
        FailCheck(m_pUi->pUserName, tr("User name cannot be empty."));
        return;
    case CUserConfigLogic::CHECK_NAME_TAKEN:
        FailCheck(m_pUi->pUserName, tr("This user name already exist."));
        return;
    case CUserConfigLogic::CHECK_PASSWORD_MISMATCH:
        FailCheck(m_pUi->pVerifyPassword, tr("The password you typed do not match."));
        return;
    case CUserConfigLogic::CHECK_OK:
        break;
    }
    m_strLastCheck.clear();
    CBusinessInterfaceMgr* pBusiness = m_services.pMessages;
    if (m_logic.IsAddMode()) {
        if (m_logic.Add(name, password, typeText, *m_pPerModel) != nullptr) {
            accept();
            return;
        }
        QWidget* pPage = parentWidget();
        reject();
        if (pBusiness != nullptr)
            pBusiness->ShowEventInformation(tr("Register failed!"), pPage);
        return;
    }
    const CUserConfigLogic::tagModifyOutcome outcome =
        m_logic.Modify(typeText, name, password, m_bPermissionsChanged, *m_pPerModel);
    if (outcome.typeFailed)
        ShowUserError(tr("Modify user level failed!"));
    if (outcome.nameFailed) {
        ShowUserError(tr("Modify user name failed!"));
        m_pUi->pUserName->setFocus();
    }
    if (outcome.passwordFailed)
        ShowUserError(tr("Modify user password failed!"));
    if (outcome.permissionsTried && !outcome.permissionsFailed)
        m_bPermissionsChanged = false;
    m_pUi->pPassword->clear();
    m_pUi->pVerifyPassword->clear();
    OnUserInfoChanged();
    // Logged and reported only when everything tried was saved.
    if (!outcome.AllSucceeded())
        return;
    m_logic.WriteModifyLog(tr("Modify User"));
    if (pBusiness != nullptr)
        pBusiness->ShowInformation(tr("Save succeed!"), this);
}

void CUserConfig::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
        if (m_pUi->pSaveBtn->isEnabled())
            OnSave();
        event->accept();
        return;
    }
    CBaseDialog::keyPressEvent(event);
}
