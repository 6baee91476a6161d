/*
 * Keeps a guard for each armed device, NVR server and decoder, in one map per target type, and
 * mirrors the arming in stored rows. Arm adds an entry and a row, Disarm removes both, and Start
 * rebuilds the entries from the rows before the centre and the factory run. Stop empties the maps
 * without touching the rows, so the next Start arms the same targets again. The map mutexes cover
 * only the map work; guards are opened and released outside them.
 */
#include "module/Alarm/Core/AlarmMgr.h"

#include <vector>

#include "module/Alarm/Core/AlarmCenter.h"
#include "module/Alarm/Core/AlarmFactoryV30.h"
#include "module/Alarm/Core/AlarmInfo.h"
#include "module/Alarm/Core/AlarmMgrMessageListener.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "module/Public/HandleException.h"

namespace Vantic {

namespace {

// Tells MakeRow and RowLSH which LSH field of a stored row belongs to the target type at hand.
enum GuardColumn
{
    COLUMN_DEVICE = 0,
    COLUMN_NVR = 1,
    COLUMN_DECODER = 2,
};

// Sets a single field and leaves the other two at the struct's defaults: MakeRow(COLUMN_NVR, 7)
// sets only NVRLSH, to 7. Insert and Delete both get their rows from here, so the two describe a
// target in the same way.
tagAlarmGuardData MakeRow(int column, int lsh)
{
    tagAlarmGuardData row;
    if (column == COLUMN_DEVICE)
        row.DeviceLSH = lsh;
    else if (column == COLUMN_NVR)
        row.NVRLSH = lsh;
    else
        row.DecoderLSH = lsh;
    return row;
}

int RowLSH(const tagAlarmGuardData& row, int column)
{
    if (column == COLUMN_DEVICE)
        return row.DeviceLSH;
    return column == COLUMN_NVR ? row.NVRLSH : row.DecoderLSH;
}

// These overloads let the templates below read the LSH of any of the three target types under one
// name.
int TargetLSH(CDevice& device)
{
    return device.GetDeviceInfo()->LSH;
}
int TargetLSH(CNVR& nvr)
{
    return nvr.GetNVRInfo()->LSH;
}
int TargetLSH(CDecoder& decoder)
{
    return decoder.GetDecoderInfo()->LSH;
}

// The alarm types in the order of the module text table's alarm names.
const int kAlarmTypesByName[ModuleTextTable::ALARM_NAME_COUNT] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 800, 801, 802, 803,
    901, 902, 903, 904, 905, 906, 907, 908, 909,
};

} // namespace

// The manager takes its centre and registries from the same services the factory is built on, so
// both work with the same objects.
std::unique_ptr<CAlarmMgr> CAlarmMgr::Create(CModuleContext& context)
{
    const tagAlarmFactoryServices services = CAlarmFactoryV30::ServicesIn(context);
    return std::make_unique<CAlarmMgr>(services.Center, services.Devices, services.NVRs,
                                       services.Decoders,
                                       std::make_unique<CAlarmFactoryV30>(services));
}

CAlarmMgr::CAlarmMgr(CAlarmCenter& center, CDeviceMgr& deviceMgr, CNVRMgr& nvrMgr,
                     CDecoderMgr& decoderMgr, std::unique_ptr<CAlarmFactoryV30> pFactory)
    : m_center(center)
    , m_deviceMgr(deviceMgr)
    , m_nvrMgr(nvrMgr)
    , m_decoderMgr(decoderMgr)
    , m_pFactory(std::move(pFactory))
{
}

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete
// CAlarmFactoryV30, which the header only declares.
CAlarmMgr::~CAlarmMgr() = default;

void CAlarmMgr::SetMessageListener(CAlarmMgrMessageListener* pListener)
{
    // The report methods call the listener under this same mutex. Once a change made from another
    // thread returns, no call to the old listener is still running and it can be destroyed.
    ZRT_Guard guard(m_listenerMutex);
    m_pMessageListener = pListener;
}

void CAlarmMgr::ReportMessage(const std::string& message)
{
    ZRT_Guard guard(m_listenerMutex);
    if (m_pMessageListener != nullptr)
        m_pMessageListener->OnMessage(message);
}

void CAlarmMgr::ReportNotice(int notice)
{
    ZRT_Guard guard(m_listenerMutex);
    if (m_pMessageListener != nullptr)
        m_pMessageListener->OnNotice(notice);
}

void CAlarmMgr::ApplyAlarmTypeNames()
{
    // Names are paired with types by position, so both tables must keep the same order. Position
    // 11 names type 12, as type 11 has no class, and position 13 names type 800.
    for (int i = 0; i < ModuleTextTable::ALARM_NAME_COUNT; ++i)
        SetAlarmTypeName(kAlarmTypesByName[i], g_ModuleTextTable.szAlarmNames[i]);
}

