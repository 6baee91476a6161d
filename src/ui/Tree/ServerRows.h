#pragma once

#include "module/Public/Handle.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <algorithm>
#include <vector>

class QStandardItemModel;

// What a server list row shows.
struct tagServerRowText
{
    QString Name;
    QString Address;
    QString Serial;
    int LoginType = 0;
};

// The login details of a listed server for the add and modify dialogs. Whole
// texts: an address or password is never cut to a field width.
struct tagServerLoginInfo
{
    QString Name;
    QString UserName;
    QString Password;
    QString Address;
    unsigned short Port = 0;
    QString Serial;
};

namespace ServerRows {

// The row texts and login details of a server record (the decoder and NVR
// records share these fields).
template <class TRecord>
tagServerRowText RowTextOf(const TRecord& record)
{
    tagServerRowText text;
    text.Name = Vantic::CharArrayToQString(record.Name);
    text.Address = Vantic::CharArrayToQString(record.Address);
    text.Serial = Vantic::CharArrayToQString(record.Identifier);
    text.LoginType = record.LoginType;
    return text;
}

template <class TRecord>
tagServerLoginInfo LoginInfoOf(const TRecord& record)
{
    tagServerLoginInfo info;
    info.Name = Vantic::CharArrayToQString(record.Name);
    info.UserName = Vantic::CharArrayToQString(record.UserName);
    info.Password = Vantic::CharArrayToQString(record.UserPwd);
    info.Address = Vantic::CharArrayToQString(record.Address);
    info.Port = record.Port;
    info.Serial = Vantic::CharArrayToQString(record.Identifier);
    return info;
}

// Appends a row of three cells (name, address by login type, serial).
void AppendRow(QStandardItemModel* pModel, const tagServerRowText& text,
               const QList<int>& plainTypes);
// Rewrites the three cells of a row through setData, so views hear of it.
void SetRow(QStandardItemModel* pModel, int row, const tagServerRowText& text,
            const QList<int>& plainTypes);

} // namespace ServerRows

// The handles of a list model in row order. The GUI thread changes it while
// notifying threads walk a copy; entry i is the server of row i.
template <class T>
class TServerList
{
public:
    int Find(const Vantic::CHandle<T>& hServer) const
    {
        QMutexLocker locker(&m_lock);
        const auto it = std::find(m_servers.begin(), m_servers.end(), hServer);
        return it == m_servers.end() ? -1 : int(it - m_servers.begin());
    }
    Vantic::CHandle<T> At(int row) const
    {
        QMutexLocker locker(&m_lock);
        if (row < 0 || row >= int(m_servers.size()))
            return Vantic::CHandle<T>();
        return m_servers[size_t(row)];
    }
    int Count() const
    {
        QMutexLocker locker(&m_lock);
        return int(m_servers.size());
    }
    void Append(const Vantic::CHandle<T>& hServer)
    {
        QMutexLocker locker(&m_lock);
        m_servers.push_back(hServer);
    }
    void EraseAt(int row)
    {
        QMutexLocker locker(&m_lock);
        if (row >= 0 && row < int(m_servers.size()))
            m_servers.erase(m_servers.begin() + row);
    }
    std::vector<Vantic::CHandle<T>> Copy() const
    {
        QMutexLocker locker(&m_lock);
        return m_servers;
    }
    std::vector<Vantic::CHandle<T>> TakeAll()
    {
        QMutexLocker locker(&m_lock);
        return std::exchange(m_servers, {});
    }

private:
    mutable QMutex m_lock;
    std::vector<Vantic::CHandle<T>> m_servers;
};
