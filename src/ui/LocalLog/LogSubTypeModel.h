#pragma once

#include <QStandardItemModel>

// The sub-types of one client log, "All" (-1) first: the alarm types, the operation
// groups (each a range of operation codes) or the system events. Code under Qt::UserRole,
// the name as text and tool tip.
class CLogSubTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { CodeRole = Qt::UserRole };

    // Starts with the alarm sub-types.
    explicit CLogSubTypeModel(QObject* parent = nullptr);

    // Translated names; empty for a code without name or another log type.
    static QString GetSubTypeName(int logType, int code);
    static QString GetAlarmSubTypeName(int code);
    static QString GetOperationSubTypeName(int code);
    static QString GetSystemSubTypeName(int code);

public slots:
    // Rebuilds the list for a log type code; another code leaves it empty.
    void OnLogTypeChanged(int logType);
};
