/*
 * Holds a comment and the seven keys of its rows until Execute passes them on as one update and
 * returns its result.
 */
#include "module/InfoMgr/LocalLogMgr/AlarmLogUpdateCommentCmd.h"

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"

namespace Vantic {

CAlarmLogUpdateCommentCmd::CAlarmLogUpdateCommentCmd(const std::string& comment, int deviceLSH,
                                                     int channelLSH, int nvrLSH, int decoderLSH,
                                                     std::int64_t happenTime, int logType,
                                                     int currentUserLSH)
    : m_strComment(comment)
    , m_nDeviceLSH(deviceLSH)
    , m_nChannelLSH(channelLSH)
    , m_nNVRLSH(nvrLSH)
    , m_nDecoderLSH(decoderLSH)
    , m_n64HappenTime(happenTime)
    , m_nLogType(logType)
    , m_nCurrentUserLSH(currentUserLSH)
{
}

bool CAlarmLogUpdateCommentCmd::Execute()
{
    // The rows are found by their keys alone, so the insert has to be queued before its comment; a
    // batch runs its commands in queue order.
    return CAlarmLogDataProcess::UpdateComment(m_strComment.c_str(), m_nDeviceLSH, m_nChannelLSH,
                                               m_nNVRLSH, m_nDecoderLSH, m_n64HappenTime,
                                               m_nLogType, m_nCurrentUserLSH);
}

} // namespace Vantic
