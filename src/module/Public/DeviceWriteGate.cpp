/*
 * Decides whether a device write may leave and records what became of it, so a call that has ended
 * sends nothing more yet still knows what it had sent. CBinding puts a gate in a thread-local
 * slot; a CDeviceWrite made on that thread finds it, gets a ticket from Admit and reports through
 * Answer. The ticket is the index of the write's note, so notes are appended and never removed.
 * One mutex covers the closed flag, section and notes, which lets Close run against Admit and
 * Answer from another thread; log lines are written after it is released.
 */
#include "module/Public/DeviceWriteGate.h"

#include "module/Log/Log.h"

#include <devlink/Devlink.h>

#include <algorithm>
#include <utility>

namespace Vantic {

namespace {
thread_local std::shared_ptr<CDeviceWriteGate> t_pBound;
thread_local DeviceWriteFate t_lastFate = DeviceWriteFate::NotSent;
std::atomic<CDeviceWriteGate::DeviceNamer> g_namer{nullptr};

const char* AnswerWord(DeviceWriteFate fate)
{
    return fate == DeviceWriteFate::Answered ? "taken" : "refused";
}

// The writes named in one log line; a long list is cut short, never the line dropped.
std::string WriteList(const std::vector<std::string>& writes)
{
    // With 103 writes the line names the first 100 and ends in " and 3 more"; exactly 100 get no
    // suffix.
    constexpr std::size_t kNamed = 100;
    std::string list;
    for (std::size_t i = 0; i < writes.size() && i < kNamed; ++i)
        list += (i == 0 ? "" : ", ") + writes[i];
    if (writes.size() > kNamed)
        list += " and " + std::to_string(writes.size() - kNamed) + " more";
    return list.empty() ? "none" : list;
}

// The fate the device library's report of this thread's last call gives a write that call
// made: Answered when accepted; else Refused when the device answered, Held when the request
// left and no answer came, NotSent when it never left.
DeviceWriteFate DeviceLibraryFate(bool accepted)
{
    if (accepted)
        return DeviceWriteFate::Answered;
    // The report describes this thread's latest library call, so another call made between the
    // write and this line would give the write a wrong fate.
    switch (DLK_GetLastRequestState()) {
    case DLK_REQUEST_ANSWERED:
        return DeviceWriteFate::Refused;
    case DLK_REQUEST_UNANSWERED:
        return DeviceWriteFate::Held;
    default:
        return DeviceWriteFate::NotSent;
    }
}

} // namespace

CDeviceWriteGate::CDeviceWriteGate(Mode mode)
    : m_mode(mode)
{
}

void CDeviceWriteGate::Close()
{
    std::vector<std::string> held;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // A second Close stops here, so the held writes are logged once.
        if (m_bClosed)
            return;
        m_bClosed = true;
        for (tagNote& note : m_notes) {
            if (note.fate == DeviceWriteFate::InFlight) {
                note.fate = DeviceWriteFate::Held;
                held.push_back(note.what);
            }
        }
    }
    // m_device was set before the first note, which the lock above saw.
    if (!held.empty()) {
        VANTIC_LOG(LOG_LEVEL_INF,
                   "[kd][CDeviceWriteGate::Close]%s: the call ended before the device answered "
                   "%s: it may still take effect",
                   m_device.c_str(), WriteList(held).c_str());
    }
}

bool CDeviceWriteGate::IsClosed() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bClosed;
}

void CDeviceWriteGate::EnterSection(int section)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_section = section;
}

std::vector<CDeviceWriteGate::tagNote> CDeviceWriteGate::Notes() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_notes;
}

bool CDeviceWriteGate::AnySent() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::any_of(m_notes.begin(), m_notes.end(), [](const tagNote& note) {
        return note.fate != DeviceWriteFate::NotSent;
    });
}

