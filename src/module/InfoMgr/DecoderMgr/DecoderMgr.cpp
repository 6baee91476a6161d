#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

#include "module/InfoMgr/DeviceMgr/ResourceText.h"

#include <boost/thread/locks.hpp>

namespace Vantic {

using CReadLock = boost::shared_lock<boost::shared_mutex>;
using CWriteLock = boost::unique_lock<boost::shared_mutex>;

CDecoderMgr::~CDecoderMgr()
{
    ReleaseDecoders();
}

void CDecoderMgr::LoadDecoders()
{
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::Select(rows);
    std::vector<CHandle<CDecoder>> loaded;
    loaded.reserve(rows.size());
    try {
        for (const tagDecoderData& row : rows)
            loaded.emplace_back(new CDecoder(row), true);
    } catch (...) {
        // The decoders loaded before the failing row go with the refused start.
        Release(loaded);
        throw;
    }
    CWriteLock lock(m_lock);
    m_decoders.insert(m_decoders.end(), loaded.begin(), loaded.end());
}

void CDecoderMgr::Release(std::vector<CHandle<CDecoder>>& decoders)
{
    for (CHandle<CDecoder>& hDecoder : decoders) {
        if (hDecoder.Empty())
            continue;
        // Every copy becomes empty before the object goes, so no holder reaches it.
        CDecoder* pDecoder = hDecoder.operator->();
        hDecoder.Reset(nullptr, false);
        delete pDecoder;
    }
    decoders.clear();
}

void CDecoderMgr::ReleaseDecoders()
{
    std::vector<CHandle<CDecoder>> taken;
    {
        CWriteLock lock(m_lock);
        taken.swap(m_decoders);
    }
    // Destroyed outside the lock: a decoder's logout notifies observers, which may
    // look decoders up.
    Release(taken);
}

void CDecoderMgr::DeleteAllDecoders()
{
    ReleaseDecoders();
    CDecoderDataProcess::DeleteAll();
}

CHandle<CDecoder> CDecoderMgr::Append(tagDecoderData& data)
{
    if (!CDecoderDataProcess::Insert(data))
        return CHandle<CDecoder>();
    CHandle<CDecoder> hDecoder(new CDecoder(data), true);
    m_decoders.push_back(hDecoder);
    return hDecoder;
}

CHandle<CDecoder> CDecoderMgr::AddWithType(const std::string& name, const std::string& address,
                                           unsigned short port, const std::string& userName,
                                           const std::string& password, int loginType)
{
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return CHandle<CDecoder>();
    CWriteLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (EqualText(pData->Name, name, 64)
            || (EqualText(pData->Address, address, 64) && pData->Port == port)) {
            return CHandle<CDecoder>();
        }
    }
    tagDecoderData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = loginType;
    return Append(data);
}

CHandle<CDecoder> CDecoderMgr::AddDecoder(const std::string& name, const std::string& address,
                                          unsigned short port, const std::string& userName,
                                          const std::string& password)
{
    return AddWithType(name, address, port, userName, password, DECODER_LOGIN_ADDRESS);
}

CHandle<CDecoder> CDecoderMgr::AddDecoderByDomain(const std::string& name,
                                                  const std::string& address,
                                                  unsigned short port,
                                                  const std::string& userName,
                                                  const std::string& password)
{
    return AddWithType(name, address, port, userName, password, DECODER_LOGIN_DOMAIN);
}

CHandle<CDecoder> CDecoderMgr::AddDecoderByIPServer(const std::string& name,
                                                    unsigned short port,
                                                    const std::string& userName,
                                                    const std::string& password,
                                                    const std::string& serverAddress,
                                                    const std::string& serial)
{
    if (name.empty() || serverAddress.empty() || userName.empty() || password.empty())
        return CHandle<CDecoder>();
    CWriteLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (EqualText(pData->Name, name, 64)
            || (!serial.empty() && EqualText(pData->Identifier, serial, 256))) {
            return CHandle<CDecoder>();
        }
    }
    tagDecoderData data;
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.Identifier, serial, 256);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = DECODER_LOGIN_IPSERVER;
    return Append(data);
}

void CDecoderMgr::DeleteDecoder(const CHandle<CDecoder>& hDecoder)
{
    DeleteDecoderAt(IndexOfDecoder(hDecoder));
}

void CDecoderMgr::DeleteDecoderAt(int index)
{
    std::vector<CHandle<CDecoder>> taken;
    {
        CWriteLock lock(m_lock);
        if (index < 0 || index >= static_cast<int>(m_decoders.size()))
            return;
        CHandle<CDecoder> hDecoder = m_decoders[static_cast<size_t>(index)];
        CDecoderDataProcess::Delete(hDecoder->GetDecoderInfo()->LSH);
        m_decoders.erase(m_decoders.begin() + index);
        taken.push_back(hDecoder);
    }
    Release(taken);
}

