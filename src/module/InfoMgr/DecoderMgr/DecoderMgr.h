#pragma once

#include "module/InfoMgr/DataProcess/DecoderOutputRegionDataProcess.h"
#include "module/InfoMgr/DataProcess/StreamOnWallDataProcess.h"
#include "module/InfoMgr/DecoderMgr/Decoder.h"
#include "module/Public/Handle.h"
#include "module/Public/Registry.h"
#include "module/Public/Singleton.h"


#include <functional>
#include <string>
#include <vector>

namespace Vantic {

// The one owner of every decoder, loaded from TInfo_Decoder at module start.
class CDecoderMgr : public CSingleton<CDecoderMgr>
{
public:
    void LoadDecoders();
    void ReleaseDecoders();

    CHandle<CDecoder> AddDecoder(const std::string& name, const std::string& address,
                                 unsigned short port, const std::string& userName,
                                 const std::string& password);
    CHandle<CDecoder> AddDecoderByDomain(const std::string& name, const std::string& address,
                                         unsigned short port, const std::string& userName,
                                         const std::string& password);
    CHandle<CDecoder> AddDecoderByIPServer(const std::string& name, unsigned short port,
                                           const std::string& userName,
                                           const std::string& password,
                                           const std::string& serverAddress,
                                           const std::string& serial);
    void DeleteDecoder(const CHandle<CDecoder>& hDecoder);
    void DeleteDecoderAt(int index);
    void DeleteAllDecoders();

    CHandle<CDecoder> GetDecoderByIndex(int index);
    void GetAllDecoders(std::vector<CHandle<CDecoder>>& decoders);
    CHandle<CDecoder> GetDecoderByLSH(int lsh);
    CHandle<CDecoder> GetDecoderByName(const std::string& name);
    CHandle<CDecoder> GetDecoderBySerial(const std::string& serial);
    CHandle<CDecoder> GetDecoderByUserID(int userId);
    CHandle<CDecoder> GetDecoderByAddress(const std::string& address, unsigned short port);
    int IndexOfDecoder(const CHandle<CDecoder>& hDecoder);

    // True when another listed decoder (its key differs) has the name, the address
    // and port, or the serial number.
    bool IsNameUsed(const std::string& name, int ownLSH);
    bool IsAddressUsed(const std::string& address, unsigned short port, int ownLSH);
    bool IsSerialUsed(const std::string& serial, int ownLSH);

    bool LoginAllDecoders();
    void LogoutAllDecoders();

    // Announces each decoder listed, taken out, or changed (ChangeDecoder).
    CRegistryAnnouncer<CDecoder>& Announcer() { return m_decoders.Announcer(); }
    // Runs change on the decoder (a new record) and, when it returns true, announces the
    // decoder changed; false when the decoder is gone.
    bool ChangeDecoder(const CHandle<CDecoder>& hDecoder,
                       const std::function<bool(CDecoder&)>& change);

    // Windows of placed outputs and the cameras put on them, for the TV-wall control.
    void GetOutputRegions(std::vector<tagDecoderOutputRegionData>& regions, int outputLSH);
    bool AddOutputRegion(int outputLSH, int regionNo, const std::string& regionIndex,
                         int usage);
    bool UpdateOutputRegion(const std::string& regionIndex, int usage, int outputLSH,
                            int regionNo);
    bool DeleteOutputRegion(int outputLSH, int regionNo);
    bool DeleteAllOutputRegions();
    void GetStreamsOnWall(std::vector<tagStreamOnWallData>& streams, int outputLSH,
                          int regionNo);
    bool AddStreamOnWall(int outputLSH, int regionNo, int groupLSH, int streamLSH,
                         bool enabled);
    bool ClearStreamsOnWall(int outputLSH, int regionNo);

private:
    friend class CSingleton<CDecoderMgr>;
    CDecoderMgr() = default;
    ~CDecoderMgr();

    CHandle<CDecoder> AddWithType(const std::string& name, const std::string& address,
                                  unsigned short port, const std::string& userName,
                                  const std::string& password, int loginType);
    // Lists a new decoder whose row is written outside the list lock, unless a listed
    // one is taken or another addition holds one of keys.
    using Taken = std::function<bool(const CDecoder&)>;
    CHandle<CDecoder> Append(tagDecoderData& data, const Taken& taken,
                             const std::vector<std::string>& keys);

    CRegistry<CDecoder> m_decoders; // owned
};

} // namespace Vantic
