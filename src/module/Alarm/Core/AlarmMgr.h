// The alarm core's face to the rest of the system: arming of devices, NVR servers
// and decoders (kept in TInfo_AlarmGuard), the start and stop of the factory and
// the centre, alarm listeners and the message path to the event list.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "module/Alarm/Core/AlarmGuard.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"
#include "zrt/ZRT_Mutex.h"

namespace Vantic {

class CAlarmCenter;
class CAlarmListener;
class CAlarmMgrMessageListener;
class CBaseAlarmFactory;
class CDecoderMgr;
class CDeviceMgr;
class CNVRMgr;
class CAlarmFactoryV30;

class CAlarmMgr : public CSingleton<CAlarmMgr>
{
public:
    static std::unique_ptr<CAlarmMgr> Create(CModuleContext& context);
    CAlarmMgr(CAlarmCenter& center, CDeviceMgr& deviceMgr, CNVRMgr& nvrMgr,
              CDecoderMgr& decoderMgr, std::unique_ptr<CAlarmFactoryV30> pFactory);
    ~CAlarmMgr();
    // Null clears the slot; a message listener clears it before it goes.
    void SetMessageListener(CAlarmMgrMessageListener* pListener);
    void ReportMessage(const std::string& message);
    void ReportNotice(int notice);

    // Module start: guards for the stored arming, the centre, then the factory.
    void Start();
    // Module finish: factory, centre, then every guard; the stored arming stays.
    void Stop();

    // Empty on failure. Arming an armed object opens its channel again if it can.
    CHandle<CDeviceGuard> ArmDevice(const CHandle<CDevice>& hDevice);
    void DisarmDevice(const CHandle<CDevice>& hDevice);
    CHandle<CDeviceGuard> GetDeviceGuard(const CHandle<CDevice>& hDevice);
    bool IsDeviceArmed(const CHandle<CDevice>& hDevice);

    CHandle<CNVRGuard> ArmNVR(const CHandle<CNVR>& hNVR);
    void DisarmNVR(const CHandle<CNVR>& hNVR);
    CHandle<CNVRGuard> GetNVRGuard(const CHandle<CNVR>& hNVR);
    bool IsNVRArmed(const CHandle<CNVR>& hNVR);

    CHandle<CDecoderGuard> ArmDecoder(const CHandle<CDecoder>& hDecoder);
    void DisarmDecoder(const CHandle<CDecoder>& hDecoder);
    CHandle<CDecoderGuard> GetDecoderGuard(const CHandle<CDecoder>& hDecoder);
    bool IsDecoderArmed(const CHandle<CDecoder>& hDecoder);

    void AddAlarmListener(CAlarmListener* pListener);
    void RemoveAlarmListener(CAlarmListener* pListener);
    // The operator cleared the alarm list: every pending alarm ends.
    void EndAllAlarms();

    CAlarmFactoryV30* GetFactory();

    // Copies the module text table's alarm type names into the alarm classes.
    static void ApplyAlarmTypeNames();

private:
    CAlarmCenter& m_center; // not owned
    CDeviceMgr& m_deviceMgr; // not owned
    CNVRMgr& m_nvrMgr; // not owned
    CDecoderMgr& m_decoderMgr; // not owned

    // One map per target type, keyed by the identity of the handle's shared link.
    template <class T, class TGuard>
    struct CGuardMap
    {
        struct Entry
        {
            CHandle<T> hTarget;      // not owned: the target's registry owns it
            CHandle<TGuard> hGuard;  // owned: emptied when the entry goes
        };
        std::map<const CObservable*, Entry> entries;
        ZRT_Mutex mutex;
    };

    template <class T, class TGuard>
    CHandle<TGuard> Arm(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget, int column);
    template <class T, class TGuard>
    void Disarm(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget, int column);
    template <class T, class TGuard>
    CHandle<TGuard> GetGuard(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget);
    template <class T, class TGuard>
    bool IsArmed(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget);
    // Creates the guard and its entry; the existing entry's guard when one exists.
    template <class T, class TGuard>
    CHandle<TGuard> Insert(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget, bool& created);
    template <class T, class TGuard>
    void Clear(CGuardMap<T, TGuard>& map);

    CAlarmMgrMessageListener* m_pMessageListener = nullptr;
    ZRT_Mutex m_listenerMutex;
    CGuardMap<CDevice, CDeviceGuard> m_deviceGuards;
    CGuardMap<CNVR, CNVRGuard> m_nvrGuards;
    CGuardMap<CDecoder, CDecoderGuard> m_decoderGuards;
    std::unique_ptr<CAlarmFactoryV30> m_pFactory;
    const bool m_bAutoArm = true;
};

} // namespace Vantic
