#include "ui/Tree/UserModel.h"

#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/UserMgr/User.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

#include <vector>

using Vantic::USER_DATA;

QString UserTypeToText(int type)
{
    switch (type) {
    case USER_DATA::SuperAdmin:
        return QCoreApplication::translate("UserModel", "Super User");
    case USER_DATA::Admin:
        return QCoreApplication::translate("UserModel", "Administrator");
    case USER_DATA::Operator:
        return QCoreApplication::translate("UserModel", "Operator");
    default:
        return QString();
    }
}

UserModel::UserModel(CUiContext& context, QObject* parent)
    : QStandardItemModel(parent)
    , m_context(context)
{
    insertColumns(0, 3);
    setHeaderData(0, Qt::Horizontal, tr("No."));
    setHeaderData(1, Qt::Horizontal, tr("User Name"));
    setHeaderData(2, Qt::Horizontal, tr("Type"));
    for (int column = 0; column < 3; ++column)
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                      Qt::TextAlignmentRole);
    Refresh();
}

void UserModel::AppendUserRow(const QString& number, const QString& name, int lsh,
                              const QString& typeText)
{
    auto* pNumber = new QStandardItem(number);
    auto* pName = new QStandardItem(name);
    auto* pType = new QStandardItem(typeText);
    pName->setData(lsh, LshRole);
    for (QStandardItem* pItem : {pNumber, pName, pType})
        pItem->setEditable(false);
    appendRow({pNumber, pName, pType});
}

void UserModel::Refresh()
{
    removeRows(0, rowCount());
    USER_DATA current;
    Vantic::CUserMgr* pUserMgr = m_context.Module<Vantic::CUserMgr>();
    if (!pUserMgr->GetCurrentUser(current))
        current = USER_DATA();
    if (current.Type != USER_DATA::SuperAdmin && current.Type != USER_DATA::Admin) {
        AppendUserRow("1", Vantic::CharArrayToQString(current.Name), current.LSH,
                      UserTypeToText(current.Type));
        return;
    }
    AppendUserRow("0", tr("All User"), -1, QString());
    std::vector<Vantic::CUser*> users;
    pUserMgr->GetAllUsers(users);
    int counter = 0;
    for (Vantic::CUser* pUser : users) {
        const USER_DATA* pData = pUser->GetUserInfo();
        if (current.Type == USER_DATA::Admin && pData->Type == USER_DATA::Admin
            && pData->LSH != current.LSH)
            continue;
        if (current.Type != USER_DATA::SuperAdmin && pData->Type == USER_DATA::SuperAdmin)
            continue;
        ++counter;
        AppendUserRow(QString::number(counter), Vantic::CharArrayToQString(pData->Name),
                      pData->LSH, UserTypeToText(pData->Type));
    }
}

void UserModel::AddUser(Vantic::CUser* pUser)
{
    if (pUser == nullptr)
        return;
    int userRows = 0;
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 1)->data(LshRole).toInt() != -1)
            ++userRows;
    }
    const USER_DATA* pData = pUser->GetUserInfo();
    AppendUserRow(QString::number(userRows + 1), Vantic::CharArrayToQString(pData->Name),
                  pData->LSH, UserTypeToText(pData->Type));
}

void UserModel::UpdateUser(Vantic::CUser* pUser)
{
    if (pUser == nullptr)
        return;
    const USER_DATA* pData = pUser->GetUserInfo();
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 1)->data(LshRole).toUInt() != unsigned(pData->LSH))
            continue;
        item(row, 1)->setText(Vantic::CharArrayToQString(pData->Name));
        item(row, 2)->setText(UserTypeToText(pData->Type));
        return;
    }
}
