#include "ui/UserManagement/UserConfigLogic.h"

#include "ui/UserManagement/UserPerModel.h"
#include "ui/UserManagement/UserPermissionText.h"

#include "ui/Tree/GroupModel.h"
#include "ui/Tree/ModelMgr.h"
#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>

using namespace Vantic;

namespace {

constexpr int kOperationLogModifyUser = 1902;

} // namespace

CUserConfigLogic::CUserConfigLogic(const tagUserServices& services, CUser* pUser)
    : m_services(services)
    , m_pUser(pUser)
{
    m_bLoggedIn = m_services.pUsers->GetCurrentUser(m_current);
}

std::string CUserConfigLogic::NameBytes(const QString& name)
{
    return ToStdString(name.trimmed());
}

std::string CUserConfigLogic::PasswordBytes(const QString& password)
{
    // As the login dialog converts it; never trimmed.
    return password.toUtf8().toStdString();
}

bool CUserConfigLogic::EditsItself() const
{
    return m_pUser != nullptr && m_bLoggedIn && m_pUser->GetUserInfo()->LSH == m_current.LSH;
}

bool CUserConfigLogic::MayEdit() const
{
    if (!m_bLoggedIn)
        return false;
    switch (m_current.Type) {
    case USER_DATA::SuperAdmin:
        return true;
    case USER_DATA::Admin:
        // An administrator adds operators and changes operators and itself.
        return m_pUser == nullptr || EditsItself()
               || m_pUser->GetUserInfo()->Type == USER_DATA::Operator;
    default:
        return EditsItself();
    }
}

bool CUserConfigLogic::PermissionsEditable() const
{
    if (!m_bLoggedIn)
        return false;
    switch (m_current.Type) {
    case USER_DATA::SuperAdmin:
        return m_pUser == nullptr || m_pUser->GetUserInfo()->Type != USER_DATA::SuperAdmin;
    case USER_DATA::Admin:
        return m_pUser == nullptr || m_pUser->GetUserInfo()->Type == USER_DATA::Operator;
    default:
        return false;
    }
}

QStringList CUserConfigLogic::TypeChoices() const
{
    if (m_pUser == nullptr) {
        if (m_current.Type == USER_DATA::Admin)
            return {UserTypeToText(USER_DATA::Operator)};
        return {UserTypeToText(USER_DATA::Admin), UserTypeToText(USER_DATA::Operator)};
    }
    if (m_current.Type == USER_DATA::SuperAdmin && !EditsItself())
        return {UserTypeToText(USER_DATA::Admin), UserTypeToText(USER_DATA::Operator)};
    return {UserTypeToText(m_pUser->GetUserInfo()->Type)};
}

QString CUserConfigLogic::InitialType() const
{
    if (m_pUser != nullptr)
        return UserTypeToText(m_pUser->GetUserInfo()->Type);
    return TypeChoices().value(0);
}

bool CUserConfigLogic::TypeLocked() const
{
    return TypeChoices().size() < 2;
}

bool CUserConfigLogic::NameLocked() const
{
    return EditsItself();
}

bool CUserConfigLogic::DefaultLocked() const
{
    return EditsItself();
}

CUserConfigLogic::CheckResult CUserConfigLogic::Check(const QString& name,
                                                      const QString& password,
                                                      const QString& verify) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return CHECK_EMPTY_NAME;
    CUser* pOther = m_services.pUsers->GetUserByName(NameBytes(trimmed));
    if (pOther != nullptr && (m_pUser == nullptr || pOther != m_pUser))
        return CHECK_NAME_TAKEN;
    if (password != verify)
        return CHECK_PASSWORD_MISMATCH;
    return CHECK_OK;
}

bool CUserConfigLogic::IsUnchanged(const QString& typeText, const QString& name,
                                   const QString& password, const QString& verify,
                                   bool permissionsChanged) const
{
    if (m_pUser == nullptr)
        return false;
    const USER_DATA* pData = m_pUser->GetUserInfo();
    return UserTypeFromText(typeText) == pData->Type
           && NameBytes(name) == FieldText(pData->Name) && password.isEmpty()
           && verify.isEmpty() && !permissionsChanged;
}

