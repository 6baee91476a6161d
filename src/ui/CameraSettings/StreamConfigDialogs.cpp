// The camera settings page's buttons that open the camera's own dialogs.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/CameraSettingsDialogs/CameraDialogOpeners.h"

void CStreamConfig::InitialDialogButtons()
{
    auto target = [this] {
        const tagStreamLoad& load = m_pLogic->LoadResult();
        return tagCameraDialogTarget{load.userID, load.channel, load.deviceName};
    };
    connect(m_pForm->m_pBtnCCDParam, &QPushButton::clicked, this, [this, target] {
        CameraDialogOpeners::OpenCCDParam(m_context, this, m_pForm->m_pBtnCCDParam, target(), {},
                                          [this] { m_pLogic->RefreshVideoEffect(); });
    });
}
