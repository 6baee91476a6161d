#include "module/InfoMgr/DeviceMgr/Channel.h"

#include "module/Public/DeviceWriteGate.h"

#include "module/InfoMgr/DataProcess/DataBaseAccess.h"
#include "module/InfoMgr/DataProcess/DataBaseTransaction.h"
#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/Public/Utilities/ResourceText.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorCode.h"

#include <devlink/Devlink.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <shared_mutex>

namespace Vantic {

namespace {

constexpr int kPresetCount = 256;
constexpr uint32_t kPictureCfgBytes = 7752;
constexpr size_t kPictureNameOffset = 4;
constexpr size_t kPictureNameBytes = 32;
constexpr uint32_t kZeroChannelCfgBytes = 48;
constexpr uint32_t kZeroZoomBytes = 76;

} // namespace

CChannel::CChannel(const tagChannelData& data, const CBackReference<CDevice>& device,
                   bool online)
    : m_channelData(data)
    , m_device(device)
    , m_bOnline(online)
{
    CPresetDataProcess::SelectByChannelLSH(m_presets, m_channelData.LSH);
    if (m_channelData.NVRLSH != -1) {
        CHandle<CNVR> hNVR = CSingleton<CNVRMgr>::GetInstance()->GetNVRByLsh(m_channelData.NVRLSH);
        if (hNVR.Empty()) {
            // The NVR server is gone: the channel is unbound; the row stays as it is.
            VANTIC_LOG(LOG_LEVEL_ERR,
                       "[kd][CChannel::CChannel]TInfo_Channel row LSH=%d names the missing "
                       "TInfo_NVR row LSH=%d; unbound",
                       m_channelData.LSH, m_channelData.NVRLSH);
            m_channelData.NVRLSH = -1;
        } else {
            m_hNVR = hNVR;
            Attach(m_hNVR.GetLink());
            m_bNVRAttached = true;
        }
    }
}

CChannel::~CChannel()
{
    // Stop the NVR's notifications before the rest of the object goes.
    {
        ZRT_Guard guard(m_nvrLock);
        if (m_bNVRAttached)
            Detach(m_hNVR.GetLink());
        m_bNVRAttached = false;
    }
    SetOffline();
}

void CChannel::SetOnline()
{
    if (m_bOnline.exchange(true))
        return;
    Notify(CHANNEL_STATE_ONLINE);
}

void CChannel::SetOffline()
{
    if (!m_bOnline.exchange(false))
        return;
    Notify(CHANNEL_STATE_OFFLINE);
}

void CChannel::ChangeRecord(const std::function<bool(tagChannelData&)>& change)
{
    CDataBaseTransaction batch;
    {
        std::unique_lock<boost::shared_mutex> lock(m_recordLock);
        if (change(m_channelData))
            CChannelDataProcess::Update(m_channelData);
    }
    batch.Commit();
}

void CChannel::SetChannelNo(int channelNo)
{
    ChangeRecord([channelNo](tagChannelData& record) {
        if (record.ChannelNo == channelNo)
            return false;
        record.ChannelNo = channelNo;
        return true;
    });
}

void CChannel::SetChannelType(int channelType)
{
    ChangeRecord([channelType](tagChannelData& record) {
        if (record.ChannelType == channelType)
            return false;
        record.ChannelType = channelType;
        return true;
    });
}

void CChannel::SetPicturePath(const std::string& path)
{
    ChangeRecord([&path](tagChannelData& record) {
        if (EqualText(record.PicturePath, path, 256))
            return false;
        CopyTextToBuffer(record.PicturePath, path, 256);
        return true;
    });
}

bool CChannel::RefreshName()
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    if (!IsOnline() || pDevice == nullptr)
        return false;
    const int userId = pDevice->GetUserID();
    int channelNo = 0;
    int channelType = 0;
    {
        std::shared_lock<boost::shared_mutex> lock(m_recordLock);
        channelNo = m_channelData.ChannelNo;
        channelType = m_channelData.ChannelType;
    }
    uint32_t returned = 0;
    if (channelType == CHANNEL_TYPE_ZERO) {
        std::vector<uint8_t> config(kZeroChannelCfgBytes, 0);
        if (DLK_GetDVRConfig(userId, DLK_GET_ZEROCHANCFG, channelNo, config.data(),
                             kZeroChannelCfgBytes, &returned)
            == 0) {
            SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK,
                     static_cast<int>(DLK_GetLastError()));
            return false;
        }
        return true;
    }
    std::vector<uint8_t> picture(kPictureCfgBytes, 0);
    if (DLK_GetDVRConfig(userId, DLK_GET_PICCFG, channelNo, picture.data(), kPictureCfgBytes,
                         &returned)
        == 0) {
        SetError(ERROR_MODULE_INFOMGR, ERROR_LIBRARY_DEVLINK,
                 static_cast<int>(DLK_GetLastError()));
        return false;
    }
    const std::string name = FieldText(
        reinterpret_cast<const char*>(picture.data() + kPictureNameOffset), kPictureNameBytes);
    if (name.empty())
        return true;
    ChangeRecord([&name](tagChannelData& record) {
        if (name == record.Name)
            return false;
        CopyTextToBuffer(record.Name, name, 64);
        return true;
    });
    return true;
}

