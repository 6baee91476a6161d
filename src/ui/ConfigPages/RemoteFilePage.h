// The record-file search of a configuration dialog's Files page: one camera's files in a
// time span, listed batch by batch while the progress view runs. A found row carries its
// record, which plays in the dialog's remote play window.
#pragma once

#include "ui/ConfigPages/RemoteSearchPage.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

#include <QModelIndex>
#include <QString>

#include <functional>
#include <optional>
#include <string>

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
    // Plays the file of a found row from its start in the dialog's remote play window, under
    // login and on the channel of the last search. The window (whose class lives above the
    // shared pages) is made by makeWindow on first use and kept in pWindow.
    template <class PlayWindow, class MakeWindow>
    void PlayRow(const QModelIndex& index, int login, PlayWindow*& pWindow,
                 MakeWindow makeWindow) const;

public slots:
    void QueryRemoteFile();

private:
    tagRemoteFileView m_view;
    tagRemoteFileTexts m_texts;
    std::function<void()> m_started;
    int m_lastChannel = -1;
};

template <class PlayWindow, class MakeWindow>
void CRemoteFilePage::PlayRow(const QModelIndex& index, int login, PlayWindow*& pWindow,
                              MakeWindow makeWindow) const
{
    if (!index.isValid())
        return;
    const std::optional<Vantic::tagRemoteFileRecord> found = RecordAt(index.row());
    if (!found)
        return;
    if (pWindow == nullptr)
        pWindow = makeWindow();
    if (pWindow->isHidden())
        pWindow->show();
    pWindow->OnStopPlay();
    pWindow->SetStreamParam(login, std::string(), -1, -1, LastChannel());
    pWindow->PlayRemoteFile(found->bytes.data(), found->bytes.size());
    pWindow->OnStartPlay();
}