DeviceWriteFate CDeviceWriteGate::Fate() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Runs with m_lock already held and must not call members that lock it again, such as AnySent.
    // The order of the checks below sets the precedence: Answered, Refused and Held together give
    // Held; Answered and NotSent give NotSent.
    const auto any = [this](DeviceWriteFate fate) {
        return std::any_of(m_notes.begin(), m_notes.end(),
                           [fate](const tagNote& note) { return note.fate == fate; });
    };
    if (any(DeviceWriteFate::Held) || any(DeviceWriteFate::InFlight))
        return DeviceWriteFate::Held;
    if (any(DeviceWriteFate::Refused))
        return DeviceWriteFate::Refused;
    if (any(DeviceWriteFate::NotSent))
        return DeviceWriteFate::NotSent;
    return DeviceWriteFate::Answered;
}

void CDeviceWriteGate::SetLogin(int login)
{
    m_login.store(login, std::memory_order_release);
}

void CDeviceWriteGate::SetDeviceNamer(DeviceNamer namer)
{
    g_namer.store(namer, std::memory_order_release);
}

// The name is fixed by the first Admit of a sending gate, so SetLogin has to come before it to
// count. Login 4 named "Hall" gives "Hall (login 4)", without a name "login 4", and a negative
// login gives "no login". If the namer throws, call_once stays open and the next Admit tries
// again.
void CDeviceWriteGate::NameDevice()
{
    // On the work's thread, outside the lock: the namer looks the login up in the managers.
    std::call_once(m_named, [this] {
        const int login = m_login.load(std::memory_order_acquire);
        const DeviceNamer namer = g_namer.load(std::memory_order_acquire);
        const std::string name = namer != nullptr && login >= 0 ? namer(login) : std::string();
        const std::string number = login >= 0 ? "login " + std::to_string(login) : "no login";
        m_device = name.empty() ? number : name + " (" + number + ")";
    });
}

int CDeviceWriteGate::Admit(const char* what)
{
    // A survey needs no name: its notes are all NotSent, and no log line is written for them.
    if (m_mode == Mode::Send)
        NameDevice();
    std::lock_guard<std::mutex> lock(m_lock);
    tagNote note;
    note.section = m_section;
    note.what = what != nullptr ? what : "";
    // Decided under the lock Close takes: a write either left before the end, and is held
    // by it, or never leaves.
    const bool mayGo = m_mode == Mode::Send && !m_bClosed;
    note.fate = mayGo ? DeviceWriteFate::InFlight : DeviceWriteFate::NotSent;
    // Refused writes are noted too, so the end of the work can name them. The third note gets
    // ticket 2 if it may go, otherwise -1.
    m_notes.push_back(std::move(note));
    return mayGo ? int(m_notes.size()) - 1 : -1;
}

void CDeviceWriteGate::Answer(int ticket, DeviceWriteFate fate)
{
    std::string lateWrite;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Ticket -1, given to a write that was not let through, ends here; its note already says
        // NotSent.
        if (ticket < 0 || ticket >= int(m_notes.size()) || fate == DeviceWriteFate::InFlight)
            return;
        tagNote& note = m_notes[std::size_t(ticket)];
        if (note.fate == DeviceWriteFate::InFlight) {
            note.fate = fate;
            return;
        }
        // Held by the end: only an answer of the device's is news.
        const bool answered =
            fate == DeviceWriteFate::Answered || fate == DeviceWriteFate::Refused;
        if (note.fate != DeviceWriteFate::Held || !answered)
            return;
        // The fate itself stays Held, so Fate() gives the same result before and after a late
        // answer.
        note.late = fate;
        // Copied because another thread's Admit may grow m_notes and move the note once the lock
        // is released.
        lateWrite = note.what;
    }
    VANTIC_LOG(LOG_LEVEL_INF,
               "[kd][CDeviceWriteGate::Answer]%s: %s, held at its call's end, was answered "
               "later: %s",
               m_device.c_str(), lateWrite.c_str(), AnswerWord(fate));
}

