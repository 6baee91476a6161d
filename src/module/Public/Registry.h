#pragma once

#include "module/Public/Handle.h"
#include "module/Public/Observable.h"
#include "module/Public/ObservableState.h"
#include "module/Public/Observer.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantic {

// What a registry announces: an object listed, taken out of the list, or changed in
// what the lists show of it (its record).
enum class RegistryChange
{
    Added,
    Removed,
    Changed,
};

// The announcements of one registry, an observable of its own: observers run on the
// thread that made the change, with no lock of the list held, and read the change and
// its object there. A removed object is announced while its handle is still filled.
template <class T>
class CRegistryAnnouncer : public CObservable
{
public:
    RegistryChange GetChange() const { return m_announced.Current().change; }
    CHandle<T> GetHandle() const { return m_announced.Current().handle; }

    void Announce(RegistryChange change, const CHandle<T>& handle)
    {
        const typename CNotifiedValues<Values>::CScope scope(m_announced, Values{change, handle});
        Notify();
    }

private:
    struct Values
    {
        RegistryChange change = RegistryChange::Changed;
        CHandle<T> handle;
    };
    CNotifiedValues<Values> m_announced;
};

// Follows a registry's announcements: the callback runs on the announcing thread. It is
// never called once the follower's destructor has returned (a call running on another
// thread is waited for), so a callback may post to its owner.
template <class T>
class CRegistryFollower : public CObserver
{
public:
    using Callback = std::function<void(RegistryChange change, const CHandle<T>& handle)>;

    CRegistryFollower(CRegistryAnnouncer<T>& announcer, Callback callback)
        : m_announcer(announcer)
        , m_callback(std::move(callback))
    {
        Attach(&m_announcer);
    }
    ~CRegistryFollower() override { Detach(&m_announcer); }
    CRegistryFollower(const CRegistryFollower&) = delete;
    CRegistryFollower& operator=(const CRegistryFollower&) = delete;

    void Update() override { m_callback(m_announcer.GetChange(), m_announcer.GetHandle()); }

private:
    CRegistryAnnouncer<T>& m_announcer; // not owned; outlives the follower
    Callback m_callback;
};

// The one list of a manager's objects, and the only place they are created and
// removed. Lookups take the list lock shared; creating and removing take it
// exclusively, and only for the list itself: stored rows are written and deleted
// outside it, so lookups never wait for the database. A removed object's handles are
// emptied outside the lock, since its destruction notifies observers that may look
// objects up again. Every addition and removal is announced after the lock is given back.
template <class T>
class CRegistry
{
public:
    using Handle = CHandle<T>;
    using Handles = std::vector<Handle>;

    // The list under the exclusive lock, for a check and a change that must not
    // be split (a name test and the append that depends on it).
    class CEditor
    {
    public:
        CEditor(Handles& items, const std::set<std::string>* pReserved = nullptr,
                Handles* pAdded = nullptr)
            : m_items(items)
            , m_pReserved(pReserved)
            , m_pAdded(pAdded)
        {
        }
        template <class... Args>
        Handle Create(Args&&... args)
        {
            Handle handle(std::make_shared<T>(std::forward<Args>(args)...), true);
            m_items.push_back(handle);
            NoteAdded(handle);
            return handle;
        }
        // Lists objects made with Make at position (clamped to the list); the
        // lists of ordered parts (a device's channels, a group's streams).
        void Insert(int position, const Handles& handles)
        {
            const int count = static_cast<int>(m_items.size());
            const int at = position < 0 || position > count ? count : position;
            m_items.insert(m_items.begin() + at, handles.begin(), handles.end());
            for (const Handle& handle : handles)
                NoteAdded(handle);
        }
        void Append(const Handle& handle)
        {
            m_items.push_back(handle);
            NoteAdded(handle);
        }
        // Takes [first, last) out of the list, still filled: the caller releases
        // them once the lock is given back.
        Handles Take(int first, int last)
        {
            const int count = static_cast<int>(m_items.size());
            first = std::clamp(first, 0, count);
            last = std::clamp(last, first, count);
            Handles taken(m_items.begin() + first, m_items.begin() + last);
            m_items.erase(m_items.begin() + first, m_items.begin() + last);
            return taken;
        }
        // A key (a name) held by an addition that is writing its row right now.
        bool IsReserved(const std::string& key) const
        {
            return m_pReserved != nullptr && m_pReserved->count(key) > 0;
        }
        template <class Predicate>
        Handle FindIf(Predicate&& matches) const
        {
            return FindIn(m_items, matches);
        }
        int IndexOf(const Handle& handle) const { return IndexIn(m_items, handle); }
        int Count() const { return static_cast<int>(m_items.size()); }
        template <class Predicate>
        bool AnyOf(Predicate&& matches) const
        {
            return !FindIf(std::forward<Predicate>(matches)).Empty();
        }
        const Handles& Items() const { return m_items; }

