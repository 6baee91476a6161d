#pragma once

#include "ui/Tree/ResourceModelUtil.h"
#include "ui/Tree/ServerRows.h"

#include "module/Public/Handle.h"
#include "module/Public/HandleException.h"
#include "module/Public/Observer.h"
#include "module/Public/Registry.h"

#include <QMetaObject>
#include <QStandardItemModel>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

// The list of one kind of server (decoders, NVRs): one row per server with
// name, address and serial, observing each. It follows its manager's registry: a
// server listed there gets a row, one taken out loses it, a changed record rewrites
// it. A server's notice is decided on the notifying thread and carried to the GUI
// thread, where the row changes (directly when the change was made there).
template <class T>
class TServerListModel : public QStandardItemModel, public Vantic::CObserver
{
public:
    enum { LoginState = 1, LogoutState = 3 };

    ~TServerListModel() override
    {
        // No announcement arrives once this returns.
        m_pFollower.reset();
        for (const Vantic::CHandle<T>& hServer : m_servers.TakeAll())
            Detach(hServer.GetLink());
    }

    // False, and nothing changes, when the server is listed already or gone.
    bool AddServer(const Vantic::CHandle<T>& hServer)
    {
        if (hServer.Empty() || m_servers.Find(hServer) >= 0)
            return false;
        tagServerRowText text;
        if (!ReadRow(hServer, text))
            return false;
        Attach(hServer.GetLink());
        m_servers.Append(hServer);
        ServerRows::AppendRow(this, text, m_plainTypes);
        return true;
    }
    bool UpdateServerRow(const Vantic::CHandle<T>& hServer)
    {
        const int row = m_servers.Find(hServer);
        tagServerRowText text;
        if (row < 0 || !ReadRow(hServer, text))
            return false;
        ServerRows::SetRow(this, row, text, m_plainTypes);
        return true;
    }
    // Drops the server's row; false when it has none.
    bool RemoveServerRow(const Vantic::CHandle<T>& hServer)
    {
        const int row = m_servers.Find(hServer);
        if (row < 0)
            return false;
        Detach(hServer.GetLink());
        m_servers.EraseAt(row);
        return removeRow(row);
    }
    Vantic::CHandle<T> ServerAt(int row) const { return m_servers.At(row); }
    int ServerCount() const { return m_servers.Count(); }
    Vantic::CHandle<T> ServerByIndex(const QModelIndex& index) const
    {
        return index.isValid() ? m_servers.At(index.row()) : Vantic::CHandle<T>();
    }
    bool ServerLoginInfo(int row, tagServerLoginInfo& info) const
    {
        const std::shared_ptr<T> pServer = m_servers.At(row).Lock();
        if (pServer == nullptr)
            return false;
        info = ReadLoginInfo(*pServer);
        return true;
    }

    // The notifying thread.
    void Update() override
    {
        for (const Vantic::CHandle<T>& hServer : m_servers.Copy()) {
            const std::shared_ptr<T> pServer = hServer.Lock();
            const int state = pServer == nullptr ? 0 : pServer->GetState();
            // A server deleted behind the list's back loses its row; the others
            // behind it are still looked at.
            if (pServer == nullptr || state == LoginState || state == LogoutState) {
                const Vantic::CHandle<T> hCopy = hServer;
                QMetaObject::invokeMethod(
                    this, [this, hCopy, state]() { OnServerNotice(hCopy, state); },
                    Qt::QueuedConnection);
            }
        }
    }

protected:
    TServerListModel(QObject* parent, const QStringList& headers, const QList<int>& plainTypes)
        : QStandardItemModel(parent)
        , m_plainTypes(plainTypes)
    {
        ResourceModel::SetHeaders(this, headers);
    }

    virtual tagServerRowText ReadRowText(const T& server) const = 0;
    virtual tagServerLoginInfo ReadLoginInfo(const T& server) const = 0;

    // Lists the servers and follows the registry from now on: following starts first,
    // so a server added in between is found listed already.
    void Follow(Vantic::CRegistryAnnouncer<T>& announcer,
                const std::vector<Vantic::CHandle<T>>& listed)
    {
        m_pFollower = std::make_unique<Vantic::CRegistryFollower<T>>(
            announcer, [this](Vantic::RegistryChange change, const Vantic::CHandle<T>& hServer) {
                auto apply = [this, change, hServer] {
                    if (change == Vantic::RegistryChange::Added)
                        AddServer(hServer);
                    else if (change == Vantic::RegistryChange::Removed)
                        RemoveServerRow(hServer);
                    else
                        UpdateServerRow(hServer);
                };
                if (QThread::currentThread() == thread())
                    apply();
                else
                    QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
            });
        for (const Vantic::CHandle<T>& hServer : listed)
            AddServer(hServer);
    }

private:
    bool ReadRow(const Vantic::CHandle<T>& hServer, tagServerRowText& text) const
    {
        const std::shared_ptr<T> pServer = hServer.Lock();
        if (pServer == nullptr)
            return false;
        text = ReadRowText(*pServer);
        return true;
    }

    // The GUI thread.
    void OnServerNotice(const Vantic::CHandle<T>& hServer, int state)
    {
        const int row = m_servers.Find(hServer);
        if (row < 0)
            return;
        if (hServer.Empty()) {
            Detach(hServer.GetLink());
            m_servers.EraseAt(row);
            removeRow(row);
            return;
        }
        if (state == LoginState)
            UpdateServerRow(hServer);
        ResourceModel::ToggleChange(this, row);
    }

    QList<int> m_plainTypes;
    TServerList<T> m_servers;
    std::unique_ptr<Vantic::CRegistryFollower<T>> m_pFollower; // owned
};