// Lookup and insertion share one lock, so two threads arming the same target end up with one
// guard. Only the caller that made the entry sees created as true, and Arm relies on that to write
// the row once.
template <class T, class TGuard>
CHandle<TGuard> CAlarmMgr::Insert(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget,
                                  bool& created)
{
    created = false;
    ZRT_Guard guard(map.mutex);
    // The key is the link shared by the copies of a handle, so any copy finds the entry.
    auto found = map.entries.find(hTarget.GetLink());
    if (found != map.entries.end())
        return found->second.hGuard;
    typename CGuardMap<T, TGuard>::Entry entry;
    entry.hTarget = hTarget;
    entry.hGuard = CHandle<TGuard>(std::make_shared<TGuard>(hTarget, m_bAutoArm), true);
    map.entries.emplace(hTarget.GetLink(), entry);
    created = true;
    return entry.hGuard;
}

template <class T, class TGuard>
CHandle<TGuard> CAlarmMgr::Arm(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget, int column)
{
    // The pin keeps the target alive until the guard is open. A target already gone gives an empty
    // handle and leaves neither entry nor row.
    const std::shared_ptr<T> pTarget = hTarget.Lock();
    if (pTarget == nullptr)
        return CHandle<TGuard>();
    const int lsh = TargetLSH(*pTarget);
    bool created = false;
    CHandle<TGuard> hGuard = Insert(map, hTarget, created);
    // Arming again finds the entry and skips this, so no second row is written for the target.
    if (created)
        CAlarmGuardDataProcess::Insert(MakeRow(column, lsh));
    // Offline targets stay armed: the guard opens the channel at their login.
    if (const std::shared_ptr<TGuard> pGuard = hGuard.Lock())
        pGuard->OnGuard();
    return hGuard;
}

template <class T, class TGuard>
void CAlarmMgr::Disarm(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget, int column)
{
    CHandle<TGuard> hGuard;
    {
        // The lock ends before the guard is reset, so the guard's destruction never runs under the
        // map mutex.
        ZRT_Guard guard(map.mutex);
        auto found = map.entries.find(hTarget.GetLink());
        if (found == map.entries.end())
            return;
        // Copied before the erase, since the entry's own handle goes with it.
        hGuard = found->second.hGuard;
        map.entries.erase(found);
    }
    // Every copy of the guard handle becomes empty; the guard goes with the
    // last pin.
    hGuard.Reset(nullptr, false);
    // A target already gone took its row with it.
    if (const std::shared_ptr<T> pTarget = hTarget.Lock())
        CAlarmGuardDataProcess::Delete(MakeRow(column, TargetLSH(*pTarget)));
}

template <class T, class TGuard>
CHandle<TGuard> CAlarmMgr::GetGuard(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget)
{
    // An empty handle means that the target is not armed.
    ZRT_Guard guard(map.mutex);
    auto found = map.entries.find(hTarget.GetLink());
    return found == map.entries.end() ? CHandle<TGuard>() : found->second.hGuard;
}

template <class T, class TGuard>
bool CAlarmMgr::IsArmed(CGuardMap<T, TGuard>& map, const CHandle<T>& hTarget)
{
    // Tells whether an entry exists, not whether the guard's channel is open: an offline target
    // counts as armed.
    ZRT_Guard guard(map.mutex);
    return map.entries.find(hTarget.GetLink()) != map.entries.end();
}

template <class T, class TGuard>
void CAlarmMgr::Clear(CGuardMap<T, TGuard>& map)
{
    // The swap empties the map in one step under the lock; the guards are then reset from the
    // local copy with the mutex free.
    std::map<const CObservable*, typename CGuardMap<T, TGuard>::Entry> entries;
    {
        ZRT_Guard guard(map.mutex);
        entries.swap(map.entries);
    }
    for (auto& item : entries) {
        item.second.hGuard.Reset(nullptr, false);
    }
}

namespace {

// Guards for the objects of one kind that the stored rows name.
template <class T, class TArm>
void ArmStored(std::vector<CHandle<T>>& targets, const std::vector<tagAlarmGuardData>& rows,
               int column, TArm arm)
{
    for (CHandle<T>& hTarget : targets) {
        const std::shared_ptr<T> pTarget = hTarget.Lock();
        if (pTarget == nullptr)
            continue;
        const int lsh = TargetLSH(*pTarget);
        for (const tagAlarmGuardData& row : rows) {
            // A target whose LSH is -1 is never armed from storage; without this test it would
            // match any row holding -1 in the column.
            if (lsh != -1 && RowLSH(row, column) == lsh) {
                arm(hTarget);
                // One matching row is enough, so a duplicate row does not open the guard twice.
                break;
            }
        }
    }
}

} // namespace

