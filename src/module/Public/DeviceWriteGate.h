// Every device write or command a module function makes asks the gate bound to the work it
// runs in. A screen's device call binds one (the UI's call runner does, for every job it
// runs); once that call ended (Cancel, the screen's time-out, the receiver gone) the gate lets
// nothing more through, so what the operator gave up on never reaches the device, however
// many writes the work still had before it. While the call lives the gate notes each write's
// fate, and that is what the screen says at the end. Writes made outside any call (the
// module's own background work) pass as ever; stops and clean-ups (a PTZ stop, stopping a
// decode, closing a handle, logging out) are not asked and always pass.
//
// The fate of a write is decided once, here, where the library answers (CDeviceWrite::Answer),
// from what the device library says became of the request:
//   Answered  the device took it;
//   Refused   the device answered with a refusal: only this is a failure of the write;
//   Held      it left the client and no answer came (the library's reply time-out, a link
//             broken after the send, a send cut off part way), or its call ended before the
//             answer: it may still take effect. Never shown as "failed";
//   NotSent   it never left the client (no link, a handle gone, the call ended, a survey).
// Screens read the fate, never a list of error numbers of their own:
//   - a module function that returns an outcome carries the fate of its write in it (as
//     CDeviceAccountAccess::Outcome does), taken from CDeviceWrite::Fate();
//   - work that calls a function returning only true or false takes
//     CDeviceWriteGate::LastFate() right after it, on the same thread, and hands it on with
//     its result (for a call of several writes: CDeviceWriteGate::Bound()->Fate());
//   - the end of a call (Cancel, the screen's time-out) reads the notes of the call's gate
//     (CDeviceWriteEnd in the UI does).
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vantic {

// What became of one write (see above).
enum class DeviceWriteFate {
    InFlight, // sent, not answered yet
    Answered, // the device took it
    Refused,  // the device refused it
    Held,     // sent and not answered (no reply came, or its call ended first): it may still
              // take effect
    NotSent,  // it never left the client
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
        // The answer of a write its call's end held, once it came (Answered or Refused);
        // InFlight until then, and for good when no answer came at all.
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
    // The login the call's work runs under, which names its device in the log.
    void SetLogin(int login);
    // Whether a write left the client (answered, refused, in flight or held).
    bool AnySent() const;
    // The writes noted so far taken together: Held when one is held or in flight (it may
    // still take effect, whatever became of the others), else Refused when the device refused
    // one, else NotSent when one never left, else Answered (also when none was asked).
    DeviceWriteFate Fate() const;

    // For the module's write functions (through CDeviceWrite): a ticket for a write that may
    // go, or -1 when it must not (it is noted as not sent).
    int Admit(const char* what);
    // The write's fate once its library call returned (Answered, Refused, Held or NotSent).
    void Answer(int ticket, DeviceWriteFate fate);

    // What the client log names a call's device by: its name in the client for a login (the
    // device manager installs it); empty, or none installed: the login's number is named.
    using DeviceNamer = std::string (*)(int login);
    static void SetDeviceNamer(DeviceNamer namer);

    // The gate bound to the work running on this thread; null outside any call.
    static CDeviceWriteGate* Bound();
    // The same, shared: for work that hands its gate's notes on with its result.
    static std::shared_ptr<CDeviceWriteGate> BoundShared();
    // The fate of the last write asked on this thread (through a gate or outside any call);
    // NotSent before the first, and again once a binding begins (a call's work starts).
    static DeviceWriteFate LastFate();
    // Forgets this thread's last fate: work that calls a function which may give up before
    // its write (a read first, no login) clears it before, so a failure of that function is
    // never told with an earlier write's fate.
    static void ClearLastFate();
    // Whether the work on this thread may still write: false once its call ended, and in a
    // survey. A function that would write again on a failure (a fall-back) asks it first.
    static bool MayWrite();
    // The writes the work on this thread asks from now on belong to section (no gate bound:
    // nothing to note).
    static void MarkSection(int section);

    // Binds gate to the work on this thread for the binding's life; bindings nest. Its end is
    // the end of the work: the log then names what of it was held or never sent.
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
    // The log's lines, for a field report ("I cancelled and it still changed"): at the end
    // of the call the writes it held, when the work returned those held and not sent, and
    // each held write's answer that came after the end.
    void NameDevice();
    void LogWorkDone() const;

    const Mode m_mode;
    std::atomic<int> m_login{-1};
    std::once_flag m_named;
    std::string m_device; // set once, on the work's thread, before its first note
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
// Outside any call it always goes. One that may go and is never answered never left (the
// function gave up before its library call): it counts as not sent.
class CDeviceWrite
{
public:
    explicit CDeviceWrite(const char* what);
    explicit CDeviceWrite(const std::string& what);
    ~CDeviceWrite();
    CDeviceWrite(const CDeviceWrite&) = delete;
    CDeviceWrite& operator=(const CDeviceWrite&) = delete;

    bool MayGo() const { return m_bMayGo; }
    // The answer of the device library's call just made on this thread (accepted, or its
    // failure, whose fate the library's report decides); returns accepted.
    bool Answer(bool accepted);
    // A fate decided otherwise: a library of another kind, or nothing sent after all.
    void Answer(DeviceWriteFate fate);
    // NotSent until answered (and when it may not go).
    DeviceWriteFate Fate() const { return m_fate; }

private:
    CDeviceWriteGate* m_pGate = nullptr; // not owned: the binding holds it
    int m_ticket = -1;
    bool m_bMayGo = true;
    bool m_bAnswered = false;
    DeviceWriteFate m_fate = DeviceWriteFate::NotSent;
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
