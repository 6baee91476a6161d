#include "module/Public/DeviceWriteGate.h"

#include <algorithm>
#include <utility>

namespace Vantic {

namespace {
thread_local std::shared_ptr<CDeviceWriteGate> t_pBound;
} // namespace

CDeviceWriteGate::CDeviceWriteGate(Mode mode)
    : m_mode(mode)
{
}

void CDeviceWriteGate::Close()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bClosed)
        return;
    m_bClosed = true;
    for (tagNote& note : m_notes) {
        if (note.fate == DeviceWriteFate::InFlight)
            note.fate = DeviceWriteFate::Held;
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

int CDeviceWriteGate::Admit(const char* what)
{
    std::lock_guard<std::mutex> lock(m_lock);
    tagNote note;
    note.section = m_section;
    note.what = what != nullptr ? what : "";
    // Decided under the lock Close takes: a write either left before the end, and is held
    // by it, or never leaves.
    const bool mayGo = m_mode == Mode::Send && !m_bClosed;
    note.fate = mayGo ? DeviceWriteFate::InFlight : DeviceWriteFate::NotSent;
    m_notes.push_back(std::move(note));
    return mayGo ? int(m_notes.size()) - 1 : -1;
}

void CDeviceWriteGate::Answer(int ticket, bool accepted)
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (ticket < 0 || ticket >= int(m_notes.size()))
        return;
    tagNote& note = m_notes[std::size_t(ticket)];
    const DeviceWriteFate answer = accepted ? DeviceWriteFate::Answered : DeviceWriteFate::Refused;
    if (note.fate == DeviceWriteFate::Held)
        note.late = answer;
    else if (note.fate == DeviceWriteFate::InFlight)
        note.fate = answer;
}

CDeviceWriteGate* CDeviceWriteGate::Bound()
{
    return t_pBound.get();
}

bool CDeviceWriteGate::MayWrite()
{
    const CDeviceWriteGate* pGate = Bound();
    return pGate == nullptr || (pGate->m_mode == Mode::Send && !pGate->IsClosed());
}

void CDeviceWriteGate::MarkSection(int section)
{
    if (CDeviceWriteGate* pGate = Bound())
        pGate->EnterSection(section);
}

CDeviceWriteGate::CBinding::CBinding(std::shared_ptr<CDeviceWriteGate> gate)
    : m_pGate(std::move(gate))
    , m_pPrevious(t_pBound)
{
    t_pBound = m_pGate;
}

CDeviceWriteGate::CBinding::~CBinding()
{
    t_pBound = std::move(m_pPrevious);
}

CDeviceWrite::CDeviceWrite(const std::string& what)
    : CDeviceWrite(what.c_str())
{
}

CDeviceWrite::CDeviceWrite(const char* what)
    : m_pGate(CDeviceWriteGate::Bound())
{
    if (m_pGate == nullptr)
        return;
    m_ticket = m_pGate->Admit(what);
    m_bMayGo = m_ticket >= 0;
}

CDeviceWrite::~CDeviceWrite()
{
    if (m_bMayGo && !m_bAnswered)
        Answer(false);
}

bool CDeviceWrite::Answer(bool accepted)
{
    m_bAnswered = true;
    if (m_pGate != nullptr)
        m_pGate->Answer(m_ticket, accepted);
    return accepted;
}

} // namespace Vantic
