#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/PreviewEx/PTZ/PTZCtrlImpl.h"
#include "module/Public/Handle.h"

#include <zrt/ZRT_Mutex.h>

namespace Vantic {

// Answers for a camera entry: its device's login handle and its channel's number.
class CPTZCtrlImplStream : public CPTZCtrlImpl
{
public:
    void SetStream(const CHandle<CStream>& hStream);

    int GetUserID() override;
    int GetChannelNo() override;

private:
    // The camera's channel, pinned; null once the camera or its channel has gone.
    std::shared_ptr<CChannel> PinnedChannel();

    CHandle<CStream> m_hStream;
    ZRT_Mutex m_lock;
};

} // namespace Vantic
