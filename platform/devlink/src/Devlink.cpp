// The library's entry points: argument checks, then a call on the login's session.
#include "devlink/Devlink.h"

#include "CAttachment.h"
#include "CLibrary.h"
#include "CSession.h"
#include "LastError.h"
#include "RoundTripWatch.h"
#include "devlink/DevlinkWire.h"
#include "devlink/WireReader.h"
#include "devlink/WireWriter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

using namespace devlink;

namespace {

// One call whose output, when there is one, must be exactly outSize bytes.
int CallExact(std::int32_t userId, Op op, std::int32_t channel, std::uint32_t arg,
              const void* input, std::size_t inputBytes, void* out, std::uint32_t outSize,
              std::vector<std::uint8_t>* rawOutput = nullptr)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return 0;
    std::vector<std::uint8_t> output;
    std::uint32_t error = DLK_ERR_NONE;
    if (!session->Call(op, channel, arg, input, inputBytes, outSize, &output, &error))
        return Fail(error);
    if (out != nullptr) {
        if (output.size() != outSize)
            return Fail(DLK_ERR_BAD_DATA);
        std::memcpy(out, output.data(), outSize);
    } else if (rawOutput == nullptr && !output.empty()) {
        // A call that gives nothing back gets nothing back.
        return Fail(DLK_ERR_BAD_DATA);
    }
    if (rawOutput != nullptr)
        *rawOutput = std::move(output);
    return Succeed();
}

int GetFixed(std::int32_t userId, std::uint32_t command, std::int32_t channel, void* out,
             std::uint32_t sizeBytes)
{
    if (out == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::GetConfig, channel, command, nullptr, 0, out, sizeBytes);
}

int SetFixed(std::int32_t userId, std::uint32_t command, std::int32_t channel, const void* in,
             std::uint32_t sizeBytes)
{
    if (in == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::SetConfig, channel, command, in, sizeBytes, nullptr, 0);
}

int Ptz(std::int32_t userId, std::int32_t channel, PtzKind kind, std::uint32_t command,
        std::uint32_t a, std::uint32_t b, std::uint32_t c, void* out = nullptr,
        std::uint32_t outSize = 0, const void* extra = nullptr, std::size_t extraBytes = 0)
{
    CWireWriter input;
    input.U32(static_cast<std::uint32_t>(kind));
    input.U32(command);
    input.U32(a);
    input.U32(b);
    input.U32(c);
    input.Raw(extra, extraBytes);
    return CallExact(userId, Op::Ptz, channel, 0, input.Bytes().data(), input.Bytes().size(),
                     out, outSize);
}

int Matrix(std::int32_t userId, MatrixOp op, std::uint32_t channel, const void* in,
           std::size_t inBytes, void* out, std::uint32_t outSize)
{
    return CallExact(userId, Op::Matrix, static_cast<std::int32_t>(channel),
                     static_cast<std::uint32_t>(op), in, inBytes, out, outSize);
}

std::int32_t OpenStream(std::int32_t userId, AttachKind kind, std::int32_t channel,
                        std::uint32_t streamType, DLK_RealDataCallback callback, void* user)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::uint32_t error = DLK_ERR_NONE;
    std::shared_ptr<CAttachment> attachment = CAttachment::Open(*session, kind, channel,
                                                                streamType, &error);
    if (attachment == nullptr) {
        SetLastError(error);
        return -1;
    }
    attachment->SetDataCallback(callback, user);
    const std::int32_t handle = CLibrary::Instance().AddAttachment(attachment);
    attachment->Start(handle);
    SetLastError(DLK_ERR_NONE);
    return handle;
}

int StopAttachment(std::int32_t handle, AttachKind kind)
{
    std::shared_ptr<CAttachment> attachment = CLibrary::Instance().FindAttachment(handle);
    if (attachment == nullptr || attachment->Kind() != kind)
        return Fail(DLK_ERR_HANDLE);
    // Listed until stopped: a stop that comes meanwhile (a logout) waits for the reader too.
    attachment->Stop();
    CLibrary::Instance().TakeAttachment(handle);
    return Succeed();
}

std::string BoundedText(const std::uint8_t* text, std::uint16_t length)
{
    if (text == nullptr)
        return {};
    std::size_t size = 0;
    while (size < length && text[size] != 0)
        ++size;
    return std::string(reinterpret_cast<const char*>(text), size);
}

