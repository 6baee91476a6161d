// The Files page: the NVR's record files of one camera in a time span, listed in batches
// by the shared page, and played in the remote play window.
#include "ui/NvrServer/NVRConfig.h"
#include "ui_NVRWndConfig.h"

#include "ui/Playback/RemotePlayWnd.h"
#include "ui/Public/Table/TableView.h"
#include "ui/RemoteConfigDialogs/RemoteFileSearchThread.h"

#include "module/InfoMgr/CapabilitySet/RemoteSearchAccess.h"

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
    if (!index.isValid())
        return;
    const std::optional<tagRemoteFileRecord> found = m_pFilePage->RecordAt(index.row());
    if (!found)
        return;
    const tagRemoteFileRecord& record = *found;
    if (m_pRemotePlayWnd == nullptr)
        m_pRemotePlayWnd = new CRemotePlayWnd(m_context, this);
    if (m_pRemotePlayWnd->isHidden())
        m_pRemotePlayWnd->show();
    m_pRemotePlayWnd->OnStopPlay();
    m_pRemotePlayWnd->SetStreamParam(UserID(), std::string(), -1, -1,
                                     m_pFilePage->LastChannel());
    m_pRemotePlayWnd->PlayRemoteFile(record.bytes.data(), record.bytes.size());
    m_pRemotePlayWnd->OnStartPlay();
}
