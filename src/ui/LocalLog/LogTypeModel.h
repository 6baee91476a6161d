#pragma once

#include <QStandardItemModel>

// The three client logs as the query page offers them: the row is the log type
// code (0 alarm, 1 operation, 2 system), kept under Qt::UserRole as well.
class CLogTypeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { CodeRole = Qt::UserRole };

    explicit CLogTypeModel(QObject* parent = nullptr);

    // The translated name of a log; empty for other codes.
    static QString GetTypeName(int code);
};