int Resolve(const char* serverAddress, std::uint16_t serverPort, const std::uint8_t* name,
            std::uint16_t nameLength, const std::uint8_t* serial, std::uint16_t serialLength,
            char* outAddress, std::uint32_t* outPort)
{
    if (!CLibrary::Instance().IsInit())
        return Fail(DLK_ERR_NOT_INIT);
    if (serverAddress == nullptr || outAddress == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    const std::string deviceName = BoundedText(name, nameLength);
    const std::string serialNumber = BoundedText(serial, serialLength);
    if (deviceName.empty() && serialNumber.empty())
        return Fail(DLK_ERR_PARAMETER);
    NoteRoundTrip("name resolution");
    // One deadline for the exchange; connecting takes no longer than the connect time.
    const int replyTimeoutMs = CLibrary::Instance().ReplyTimeoutMs();
    const Deadline deadline = DeadlineIn(replyTimeoutMs);
    std::uint32_t error = DLK_ERR_NONE;
    const int fd = ConnectTcp(serverAddress, serverPort,
                              std::min(CLibrary::Instance().ConnectTimeMs(), replyTimeoutMs),
                              &error);
    if (fd < 0)
        return Fail(error);
    CWireWriter request;
    request.Text(deviceName.substr(0, kMaxNameBytes));
    request.Text(serialNumber.substr(0, kMaxNameBytes));
    Frame frame;
    IoResult result = IoResult::Closed;
    if (SendFrame(fd, MsgType::Resolve, 0, request.Bytes(), MsLeft(deadline)))
        result = ReadFrameBy(fd, kMaxGreetingBytes, deadline, &frame);
    CloseSocket(fd);
    if (result != IoResult::Ok)
        return Fail(result == IoResult::Timeout ? DLK_ERR_RECEIVE_TIMEOUT : DLK_ERR_RECEIVE);
    CWireReader reader(frame.payload);
    const std::uint32_t resolveError = reader.U32();
    const std::string address = reader.Text(64);
    const std::uint16_t port = reader.U16();
    if (frame.type != static_cast<std::uint16_t>(MsgType::ResolveResult) || !reader.Done())
        return Fail(DLK_ERR_BAD_DATA);
    if (resolveError != DLK_ERR_NONE)
        return Fail(FromDevice(resolveError));
    // The caller's buffer holds 65 characters at least (an address of at most 64).
    std::memset(outAddress, 0, 65);
    std::memcpy(outAddress, address.data(), address.size());
    if (outPort != nullptr)
        *outPort = port;
    return Succeed();
}

} // namespace

extern "C" {

int DLK_Init()
{
    return CLibrary::Instance().Init() ? Succeed() : Fail(DLK_ERR_RESOURCE);
}

int DLK_Cleanup()
{
    if (!CLibrary::Instance().IsInit())
        return Fail(DLK_ERR_NOT_INIT);
    CLibrary::Instance().Cleanup();
    return Succeed();
}

int DLK_SetConnectTime(std::uint32_t waitTimeMs, std::uint32_t tryTimes)
{
    (void)tryTimes;
    if (waitTimeMs == 0)
        return Fail(DLK_ERR_PARAMETER);
    CLibrary::Instance().SetConnectTimeMs(waitTimeMs > 600000 ? 600000
                                                              : static_cast<int>(waitTimeMs));
    return Succeed();
}

std::uint32_t DLK_GetConnectTime()
{
    return static_cast<std::uint32_t>(CLibrary::Instance().ConnectTimeMs());
}

int DLK_SetRecvTimeOut(std::uint32_t waitTimeMs)
{
    CLibrary::Instance().SetRecvTimeMs(waitTimeMs > 600000 ? 600000
                                                           : static_cast<int>(waitTimeMs));
    return Succeed();
}

int DLK_SetLogToFile(std::int32_t logLevel, const char* logDir, int autoDelete)
{
    (void)autoDelete;
    CLibrary::Instance().SetLogFolder(logLevel, logDir == nullptr ? std::string() : logDir);
    return Succeed();
}

int DLK_SetSDKLocalConfig(const DLK_SDK_LOCAL_CFG* config)
{
    if (config == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Succeed();
}

std::uint32_t DLK_GetLastError()
{
    return LastError();
}

std::uint32_t DLK_GetLastRequestState()
{
    return LastRequestState();
}

const char* DLK_GetErrorMsg(std::int32_t* errorNo)
{
    return ErrorText(errorNo != nullptr ? *errorNo : static_cast<std::int64_t>(LastError()));
}

int DLK_SetExceptionCallBack_V30(std::uint32_t message, void* window,
                                 DLK_ExceptionCallback callback, void* user)
{
    (void)message;
    (void)window;
    CLibrary::Instance().SetExceptionCallback(callback, user);
    return Succeed();
}

int DLK_SetDVRMessageCallBack_V30(DLK_MessageCallback callback, void* user)
{
    CLibrary::Instance().SetMessageCallback(callback, user);
    return Succeed();
}

std::int32_t DLK_Login_V30(const char* address, std::uint16_t port, const char* userName,
                           const char* password, DLK_DEVICEINFO_V30* deviceInfo)
{
    CLibrary& library = CLibrary::Instance();
    if (!library.IsInit()) {
        SetLastError(DLK_ERR_NOT_INIT);
        return -1;
    }
    if (address == nullptr || userName == nullptr || password == nullptr || port == 0) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    std::uint32_t error = DLK_ERR_NONE;
    std::shared_ptr<CSession> session = CSession::Login(address, port, userName, password,
                                                        library.ConnectTimeMs(), deviceInfo,
                                                        &error);
    if (session == nullptr) {
        library.Log(1, "login to %s:%u failed, error %u", address,
                    static_cast<unsigned>(port), error);
        SetLastError(error);
        return -1;
    }
    const std::int32_t userId = library.AddSession(session);
    session->Start(userId);
    library.Log(3, "login to %s:%u as user %d", address, static_cast<unsigned>(port), userId);
    SetLastError(DLK_ERR_NONE);
    return userId;
}

int DLK_Logout_V30(std::int32_t userId)
{
    CLibrary& library = CLibrary::Instance();
    if (!library.IsInit())
        return Fail(DLK_ERR_NOT_INIT);
    std::shared_ptr<CSession> session = library.TakeSession(userId);
    if (session == nullptr)
        return Fail(DLK_ERR_HANDLE);
    NoteRoundTrip("logout");
    // Streams and talks of the login end with it.
    // Each stays listed until stopped, so that a stop of its own that comes meanwhile finds
    // it and returns only once its reader has ended.
    for (std::int32_t handle : library.AttachmentsOf(userId)) {
        if (std::shared_ptr<CAttachment> attachment = library.FindAttachment(handle)) {
            attachment->Stop();
            library.TakeAttachment(handle);
        }
    }
    session->Close();
    library.Log(3, "logout of user %d", userId);
    return Succeed();
}

int DLK_GetDVRConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel,
                     void* outBuffer, std::uint32_t outSize, std::uint32_t* bytesReturned)
{
    if (outBuffer == nullptr || outSize == 0)
        return Fail(DLK_ERR_PARAMETER);
    std::vector<std::uint8_t> output;
    if (!CallExact(userId, Op::GetConfig, channel, command, nullptr, 0, nullptr, outSize,
                   &output))
        return 0;
    // The whole record, or a shorter one whose own size word says so; anything else would
    // leave the caller's record half old, half new.
    std::uint32_t declaredBytes = 0;
    if (output.size() >= sizeof declaredBytes)
        std::memcpy(&declaredBytes, output.data(), sizeof declaredBytes);
    if (output.size() != outSize
        && (output.size() > outSize || output.size() < sizeof declaredBytes
            || declaredBytes != output.size()))
        return Fail(DLK_ERR_BAD_DATA);
    std::memcpy(outBuffer, output.data(), output.size());
    if (bytesReturned != nullptr)
        *bytesReturned = static_cast<std::uint32_t>(output.size());
    return Succeed();
}

int DLK_SetDVRConfig(std::int32_t userId, std::uint32_t command, std::int32_t channel,
                     const void* inBuffer, std::uint32_t inSize)
{
    if (inBuffer == nullptr || inSize == 0)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::SetConfig, channel, command, inBuffer, inSize, nullptr, 0);
}

