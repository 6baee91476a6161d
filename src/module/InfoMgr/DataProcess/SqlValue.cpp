#include "module/InfoMgr/DataProcess/SqlValue.h"

#include <sqlite3.h>

namespace Vantic {

int CSqlValue::Bind(sqlite3_stmt* pStatement, int index, enumTextBinding binding) const
{
    switch (m_eKind) {
    case Integer:
        return sqlite3_bind_int64(pStatement, index, m_iValue);
    case Real:
        return sqlite3_bind_double(pStatement, index, m_dValue);
    case Text:
        return sqlite3_bind_text(pStatement, index, m_strValue.data(),
                                 static_cast<int>(m_strValue.size()),
                                 binding == BorrowText ? SQLITE_STATIC : SQLITE_TRANSIENT);
    case Null:
        break;
    }
    return sqlite3_bind_null(pStatement, index);
}

} // namespace Vantic
