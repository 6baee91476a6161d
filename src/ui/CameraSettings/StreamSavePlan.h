#pragma once

// The cameras one tab save writes, as the sections of its call's gate: the camera shown is
// section 0, the copy targets follow in list order. It is made on the GUI thread with the
// cameras' names and the lanes of their devices; before each camera the worker says how many
// writes it is about to send, so an end that comes meanwhile can name what of that camera
// never left, and the cameras not reached yet.

#include "ui/Public/Async/DeviceWriteEnd.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>
#include <vector>

class CDeviceCallLane;
class CDeviceCallToken;

namespace Vantic {
class CDevice;
class CDeviceWriteGate;
} // namespace Vantic

class CStreamSavePlan
{
public:
    CStreamSavePlan(const Vantic::CHandle<Vantic::CStream>& hStream,
                    std::vector<Vantic::CHandle<Vantic::CStream>> targets);

    const Vantic::CHandle<Vantic::CStream>& Stream() const { return m_hStream; }
    const std::vector<Vantic::CHandle<Vantic::CStream>>& Targets() const { return m_targets; }
    // The camera of a section and its name as the save began.
    Vantic::CHandle<Vantic::CStream> Camera(int section) const;
    QString Name(int section) const;
    // The lanes of every device the save writes to (the camera's own among them): its call
    // waits for all of them, so a copy never lands beside another screen's abandoned write.
    const std::vector<std::shared_ptr<CDeviceCallLane>>& Lanes() const { return m_lanes; }

    // Worker, as the save's work starts: its call, whose gate notes each write's fate.
    void Bind(const CDeviceCallToken& call);
    // The call Bind took, for the result's handler (its call delivers it, so the token lives
    // while the handler runs); null before. Not kept past the result.
    const CDeviceCallToken* Call() const;
    // Worker: the writes asked from now on are the camera's (a section), writes of them.
    void Begin(int section, int writes);
    // Once the work returned: what became of its writes, by camera, as its gate noted them;
    // a camera the work reached that asked no write at all (its login went first) never had
    // one leave.
    CDeviceWriteEnd::tagState Returned() const;
    // What the save meant to write, by camera, as a survey of its call: a camera not begun
    // counts one write.
    std::shared_ptr<Vantic::CDeviceWriteGate> Survey() const;
    // The copy targets the save did not write whole (some write held or never sent).
    std::vector<Vantic::CHandle<Vantic::CStream>> TargetsLeft(
        const CDeviceWriteEnd::tagState& state) const;

    // The device a camera belongs to; null once its channel or device went.
    static std::shared_ptr<Vantic::CDevice> DeviceOf(
        const Vantic::CHandle<Vantic::CStream>& hStream);

private:
    Vantic::CHandle<Vantic::CStream> m_hStream;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_targets;
    QStringList m_names; // by section
    std::vector<std::shared_ptr<CDeviceCallLane>> m_lanes;
    mutable std::mutex m_lock;
    std::vector<int> m_writes; // by section; -1 until the worker began it
    const CDeviceCallToken* m_pCall = nullptr; // not owned
};
