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

// Runs change under an object's lock (held by a Guard made of mutex) inside a batch taken
// first: the one order, the database's lock outside every object's lock. The lock goes before
// the commit, and the batch is committed on every way out, so an enclosing batch goes on as it
// was when change wrote nothing; a statement change found refused is in its result.
template <class Guard, class Mutex, class Change>
auto ChangeInBatch(Mutex& mutex, Change change) -> decltype(change())
{
    CDataBaseTransaction batch;
    decltype(change()) result{};
    {
        Guard guard(mutex);
        result = change();
    }
    batch.Commit();
    return result;
}

} // namespace Vantic
