#include "ui/ConfigPages/DiskFormatRun.h"

#include "ui/ConfigPages/PageCalls.h"
#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/DeviceMaintenanceAccess.h"
#include "module/Public/DeviceWriteGate.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>

using Vantic::CDeviceMaintenanceAccess;

namespace {

struct tagFormatStart
{
    int handle = -1;
    std::uint32_t error = 0;
    Vantic::DeviceWriteFate fate = Vantic::DeviceWriteFate::NotSent;
};

struct tagFormatPoll
{
    bool answered = false;
    int disk = 0;
    int percent = 0;
    int status = 0;
};

void CloseFormatDetached(int handle)
{
    if (handle >= 0)
        RunDeviceWorkDetached([handle] { CDeviceMaintenanceAccess::CloseFormat(handle); });
}

CDiskFormatRun::Clock SteadyClock()
{
    auto pClock = std::make_shared<QElapsedTimer>();
    pClock->start();
    return [pClock] { return pClock->elapsed(); };
}

} // namespace

CDiskFormatRun::CDiskFormatRun(CDeviceCallQueue& calls, tagDiskFormatView view, Clock clock,
                               QObject* parent)
    : QObject(parent)
    , m_calls(calls)
    , m_view(std::move(view))
    , m_clock(clock ? std::move(clock) : SteadyClock())
    , m_pTimer(new QTimer(this))
{
    qRegisterMetaType<CDiskFormatRun::tagOutcome>("CDiskFormatRun::tagOutcome");
    connect(m_pTimer, &QTimer::timeout, this, &CDiskFormatRun::Poll);
}

CDiskFormatRun::~CDiskFormatRun()
{
    // A format left running is let go on the device library's side.
    CloseHandle();
}

int CDiskFormatRun::CurrentDisk() const
{
    return m_bRunning && m_position < m_disks.size() ? m_disks[m_position].shown : -1;
}

void CDiskFormatRun::SetLocked(bool locked)
{
    if (m_view.pFormatButton != nullptr)
        m_view.pFormatButton->setEnabled(!locked);
    if (m_view.pLocked != nullptr)
        m_view.pLocked->setEnabled(!locked);
}

void CDiskFormatRun::CloseHandle()
{
    CloseFormatDetached(m_handle);
    m_handle = -1;
}

void CDiskFormatRun::Start(std::vector<tagDisk> disks)
{
    if (m_bRunning)
        return;
    m_disks = std::move(disks);
    m_position = 0;
    m_failed.clear();
    m_unanswered = tagOutcome();
    m_bTouched = false;
    m_bRunning = true;
    // Nothing else goes to the device from the page while it formats.
    SetLocked(true);
    StartDisk();
}

void CDiskFormatRun::StartDisk()
{
    if (m_position >= m_disks.size()) {
        Finish(false);
        return;
    }
    const int number = m_disks[m_position].number;
    m_calls
        .Call([number](const CDeviceCallToken& call) {
            tagFormatStart start;
            start.handle = CDeviceMaintenanceAccess::FormatDisk(call.Login(), number);
            start.error = CDeviceMaintenanceAccess::LastError();
            start.fate = Vantic::CDeviceWriteGate::LastFate();
            return start;
        })
        .Busy(m_view.busyText)
        .OnResult([this](const tagFormatStart& start) {
            m_handle = start.handle;
            if (m_handle < 0) {
                if (ConfigPages::IsPrivilegeError(start.error)) {
                    Finish(true);
                    return;
                }
                // The device library gave up waiting: the device may still format this disk,
                // and the run ends as when the wait ends.
                if (start.fate == Vantic::DeviceWriteFate::Held) {
                    EndUnanswered(DeviceCallEnd::TimedOut, true);
                    return;
                }
                m_failed.push_back(m_disks[m_position].shown);
            } else {
                m_bTouched = true;
                if (m_view.pProgress != nullptr)
                    m_view.pProgress->setValue(0);
            }
            m_failingSinceMs = -1;
            m_pTimer->start(kPollPeriodMs);
        })
        // Cancel ends the run, and so does a device that does not answer: the start may still
        // reach it, the next disk's would wait behind it.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            EndUnanswered(end, call.WorkBegan() && call.Gate()->AnySent());
        })
        // A format that started after its wait ended is let go on the library's side.
        .OnDiscard([](tagFormatStart& start) { CloseFormatDetached(start.handle); })
        .Start();
}

QString CDiskFormatRun::UnansweredText(const tagOutcome& outcome)
{
    if (outcome.ended == DeviceCallEnd::Finished)
        return QString();
    QString text = outcome.ended == DeviceCallEnd::Cancelled
                       ? tr("HDD formatting cancelled.")
                       : tr("HDD formatting stopped: the device did not answer.");
    if (outcome.unanswered >= 0)
        text += QLatin1Char(' ')
                + tr("Hard disk %1 may still be formatted.").arg(outcome.unanswered + 1);
    if (!outcome.notFormatted.empty()) {
        QStringList disks;
        for (int disk : outcome.notFormatted)
            disks << tr("Hard disk %1").arg(disk + 1);
        text += QLatin1Char(' ') + tr("Not formatted: %1.").arg(disks.join(QStringLiteral(", ")));
    }
    return text;
}