int DLK_GetDeviceConfig(std::int32_t userId, std::uint32_t command, std::uint32_t count,
                        const void* condition, std::uint32_t conditionSize,
                        std::uint32_t* statusList, void* outBuffer, std::uint32_t outSize)
{
    if (outBuffer == nullptr || outSize == 0 || count == 0 || count > 64
        || (condition == nullptr && conditionSize > 0))
        return Fail(DLK_ERR_PARAMETER);
    CWireWriter input;
    input.U32(count);
    input.Blob(condition, conditionSize);
    // The reply is one status per item, then the items' records.
    const std::uint32_t statusBytes = count * std::uint32_t(sizeof(std::uint32_t));
    std::vector<std::uint8_t> output;
    if (!CallExact(userId, Op::GetDeviceConfig, -1, command, input.Bytes().data(),
                   input.Bytes().size(), nullptr, statusBytes + outSize, &output))
        return 0;
    if (output.size() < statusBytes)
        return Fail(DLK_ERR_BAD_DATA);
    const std::uint8_t* records = output.data() + statusBytes;
    const std::size_t recordBytes = output.size() - statusBytes;
    // The whole record, or a shorter one whose own size word says so; anything else would
    // leave the caller's record half old, half new.
    std::uint32_t declaredBytes = 0;
    if (recordBytes >= sizeof declaredBytes)
        std::memcpy(&declaredBytes, records, sizeof declaredBytes);
    if (recordBytes != outSize
        && (recordBytes > outSize || recordBytes < sizeof declaredBytes
            || declaredBytes != recordBytes))
        return Fail(DLK_ERR_BAD_DATA);
    std::memcpy(outBuffer, records, recordBytes);
    if (statusList != nullptr)
        std::memcpy(statusList, output.data(), statusBytes);
    return Succeed();
}

int DLK_RemoteControl(std::int32_t userId, std::uint32_t command, const void* inBuffer,
                      std::uint32_t inSize)
{
    if (inBuffer == nullptr && inSize > 0)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::RemoteControl, -1, command, inBuffer, inSize, nullptr, 0);
}

