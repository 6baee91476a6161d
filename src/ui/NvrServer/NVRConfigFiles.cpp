// The Files page: the NVR's record files of one camera in a time span, listed in batches
// by the shared page, and played in the remote play window.
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"

#include "ui/ConfigPages/RemoteFilePage.h"
#include "ui/Playback/RemotePlayWnd.h"

#include <QComboBox>

using namespace Vantic;

void CNVRConfig::ShowDeviceInfo_File()
{
    QComboBox* channels = m_form.m_pcomboBoxChannel;
    for (const tagNvrChannelItem& item : m_logic.RecordChannels())
        channels->addItem((item.ipCamera ? tr("IP Camera") : tr("Camera"))
                              + QStringLiteral("%1").arg(item.number, 2, 10, QLatin1Char('0')),
                          item.record);
}

void CNVRConfig::OnRecordFileListClick(const QModelIndex& index)
{
    m_pFilePage->PlayRow(index, UserID(), m_pRemotePlayWnd,
                         [this] { return new CRemotePlayWnd(m_context, this); });
}
