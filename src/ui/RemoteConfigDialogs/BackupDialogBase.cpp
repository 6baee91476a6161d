#include "ui/RemoteConfigDialogs/BackupDialogBase.h"

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"
#include "ui/Public/PushButton.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using Vantic::CBackupAccess;
using Vantic::tagBackupDisk;

namespace {
constexpr int kBackupPollMs = 1000;

struct tagBackupStarted {
    int handle = -1;
    std::uint32_t error = 0;
    Vantic::DeviceWriteFate fate = Vantic::DeviceWriteFate::NotSent;
};
// The device's backup disks, or null when it gave no list.
std::shared_ptr<std::vector<tagBackupDisk>> ReadDisks(int userID)
{
    auto pDisks = std::make_shared<std::vector<tagBackupDisk>>();
    if (!CBackupAccess::DiskList(userID, pDisks.get()))
        pDisks.reset();
    return pDisks;
}

} // namespace

CBackupDialogBase::CBackupDialogBase(CUiContext& context, QWidget* parent, Kind kind)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_kind(kind)
{
    ShowCloseBtn(true);
    SetCloseBtnCloses(false);
    connect(CloseButton(), &QAbstractButton::clicked, this, &CBackupDialogBase::CloseWhenIdle);
}

CBackupDialogBase::~CBackupDialogBase()
{
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    // Nobody follows the copy any more: the device stops it rather than copying on alone.
    if (m_handle >= 0)
        StopOnDevice(m_handle);
}

void CBackupDialogBase::StopOnDevice(int handle)
{
    DeviceCallDetail::Start([handle] { CBackupAccess::Stop(handle); });
}

void CBackupDialogBase::Reset()
{
    m_running = false;
    m_handle = -1;
    m_disks.clear();
}

QString CBackupDialogBase::WithWhy(const QString& text, const QString& why)
{
    return why.isEmpty() ? text : text + QLatin1Char(' ') + why;
}

void CBackupDialogBase::LoadDiskList()
{
    QComboBox* list = m_controls.disks;
    m_disks.clear();
    list->clear();
    list->addItem(tr("Select backup device"));
    list->setCurrentIndex(0);
    m_controls.freeSpace->hide();
    if (m_userID < 0) {
        ReportNoDiskList(QString());
        return;
    }
    ++m_waiting;
    CDeviceCallQueue::Of(this)
        .Call([](const CDeviceCallToken& call) { return ReadDisks(call.Login()); })
        .OnResult([this](const std::shared_ptr<std::vector<tagBackupDisk>>& pDisks) {
            --m_waiting;
            if (!pDisks) {
                ReportNoDiskList(QString());
                return;
            }
            m_disks = *pDisks;
            for (std::size_t i = 0; i < m_disks.size(); ++i) {
                m_controls.disks->addItem(DiskText(m_disks[i]), int(i));
                DiskAdded(m_controls.disks->count() - 1);
            }
        })
        .OnEnd([this](DeviceCallEnd end) {
            --m_waiting;
            ReportNoDiskList(CDeviceCallQueue::EndText(end));
        })
        .Start();
}

void CBackupDialogBase::ChangeDisk()
{
    QComboBox* list = m_controls.disks;
    const int index = list->currentIndex();
    const int node = list->currentData().isValid() ? list->currentData().toInt() : -1;
    if (index <= 0 || node < 0 || node >= int(m_disks.size())) {
        m_controls.freeSpace->hide();
        return;
    }
    m_freeMB = m_disks[std::size_t(node)].freeMB;
    m_controls.freeSpace->setText(FreeSpaceText(m_freeMB));
    m_controls.freeSpace->show();
}

void CBackupDialogBase::RefreshFreeSpace(std::function<void(bool)> done)
{
    QComboBox* list = m_controls.disks;
    if (list->currentIndex() <= 0) {
        m_controls.freeSpace->hide();
        done(false);
        return;
    }
    const int node = list->currentData().toInt();
    ++m_waiting;
    CDeviceCallQueue::Of(this)
        .Call([](const CDeviceCallToken& call) { return ReadDisks(call.Login()); })
        .OnResult([this, node, done](const std::shared_ptr<std::vector<tagBackupDisk>>& pDisks) {
            --m_waiting;
            // A disk the device no longer reports: the list is read again, nothing starts.
            if (!pDisks || node < 0 || node >= int(pDisks->size())) {
                LoadDiskList();
                done(false);
                return;
            }
            m_freeMB = (*pDisks)[std::size_t(node)].freeMB;
            m_controls.freeSpace->setText(FreeSpaceText(m_freeMB));
            m_controls.freeSpace->show();
            done(true);
        })
        .OnEnd([this, done](DeviceCallEnd) {
            --m_waiting;
            LoadDiskList();
            done(false);
        })
        .Start();
}