int DLK_GetDeviceAbility(std::int32_t userId, std::uint32_t abilityType, const char* inBuffer,
                         std::uint32_t inSize, char* outBuffer, std::uint32_t outSize)
{
    if (outBuffer == nullptr || outSize == 0 || (inBuffer == nullptr && inSize > 0))
        return Fail(DLK_ERR_PARAMETER);
    std::vector<std::uint8_t> output;
    if (!CallExact(userId, Op::GetAbility, -1, abilityType, inBuffer, inSize, nullptr, outSize,
                   &output))
        return 0;
    if (output.size() > outSize)
        return Fail(DLK_ERR_BUFFER_TOO_SMALL);
    std::memcpy(outBuffer, output.data(), output.size());
    if (output.size() < outSize)
        outBuffer[output.size()] = 0;
    return Succeed();
}

int DLK_GetRtspConfig(std::int32_t userId, std::uint32_t command, DLK_RTSPCFG* outBuffer,
                      std::uint32_t outSize)
{
    (void)command;
    if (outSize < sizeof(DLK_RTSPCFG))
        return Fail(DLK_ERR_PARAMETER);
    return GetFixed(userId, kCmdRtsp, -1, outBuffer, sizeof(DLK_RTSPCFG));
}

int DLK_SetRtspConfig(std::int32_t userId, std::uint32_t command, const DLK_RTSPCFG* inBuffer,
                      std::uint32_t inSize)
{
    (void)command;
    if (inSize < sizeof(DLK_RTSPCFG))
        return Fail(DLK_ERR_PARAMETER);
    return SetFixed(userId, kCmdRtsp, -1, inBuffer, sizeof(DLK_RTSPCFG));
}

int DLK_GetScaleCFG_V30(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdScale, -1, outBuffer, 20);
}

int DLK_SetScaleCFG_V30(std::int32_t userId, const void* inBuffer)
{
    return SetFixed(userId, kCmdScale, -1, inBuffer, 20);
}

int DLK_GetIPCProtoList(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdIpcProtoList, -1, outBuffer, 1016);
}

int DLK_GetAtmFrameFormat_V30(std::int32_t userId, std::int32_t channel, void* outBuffer)
{
    (void)channel;
    return GetFixed(userId, kCmdAtmFrameFormat, -1, outBuffer, 2084);
}

int DLK_SetAtmFrameFormat_V30(std::int32_t userId, std::int32_t channel, const void* inBuffer)
{
    (void)channel;
    return SetFixed(userId, kCmdAtmFrameFormat, -1, inBuffer, 2084);
}

int DLK_GetAtmProtocol(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdAtmProtocol, -1, outBuffer, 36920);
}

int DLK_GetUpnpNatState(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdUpnpNatState, -1, outBuffer, 3992);
}

int DLK_GetPDList(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdPdList, -1, outBuffer, 2760);
}

int DLK_GetArrayList(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdArrayList, -1, outBuffer, 1544);
}

int DLK_GetVDList(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdVdList, -1, outBuffer, 18440);
}

int DLK_GetArraySpaceAlloc(std::int32_t userId, std::uint32_t arrayId, void* outBuffer)
{
    return GetFixed(userId, kCmdArraySpace, static_cast<std::int32_t>(arrayId), outBuffer, 2052);
}

int DLK_GetPTZProtocol(std::int32_t userId, void* outBuffer)
{
    return GetFixed(userId, kCmdPtzProtocol, -1, outBuffer, 4016);
}

int DLK_GetPTZProtocol_Ex(std::int32_t userId, std::int32_t channel, void* outBuffer)
{
    (void)channel;
    return GetFixed(userId, kCmdPtzProtocol, -1, outBuffer, 4016);
}

int DLK_GetVideoEffect(std::int32_t userId, std::int32_t channel, std::uint32_t* brightness,
                       std::uint32_t* contrast, std::uint32_t* saturation, std::uint32_t* hue)
{
    if (brightness == nullptr || contrast == nullptr || saturation == nullptr || hue == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    std::uint32_t values[4] = {};
    if (!GetFixed(userId, kCmdVideoEffect, channel, values, sizeof values))
        return 0;
    *brightness = values[0];
    *contrast = values[1];
    *saturation = values[2];
    *hue = values[3];
    return Succeed();
}

int DLK_SetVideoEffect(std::int32_t userId, std::int32_t channel, std::uint32_t brightness,
                       std::uint32_t contrast, std::uint32_t saturation, std::uint32_t hue)
{
    const std::uint32_t values[4] = {brightness, contrast, saturation, hue};
    return SetFixed(userId, kCmdVideoEffect, channel, values, sizeof values);
}

int DLK_RebootDVR(std::int32_t userId)
{
    return CallExact(userId, Op::Reboot, -1, 0, nullptr, 0, nullptr, 0);
}

int DLK_GetAlarmOut_V30(std::int32_t userId, std::uint8_t* states)
{
    if (states == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::GetAlarmOut, -1, 0, nullptr, 0, states, DLK_MAX_ALARMOUT_V30);
}

int DLK_SetAlarmOut(std::int32_t userId, std::int32_t outputNo, std::int32_t open)
{
    if (outputNo < 0 || outputNo >= DLK_MAX_ALARMOUT_V30 || (open != 0 && open != 1))
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::SetAlarmOut, outputNo, static_cast<std::uint32_t>(open),
                     nullptr, 0, nullptr, 0);
}