    private:
        void NoteAdded(const Handle& handle)
        {
            if (m_pAdded != nullptr)
                m_pAdded->push_back(handle);
        }

        Handles& m_items;                         // not owned: the registry's list
        const std::set<std::string>* m_pReserved; // not owned: the registry's reservations
        Handles* m_pAdded;                        // not owned: additions to announce
    };

    CRegistry() = default;
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;
    ~CRegistry() { Clear(); }

    CRegistryAnnouncer<T>& Announcer() { return m_announcer; }
    // Tells the followers that what the lists show of a listed object changed.
    void AnnounceChanged(const Handle& handle)
    {
        if (!handle.Empty())
            m_announcer.Announce(RegistryChange::Changed, handle);
    }

    // Objects taken out with CEditor::Take are announced by the caller through this.
    void AnnounceRemoved(const Handles& handles)
    {
        for (const Handle& handle : handles)
            m_announcer.Announce(RegistryChange::Removed, handle);
    }

    template <class Editing>
    decltype(auto) Edit(Editing&& edit)
    {
        Handles added;
        if constexpr (std::is_void_v<decltype(edit(std::declval<CEditor&>()))>) {
            {
                WriteLock lock(m_lock);
                CEditor editor(m_items, &m_reserved, &added);
                edit(editor);
            }
            AnnounceAdded(added);
        } else {
            auto result = [&] {
                WriteLock lock(m_lock);
                CEditor editor(m_items, &m_reserved, &added);
                return edit(editor);
            }();
            AnnounceAdded(added);
            return result;
        }
    }

    // Adds one object whose stored row is written outside the list lock. Under the
    // exclusive lock check(editor) tests the listed objects (and editor.IsReserved for
    // additions still writing) and, when it passes, keys (its name, its address) are
    // reserved; then write() stores the row with no lock of the list held, make()
    // builds the object, and it is listed. A failed check or write lists nothing and
    // frees the keys.
    template <class Check, class Write, class Make>
    Handle AddWithRow(const std::vector<std::string>& keys, Check&& check, Write&& write,
                      Make&& make)
    {
        {
            WriteLock lock(m_lock);
            const CEditor editor(m_items, &m_reserved);
            if (!check(editor))
                return Handle();
            m_reserved.insert(keys.begin(), keys.end());
        }
        Handle handle;
        try {
            if (write())
                handle = Handle(make(), true);
        } catch (...) {
            Unreserve(keys);
            throw;
        }
        {
            WriteLock lock(m_lock);
            for (const std::string& key : keys)
                m_reserved.erase(key);
            if (!handle.Empty())
                m_items.push_back(handle);
        }
        if (!handle.Empty())
            m_announcer.Announce(RegistryChange::Added, handle);
        return handle;
    }

    // A new object that is not listed yet, for Insert and Append: building it
    // (and its stored row) needs no lock of the list.
    template <class... Args>
    static Handle Make(Args&&... args)
    {
        return Handle(std::make_shared<T>(std::forward<Args>(args)...), true);
    }

    template <class... Args>
    Handle Create(Args&&... args)
    {
        Handle handle;
        {
            WriteLock lock(m_lock);
            handle = CEditor(m_items).Create(std::forward<Args>(args)...);
        }
        m_announcer.Announce(RegistryChange::Added, handle);
        return handle;
    }

    // Builds every object first, so a constructor that throws leaves the list
    // as it was; the ones already built go with the failure.
    template <class Row, class... Args>
    void Load(const std::vector<Row>& rows, const Args&... args)
    {
        Handles loaded;
        loaded.reserve(rows.size());
        try {
            for (const Row& row : rows)
                loaded.emplace_back(std::make_shared<T>(row, args...), true);
        } catch (...) {
            Release(loaded);
            throw;
        }
        {
            WriteLock lock(m_lock);
            m_items.insert(m_items.end(), loaded.begin(), loaded.end());
        }
        AnnounceAdded(loaded);
    }

