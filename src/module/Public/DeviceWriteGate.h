// Every device write or command a module function makes asks the gate bound to the work it
// runs in. A screen's device call binds one (the UI's call runner does, for every job it
// runs); once that call ended (Cancel, the screen's time-out, the receiver gone) the gate lets
// nothing more through, so what the operator gave up on never reaches the device, however
// many writes the work still had before it. While the call lives the gate notes each write's
// fate, and that is what the screen says at the end. Writes made outside any call (the
// module's own background work) pass as ever; stops and clean-ups (a PTZ stop, stopping a
// decode, closing a handle, logging out) are not asked and always pass.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantic {

// What became of one write asked through a gate.
enum class DeviceWriteFate {
    InFlight, // sent, not answered yet
    Answered, // the device took it
    Refused,  // the device (or the library) refused it
    Held,     // sent, and its call ended before the answer came: it may still take effect
    NotSent,  // asked after the call ended, or in a survey: it never left the client
};

class CDeviceWriteGate
{
public:
    enum class Mode {
        Send,   // writes pass while the call lives
        Survey, // a dry run: every write is noted, none is sent
    };

    struct tagNote
    {
        int section = -1;       // what the caller was writing (a page, a camera); -1: none
        std::string what;       // the write, for the log and for tests
        DeviceWriteFate fate = DeviceWriteFate::InFlight;
        // A held write's answer once it came (Answered or Refused); InFlight until then.
        DeviceWriteFate late = DeviceWriteFate::InFlight;
    };

    explicit CDeviceWriteGate(Mode mode = Mode::Send);
    CDeviceWriteGate(const CDeviceWriteGate&) = delete;
    CDeviceWriteGate& operator=(const CDeviceWriteGate&) = delete;

    Mode GetMode() const { return m_mode; }
    // The call ended: nothing more passes, and the write in flight is held.
    void Close();
    bool IsClosed() const;
    // The writes asked from now on belong to section.
    void EnterSection(int section);
    std::vector<tagNote> Notes() const;
    // Whether a write left the client (answered, refused, in flight or held).
    bool AnySent() const;

    // For the module's write functions (through CDeviceWrite): a ticket for a write that may
    // go, or -1 when it must not (it is noted as not sent).
    int Admit(const char* what);
    void Answer(int ticket, bool accepted);

    // The gate bound to the work running on this thread; null outside any call.
    static CDeviceWriteGate* Bound();
    // Whether the work on this thread may still write: false once its call ended, and in a
    // survey. A function that would write again on a failure (a fall-back) asks it first.
    static bool MayWrite();
    // The writes the work on this thread asks from now on belong to section (no gate bound:
    // nothing to note).
    static void MarkSection(int section);

    // Binds gate to the work on this thread for the binding's life; bindings nest.
    class CBinding
    {
    public:
        explicit CBinding(std::shared_ptr<CDeviceWriteGate> gate);
        ~CBinding();
        CBinding(const CBinding&) = delete;
        CBinding& operator=(const CBinding&) = delete;

    private:
        std::shared_ptr<CDeviceWriteGate> m_pGate;     // shared with the call
        std::shared_ptr<CDeviceWriteGate> m_pPrevious; // the outer binding's, put back
    };

private:
    const Mode m_mode;
    mutable std::mutex m_lock;
    bool m_bClosed = false;
    int m_section = -1;
    std::vector<tagNote> m_notes;
};

// One device write or command, asked through the gate of the work on this thread:
//     CDeviceWrite write("DLK_SetDVRConfig");
//     if (!write.MayGo())
//         return -1;
//     return write.Answer(DLK_SetDVRConfig(...) != 0) ? 0 : -1;
// Outside any call it always goes. One asked and never answered counts as refused.
class CDeviceWrite
{
public:
    explicit CDeviceWrite(const char* what);
    explicit CDeviceWrite(const std::string& what);
    ~CDeviceWrite();
    CDeviceWrite(const CDeviceWrite&) = delete;
    CDeviceWrite& operator=(const CDeviceWrite&) = delete;

    bool MayGo() const { return m_bMayGo; }
    // The device's answer; returns accepted.
    bool Answer(bool accepted);

private:
    CDeviceWriteGate* m_pGate = nullptr; // not owned: the binding holds it
    int m_ticket = -1;
    bool m_bMayGo = true;
    bool m_bAnswered = false;
};

// A write whose library call answers non-zero on success, through the gate: false, and
// nothing sent, when it may not go.
template <class Send>
bool GatedSend(const char* what, Send send)
{
    CDeviceWrite write(what);
    return write.MayGo() && write.Answer(send() != 0);
}

} // namespace Vantic