int DLK_RestoreConfig(std::int32_t userId)
{
    return CallExact(userId, Op::Restore, -1, 0, nullptr, 0, nullptr, 0);
}

int DLK_GetDVRWorkState_V30(std::int32_t userId, DLK_WORKSTATE_V30* workState)
{
    if (workState == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return CallExact(userId, Op::WorkState, -1, 0, nullptr, 0, workState,
                     sizeof(DLK_WORKSTATE_V30));
}

int DLK_CaptureJPEGPicture(std::int32_t userId, std::int32_t channel,
                           const DLK_JPEGPARA* parameters, const char* fileName)
{
    if (parameters == nullptr || fileName == nullptr || fileName[0] == 0)
        return Fail(DLK_ERR_PARAMETER);
    const std::uint32_t arg = parameters->pictureSize
                              | (static_cast<std::uint32_t>(parameters->pictureQuality) << 16);
    std::vector<std::uint8_t> picture;
    if (!CallExact(userId, Op::CaptureJpeg, channel, arg, nullptr, 0, nullptr, 0, &picture))
        return 0;
    std::FILE* file = std::fopen(fileName, "wb");
    if (file == nullptr)
        return Fail(DLK_ERR_FILE);
    const bool written = std::fwrite(picture.data(), 1, picture.size(), file) == picture.size();
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(fileName);
        return Fail(DLK_ERR_FILE);
    }
    return Succeed();
}

int DLK_GetDVRIPByResolveSvr(const char* serverAddress, std::uint16_t serverPort,
                             const std::uint8_t* deviceName, std::uint16_t nameLength,
                             const std::uint8_t* serialNumber, std::uint16_t serialLength,
                             char* outAddress)
{
    return Resolve(serverAddress, serverPort, deviceName, nameLength, serialNumber,
                   serialLength, outAddress, nullptr);
}

int DLK_GetDVRIPByResolveSvr_EX(const char* serverAddress, std::uint16_t serverPort,
                                const std::uint8_t* deviceName, std::uint16_t nameLength,
                                const std::uint8_t* serialNumber, std::uint16_t serialLength,
                                char* outAddress, std::uint32_t* outPort)
{
    return Resolve(serverAddress, serverPort, deviceName, nameLength, serialNumber,
                   serialLength, outAddress, outPort);
}