    // Takes the object at index out of the list; beforeErase runs first, with the
    // object still listed and no lock of the list held (to delete its stored row);
    // one that returns false keeps it listed, and nothing is taken. Nothing is taken
    // either when another thread took it meanwhile. The handle is returned still
    // filled: the caller finishes with Release.
    template <class BeforeErase>
    Handle TakeAt(int index, BeforeErase&& beforeErase)
    {
        Handle handle = At(index);
        if (const std::shared_ptr<T> pObject = handle.Lock()) {
            if constexpr (std::is_same_v<decltype(beforeErase(*pObject)), bool>) {
                if (!beforeErase(*pObject))
                    return Handle();
            } else {
                beforeErase(*pObject);
            }
        }
        {
            WriteLock lock(m_lock);
            const int at = IndexIn(m_items, handle);
            if (at < 0)
                return Handle();
            m_items.erase(m_items.begin() + at);
        }
        m_announcer.Announce(RegistryChange::Removed, handle);
        return handle;
    }
    Handle TakeAt(int index)
    {
        return TakeAt(index, [](T&) {});
    }

    // Removes and releases the object; false when it is not listed.
    bool Remove(const Handle& handle)
    {
        Handle taken = TakeAt(IndexOf(handle));
        if (taken.Empty())
            return false;
        Release(taken);
        return true;
    }

    // Empties every listed handle: the "unload" and "delete all" of a manager.
    // afterTake runs once the list is taken, with no lock of it held, before the
    // objects are released (to delete the stored rows).
    template <class AfterTake>
    void Clear(AfterTake&& afterTake)
    {
        Handles taken;
        {
            WriteLock lock(m_lock);
            taken.swap(m_items);
        }
        afterTake();
        AnnounceRemoved(taken);
        Release(taken);
    }
    void Clear()
    {
        Clear([] {});
    }

    // Empties a taken handle and every copy of it; the object goes with the
    // last pin.
    static void Release(Handle& handle) { handle.Reset(nullptr, false); }
    static void Release(Handles& handles)
    {
        for (Handle& handle : handles)
            Release(handle);
        handles.clear();
    }

    template <class Predicate>
    Handle FindIf(Predicate&& matches) const
    {
        ReadLock lock(m_lock);
        return FindIn(m_items, matches);
    }

    // Calls visit(object) for each listed object under the shared lock.
    template <class Visit>
    void ForEach(Visit&& visit) const
    {
        ReadLock lock(m_lock);
        for (const Handle& handle : m_items) {
            if (const std::shared_ptr<T> pObject = handle.Lock())
                visit(*pObject);
        }
    }

    // Calls visit(handle) for each listed handle under the shared lock.
    template <class Visit>
    void ForEachHandle(Visit&& visit) const
    {
        ReadLock lock(m_lock);
        for (const Handle& handle : m_items)
            visit(handle);
    }

    Handle At(int index) const
    {
        ReadLock lock(m_lock);
        if (index < 0 || index >= static_cast<int>(m_items.size()))
            return Handle();
        return m_items[static_cast<size_t>(index)];
    }

    int IndexOf(const Handle& handle) const
    {
        ReadLock lock(m_lock);
        return IndexIn(m_items, handle);
    }

    Handles All() const
    {
        ReadLock lock(m_lock);
        return m_items;
    }

    int Count() const
    {
        ReadLock lock(m_lock);
        return static_cast<int>(m_items.size());
    }

private:
    void AnnounceAdded(const Handles& handles)
    {
        for (const Handle& handle : handles)
            m_announcer.Announce(RegistryChange::Added, handle);
    }
    void Unreserve(const std::vector<std::string>& keys)
    {
        WriteLock lock(m_lock);
        for (const std::string& key : keys)
            m_reserved.erase(key);
    }

    static int IndexIn(const Handles& items, const Handle& handle)
    {
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i] == handle)
                return static_cast<int>(i);
        }
        return -1;
    }

    template <class Predicate>
    static Handle FindIn(const Handles& items, Predicate& matches)
    {
        for (const Handle& handle : items) {
            if (const std::shared_ptr<T> pObject = handle.Lock(); pObject && matches(*pObject))
                return handle;
        }
        return Handle();
    }

    using ReadLock = boost::shared_lock<boost::shared_mutex>;
    using WriteLock = boost::unique_lock<boost::shared_mutex>;

    mutable boost::shared_mutex m_lock;
    Handles m_items;                 // owned: the list's share of each object
    std::set<std::string> m_reserved; // keys of additions writing their rows
    // Declared last: gone first, so nobody follows a registry that is being emptied.
    CRegistryAnnouncer<T> m_announcer;
};

} // namespace Vantic