void CAlarmMgr::Start()
{
    // Done first, so the names are in place before the centre and the factory start.
    ApplyAlarmTypeNames();
    std::vector<tagAlarmGuardData> rows;
    CAlarmGuardDataProcess::Select(rows);

    // Rows are there already: no row is written here.
    std::vector<CHandle<CDevice>> devices;
    m_deviceMgr.GetAllDevices(devices);
    ArmStored(devices, rows, COLUMN_DEVICE, [this](const CHandle<CDevice>& hDevice) {
        // Insert requires the flag, but its value is of no use here.
        bool created = false;
        Insert(m_deviceGuards, hDevice, created)->OnGuard();
    });
    std::vector<CHandle<CNVR>> nvrs;
    m_nvrMgr.GetAllNVRs(nvrs);
    ArmStored(nvrs, rows, COLUMN_NVR, [this](const CHandle<CNVR>& hNVR) {
        bool created = false;
        Insert(m_nvrGuards, hNVR, created)->OnGuard();
    });
    std::vector<CHandle<CDecoder>> decoders;
    m_decoderMgr.GetAllDecoders(decoders);
    ArmStored(decoders, rows, COLUMN_DECODER, [this](const CHandle<CDecoder>& hDecoder) {
        bool created = false;
        Insert(m_decoderGuards, hDecoder, created)->OnGuard();
    });

    // The centre runs before the factory lets messages in, and Stop goes the other way round, so
    // the factory is never started without a started centre behind it.
    m_center.Start();
    m_pFactory->Start();
}

void CAlarmMgr::Stop()
{
    m_pFactory->Stop();
    m_center.Stop();
    // Guards go last, after the factory and the centre have been stopped.
    Clear(m_deviceGuards);
    Clear(m_nvrGuards);
    Clear(m_decoderGuards);
}

CHandle<CDeviceGuard> CAlarmMgr::ArmDevice(const CHandle<CDevice>& hDevice)
{
    // Map and column must name the same target type: the column decides which row field is
    // written, and the compiler cannot check it.
    return Arm(m_deviceGuards, hDevice, COLUMN_DEVICE);
}

void CAlarmMgr::DisarmDevice(const CHandle<CDevice>& hDevice)
{
    Disarm(m_deviceGuards, hDevice, COLUMN_DEVICE);
}

CHandle<CDeviceGuard> CAlarmMgr::GetDeviceGuard(const CHandle<CDevice>& hDevice)
{
    return GetGuard(m_deviceGuards, hDevice);
}

bool CAlarmMgr::IsDeviceArmed(const CHandle<CDevice>& hDevice)
{
    return IsArmed(m_deviceGuards, hDevice);
}

CHandle<CNVRGuard> CAlarmMgr::ArmNVR(const CHandle<CNVR>& hNVR)
{
    return Arm(m_nvrGuards, hNVR, COLUMN_NVR);
}

void CAlarmMgr::DisarmNVR(const CHandle<CNVR>& hNVR)
{
    Disarm(m_nvrGuards, hNVR, COLUMN_NVR);
}

CHandle<CNVRGuard> CAlarmMgr::GetNVRGuard(const CHandle<CNVR>& hNVR)
{
    return GetGuard(m_nvrGuards, hNVR);
}

bool CAlarmMgr::IsNVRArmed(const CHandle<CNVR>& hNVR)
{
    return IsArmed(m_nvrGuards, hNVR);
}

CHandle<CDecoderGuard> CAlarmMgr::ArmDecoder(const CHandle<CDecoder>& hDecoder)
{
    return Arm(m_decoderGuards, hDecoder, COLUMN_DECODER);
}

void CAlarmMgr::DisarmDecoder(const CHandle<CDecoder>& hDecoder)
{
    Disarm(m_decoderGuards, hDecoder, COLUMN_DECODER);
}

CHandle<CDecoderGuard> CAlarmMgr::GetDecoderGuard(const CHandle<CDecoder>& hDecoder)
{
    return GetGuard(m_decoderGuards, hDecoder);
}

bool CAlarmMgr::IsDecoderArmed(const CHandle<CDecoder>& hDecoder)
{
    return IsArmed(m_decoderGuards, hDecoder);
}

void CAlarmMgr::AddAlarmListener(CAlarmListener* pListener)
{
    // The manager keeps no list of its own, so the centre's rules for listeners apply to these two
    // calls unchanged.
    m_center.AddListener(pListener);
}

void CAlarmMgr::RemoveAlarmListener(CAlarmListener* pListener)
{
    m_center.RemoveListener(pListener);
}

void CAlarmMgr::EndAllAlarms()
{
    m_center.EndAllAlarms();
}

CAlarmFactoryV30* CAlarmMgr::GetFactory()
{
    // The manager keeps ownership: callers must not delete the factory or use it after the manager
    // is gone.
    return m_pFactory.get();
}

} // namespace Vantic