std::int32_t DLK_RealPlay_V40(std::int32_t userId, const DLK_PREVIEWINFO* previewInfo,
                              DLK_RealDataCallback callback, void* user)
{
    if (previewInfo == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    return OpenStream(userId, AttachKind::LiveStream, previewInfo->channel,
                      previewInfo->streamType, callback, user);
}

int DLK_StopRealPlay(std::int32_t realHandle)
{
    return StopAttachment(realHandle, AttachKind::LiveStream);
}

std::int32_t DLK_ZeroStartPlay(std::int32_t userId, const DLK_CLIENTINFO* clientInfo,
                               DLK_RealDataCallback callback, void* user, int blocked)
{
    (void)blocked;
    if (clientInfo == nullptr) {
        SetLastError(DLK_ERR_PARAMETER);
        return -1;
    }
    const std::uint32_t streamType = (static_cast<std::uint32_t>(clientInfo->linkMode) >> 31) & 1;
    return OpenStream(userId, AttachKind::ZeroStream, clientInfo->channel, streamType, callback,
                      user);
}

int DLK_ZeroStopPlay(std::int32_t realHandle)
{
    return StopAttachment(realHandle, AttachKind::ZeroStream);
}

int DLK_MakeKeyFrame(std::int32_t userId, std::int32_t channel)
{
    const std::uint32_t arg = static_cast<std::uint32_t>(AttachKind::LiveStream)
                              | (DLK_STREAM_MAIN << 8);
    return CallExact(userId, Op::MakeKeyFrame, channel, arg, nullptr, 0, nullptr, 0);
}

int DLK_MakeKeyFrameSub(std::int32_t userId, std::int32_t channel)
{
    const std::uint32_t arg = static_cast<std::uint32_t>(AttachKind::LiveStream)
                              | (DLK_STREAM_SUB << 8);
    return CallExact(userId, Op::MakeKeyFrame, channel, arg, nullptr, 0, nullptr, 0);
}

int DLK_ZeroMakeKeyFrame(std::int32_t userId, std::int32_t zeroChannel)
{
    const std::uint32_t arg = static_cast<std::uint32_t>(AttachKind::ZeroStream);
    return CallExact(userId, Op::MakeKeyFrame, zeroChannel, arg, nullptr, 0, nullptr, 0);
}

int DLK_SetRealDataCallBack(std::int32_t realHandle, DLK_RealDataCallback callback, void* user)
{
    std::shared_ptr<CAttachment> attachment = CLibrary::Instance().FindAttachment(realHandle);
    if (attachment == nullptr || attachment->Kind() != AttachKind::LiveStream)
        return Fail(DLK_ERR_HANDLE);
    attachment->SetDataCallback(callback, user);
    return Succeed();
}

int DLK_SetPreviewResponseCallBack(DLK_PreviewResponseCallback callback, void* user)
{
    CLibrary::Instance().SetPreviewResponseCallback(callback, user);
    return Succeed();
}

int DLK_PreviewRequest(std::int32_t userId, std::int32_t channel,
                       const DLK_PREVIEW_REQUEST* request, void* reserved)
{
    (void)reserved;
    if (request == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    // The relayed preview: the stream opens now and its handle arrives through the
    // preview-response callback; data flows once a data callback is set.
    const std::int32_t handle = OpenStream(userId, AttachKind::LiveStream, channel,
                                           request->streamType, nullptr, nullptr);
    if (handle < 0)
        return 0;
    CLibrary::Instance().PostPreviewResponse(userId, handle);
    return Succeed();
}

int DLK_ClientGetVideoEffect(std::int32_t realHandle, std::uint32_t* brightness,
                             std::uint32_t* contrast, std::uint32_t* saturation,
                             std::uint32_t* hue)
{
    std::shared_ptr<CAttachment> attachment = CLibrary::Instance().FindAttachment(realHandle);
    if (attachment == nullptr || attachment->Kind() != AttachKind::LiveStream)
        return Fail(DLK_ERR_HANDLE);
    return DLK_GetVideoEffect(attachment->UserId(), attachment->Channel(), brightness, contrast,
                              saturation, hue);
}

int DLK_ClientSetVideoEffect(std::int32_t realHandle, std::uint32_t brightness,
                             std::uint32_t contrast, std::uint32_t saturation, std::uint32_t hue)
{
    std::shared_ptr<CAttachment> attachment = CLibrary::Instance().FindAttachment(realHandle);
    if (attachment == nullptr || attachment->Kind() != AttachKind::LiveStream)
        return Fail(DLK_ERR_HANDLE);
    return DLK_SetVideoEffect(attachment->UserId(), attachment->Channel(), brightness, contrast,
                              saturation, hue);
}

int DLK_PTZControl_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                         std::uint32_t stop)
{
    return Ptz(userId, channel, PtzKind::Control, command, stop, 0, 0);
}

int DLK_PTZControlWithSpeed_Other(std::int32_t userId, std::int32_t channel,
                                  std::uint32_t command, std::uint32_t stop,
                                  std::uint32_t speed)
{
    return Ptz(userId, channel, PtzKind::ControlWithSpeed, command, stop, speed, 0);
}

int DLK_PTZPreset_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                        std::uint32_t presetIndex)
{
    return Ptz(userId, channel, PtzKind::Preset, command, presetIndex, 0, 0);
}

int DLK_PTZCruise_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command,
                        std::uint8_t route, std::uint8_t point, std::uint16_t value)
{
    return Ptz(userId, channel, PtzKind::Cruise, command, route, point, value);
}

int DLK_PTZTrack_Other(std::int32_t userId, std::int32_t channel, std::uint32_t command)
{
    return Ptz(userId, channel, PtzKind::Track, command, 0, 0, 0);
}

int DLK_FocusOnePush(std::int32_t userId, std::int32_t channel)
{
    return Ptz(userId, channel, PtzKind::FocusOnePush, 0, 0, 0, 0);
}

int DLK_ResetLens(std::int32_t userId, std::int32_t channel)
{
    return Ptz(userId, channel, PtzKind::ResetLens, 0, 0, 0, 0);
}

