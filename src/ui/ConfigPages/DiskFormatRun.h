// Formatting a device's checked disks one after the other: each disk's format starts on the
// dialog's call queue (under its login), its progress is polled once a second, and the next
// disk follows when it ends. A disk the device stops answering about counts as failed once
// the polls have failed for kGiveUpMs; a refused privilege ends the whole run, and so does a
// start whose wait ended (Cancel, time-out): nothing more goes to the device, the disks after
// it stay untouched, and the outcome names them. Every handle is closed: at the disk's end,
// at the give-up, when the dialog goes, and a late one whose start nobody waited for any
// more. Widgets are optional (tests run it without any).
#pragma once

#include "ui/Public/Async/DeviceCall.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class CDeviceCallQueue;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

struct tagDiskFormatView
{
    QProgressBar* pProgress = nullptr;
    QLabel* pDiskLabel = nullptr; // "Formatting HDD n"
    QPushButton* pFormatButton = nullptr;
    QWidget* pLocked = nullptr; // disabled while the run goes on
    QString formattingText;    // "Formatting HDD " in the dialog's words
    QString busyText;          // the busy view of a slow start
};

class CDiskFormatRun : public QObject
{
    Q_OBJECT
public:
    // A poll that keeps failing this long ends the disk as failed.
    static constexpr qint64 kGiveUpMs = 30000;
    static constexpr int kPollPeriodMs = 1000;

    // One disk: the number the device formats, and the number its messages name (0-based).
    struct tagDisk
    {
        int number = 0;
        int shown = 0;
    };
    // How the run ended.
    struct tagOutcome
    {
        bool privilegeRefused = false; // the device refused the first start that failed so
        std::vector<int> failed;       // the shown numbers of the disks that failed
        // The wait for a start ended unanswered (Cancelled or TimedOut; Finished: it did not):
        // the run ended there.
        DeviceCallEnd ended = DeviceCallEnd::Finished;
        int unanswered = -1; // the shown number of that disk: the device may still format it
                             // (-1: its start was never sent)
        std::vector<int> notFormatted; // the shown numbers of the disks the run never started
        // The device started formatting a disk, or may have (a start it held): its disks are
        // read again. A run none of whose starts left changed nothing.
        bool disksTouched = false;
    };
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    // calls: the dialog's queue (its owner receives the answers); clock: the give-up's time
    // (a steady clock when empty).
    CDiskFormatRun(CDeviceCallQueue& calls, tagDiskFormatView view, Clock clock,
                   QObject* parent);
    ~CDiskFormatRun() override;

    void Start(std::vector<tagDisk> disks);
    // What the dialogs say of a run whose start went unanswered: why it ended, the disk the
    // device may still format, and those it never started. Empty for a run that went on.
    static QString UnansweredText(const tagOutcome& outcome);
    // What the device and NVR dialogs say after the device's name when a run ended: the refused
    // privilege alone, else the disks that failed and the unanswered start. None when every
    // disk was formatted.
    static QStringList EndNotices(const tagOutcome& outcome);
    bool IsRunning() const { return m_bRunning; }
    // The device's handle of the disk being formatted; -1 between disks.
    int Handle() const { return m_handle; }
    // The number shown of the disk being formatted, -1 when none.
    int CurrentDisk() const;
    // One progress poll (the timer's tick).
    void Poll();

signals:
    void SignalProgress(int shownDisk, int percent);
    void SignalEnded(const CDiskFormatRun::tagOutcome& outcome);

private:
    void StartDisk();
    void NextDisk();
    void DiskFailed();
    void Finish(bool privilegeRefused);
    // A start's wait ended unanswered: the run ends with the disks after it untouched, and
    // that disk too when its start was never sent.
    void EndUnanswered(DeviceCallEnd end, bool sent);
    void SetLocked(bool locked);
    void CloseHandle();

    CDeviceCallQueue& m_calls; // not owned
    tagDiskFormatView m_view;
    Clock m_clock;
    QTimer* m_pTimer = nullptr; // child
    std::vector<tagDisk> m_disks;
    std::size_t m_position = 0;
    std::vector<int> m_failed;
    tagOutcome m_unanswered; // its ended, unanswered and notFormatted
    bool m_bTouched = false; // a start the device took, or held
    int m_handle = -1;
    bool m_bRunning = false;
    bool m_bPolling = false;
    qint64 m_failingSinceMs = -1;
};