std::vector<CHandle<CDecoder>> CDecoderMgr::Copy()
{
    CReadLock lock(m_lock);
    return m_decoders;
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByIndex(int index)
{
    CReadLock lock(m_lock);
    if (index < 0 || index >= static_cast<int>(m_decoders.size()))
        return CHandle<CDecoder>();
    return m_decoders[static_cast<size_t>(index)];
}

void CDecoderMgr::GetAllDecoders(std::vector<CHandle<CDecoder>>& decoders)
{
    decoders = Copy();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByLSH(int lsh)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        if (hDecoder->GetDecoderInfo()->LSH == lsh)
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByName(const std::string& name)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        if (name == hDecoder->GetDecoderInfo()->Name)
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderBySerial(const std::string& serial)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        if (EqualText(hDecoder->GetDecoderInfo()->Identifier, serial, 256))
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByUserID(int userId)
{
    // The login handle is read under each decoder's mutex, which a login holds for
    // its whole run: search a copy so the list lock is not held meanwhile.
    for (const CHandle<CDecoder>& hDecoder : Copy()) {
        if (!hDecoder.Empty() && hDecoder->GetUserID() == userId)
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByAddress(const std::string& address,
                                                   unsigned short port)
{
    if (address.empty())
        return CHandle<CDecoder>();
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (EqualText(pData->Address, address, 64) && pData->Port == port)
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

int CDecoderMgr::IndexOfDecoder(const CHandle<CDecoder>& hDecoder)
{
    CReadLock lock(m_lock);
    for (size_t i = 0; i < m_decoders.size(); ++i) {
        if (m_decoders[i] == hDecoder)
            return static_cast<int>(i);
    }
    return -1;
}

bool CDecoderMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Name, name, 64))
            return true;
    }
    return false;
}

bool CDecoderMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
            && pData->Port == port) {
            return true;
        }
    }
    return false;
}

bool CDecoderMgr::IsSerialUsed(const std::string& serial, int ownLSH)
{
    CReadLock lock(m_lock);
    for (const CHandle<CDecoder>& hDecoder : m_decoders) {
        const tagDecoderData* pData = hDecoder->GetDecoderInfo();
        if (pData->LSH != ownLSH && EqualText(pData->Identifier, serial, 256))
            return true;
    }
    return false;
}

bool CDecoderMgr::LoginAllDecoders()
{
    bool result = true;
    // Logins run on a copy: holding the list lock across network calls would block
    // every add and delete meanwhile.
    for (const CHandle<CDecoder>& hDecoder : Copy()) {
        if (!hDecoder.Empty())
            result = hDecoder->Login();
    }
    return result;
}

void CDecoderMgr::LogoutAllDecoders()
{
    for (const CHandle<CDecoder>& hDecoder : Copy()) {
        if (!hDecoder.Empty())
            hDecoder->Logout();
    }
}

void CDecoderMgr::GetOutputRegions(std::vector<tagDecoderOutputRegionData>& regions,
                                   int outputLSH)
{
    CDecoderOutputRegionDataProcess::SelectByOutputLSH(regions, outputLSH);
}

bool CDecoderMgr::AddOutputRegion(int outputLSH, int regionNo, const std::string& regionIndex,
                                  int usage)
{
    tagDecoderOutputRegionData data;
    data.DecoderOutputLSH = outputLSH;
    data.RegionNo = regionNo;
    CopyTextToBuffer(data.RegionIndex, regionIndex, 64);
    data.Usage = usage;
    return CDecoderOutputRegionDataProcess::Insert(data);
}

bool CDecoderMgr::UpdateOutputRegion(const std::string& regionIndex, int usage, int outputLSH,
                                     int regionNo)
{
    return CDecoderOutputRegionDataProcess::Update(regionIndex.c_str(), usage, outputLSH,
                                                   regionNo);
}

bool CDecoderMgr::DeleteOutputRegion(int outputLSH, int regionNo)
{
    return CDecoderOutputRegionDataProcess::Delete(outputLSH, regionNo);
}

bool CDecoderMgr::DeleteAllOutputRegions()
{
    return CDecoderOutputRegionDataProcess::DeleteAll();
}

void CDecoderMgr::GetStreamsOnWall(std::vector<tagStreamOnWallData>& streams, int outputLSH,
                                   int regionNo)
{
    CStreamOnWallDataProcess::SelectByRegion(streams, outputLSH, regionNo);
}

bool CDecoderMgr::AddStreamOnWall(int outputLSH, int regionNo, int groupLSH, int streamLSH,
                                  bool enabled)
{
    tagStreamOnWallData data;
    data.DecoderOutputLSH = outputLSH;
    data.RegionNo = regionNo;
    data.GroupLSH = groupLSH;
    data.StreamLSH = streamLSH;
    data.StreamEnable = enabled;
    return CStreamOnWallDataProcess::Insert(data);
}

bool CDecoderMgr::ClearStreamsOnWall(int outputLSH, int regionNo)
{
    return CStreamOnWallDataProcess::DeleteByRegion(outputLSH, regionNo);
}

} // namespace Vantic
