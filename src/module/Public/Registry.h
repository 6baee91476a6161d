#pragma once

#include "module/Public/Handle.h"

#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vantic {

// The one list of a manager's objects, and the only place they are created and
// removed. Lookups take the list lock shared; creating and removing take it
// exclusively. A removed object's handles are emptied outside the lock, since
// its destruction notifies observers that may look objects up again.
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
        explicit CEditor(Handles& items)
            : m_items(items)
        {
        }
        template <class... Args>
        Handle Create(Args&&... args)
        {
            Handle handle(std::make_shared<T>(std::forward<Args>(args)...), true);
            m_items.push_back(handle);
            return handle;
        }
        // Lists objects made with Make at position (clamped to the list); the
        // lists of ordered parts (a device's channels, a group's streams).
        void Insert(int position, const Handles& handles)
        {
            const int count = static_cast<int>(m_items.size());
            const int at = position < 0 || position > count ? count : position;
            m_items.insert(m_items.begin() + at, handles.begin(), handles.end());
        }
        void Append(const Handle& handle) { m_items.push_back(handle); }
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
        Handles& m_items; // not owned: the registry's list
    };

    CRegistry() = default;
    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;
    ~CRegistry() { Clear(); }

    template <class Editing>
    decltype(auto) Edit(Editing&& edit)
    {
        WriteLock lock(m_lock);
        CEditor editor(m_items);
        return edit(editor);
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
        WriteLock lock(m_lock);
        return CEditor(m_items).Create(std::forward<Args>(args)...);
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
        WriteLock lock(m_lock);
        m_items.insert(m_items.end(), loaded.begin(), loaded.end());
    }

    // Takes the object at index out of the list; beforeErase runs under the
    // lock with the object still listed (to delete its stored row); one that
    // returns false keeps it listed, and nothing is taken. The handle is
    // returned still filled: the caller finishes with Release.
    template <class BeforeErase>
    Handle TakeAt(int index, BeforeErase&& beforeErase)
    {
        WriteLock lock(m_lock);
        if (index < 0 || index >= static_cast<int>(m_items.size()))
            return Handle();
        Handle handle = m_items[static_cast<size_t>(index)];
        if (const std::shared_ptr<T> pObject = handle.Lock()) {
            if constexpr (std::is_same_v<decltype(beforeErase(*pObject)), bool>) {
                if (!beforeErase(*pObject))
                    return Handle();
            } else {
                beforeErase(*pObject);
            }
        }
        m_items.erase(m_items.begin() + index);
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
    // underLock runs under the exclusive lock before the list is taken (to
    // delete the stored rows in step with the list).
    template <class UnderLock>
    void Clear(UnderLock&& underLock)
    {
        Handles taken;
        {
            WriteLock lock(m_lock);
            underLock();
            taken.swap(m_items);
        }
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
    Handles m_items; // owned: the list's share of each object
};

} // namespace Vantic