void CBackupDialogBase::StartBackup()
{
    if (m_running || m_waiting > 0)
        return;
    if (m_controls.disks->currentIndex() < 1) {
        ReportNoDiskChosen();
        return;
    }
    RefreshFreeSpace([this](bool fresh) {
        if (fresh)
            Begin();
    });
}

void CBackupDialogBase::Begin()
{
    const int node = m_controls.disks->currentData().toInt();
    if (node < 0 || node >= int(m_disks.size()) || !ConfirmSpace(m_freeMB))
        return;
    CBackupAccess::SetDisk(m_kind, m_request, m_disks[std::size_t(node)]);
    PrepareRequest();
    const Kind kind = m_kind;
    const std::vector<std::uint8_t> request = m_request;
    ++m_waiting;
    CDeviceCallQueue::Of(this).Call(
            [kind, request](const CDeviceCallToken& call) {
                tagBackupStarted started;
                started.handle = CBackupAccess::Start(call.Login(), kind, request);
                if (started.handle < 0)
                    started.error = CBackupAccess::LastError();
                started.fate = Vantic::CDeviceWriteGate::LastFate();
                return started;
            })
        .OnResult([this](const tagBackupStarted& started) {
            --m_waiting;
            // Not answered: the device may still start it, with no one to follow it.
            if (started.handle < 0 && started.fate == Vantic::DeviceWriteFate::Held) {
                ReportUnconfirmed(CDeviceCallQueue::UnconfirmedText(DeviceCallEnd::TimedOut));
                return;
            }
            if (started.handle < 0) {
                ReportRefusal(started.error);
                return;
            }
            m_handle = started.handle;
            m_running = true;
            m_controls.bar->setValue(0);
            SetIdle(false);
            if (m_pTimer == nullptr) {
                m_pTimer = new QTimer(this);
                connect(m_pTimer, &QTimer::timeout, this, &CBackupDialogBase::PollBackup);
            }
            m_pTimer->start(kBackupPollMs);
        })
        // No refusal: the device may still start the backup (the discard stops it then). A
        // refusal that came before the end is the refusal; a start it answered is stopped.
        .OnEnd([this](DeviceCallEnd end, const CDeviceCallToken& call) {
            --m_waiting;
            if (CDeviceWriteEnd::ActionFate(call) == Vantic::DeviceWriteFate::Refused) {
                ReportRefusal(0);
                return;
            }
            ReportUnconfirmed(CDeviceWriteEnd::ActionText(
                end, call, CDeviceCallQueue::EndText(DeviceCallEnd::Cancelled), QString()));
        })
        // A start that answers after the wait ended is stopped at once.
        .OnDiscard([](tagBackupStarted& started) {
            if (started.handle >= 0) {
                const int handle = started.handle;
                DeviceCallDetail::Start([handle] { CBackupAccess::Stop(handle); });
            }
        })
        .Start();
}

void CBackupDialogBase::PollBackup()
{
    if (!m_running || m_polling)
        return;
    m_polling = true;
    const int handle = m_handle;
    // The poll runs beside the queue: it only reads how the backup under way goes.
    CDeviceCallQueue::Of(this).Call([handle](const CDeviceCallToken&) { return CBackupAccess::Progress(handle); })
        .OnResult([this, handle](std::uint32_t state) {
            m_polling = false;
            if (!m_running || handle != m_handle)
                return;
            switch (CBackupEdit::Classify(state)) {
            case CBackupEdit::Poll::Percent:
                m_controls.bar->setValue(int(state));
                break;
            case CBackupEdit::Poll::Complete:
                End(true);
                break;
            case CBackupEdit::Poll::Abnormal:
                End(false);
                break;
            case CBackupEdit::Poll::Unchanged:
                break;
            }
        })
        .OnEnd([this](DeviceCallEnd) { m_polling = false; })
        .Beside()
        .Start();
}

void CBackupDialogBase::End(bool complete)
{
    m_running = false;
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    StopOnDevice(m_handle);
    m_handle = -1;
    m_controls.bar->setValue(0);
    SetIdle(true);
    RefreshFreeSpace([](bool) {});
    ReportEnd(complete);
}

void CBackupDialogBase::StopBackup()
{
    if (!m_running)
        return;
    SetIdle(true);
    StopOnDevice(m_handle);
    m_handle = -1;
    if (m_pTimer != nullptr)
        m_pTimer->stop();
    m_running = false;
    m_controls.bar->setValue(0);
}

void CBackupDialogBase::SetIdle(bool idle)
{
    for (QWidget* widget : m_controls.idleOnly)
        widget->setEnabled(idle);
}

void CBackupDialogBase::CloseWhenIdle()
{
    if (m_handle < 0)
        reject();
}