CUser* CUserConfigLogic::Add(const QString& name, const QString& password,
                             const QString& typeText, const CUserPerModel& permissions)
{
    const int type = UserTypeFromText(typeText);
    // Only the super user makes administrators.
    if (!MayEdit() || (type == USER_DATA::Admin && m_current.Type != USER_DATA::SuperAdmin))
        return nullptr;
    CUser* pNew = m_services.pUsers->AddUser(NameBytes(name), PasswordBytes(password), type);
    if (pNew == nullptr)
        return nullptr;
    if (m_services.pModels != nullptr) {
        if (auto* pList = dynamic_cast<UserModel*>(m_services.pModels->GetModel(MODEL_USER)))
            pList->AddUser(pNew);
    }
    permissions.SaveToUser(pNew);
    return pNew;
}

CUserConfigLogic::tagModifyOutcome CUserConfigLogic::Modify(const QString& typeText,
                                                            const QString& name,
                                                            const QString& password,
                                                            bool permissionsChanged,
                                                            const CUserPerModel& permissions)
{
    tagModifyOutcome outcome;
    if (m_pUser == nullptr || !MayEdit()) {
        outcome.refused = true;
        return outcome;
    }
    const USER_DATA stored = *m_pUser->GetUserInfo();
    const int type = UserTypeFromText(typeText);
    if (type != stored.Type) {
        outcome.typeTried = true;
        // Types change only where the choice was offered (the super user over others).
        outcome.typeFailed = TypeLocked() || !m_pUser->SetType(type);
    }
    const std::string nameBytes = NameBytes(name);
    if (nameBytes != FieldText(stored.Name)) {
        outcome.nameTried = true;
        outcome.nameFailed = NameLocked() || !m_pUser->SetName(nameBytes);
    }
    if (!password.isEmpty()) {
        outcome.passwordTried = true;
        outcome.passwordFailed = !m_pUser->SetPassword(PasswordBytes(password));
    }
    if (outcome.AnyChangeSaved() && m_services.pModels != nullptr) {
        if (auto* pList = dynamic_cast<UserModel*>(m_services.pModels->GetModel(MODEL_USER)))
            pList->UpdateUser(m_pUser);
    }
    if (permissionsChanged) {
        outcome.permissionsTried = true;
        outcome.permissionsFailed = !PermissionsEditable() || !permissions.SaveToUser(m_pUser);
    }
    return outcome;
}

void CUserConfigLogic::WriteModifyLog(const QString& text)
{
    m_services.pLog->InsertOperationLog(-1, -1, -1, QDateTime::currentSecsSinceEpoch(),
                                        kOperationLogModifyUser, ToStdString(text),
                                        m_bLoggedIn ? m_current.LSH : -1, false, -1, false, -1);
}

std::vector<int> CUserConfigLogic::AllStreams() const
{
    std::vector<int> streams;
    auto* pModel = m_services.pModels != nullptr
                       ? dynamic_cast<CGroupModel*>(m_services.pModels->GetModel(MODEL_GROUP))
                       : nullptr;
    if (pModel != nullptr) {
        for (int lsh : pModel->GetAllStreamLsh())
            streams.push_back(lsh);
        return streams;
    }
    // Without the shared model: the group manager's cameras in its order.
    std::vector<CHandle<CGroup>> groups;
    m_services.pGroups->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        if (pGroup == nullptr)
            continue;
        std::vector<CHandle<CStream>> list;
        pGroup->GetStreams(list);
        for (const CHandle<CStream>& hStream : list) {
            if (const std::shared_ptr<CStream> pStream = hStream.Lock())
                streams.push_back(pStream->GetStreamInfo().LSH);
        }
    }
    return streams;
}

std::vector<int> CUserConfigLogic::AllDevices() const
{
    std::vector<int> keys;
    std::vector<CHandle<CDevice>> devices;
    m_services.pDevices->GetAllDevices(devices);
    for (const CHandle<CDevice>& hDevice : devices) {
        if (const std::shared_ptr<CDevice> pDevice = hDevice.Lock())
            keys.push_back(pDevice->GetDeviceInfo()->LSH);
    }
    return keys;
}
