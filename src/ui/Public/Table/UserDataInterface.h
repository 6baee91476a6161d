#pragma once

#include <QList>
#include <QMetaType>
#include <QVariant>

#include <vector>

struct RoleValue
{
    int role = 0;
    QVariant value;
};

// A copyable list of (role, value) pairs for things that are not model items:
// combo choices of a cell, time-line sections, custom events.
class CUserDataInterface
{
public:
    void SetData(const QVariant& value, int role);
    QVariant GetData(int role) const;
    int Count() const { return int(values.size()); }

    std::vector<RoleValue> values;
};
Q_DECLARE_METATYPE(CUserDataInterface)
Q_DECLARE_METATYPE(QList<CUserDataInterface>)

// Registers "QList<CUserDataInterface>" with the meta-type system (idempotent).
void RegisterUserDataInterfaceTypes();