int DLK_GetPTZCruise(std::int32_t userId, std::int32_t channel, std::int32_t route,
                     DLK_CRUISE_RET* cruise)
{
    if (cruise == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Ptz(userId, channel, PtzKind::GetCruise, 0, static_cast<std::uint32_t>(route), 0, 0,
               cruise, sizeof(DLK_CRUISE_RET));
}

int DLK_PTZSelZoomIn_EX(std::int32_t userId, std::int32_t channel,
                        const DLK_POINT_FRAME* frame)
{
    if (frame == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Ptz(userId, channel, PtzKind::SelZoomIn, 0, 0, 0, 0, nullptr, 0, frame,
               sizeof(DLK_POINT_FRAME));
}

std::int32_t DLK_SetupAlarmChan_V41(std::int32_t userId, const DLK_ARMING_PARAM* param)
{
    const std::uint32_t level = param != nullptr ? param->level : 0;
    std::uint32_t deviceAlarmId = 0;
    if (!CallExact(userId, Op::SetupAlarm, -1, level, nullptr, 0, &deviceAlarmId,
                   sizeof deviceAlarmId))
        return -1;
    return CLibrary::Instance().AddAlarmHandle(userId, deviceAlarmId);
}

std::int32_t DLK_SetupAlarmChan_V30(std::int32_t userId)
{
    return DLK_SetupAlarmChan_V41(userId, nullptr);
}

int DLK_CloseAlarmChan_V30(std::int32_t alarmHandle)
{
    std::int32_t userId = -1;
    std::uint32_t deviceAlarmId = 0;
    if (!CLibrary::Instance().TakeAlarmHandle(alarmHandle, &userId, &deviceAlarmId))
        return Fail(DLK_ERR_HANDLE);
    return CallExact(userId, Op::CloseAlarm, -1, deviceAlarmId, nullptr, 0, nullptr, 0);
}

std::int32_t DLK_StartVoiceCom_V30(std::int32_t userId, std::uint32_t voiceChannel,
                                   int needCallback, DLK_VoiceDataCallback callback,
                                   void* user)
{
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::uint32_t error = DLK_ERR_NONE;
    std::shared_ptr<CAttachment> talk = CAttachment::Open(
        *session, AttachKind::VoiceTalk, static_cast<std::int32_t>(voiceChannel), 0, &error);
    if (talk == nullptr) {
        SetLastError(error);
        return -1;
    }
    if (needCallback != 0)
        talk->SetVoiceCallback(callback, user);
    const std::int32_t handle = CLibrary::Instance().AddAttachment(talk);
    talk->Start(handle);
    SetLastError(DLK_ERR_NONE);
    return handle;
}

int DLK_StopVoiceCom(std::int32_t voiceHandle)
{
    return StopAttachment(voiceHandle, AttachKind::VoiceTalk);
}

int DLK_ClientAudioStart_V30(DLK_VoiceDataCallback callback, void* user)
{
    if (!CLibrary::Instance().IsInit())
        return Fail(DLK_ERR_NOT_INIT);
    return CLibrary::Instance().StartClientAudio(callback, user) ? Succeed()
                                                                 : Fail(DLK_ERR_ORDER);
}

int DLK_ClientAudioStop()
{
    return CLibrary::Instance().StopClientAudio() ? Succeed() : Fail(DLK_ERR_ORDER);
}

std::int32_t DLK_AddDVR_V30(std::int32_t userId, std::uint32_t voiceChannel)
{
    if (!CLibrary::Instance().IsClientAudioRunning()) {
        SetLastError(DLK_ERR_ORDER);
        return -1;
    }
    std::shared_ptr<CSession> session = CLibrary::Instance().LiveSession(userId);
    if (session == nullptr)
        return -1;
    std::uint32_t error = DLK_ERR_NONE;
    std::shared_ptr<CAttachment> member = CAttachment::Open(
        *session, AttachKind::Broadcast, static_cast<std::int32_t>(voiceChannel), 0, &error);
    if (member == nullptr) {
        SetLastError(error);
        return -1;
    }
    const std::int32_t handle = CLibrary::Instance().AddAttachment(member);
    member->Start(handle);
    SetLastError(DLK_ERR_NONE);
    return handle;
}

int DLK_DelDVR_V30(std::int32_t voiceIndex)
{
    return StopAttachment(voiceIndex, AttachKind::Broadcast);
}

int DLK_MatrixGetDisplayCfg(std::int32_t userId, std::uint32_t outputNo,
                            DLK_MATRIX_DISPLAY_CFG* config)
{
    return GetFixed(userId, kCmdDisplayCfg, static_cast<std::int32_t>(outputNo), config,
                    sizeof(DLK_MATRIX_DISPLAY_CFG));
}

int DLK_MatrixSetDisplayCfg(std::int32_t userId, std::uint32_t outputNo,
                            const DLK_MATRIX_DISPLAY_CFG* config)
{
    return SetFixed(userId, kCmdDisplayCfg, static_cast<std::int32_t>(outputNo), config,
                    sizeof(DLK_MATRIX_DISPLAY_CFG));
}

int DLK_MatrixStartDynamic_V30(std::int32_t userId, std::uint32_t decodeChannel,
                               const DLK_MATRIX_STREAM_SOURCE* source)
{
    if (source == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::StartDynamic, decodeChannel, source, sizeof *source,
                  nullptr, 0);
}

int DLK_MatrixStopDynamic(std::int32_t userId, std::uint32_t decodeChannel)
{
    return Matrix(userId, MatrixOp::StopDynamic, decodeChannel, nullptr, 0, nullptr, 0);
}

int DLK_MatrixGetDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                               std::uint32_t* enable)
{
    if (enable == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::GetDecChanEnable, decodeChannel, nullptr, 0, enable,
                  sizeof *enable);
}

int DLK_MatrixSetDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                               std::uint32_t enable)
{
    return Matrix(userId, MatrixOp::SetDecChanEnable, decodeChannel, &enable, sizeof enable,
                  nullptr, 0);
}

int DLK_MatrixGetLoopDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                                   std::uint32_t* enable)
{
    if (enable == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::GetLoopEnable, decodeChannel, nullptr, 0, enable,
                  sizeof *enable);
}

