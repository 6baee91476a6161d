#pragma once

#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"

#include <cstdint>
#include <string>

namespace Vantic {

// Sets the comment of the TLog_Alarm rows that match all seven keys.
class CAlarmLogUpdateCommentCmd : public CLocalLogCmd
{
public:
    CAlarmLogUpdateCommentCmd(const std::string& comment, int deviceLSH, int channelLSH,
                              int nvrLSH, int decoderLSH, std::int64_t happenTime, int logType,
                              int currentUserLSH);
    bool Execute() override;

private:
    std::string m_strComment;
    int m_nDeviceLSH = -1;
    int m_nChannelLSH = -1;
    int m_nNVRLSH = -1;
    int m_nDecoderLSH = -1;
    std::int64_t m_n64HappenTime = 0;
    int m_nLogType = -1;
    int m_nCurrentUserLSH = -1;
};

} // namespace Vantic
