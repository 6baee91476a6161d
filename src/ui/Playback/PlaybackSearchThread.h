#pragma once

#include "ui/Playback/Chart/DateTimePair.h"

#include <QMutex>
#include <QThread>

#include <array>
#include <cstdint>

namespace Vantic {
class CPlaybackFile;
class CPlaybackRemote;
}
class CPlaybackContext;

// Searches record files, tags or smart-search hits of the page's windows off the GUI
// thread and stores the files with their time-line sections in the page context.
class CPlaybackSearchThread : public QThread
{
    Q_OBJECT
public:
    enum SearchKind {
        RecordSearch = 1,
        SmartSearch = 2,
        TagSearch = 4,
        RecordAndTagSearch = 8,
    };
    Q_DECLARE_FLAGS(SearchKinds, SearchKind)

    CPlaybackSearchThread(CPlaybackContext* pContext, SearchKinds kinds);
    ~CPlaybackSearchThread() override;

    void Start();
    // The area grid of the smart search (64 rows of 96 bytes, 1 a chosen cell), copied
    // on the GUI thread before the start.
    using SmartGrid = std::array<uint8_t, 64 * 96>;
    void SetSmartGrid(const SmartGrid& grid) { m_smartGrid = grid; }

    // The section of one found file: type role and brush by the file's kind.
    static CDateTimePair MakeSegment(const Vantic::CPlaybackFile& file);
    // Type role and, where the record type has a colour, the brush.
    static void SetRecordTypeStyle(CDateTimePair& pair, int recordType, bool hasCard);

signals:
    void SendWriteOver();

public slots:
    void OnStopThread();

protected:
    void run() override;

private:
    bool IsRunning();
    // The window's controller when it has a camera; its device logged in first.
    Vantic::CPlaybackRemote* ReadyRemote(int index);
    bool SearchRecordFiles(bool withTags);
    bool SearchTagFiles();
    bool SearchSmartFiles();
    void SearchTags(int index, int64_t endTime);
    void ShowSummary(const QString& failures);

    CPlaybackContext* m_pContext = nullptr; // not owned; outlives the thread
    SearchKinds m_kinds;
    SmartGrid m_smartGrid{};
    bool m_bRunning = false; // guarded by m_mutex
    QMutex m_mutex;
};
