#include "ui/Public/Table/UserDataInterface.h"

void CUserDataInterface::SetData(const QVariant& value, int role)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (it->role != role)
            continue;
        if (!value.isValid())
            values.erase(it);
        else if (it->value.metaType() != value.metaType() || it->value != value)
            it->value = value;
        return;
    }
    values.push_back(RoleValue{role, value});
}

QVariant CUserDataInterface::GetData(int role) const
{
    for (const RoleValue& entry : values) {
        if (entry.role == role)
            return entry.value;
    }
    return QVariant();
}

void RegisterUserDataInterfaceTypes()
{
    qRegisterMetaType<CUserDataInterface>("CUserDataInterface");
    qRegisterMetaType<QList<CUserDataInterface>>("QList<CUserDataInterface>");
}