QStringList CDiskFormatRun::EndNotices(const tagOutcome& outcome)
{
    if (outcome.privilegeRefused)
        return {tr("No privilege to format HDD.")};
    QStringList notices;
    QString failures;
    for (int disk : outcome.failed)
        failures += tr("Hard disk ") + QString::number(disk + 1) + " ";
    if (!failures.isEmpty())
        notices << failures + tr(" HDD formatting failed!");
    const QString unanswered = UnansweredText(outcome);
    if (!unanswered.isEmpty())
        notices << unanswered;
    return notices;
}

bool CDiskFormatRun::ReportEnd(const tagOutcome& outcome, const QString& deviceName,
                               const std::function<void(const QString&)>& inform,
                               const std::function<void()>& readDisksAgain) const
{
    const QStringList notices = EndNotices(outcome);
    if (outcome.privilegeRefused) {
        inform(deviceName + " " + notices.first());
        return true;
    }
    if (notices.isEmpty())
        return false;
    // A run none of whose starts left changed nothing: no table to read again.
    if (outcome.disksTouched)
        readDisksAgain();
    for (const QString& notice : notices)
        inform(deviceName + " " + notice);
    if (m_view.pDiskLabel != nullptr)
        m_view.pDiskLabel->clear();
    return true;
}

void CDiskFormatRun::EndUnanswered(DeviceCallEnd end, bool sent)
{
    m_unanswered.ended = end;
    // A start that never left (it waited behind an abandoned call) formats nothing.
    m_unanswered.unanswered = sent ? m_disks[m_position].shown : -1;
    m_bTouched = m_bTouched || sent;
    for (std::size_t later = sent ? m_position + 1 : m_position; later < m_disks.size(); ++later)
        m_unanswered.notFormatted.push_back(m_disks[later].shown);
    m_position = m_disks.size();
    Finish(false);
}

void CDiskFormatRun::NextDisk()
{
    m_pTimer->stop();
    ++m_position;
    StartDisk();
}

void CDiskFormatRun::DiskFailed()
{
    m_failed.push_back(m_disks[m_position].shown);
    NextDisk();
}

void CDiskFormatRun::Poll()
{
    if (!m_bRunning || m_bPolling)
        return;
    if (m_handle < 0) {
        NextDisk();
        return;
    }
    m_bPolling = true;
    const int handle = m_handle;
    const auto failed = [this, handle] {
        // The device stopped answering about this disk: after a while it counts as failed.
        const qint64 nowMs = m_clock();
        if (m_failingSinceMs < 0)
            m_failingSinceMs = nowMs;
        if (nowMs - m_failingSinceMs < kGiveUpMs || m_handle != handle)
            return;
        CloseHandle();
        DiskFailed();
    };
    m_calls
        .Call([handle] {
            tagFormatPoll poll;
            poll.answered = CDeviceMaintenanceAccess::FormatProgress(handle, &poll.disk,
                                                                     &poll.percent, &poll.status);
            return poll;
        })
        .Beside()
        .OnResult([this, handle, failed](const tagFormatPoll& poll) {
            m_bPolling = false;
            if (m_handle != handle)
                return;
            if (!poll.answered) {
                failed();
                return;
            }
            m_failingSinceMs = -1;
            const int shown = m_disks[m_position].shown;
            if (m_view.pDiskLabel != nullptr)
                m_view.pDiskLabel->setText(m_view.formattingText
                                           + QString::number(m_disks[m_position].number + 1));
            if (poll.status == CDeviceMaintenanceAccess::FormatRunning) {
                if (m_view.pProgress != nullptr)
                    m_view.pProgress->setValue(poll.percent);
                emit SignalProgress(shown, poll.percent);
                return;
            }
            CloseHandle();
            if (poll.status == CDeviceMaintenanceAccess::FormatDone) {
                if (m_view.pProgress != nullptr)
                    m_view.pProgress->setValue(100);
                emit SignalProgress(shown, 100);
                NextDisk();
                return;
            }
            if (poll.status == CDeviceMaintenanceAccess::FormatAbnormal
                && m_view.pProgress != nullptr)
                m_view.pProgress->setValue(poll.percent);
            DiskFailed();
        })
        .OnEnd([this, failed](DeviceCallEnd) {
            m_bPolling = false;
            failed();
        })
        .Start();
}

void CDiskFormatRun::Finish(bool privilegeRefused)
{
    m_pTimer->stop();
    m_bRunning = false;
    SetLocked(false);
    tagOutcome outcome = m_unanswered;
    outcome.privilegeRefused = privilegeRefused;
    outcome.failed = m_failed;
    outcome.disksTouched = m_bTouched;
    emit SignalEnded(outcome);
}
