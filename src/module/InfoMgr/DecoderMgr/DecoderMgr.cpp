#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"

#include "module/Public/Utilities/ResourceText.h"

namespace Vantic {

CDecoderMgr::~CDecoderMgr()
{
    ReleaseDecoders();
}

namespace {

bool NameTaken(const CDecoder& decoder, const std::string& name, int ownLSH)
{
    const tagDecoderData* pData = decoder.GetDecoderInfo();
    return pData->LSH != ownLSH && EqualText(pData->Name, name, 64);
}

bool AddressTaken(const CDecoder& decoder, const std::string& address, unsigned short port,
                  int ownLSH)
{
    const tagDecoderData* pData = decoder.GetDecoderInfo();
    return pData->LSH != ownLSH && EqualText(pData->Address, address, 64)
           && pData->Port == port;
}

bool SerialTaken(const CDecoder& decoder, const std::string& serial, int ownLSH)
{
    const tagDecoderData* pData = decoder.GetDecoderInfo();
    return pData->LSH != ownLSH && EqualText(pData->Identifier, serial, 256);
}

// The keys an addition reserves while it writes its row.
std::string Key(const char* kind, const std::string& text)
{
    return std::string(kind) + ":" + text;
}

} // namespace

void CDecoderMgr::LoadDecoders()
{
    std::vector<tagDecoderData> rows;
    CDecoderDataProcess::Select(rows);
    // A failing row refuses the start; the decoders built before it go with it.
    m_decoders.Load(rows);
}

void CDecoderMgr::ReleaseDecoders()
{
    // Released outside the lock: a decoder's logout notifies observers, which may
    // look decoders up.
    m_decoders.Clear();
}

void CDecoderMgr::DeleteAllDecoders()
{
    ReleaseDecoders();
    CDecoderDataProcess::DeleteAll();
}

CHandle<CDecoder> CDecoderMgr::Append(tagDecoderData& data, const Taken& taken,
                                      const std::vector<std::string>& keys)
{
    // The keys are reserved under the list lock; the row (and the password it keeps)
    // is written without it, then the decoder is listed.
    return m_decoders.AddWithRow(
        keys,
        [&](const CRegistry<CDecoder>::CEditor& decoders) {
            for (const std::string& key : keys) {
                if (decoders.IsReserved(key))
                    return false;
            }
            return !decoders.AnyOf(taken);
        },
        [&data] { return CDecoderDataProcess::Insert(data); },
        [&data] { return std::make_shared<CDecoder>(data); });
}

CHandle<CDecoder> CDecoderMgr::AddWithType(const std::string& name, const std::string& address,
                                           unsigned short port, const std::string& userName,
                                           const std::string& password, int loginType)
{
    if (name.empty() || address.empty() || userName.empty() || password.empty())
        return CHandle<CDecoder>();
    tagDecoderData data;
    CopyTextToBuffer(data.Name, name, 64);
    CopyTextToBuffer(data.Address, address, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    data.LoginType = loginType;
    return Append(
        data,
        [&](const CDecoder& decoder) {
            return NameTaken(decoder, name, -1) || AddressTaken(decoder, address, port, -1);
        },
        {Key("name", data.Name), Key("address", std::string(data.Address) + ":"
                                                    + std::to_string(port))});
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
    tagDecoderData data;
    CopyTextToBuffer(data.Name, name, 64);
    data.Port = port;
    CopyTextToBuffer(data.UserName, userName, 64);
    CopyTextToBuffer(data.UserPwd, password, 64);
    CopyTextToBuffer(data.Identifier, serial, 256);
    CopyTextToBuffer(data.IPServerAddr, serverAddress, 64);
    data.LoginType = DECODER_LOGIN_IPSERVER;
    std::vector<std::string> keys{Key("name", data.Name)};
    if (!serial.empty())
        keys.push_back(Key("serial", data.Identifier));
    return Append(
        data,
        [&](const CDecoder& decoder) {
            return NameTaken(decoder, name, -1)
                   || (!serial.empty() && SerialTaken(decoder, serial, -1));
        },
        keys);
}

bool CDecoderMgr::ChangeDecoder(const CHandle<CDecoder>& hDecoder,
                                const std::function<bool(CDecoder&)>& change)
{
    const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    if (pDecoder == nullptr || !change(*pDecoder))
        return false;
    m_decoders.AnnounceChanged(hDecoder);
    return true;
}

void CDecoderMgr::DeleteDecoder(const CHandle<CDecoder>& hDecoder)
{
    DeleteDecoderAt(IndexOfDecoder(hDecoder));
}

void CDecoderMgr::DeleteDecoderAt(int index)
{
    CHandle<CDecoder> hDecoder = m_decoders.TakeAt(index, [](CDecoder& decoder) {
        CDecoderDataProcess::Delete(decoder.GetDecoderInfo()->LSH);
    });
    CRegistry<CDecoder>::Release(hDecoder);
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByIndex(int index)
{
    return m_decoders.At(index);
}

void CDecoderMgr::GetAllDecoders(std::vector<CHandle<CDecoder>>& decoders)
{
    decoders = m_decoders.All();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByLSH(int lsh)
{
    return m_decoders.FindIf(
        [lsh](const CDecoder& decoder) { return decoder.GetDecoderInfo()->LSH == lsh; });
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByName(const std::string& name)
{
    return m_decoders.FindIf(
        [&name](const CDecoder& decoder) { return name == decoder.GetDecoderInfo()->Name; });
}

CHandle<CDecoder> CDecoderMgr::GetDecoderBySerial(const std::string& serial)
{
    return m_decoders.FindIf([&serial](const CDecoder& decoder) {
        return EqualText(decoder.GetDecoderInfo()->Identifier, serial, 256);
    });
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByUserID(int userId)
{
    // The login handle is read under each decoder's mutex: search a copy, so the list
    // lock is never held around another object's lock.
    for (const CHandle<CDecoder>& hDecoder : m_decoders.All()) {
        const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
        if (pDecoder && pDecoder->GetUserID() == userId)
            return hDecoder;
    }
    return CHandle<CDecoder>();
}

CHandle<CDecoder> CDecoderMgr::GetDecoderByAddress(const std::string& address,
                                                   unsigned short port)
{
    if (address.empty())
        return CHandle<CDecoder>();
    return m_decoders.FindIf(
        [&](const CDecoder& decoder) { return AddressTaken(decoder, address, port, -1); });
}

int CDecoderMgr::IndexOfDecoder(const CHandle<CDecoder>& hDecoder)
{
    return m_decoders.IndexOf(hDecoder);
}

bool CDecoderMgr::IsNameUsed(const std::string& name, int ownLSH)
{
    return !m_decoders
                .FindIf([&](const CDecoder& decoder) { return NameTaken(decoder, name, ownLSH); })
                .Empty();
}

bool CDecoderMgr::IsAddressUsed(const std::string& address, unsigned short port, int ownLSH)
{
    return !m_decoders
                .FindIf([&](const CDecoder& decoder) {
                    return AddressTaken(decoder, address, port, ownLSH);
                })
                .Empty();
}

bool CDecoderMgr::IsSerialUsed(const std::string& serial, int ownLSH)
{
    return !m_decoders
                .FindIf(
                    [&](const CDecoder& decoder) { return SerialTaken(decoder, serial, ownLSH); })
                .Empty();
}

bool CDecoderMgr::LoginAllDecoders()
{
    bool result = true;
    // Logins run on a copy: holding the list lock across network calls would block
    // every add and delete meanwhile.
    for (const CHandle<CDecoder>& hDecoder : m_decoders.All()) {
        if (const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock())
            result = pDecoder->Login() && result;
    }
    return result;
}

void CDecoderMgr::LogoutAllDecoders()
{
    for (const CHandle<CDecoder>& hDecoder : m_decoders.All()) {
        if (const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock())
            pDecoder->Logout();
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