void CDeviceWriteGate::LogWorkDone() const
{
    if (m_mode != Mode::Send)
        return;
    std::vector<std::string> held;
    std::vector<std::string> notSent;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const tagNote& note : m_notes) {
            if (note.fate == DeviceWriteFate::Held) {
                held.push_back(note.late == DeviceWriteFate::InFlight
                                   ? note.what
                                   : note.what + " (answered later: " + AnswerWord(note.late)
                                         + ")");
            } else if (note.fate == DeviceWriteFate::NotSent) {
                notSent.push_back(note.what);
            }
        }
    }
    if (held.empty() && notSent.empty())
        return;
    VANTIC_LOG(LOG_LEVEL_INF,
               "[kd][CDeviceWriteGate::WorkDone]%s: held, may still take effect: %s; not sent: "
               "%s",
               m_device.c_str(), WriteList(held).c_str(), WriteList(notSent).c_str());
}

CDeviceWriteGate* CDeviceWriteGate::Bound()
{
    return t_pBound.get();
}

std::shared_ptr<CDeviceWriteGate> CDeviceWriteGate::BoundShared()
{
    return t_pBound;
}

DeviceWriteFate CDeviceWriteGate::LastFate()
{
    return t_lastFate;
}

void CDeviceWriteGate::ClearLastFate()
{
    t_lastFate = DeviceWriteFate::NotSent;
}

bool CDeviceWriteGate::MayWrite()
{
    // Only a snapshot, as Close may follow at once; the write itself must still pass Admit, which
    // decides under the lock.
    const CDeviceWriteGate* pGate = Bound();
    return pGate == nullptr || (pGate->m_mode == Mode::Send && !pGate->IsClosed());
}

void CDeviceWriteGate::MarkSection(int section)
{
    if (CDeviceWriteGate* pGate = Bound())
        pGate->EnterSection(section);
}

// The outer gate is saved before the slot is overwritten. A null gate hides the outer one, so
// writes inside pass as if outside any call.
CDeviceWriteGate::CBinding::CBinding(std::shared_ptr<CDeviceWriteGate> gate)
    : m_pGate(std::move(gate))
    , m_pPrevious(t_pBound)
{
    t_pBound = m_pGate;
    // The work bound from now on has asked no write yet.
    t_lastFate = DeviceWriteFate::NotSent;
}

// Bindings must end in reverse order, on the thread that made them, or the wrong gate is put back.
// The last fate is not restored: the outer work sees the one left by the inner work.
CDeviceWriteGate::CBinding::~CBinding()
{
    t_pBound = std::move(m_pPrevious);
    if (m_pGate != nullptr)
        m_pGate->LogWorkDone();
}

CDeviceWrite::CDeviceWrite(const std::string& what)
    : CDeviceWrite(what.c_str())
{
}

// Holds a plain pointer, so the write must not outlive the binding. Without a gate m_bMayGo keeps
// its default of true.
CDeviceWrite::CDeviceWrite(const char* what)
    : m_pGate(CDeviceWriteGate::Bound())
{
    if (m_pGate == nullptr)
        return;
    m_ticket = m_pGate->Admit(what);
    m_bMayGo = m_ticket >= 0;
    // Otherwise LastFate would still tell the fate of an earlier write.
    if (!m_bMayGo)
        t_lastFate = DeviceWriteFate::NotSent;
}

CDeviceWrite::~CDeviceWrite()
{
    // Without this the note would stay InFlight and Fate() would read Held for a write that never
    // left. It also covers an early return or an exception.
    if (m_bMayGo && !m_bAnswered)
        Answer(DeviceWriteFate::NotSent);
}

bool CDeviceWrite::Answer(bool accepted)
{
    Answer(DeviceLibraryFate(accepted));
    return accepted;
}

void CDeviceWrite::Answer(DeviceWriteFate fate)
{
    m_bAnswered = true;
    // If Close came first, this object and LastFate hold the actual answer while the gate's note
    // remains Held.
    m_fate = fate;
    t_lastFate = fate;
    if (m_pGate != nullptr)
        m_pGate->Answer(m_ticket, fate);
}

} // namespace Vantic
