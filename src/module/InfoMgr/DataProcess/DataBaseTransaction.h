#pragma once

namespace Vantic {

// A batch on "NetSys.db" that cannot be left open: begun on construction,
// rolled back on destruction unless committed (also when an error passes).
class CDataBaseTransaction
{
public:
    CDataBaseTransaction();
    ~CDataBaseTransaction();
    CDataBaseTransaction(const CDataBaseTransaction&) = delete;
    CDataBaseTransaction& operator=(const CDataBaseTransaction&) = delete;

    // True when every statement of the batch ran and the commit succeeded.
    bool Commit();

private:
    bool m_bOpen = false;
};

} // namespace Vantic
