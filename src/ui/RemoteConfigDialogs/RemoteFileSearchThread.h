#pragma once

#include "ui/RemoteConfigDialogs/RemoteSearchThreadBase.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QIcon>
#include <QMetaType>

#include <vector>

Q_DECLARE_METATYPE(Vantic::tagRemoteFileRecord)

// Lists the record files of one device search and hands them to the dialog 50 rows at a
// time. The dialog opens the search and passes its handle; the thread reads every file,
// closes the search, then sends rows: number (with a check box when checkable), name,
// size "%dM", start, stop, lock state, a play button and the whole record (user role).
class RemoteFileSearchThread : public CRemoteSearchThreadBase
{
    Q_OBJECT
public:
    static constexpr int kBatchRows = 50;
    static constexpr int kRecordColumn = 7;

    explicit RemoteFileSearchThread(QObject* parent = nullptr);
    ~RemoteFileSearchThread() override;

    void SetFindHandle(int handle) { m_findHandle = handle; }
    void SetCheckable(bool checkable) { m_checkable = checkable; }
    // Starts the listing unless a run is in progress; false then (the caller keeps its handle).
    bool StartSearch();

signals:
    void SetFileInfoToView(QList<CTreeViewItem*> items, int delivered, int total);
    void SetFileInfoNullToView();
    // The device kept searching past the limit; the files it gave came before.
    void SetFileSearchTimedOut();

protected:
    void run() override;

private:
    CTreeViewItem* BuildRow(const Vantic::tagRemoteFileRecord& record, int number) const;

    QIcon m_viewIcon; // made on the GUI thread, shared by the rows
    int m_findHandle = -1;
    bool m_checkable = true;
    std::vector<Vantic::tagRemoteFileRecord> m_records;
};