int DLK_MatrixSetLoopDecChanEnable(std::int32_t userId, std::uint32_t decodeChannel,
                                   std::uint32_t enable)
{
    return Matrix(userId, MatrixOp::SetLoopEnable, decodeChannel, &enable, sizeof enable,
                  nullptr, 0);
}

int DLK_MatrixGetLoopDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                     DLK_MATRIX_LOOP_DECINFO* info)
{
    if (info == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::GetLoopInfo, decodeChannel, nullptr, 0, info, sizeof *info);
}

int DLK_MatrixSetLoopDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                     const DLK_MATRIX_LOOP_DECINFO* info)
{
    if (info == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::SetLoopInfo, decodeChannel, info, sizeof *info, nullptr, 0);
}

int DLK_MatrixGetDecChanInfo_V30(std::int32_t userId, std::uint32_t decodeChannel,
                                 DLK_MATRIX_DEC_CHAN_INFO* info)
{
    if (info == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    return Matrix(userId, MatrixOp::GetDecChanInfo, decodeChannel, nullptr, 0, info,
                  sizeof *info);
}

} // extern "C"

// Accounts and network flow tests (DevlinkAccount.h).

#include "devlink/DevlinkAccount.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include <pthread.h>

namespace {

struct CFlowTest {
    std::int32_t handle = -1;
    std::int32_t userId = -1;
    DLK_FLOW_TEST_PARAM parameter{};
    DLK_FLOW_TEST_CALLBACK callback = nullptr;
    void* user = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    bool stop = false;
    std::thread thread;
};

std::mutex g_flowMutex;
std::map<std::int32_t, std::shared_ptr<CFlowTest>> g_flowTests;
std::int32_t g_nextFlowHandle = 0;

bool FlowSample(std::int32_t userId, std::int32_t portIndex, DLK_FLOW_SAMPLE* sample)
{
    return CallExact(userId, Op::FlowSample, -1, static_cast<std::uint32_t>(portIndex), nullptr,
                     0, sample, sizeof(DLK_FLOW_SAMPLE))
           != 0;
}

void RunFlowTest(const std::shared_ptr<CFlowTest>& test)
{
    pthread_setname_np(pthread_self(), "dlk-flowtest");
    const auto interval = std::chrono::milliseconds(
        100 * static_cast<std::int64_t>(test->parameter.interval == 0 ? 10
                                                                      : test->parameter.interval));
    while (true) {
        {
            std::unique_lock<std::mutex> lock(test->mutex);
            if (test->wake.wait_for(lock, interval, [&]() { return test->stop; }))
                return;
        }
        DLK_FLOW_SAMPLE sample{};
        // A lost link skips samples; the test ends only when stopped.
        if (FlowSample(test->userId, test->parameter.portIndex, &sample))
            test->callback(test->handle, &sample, test->user);
    }
}

} // namespace

int DLK_SetSingleUserPWD(std::int32_t userId, const DLK_SINGLE_USER* user,
                         const DLK_SINGLE_PASSWORD* password)
{
    if (user == nullptr || password == nullptr)
        return Fail(DLK_ERR_PARAMETER);
    CWireWriter input;
    input.Raw(user, sizeof *user);
    input.Raw(password, sizeof *password);
    const std::vector<std::uint8_t>& bytes = input.Bytes();
    return CallExact(userId, Op::SetUserPassword, -1, 0, bytes.data(), bytes.size(), nullptr,
                     0);
}

std::int32_t DLK_StartNetworkFlowTest(std::int32_t userId, const DLK_FLOW_TEST_PARAM* parameter,
                                      DLK_FLOW_TEST_CALLBACK callback, void* user)
{
    if (parameter == nullptr || callback == nullptr) {
        Fail(DLK_ERR_PARAMETER);
        return -1;
    }
    DLK_FLOW_SAMPLE first{};
    if (!FlowSample(userId, parameter->portIndex, &first))
        return -1;
    auto test = std::make_shared<CFlowTest>();
    test->userId = userId;
    test->parameter = *parameter;
    test->callback = callback;
    test->user = user;
    {
        std::lock_guard<std::mutex> lock(g_flowMutex);
        test->handle = g_nextFlowHandle++;
        g_flowTests[test->handle] = test;
    }
    test->thread = std::thread([test]() { RunFlowTest(test); });
    Succeed();
    return test->handle;
}

int DLK_StopNetworkFlowTest(std::int32_t handle)
{
    std::shared_ptr<CFlowTest> test;
    {
        std::lock_guard<std::mutex> lock(g_flowMutex);
        const auto it = g_flowTests.find(handle);
        if (it == g_flowTests.end())
            return Fail(DLK_ERR_HANDLE);
        test = it->second;
        g_flowTests.erase(it);
    }
    {
        std::lock_guard<std::mutex> lock(test->mutex);
        test->stop = true;
    }
    test->wake.notify_all();
    // Stopped from its own callback: the thread ends after the callback returns.
    if (test->thread.get_id() == std::this_thread::get_id())
        test->thread.detach();
    else
        test->thread.join();
    return Succeed();
}
