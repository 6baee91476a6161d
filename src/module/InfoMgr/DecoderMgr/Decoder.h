#pragma once

#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DecoderMgr/DecChannel.h"
#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/ObservableDecoder.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"

#include <zrt/ZRT_Mutex.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Vantic {

enum DecoderLoginType
{
    DECODER_LOGIN_ADDRESS = 0,
    DECODER_LOGIN_DOMAIN = 1,
    DECODER_LOGIN_IPSERVER = 2,
};

enum DecoderState
{
    DECODER_STATE_LOGIN = 1,
    DECODER_STATE_LOGOUT_BEGIN = 2,
    DECODER_STATE_LOGOUT = 3,
};

// Error numbers of decoders (module 2, library 0).
enum DecoderErrorNumber
{
    DECODER_ERROR_DNS = 0x30102,
    DECODER_ERROR_NOT_DECODER = 0x3010B,
    DECODER_ERROR_EXISTS = 0x3010C,
};

// What the decode-channel assignment of the TV wall goes by; 0 until a login
// classifies the decoder.
enum DecoderKind
{
    DECODER_KIND_NONE = 0,
    DECODER_KIND_29_ONE_BNC = 1,
    DECODER_KIND_27_ONE_BNC = 2,
    DECODER_KIND_27_FOUR_BNC = 3,
    DECODER_KIND_27_EIGHT_BNC = 4,
    DECODER_KIND_28 = 5,
    DECODER_KIND_MULTI_INTERFACE = 6,
};

constexpr int kMultiInterfaceDecoderType = 201;

// One decoder. Owned by the decoder manager; everybody else holds a CHandle<CDecoder>.
// Its mutex guards the fields and is held only to read or publish them, never across the
// device or the database; the login lock keeps the logins, logouts and changes of the
// decoder in turn and is taken before any other lock.
class CDecoder : public CObservableDecoder, public CBaseErrorCode
{
public:
    explicit CDecoder(const tagDecoderData& data);
    ~CDecoder() override;
    CDecoder(const CDecoder&) = delete;
    CDecoder& operator=(const CDecoder&) = delete;

    // Throws CError (level 2) for a login type it does not know.
    bool Login();
    void Logout();
    bool IsLogin();
    int GetUserID();
    // The record inside the object; the address of a login by IP server is written
    // at login.
    const tagDecoderData* GetDecoderInfo() const { return &m_decoderData; }
    // A copy taken under the mutex, for a thread other than the one that logs in.
    tagDecoderData GetDecoderInfoCopy() const;
    int GetDecoderKind();

    int GetOutputCount();
    CHandle<CDecOutput> GetOutput(int index);
    void GetOutputs(std::vector<CHandle<CDecOutput>>& outputs);
    int GetDecChanCount();
    void GetDecChannels(std::vector<CHandle<CDecChannel>>& channels);
    int GetStartDecChannel();

    bool ModifyByAddress(const std::string& name, const std::string& address,
                         unsigned short port, const std::string& userName,
                         const std::string& password);
    bool ModifyByDomain(const std::string& name, const std::string& address,
                        unsigned short port, const std::string& userName,
                        const std::string& password);
    bool ModifyByIPServer(const std::string& name, unsigned short port,
                          const std::string& userName, const std::string& password,
                          const std::string& serverAddress, const std::string& serial);

    // The kind of a device type and BNC count; the current kind when none applies.
    static int ClassifyKind(int deviceType, int bncCount, int currentKind);

private:
    bool Modify(const std::string& name, const std::string& address, unsigned short port,
                const std::string& userName, const std::string& password, int loginType);
    using Outputs = std::vector<CHandle<CDecOutput>>;
    void LoadOutputs();
    // Empties the handles of objects the decoder no longer lists; no lock is held.
    static void Release(std::vector<CHandle<CDecChannel>>& channels);
    static void Release(Outputs& outputs);
    // The outputs of a record's counts, with their rows: outside every lock.
    static Outputs BuildOutputsFromDecoderAbility(const tagDecoderData& decoder,
                                                  const uint8_t* ability);
    static Outputs BuildOutputsFromMultiAbility(const tagDecoderData& decoder,
                                                const uint8_t* ability);
    static void AppendOutput(const tagDecoderData& decoder, tagDecoderOutputData& data,
                             const std::vector<int>& divisions, Outputs& outputs);
    static void SetCapabilitiesFromDecoderAbility(const Outputs& outputs,
                                                  const uint8_t* ability);
    static void SetCapabilitiesFromMultiAbility(const Outputs& outputs, const uint8_t* ability);

    tagDecoderData m_decoderData;
    int32_t m_nUserID = -1;
    int m_nKind = DECODER_KIND_NONE;
    std::vector<CHandle<CDecChannel>> m_decChannels; // owned
    std::vector<CHandle<CDecOutput>> m_outputs; // owned
    ZRT_Mutex m_loginMutex;
    mutable ZRT_Mutex m_mutex;
};

} // namespace Vantic