CHandle<CNVR> CChannel::GetNVR()
{
    ZRT_Guard guard(m_nvrLock);
    return m_hNVR;
}

void CChannel::SetNVR(const CHandle<CNVR>& hNVR)
{
    // The database's batch before the channel's locks, as in ChangeRecord.
    CDataBaseTransaction batch;
    ZRT_Guard guard(m_nvrLock);
    const bool wasBound = !m_hNVR.Empty();
    if (hNVR == m_hNVR || (hNVR.Empty() && !wasBound && m_channelData.NVRLSH == -1)) {
        // Nothing written: an enclosing batch goes on as it was.
        batch.Commit();
        return;
    }
    // The link stays alive while m_hNVR holds it, even when its NVR was deleted.
    if (m_bNVRAttached)
        Detach(m_hNVR.GetLink());
    m_bNVRAttached = false;
    m_hNVR = hNVR;
    ChangeRecord([&hNVR](tagChannelData& record) {
        record.NVRLSH = hNVR.Empty() ? -1 : hNVR->GetNVRInfo()->LSH;
        return true;
    });
    batch.Commit();
    if (wasBound)
        Notify(CHANNEL_STATE_NVR_UNBOUND);
    if (!hNVR.Empty()) {
        Attach(m_hNVR.GetLink());
        m_bNVRAttached = true;
        Notify(CHANNEL_STATE_NVR_BOUND);
    }
}

void CChannel::Update()
{
    ZRT_Guard guard(m_nvrLock);
    if (m_hNVR.Empty()) {
        if (m_channelData.NVRLSH == -1)
            return;
        // The row was unbound with the server's row; an unload writes nothing.
        {
            std::unique_lock<boost::shared_mutex> lock(m_recordLock);
            m_channelData.NVRLSH = -1;
        }
        Notify(CHANNEL_STATE_NVR_UNBOUND);
        return;
    }
    if (m_hNVR->GetState() == NVR_STATE_LOGOUT)
        Notify(CHANNEL_STATE_NVR_LOGOUT);
}

std::string CChannel::GetPresetName(int presetNo)
{
    ZRT_Guard guard(m_presetLock);
    if (presetNo < 1 || presetNo > kPresetCount
        || m_presets.size() != static_cast<size_t>(kPresetCount)) {
        return std::string();
    }
    return m_presets[static_cast<size_t>(presetNo - 1)].Name;
}

bool CChannel::SetPresetName(const std::string& name, int presetNo)
{
    if (presetNo < 1 || presetNo > kPresetCount)
        return false;
    // One batch, taken before the list's lock: the list changes only once its rows did.
    CDataBaseTransaction batch;
    ZRT_Guard guard(m_presetLock);
    std::vector<tagPresetData> presets = m_presets;
    if (presets.size() != static_cast<size_t>(kPresetCount)) {
        // A partial list from an old database is replaced by the full one.
        for (const tagPresetData& old : presets)
            CPresetDataProcess::Delete(old.LSH);
        presets.assign(static_cast<size_t>(kPresetCount), tagPresetData());
        for (int i = 0; i < kPresetCount; ++i) {
            tagPresetData& preset = presets[static_cast<size_t>(i)];
            preset.ChannelLSH = m_channelData.LSH;
            preset.PresetNo = i + 1;
            CPresetDataProcess::Insert(preset);
        }
    }
    tagPresetData& preset = presets[static_cast<size_t>(presetNo - 1)];
    CopyTextToBuffer(preset.Name, name, 64);
    if (!CPresetDataProcess::Update(preset) || !batch.Commit())
        return false;
    m_presets.swap(presets);
    return true;
}

