// The record-file search of a configuration dialog's Files page: one camera's files in a
// time span, listed batch by batch while the progress view runs. A found row carries its
// record; the dialog plays it.
#pragma once

#include "ui/ConfigPages/RemoteSearchPage.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class RemoteFileSearchThread;

struct tagRemoteFileView
{
    QComboBox* pChannel = nullptr;   // item data: the 0-based channel
    QComboBox* pAttribute = nullptr; // item data: 0 all, 1 unlocked, 2 locked
    QDateTimeEdit* pStart = nullptr;
    QDateTimeEdit* pStop = nullptr;
    CTableView* pTable = nullptr;
};

struct tagRemoteFileTexts
{
    QString busy;
    QString startAfterStop;
    QString noneFound;
    QString privilege; // a refused search, after the device's name
    QString failed;    // any other refusal, and no answer; empty: none
    // The device kept searching past the thread's limit; empty: as failed.
    QString unanswered;
    bool checkableRows = true;
};

class CRemoteFilePage : public CRemoteSearchPage
{
    Q_OBJECT
public:
    CRemoteFilePage(tagSearchPageHost host, tagRemoteFileView view, tagRemoteFileTexts texts);
    ~CRemoteFilePage() override;

    RemoteFileSearchThread* SearchThread() const;
    // The 1-based channel of the last search that started, -1 before.
    int LastChannel() const { return m_lastChannel; }
    // The record a found row carries.
    std::optional<Vantic::tagRemoteFileRecord> RecordAt(int row) const;
    // Runs after each search that started (the device dialog logs it).
    void SetStarted(std::function<void()> started) { m_started = std::move(started); }

public slots:
    void QueryRemoteFile();

private:
    tagRemoteFileView m_view;
    tagRemoteFileTexts m_texts;
    std::function<void()> m_started;
    int m_lastChannel = -1;
};
