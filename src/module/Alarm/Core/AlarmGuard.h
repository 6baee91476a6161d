// Alarm guards: keep the device library's alarm channel of one device, NVR server
// or decoder open while it is logged in.
#pragma once

#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/NVRMgr/NVR.h"
#include "module/Public/Handle.h"
#include "module/Public/Observable.h"
#include "module/Public/Observer.h"
#include "zrt/ZRT_Mutex.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Vantic {

enum AlarmGuardState
{
    GUARD_STATE_NONE = 0,
    GUARD_STATE_ARMED = 1,
    GUARD_STATE_DISARMED = 2,
};

// Observers read the state from the guard while they are notified.
class CObservableAlarmGuard : public CObservable
{
public:
    ~CObservableAlarmGuard() override = default;
    int GetGuardState() const { return m_nGuardState.load(); }

protected:
    // A failing observer of a guard is logged; it never fails the arming call.
    void NotifyGuardState(int state);

private:
    std::atomic<int> m_nGuardState{GUARD_STATE_NONE};
};

// The guard of one target type; CDeviceGuard, CNVRGuard and CDecoderGuard below.
template <class T>
class CAlarmGuard : public CObservableAlarmGuard, public CObserver
{
public:
    CAlarmGuard(const CHandle<T>& hTarget, bool autoArm);
    ~CAlarmGuard() override;
    CAlarmGuard(const CAlarmGuard&) = delete;
    CAlarmGuard& operator=(const CAlarmGuard&) = delete;

    // True when the alarm channel is open (opened now or before).
    bool OnGuard();
    // The target logged in (opens) or is about to log out (closes).
    void Update() override;

    bool CanGuard();
    bool IsGuarded();
    const CHandle<T>& GetTarget() const { return m_hTarget; }

    // The failure text from a translated template with one "%s" (name) and one
    // "%d" (error number), filled as plain text; at most maxChars characters.
    static std::string FormatFailureText(const char* pszTemplate, const std::string& name,
                                         uint32_t errorNumber, int maxChars);

private:
    void CloseGuard();
    // The channel's handle, leaving none.
    int32_t TakeHandle();
    // Specialised per target type.
    static int32_t SetupChannel(T& target);
    static std::string FailureText(T& target, uint32_t errorNumber);
    static const char* FailureLogLine();

    CHandle<T> m_hTarget;
    const bool m_bAutoArm = true;
    int32_t m_nAlarmHandle = -1;
    bool m_bObserving = false;
    // Keeps arming and disarming in turn, across the device's answer; taken first and by
    // nothing else, so IsGuarded never waits on the network.
    ZRT_Mutex m_armMutex;
    ZRT_Mutex m_mutex; // the handle only
};

class CDeviceGuard final : public CAlarmGuard<CDevice>
{
public:
    using CAlarmGuard<CDevice>::CAlarmGuard;
};

class CNVRGuard final : public CAlarmGuard<CNVR>
{
public:
    using CAlarmGuard<CNVR>::CAlarmGuard;
};

class CDecoderGuard final : public CAlarmGuard<CDecoder>
{
public:
    using CAlarmGuard<CDecoder>::CAlarmGuard;
};

template <>
int32_t CAlarmGuard<CDevice>::SetupChannel(CDevice& target);
template <>
int32_t CAlarmGuard<CNVR>::SetupChannel(CNVR& target);
template <>
int32_t CAlarmGuard<CDecoder>::SetupChannel(CDecoder& target);
template <>
std::string CAlarmGuard<CDevice>::FailureText(CDevice& target, uint32_t errorNumber);
template <>
std::string CAlarmGuard<CNVR>::FailureText(CNVR& target, uint32_t errorNumber);
template <>
std::string CAlarmGuard<CDecoder>::FailureText(CDecoder& target, uint32_t errorNumber);
template <>
const char* CAlarmGuard<CDevice>::FailureLogLine();
template <>
const char* CAlarmGuard<CNVR>::FailureLogLine();
template <>
const char* CAlarmGuard<CDecoder>::FailureLogLine();

extern template class CAlarmGuard<CDevice>;
extern template class CAlarmGuard<CNVR>;
extern template class CAlarmGuard<CDecoder>;

} // namespace Vantic
