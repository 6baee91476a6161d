#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"

namespace Vantic {

CDataBaseTransaction::CDataBaseTransaction()
{
    BeginTransaction();
    m_bOpen = true;
}

CDataBaseTransaction::~CDataBaseTransaction()
{
    if (m_bOpen) {
        MarkTransactionFailed();
        CommitTransaction();
    }
}

bool CDataBaseTransaction::Commit()
{
    if (!m_bOpen)
        return false;
    m_bOpen = false;
    return CommitTransaction();
}

} // namespace Vantic
