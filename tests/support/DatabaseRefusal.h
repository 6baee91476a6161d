// A database that refuses: module errors taken the way the client's application takes
// them (a refused statement comes back as a failure, not an exception), and triggers that
// make the database refuse writes to a table.
#pragma once

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorImpl.h"
#include "module/Public/ErrorMgr.h"

#include <QString>
#include <QStringList>

namespace VanticTest {

// Takes every module error while it lives, and counts them.
class CErrorTaker : public Vantic::CErrorImpl
{
public:
    CErrorTaker() { Vantic::CErrorMgr::GetInstance()->AddHandler(this); }
    ~CErrorTaker() override { Vantic::CErrorMgr::GetInstance()->RemoveHandler(this); }
    CErrorTaker(const CErrorTaker&) = delete;
    CErrorTaker& operator=(const CErrorTaker&) = delete;

    bool HandleError(Vantic::CError*) override
    {
        ++m_nErrors;
        return true;
    }
    int m_nErrors = 0;
};

// The database refuses the given changes ("INSERT", "UPDATE", "DELETE") of a table, when
// given only where the condition on the row (NEW or OLD) holds, until this goes.
class CTableRefusal
{
public:
    CTableRefusal(const QString& table, const QStringList& changes,
                  const QString& condition = QString())
    {
        for (const QString& change : changes) {
            const QString name = QStringLiteral("Refuse%1%2").arg(table, change);
            const QString when = condition.isEmpty() ? QString() : " WHEN " + condition;
            m_bInstalled = Vantic::ExecNetSysSQL(
                               QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3%4 BEGIN SELECT "
                                              "RAISE(ABORT, 'refused'); END;")
                                   .arg(name, change, table, when)
                                   .toStdString())
                           && m_bInstalled;
            m_names << name;
        }
    }
    ~CTableRefusal()
    {
        for (const QString& name : m_names)
            Vantic::ExecNetSysSQL(QStringLiteral("DROP TRIGGER IF EXISTS %1;").arg(name).toStdString());
    }
    CTableRefusal(const CTableRefusal&) = delete;
    CTableRefusal& operator=(const CTableRefusal&) = delete;
    bool IsInstalled() const { return m_bInstalled; }

private:
    QStringList m_names;
    bool m_bInstalled = true;
};

} // namespace VanticTest