int CChannel::RecordChannelNo()
{
    std::shared_lock<boost::shared_mutex> lock(m_recordLock);
    return m_channelData.ChannelNo;
}

bool CChannel::SetZeroZoom(float x, float y, bool zoomed)
{
    // The pin before the lock: a device whose last pin is this one goes after the lock
    // is given back, since its destruction notifies this channel's observers.
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    if (m_channelData.ChannelType != CHANNEL_TYPE_ZERO || !IsOnline() || pDevice == nullptr)
        return false;
    // The device is asked with no lock held.
    const int channelNo = RecordChannelNo();
    std::vector<uint8_t> block(kZeroZoomBytes, 0);
    uint32_t returned = 0;
    const int userId = pDevice->GetUserID();
    if (DLK_GetDVRConfig(userId, DLK_GET_ZERO_ZOOM, channelNo, block.data(), kZeroZoomBytes,
                         &returned)
        == 0) {
        return false;
    }
    std::memcpy(block.data() + 4, &x, sizeof(x));
    std::memcpy(block.data() + 8, &y, sizeof(y));
    block[12] = zoomed ? 1 : 0;
    return GatedSend("DLK_SET_ZERO_ZOOM", [&] {
        return DLK_SetDVRConfig(userId, DLK_SET_ZERO_ZOOM, channelNo, block.data(),
                                kZeroZoomBytes);
    });
}

bool CChannel::GetZeroZoom(float& x, float& y, bool& zoomed)
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    if (m_channelData.ChannelType != CHANNEL_TYPE_ZERO || !IsOnline() || pDevice == nullptr)
        return false;
    std::vector<uint8_t> block(kZeroZoomBytes, 0);
    uint32_t returned = 0;
    if (DLK_GetDVRConfig(pDevice->GetUserID(), DLK_GET_ZERO_ZOOM, RecordChannelNo(),
                         block.data(), kZeroZoomBytes, &returned)
        == 0) {
        return false;
    }
    std::memcpy(&x, block.data() + 4, sizeof(x));
    std::memcpy(&y, block.data() + 8, sizeof(y));
    zoomed = block[12] == 1 || block[13] == 0;
    return true;
}

std::shared_ptr<CDevice> CChannel::GetDevice() const
{
    return m_device.Lock();
}

std::shared_ptr<const tagDeviceData> CChannel::GetDeviceInfo() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    if (pDevice == nullptr)
        return nullptr;
    return std::shared_ptr<const tagDeviceData>(pDevice, pDevice->GetDeviceInfo());
}

int CChannel::GetUserID() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    return pDevice != nullptr ? pDevice->GetUserID() : -1;
}

std::string CChannel::GetLoginAddress() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    return pDevice != nullptr ? pDevice->GetLoginAddress() : std::string();
}

std::shared_ptr<const std::map<int, std::vector<uint8_t>>> CChannel::GetNetDisks() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    if (pDevice == nullptr)
        return nullptr;
    return std::shared_ptr<const std::map<int, std::vector<uint8_t>>>(pDevice,
                                                                      pDevice->GetNetDisks());
}

uint8_t CChannel::GetDeviceSupport() const
{
    const std::shared_ptr<CDevice> pDevice = m_device.Lock();
    return pDevice != nullptr ? pDevice->GetSupport() : 0;
}

void CChannel::AddStreamRef(CStream* pStream)
{
    ZRT_Guard guard(m_streamLock);
    m_streams.push_back(pStream);
}

void CChannel::RemoveStreamRef(CStream* pStream)
{
    ZRT_Guard guard(m_streamLock);
    auto it = std::find(m_streams.begin(), m_streams.end(), pStream);
    if (it != m_streams.end())
        m_streams.erase(it);
}

size_t CChannel::GetStreamRefCount()
{
    ZRT_Guard guard(m_streamLock);
    return m_streams.size();
}

} // namespace Vantic
