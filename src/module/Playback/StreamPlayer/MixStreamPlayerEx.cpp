/*
 * Plays two lists as one by keeping an index for each, where -1 means that list has nothing left,
 * and playing lasts while either index is set. At a start, a seek or the end of a file,
 * LocateFileAndPlay searches the lists by time, picks one file and hands a clone to the base
 * class's GetStreamAndPlayFile. That calls back into StartSource, which chooses the login and
 * channel for the file's kind. The base class's worker thread drives MoveToNextFile, and the
 * accessors read the published copy instead of the live members.
 */
#include "module/Playback/StreamPlayer/MixStreamPlayerEx.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/Log/Log.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

#include <zrt/ZRT_Time.h>

#include <QDateTime>

namespace Vantic {

CMixStreamPlayerEx::CMixStreamPlayerEx(bool registerFiles) : CStreamPlayer(registerFiles) {}

CMixStreamPlayerEx::~CMixStreamPlayerEx()
{
    // The thread calls this class's overrides: it ends before this part goes.
    ResetPlayer();
}

bool CMixStreamPlayerEx::SetFileLists(const PlaybackFileList& deviceFiles,
                                      const PlaybackFileList& nvrFiles)
{
    if (IsPlaying()) {
        SetOwnError(STREAM_PLAYER_ERROR_BUSY);
        return false;
    }
    ZRT_Guard guard(m_playerLock);
    m_files = deviceFiles;
    m_nvrFiles = nvrFiles;
    return true;
}

bool CMixStreamPlayerEx::IsPlaying() const
{
    return m_nIndex.load() != -1 || m_nNvrIndex.load() != -1;
}

std::shared_ptr<CPlaybackFile> CMixStreamPlayerEx::GetCurrentFile()
{
    // The published copy has its own lock, so a caller does not wait for the player lock, which
    // stays held while a new file waits for its header.
    return IsPlaying() ? PublishedFile() : nullptr;
}

bool CMixStreamPlayerEx::IsPlayingNvrFile()
{
    return IsPlaying() && PublishedNvrFile();
}

void CMixStreamPlayerEx::ClearIndexes()
{
    m_nIndex = -1;
    m_nNvrIndex = -1;
}

void CMixStreamPlayerEx::BeforeLocate(bool starting)
{
    // The priority is read at a start but not at a seek, so one run keeps the same choice. Without
    // system parameters the previous value stays.
    if (starting) {
        if (CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam())
            m_bNvrPriority = pParam->GetParamInfo()->PlaybackPriority == 1;
    }
    // Zero here only marks both lists as worth searching; LocateFileAndPlay replaces it with the
    // index found, or with -1.
    m_nIndex = 0;
    m_nNvrIndex = 0;
}

bool CMixStreamPlayerEx::LocateFileAndPlay(int64_t time)
{
    FileLocation device;
    FileLocation nvr;
    // A list that ran out is not searched again at later file changes. Only BeforeLocate, at a
    // start or a seek, brings it back.
    if (m_nIndex.load() != -1) {
        FindFileAtTime(m_files, time, &device);
        m_nIndex = static_cast<int>(device.index);
    }
    if (m_nNvrIndex.load() != -1) {
        FindFileAtTime(m_nvrFiles, time, &nvr);
        m_nNvrIndex = static_cast<int>(nvr.index);
    }
    if (device.index == -1 && nvr.index == -1) {
        SetOwnError(STREAM_PLAYER_ERROR_NO_FILE);
        return false;
    }
    // A list holds the time when the position found is the time itself. For time 1000, a device
    // position of 1000 beats an NVR position of 1200; with 1300 and 1200 neither holds it and the
    // NVR's earlier file wins. Equal positions fall to the priority.
    const bool deviceHolds = device.index != -1 && device.position == time;
    const bool nvrHolds = nvr.index != -1 && nvr.position == time;
    bool useNvr = false;
    if (deviceHolds && nvrHolds)
        useNvr = m_bNvrPriority;
    else if (deviceHolds || nvrHolds)
        useNvr = nvrHolds;
    else if (device.index == -1 || nvr.index == -1)
        useNvr = device.index == -1;
    else if (device.position != nvr.position)
        useNvr = nvr.position < device.position;
    else
        useNvr = m_bNvrPriority;
    const FileLocation& chosen = useNvr ? nvr : device;
    const CPlaybackFile* found = (useNvr ? m_nvrFiles : m_files)[static_cast<size_t>(chosen.index)];
    std::shared_ptr<CPlaybackFile> clone(found->Clone(chosen.position, -1));
    m_bPlayingNvr = useNvr;
    // Publish copies this flag, so it is set before the caller publishes the new file.
    m_bNvrFilePlaying = useNvr;
    // A failed start ends playing: the caller stops everything, the indexes say why.
    const int deviceIndex = m_nIndex.load();
    const int nvrIndex = m_nNvrIndex.load();
    if (!GetStreamAndPlayFile(clone)) {
        // A header timeout clears both indexes inside GetStreamAndPlayFile. Putting them back lets
        // MoveToNextFile and SetPlaybackTime tell a file that failed to start from lists that have
        // run out.
        m_nIndex = deviceIndex;
        m_nNvrIndex = nvrIndex;
        return false;
    }
    VANTIC_LOG(LOG_LEVEL_DBG,
               useNvr ? "[kd][CMixStreamPlayerEx::LocateFileAndPlay]Play a NVR video file "
                        "successfully. [%s, %s]"
                      : "[kd][CMixStreamPlayerEx::LocateFileAndPlay]Play a Non-NVR video file "
                        "successfully. [%s, %s]",
               clone->GetName().c_str(),
               QDateTime::fromSecsSinceEpoch(clone->GetPlayEndTime())
                   .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                   .toStdString()
                   .c_str());
    return true;
}

bool CMixStreamPlayerEx::StartSource(const std::shared_ptr<CPlaybackFile>& file)
{
    if (file->GetFileKind() != PLAYBACK_FILE_NVR_CONTINUOUS)
        return CStreamPlayer::StartSource(file);
    const auto* param = dynamic_cast<const CMixStreamPlayerParam*>(m_pParam.get());
    if (param == nullptr || param->NVRUserID == -1) {
        SetOwnError(STREAM_PLAYER_ERROR_NVR_LOGIN);
        return false;
    }
    // The kind check at the top of the method is what makes this static cast valid.
    const auto* nvrFile = static_cast<const CNVRContinuousFile*>(file.get());
    const auto* server = dynamic_cast<const CMixStreamPlayerParamEx*>(param);
    bool started = false;
    // The PC NVR route needs the flag in the parameters, the flag of the file and the extended
    // parameters together. It passes ChannelNo, while the route by time passes NVRChannelNo.
    if (param->IsPCNVR && nvrFile->IsPCNVR() && server != nullptr) {
        tagPCNVRPlayInfo info;
        info.DevicePort = server->DevicePort;
        info.DeviceAddress = server->DeviceAddress;
        info.DeviceSerial = server->DeviceSerial;
        started = m_stream.StartPCNVR(file, param->NVRUserID, param->ChannelNo, info);
    } else {
        started = m_stream.StartByTime(file, param->NVRUserID, param->NVRChannelNo);
    }
    if (!started) {
        VANTIC_LOG(LOG_LEVEL_ERR,
                   "[kd][CStreamPlayer::GetStreamAndPlayFile]m_stream.StartByTime failed, "
                   "UserID; %d, ChannelNo: %d.",
                   param->NVRUserID, param->NVRChannelNo);
        CopyError(m_stream);
    }
    return started;
}

bool CMixStreamPlayerEx::MoveToNextFile()
{
    // Called with the player lock held; releases it.
    const int64_t next = m_pCurrentFile != nullptr ? m_pCurrentFile->GetEndTime() + 1 : -1;
    // The search starts one second after the current file's end: a file ending at 1000 asks for
    // 1001.
    if (next >= 0 && LocateFileAndPlay(next)) {
        Publish();
        m_playerLock.Unlock();
        Notify(STATE_NEXT_FILE);
        ZRT_Sleep(kPollMs);
        return true;
    }
    // Read before StopEverything, which sets both indexes to -1 and would make every failure look
    // like the normal end.
    const bool nothingLeft = m_nIndex.load() == -1 && m_nNvrIndex.load() == -1;
    StopEverything();
    m_playerLock.Unlock();
    if (nothingLeft) {
        Notify(STATE_ALL_ENDED);
    } else {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CMixStreamPlayerEx::Run] StatePlayException after "
                                  "failed to LocateFileAndPlay");
        Notify(StatePlayException);
    }
    return false;
}

} // namespace Vantic
