#pragma once

// The cameras one tab save writes, as the sections of its call's gate: the camera shown is
// section 0, the copy targets follow in list order. It is made on the GUI thread with the
// cameras' names and the lanes of their devices, and with the save's writes as one function
// its call runs and a survey runs dry (nothing sent, no device asked): what an end names as
// never sent is what the save itself would have written.

#include "ui/Public/Async/DeviceCallQueue.h"
#include "ui/Public/Async/DeviceWriteEnd.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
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

    // The save's writes (login -1 in a dry run), set before its call starts.
    using Writes = std::function<void(int login, const CStreamSavePlan& plan)>;
    void SetDryRun(Writes writes) { m_dryRun = std::move(writes); }

    // For the writes: those asked from now on are the camera's (a section).
    void Enter(int section) const;
    // A camera's login and channel: a device the background login has not reached is logged
    // in. A dry run asks no device: the address the save found, else the channel alone.
    std::pair<int, int> Address(int section) const;
    // The device type code of a camera's device, from its parameters read under login; a dry
    // run: as the save read it, 0 before.
    std::uint16_t TypeCode(int section, int login) const;
    // For the writes: copy(i, hTarget, login, channel) for each copy target in turn, its
    // writes as the target's section, until the save's call ends (no further camera is begun:
    // its login and reads would reach its device for nothing).
    template <class Copy>
    void ForEachCopy(Copy copy) const
    {
        for (std::size_t i = 0; i < m_targets.size(); ++i) {
            const std::optional<std::pair<int, int>> address = BeginCopy(i);
            if (!address)
                return;
            copy(i, m_targets[i], address->first, address->second);
        }
    }
    // A write's result as the save goes on: a dry run goes the way of a save the device took
    // whole.
    static bool Took(int result);

    // Worker, as the save's work starts: its call, whose gate notes each write's fate.
    void Bind(const CDeviceCallToken& call);
    // The call Bind took, for the result's handler (its call delivers it, so the token lives
    // while the handler runs); null before. Not kept past the result.
    const CDeviceCallToken* Call() const;
    // Once the work returned: what became of its writes, by camera, as its gate noted them.
    CDeviceWriteEnd::tagState Returned() const;
    // What the save writes, by camera: its writes run dry.
    std::shared_ptr<Vantic::CDeviceWriteGate> Survey() const;
    // The copy targets the save did not write whole (some write held or never sent).
    std::vector<Vantic::CHandle<Vantic::CStream>> TargetsLeft(
        const CDeviceWriteEnd::tagState& state) const;

    // The device a camera belongs to; null once its channel or device went.
    static std::shared_ptr<Vantic::CDevice> DeviceOf(
        const Vantic::CHandle<Vantic::CStream>& hStream);

private:
    // Begins copy target i (section i + 1) and gives its address; none once the call ended.
    std::optional<std::pair<int, int>> BeginCopy(std::size_t i) const;

    Vantic::CHandle<Vantic::CStream> m_hStream;
    std::vector<Vantic::CHandle<Vantic::CStream>> m_targets;
    QStringList m_names; // by section
    std::vector<std::shared_ptr<CDeviceCallLane>> m_lanes;
    Writes m_dryRun;
    mutable std::mutex m_lock;
    // What the save found, by section, for its dry run.
    mutable std::map<int, std::pair<int, int>> m_addresses;
    mutable std::map<int, std::uint16_t> m_typeCodes;
    const CDeviceCallToken* m_pCall = nullptr; // not owned
};

// Builds a tab save's call on calls: writes(login, plan) runs on its worker, with the call
// bound to the plan, and dry in the plan's survey.
template <class Writes>
auto CallTabSave(CDeviceCallQueue& calls, const std::shared_ptr<CStreamSavePlan>& pPlan,
                 Writes writes)
{
    pPlan->SetDryRun(writes);
    return calls.Call([writes, pPlan](const CDeviceCallToken& call) {
        pPlan->Bind(call);
        return writes(call.Login(), *pPlan);
    });
}
