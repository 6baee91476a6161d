#include "ui/Public/Async/PlayerControl.h"

CPlayerControl::CPlayerControl(QObject* parent)
    : QObject(parent)
    , m_pLane(CDeviceCallLane::Create())
{
}

// Calls still queued run without their answers; retired objects go on the pool.
CPlayerControl::~CPlayerControl() = default;
