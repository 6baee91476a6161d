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
using namespace Vantic::ConfigRecord;

void CNVRConfig::ShowDeviceInfo_File()
{
    QComboBox* channels = m_form.m_pcomboBoxChannel;
    const int analog = U8(m_pData->deviceParams.W(), DeviceParams::kAnalogCount);
    for (int channel = 0; channel < analog && channel < CNvrConfigAccess::kScheduleChannels;
         ++channel)
        channels->addItem(tr("Camera") + QStringLiteral("%1").arg(channel + 1, 2, 10, QLatin1Char('0')),
                          channel);
    int listed = 0;
    for (int entry : CNvrConfigLogic::OfferedIPEntries(*m_pData))
        channels->addItem(tr("IP Camera") + QStringLiteral("%1").arg(++listed, 2, 10, QLatin1Char('0')),
                          entry);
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
    m_pRemotePlayWnd->SetStreamParam(m_userID, std::string(), -1, -1,
                                     m_pFilePage->LastChannel());
    m_pRemotePlayWnd->PlayRemoteFile(record.bytes.data(), record.bytes.size());
    m_pRemotePlayWnd->OnStartPlay();
}
