#pragma once

#include <QStandardItemModel>

class CUiContext;

namespace Vantic {
class CUser;
}

// "Super User", "Administrator" or "Operator"; empty for any other type.
QString UserTypeToText(int type);

// The client users as the logged-in user may see them: an operator only
// himself, an administrator himself and the operators, the super user all.
// Not observing: the pages that change users call Refresh, AddUser, UpdateUser.
class UserModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { LshRole = Qt::UserRole + 1 };

    // The context outlives the model.
    explicit UserModel(CUiContext& context, QObject* parent = nullptr);

    void Refresh();
    void AddUser(Vantic::CUser* pUser);
    void UpdateUser(Vantic::CUser* pUser);

private:
    void AppendUserRow(const QString& number, const QString& name, int lsh,
                       const QString& typeText);

    CUiContext& m_context; // not owned
};
