#include "ui/Playback/PlaybackContext.h"

#include <QCheckBox>

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Public/Async/PlayerControl.h"
#include "ui/Playback/PlaybackWnd.h"
#include "ui/Public/VolumeButton.h"

#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/Singleton.h"
#include "module/InfoMgr/DeviceMgr/Channel.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackRemote/SynPlaybackRemote.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QMutexLocker>

using namespace Vantic;

CPlaybackContext::CPlaybackContext(CUiContext& ui)
    : m_ui(ui)
    , m_searchBeginTime(QDateTime::currentSecsSinceEpoch())
    , m_searchEndTime(m_searchBeginTime)
{
}

CPlaybackContext::~CPlaybackContext()
{
    // The page resets the context before it goes; controllers left here are freed.
    QMap<int, CPlaybackRemote*> remotes;
    {
        QMutexLocker guard(&m_remoteLock);
        remotes.swap(m_remotes);
    }
    qDeleteAll(remotes);
}

CPlaybackWnd* CPlaybackContext::GetWindow(int index) const
{
    if (index < 0 || index >= GetWindowCount())
        return nullptr;
    return m_windows[static_cast<size_t>(index)];
}

CPlaybackWnd* CPlaybackContext::GetSelectedWindow() const
{
    return GetWindow(m_nSelectedIndex);
}

void CPlaybackContext::SelectWindow(int index)
{
    if (index < 0 || index >= GetWindowCount() || index == m_nSelectedIndex)
        return;
    if (CPlaybackWnd* pOld = GetSelectedWindow())
        pOld->SetSelected(0);
    m_nSelectedIndex = index;
    GetWindow(index)->SetSelected(1);
    CPlaybackRemote* pRemote = GetRemote(index);
    if (pRemote != nullptr && pRemote->IsPlaying()) {
        EnableSoundButton(index, true);
        return;
    }
    EnableSoundButton(index, false);
    SetSoundState(index, false);
}

CPlaybackRemote* CPlaybackContext::GetRemote(int index) const
{
    QMutexLocker guard(&m_remoteLock);
    return m_remotes.value(index, nullptr);
}

QList<int> CPlaybackContext::GetRemoteIndexes() const
{
    QMutexLocker guard(&m_remoteLock);
    return m_remotes.keys();
}

void CPlaybackContext::SetRemote(int index, CPlaybackRemote* pRemote)
{
    CPlaybackWnd* pWindow = GetWindow(index);
    if (pWindow == nullptr) {
        delete pRemote;
        return;
    }
    if (CPlaybackRemote* pOld = GetRemote(index)) {
        ClearResults(index);
        pWindow->ResetWindow();
        pWindow->Detach(pOld);
        // Out of the map under the lock, deleted outside it: a notification may be
        // building its event right now and must not wait on the deletion.
        {
            QMutexLocker guard(&m_remoteLock);
            m_remotes.remove(index);
        }
        // Stopping waits on the device and on the player: behind the calls asked before.
        SynPlaybackRemote* pGroup = index < 4 ? m_pSynPlayback : nullptr;
        if (m_pControl != nullptr) {
            m_pControl->Run([pOld, pGroup] {
                pOld->StopPlayback();
                if (pGroup != nullptr)
                    pGroup->RemovePlayback(pOld);
            });
        } else {
            pOld->StopPlayback();
            if (pGroup != nullptr)
                pGroup->RemovePlayback(pOld);
        }
        Retire(pOld);
    }
    {
        QMutexLocker guard(&m_remoteLock);
        if (pRemote != nullptr)
            m_remotes.insert(index, pRemote);
    }
    if (pRemote != nullptr)
        pWindow->Attach(pRemote);
}

void CPlaybackContext::ClearResults(int index)
{
    QMutexLocker guard(&m_resultLock);
    for (auto& map : m_results)
        map.remove(index);
}

void CPlaybackContext::Reset()
{
    for (int i = 0; i < GetWindowCount(); ++i) {
        CPlaybackWnd* pWindow = GetWindow(i);
        pWindow->ResetWindow();
        if (CPlaybackRemote* pRemote = GetRemote(i))
            pWindow->Detach(pRemote);
    }
    m_nSearchCount = 0;
    m_toolBarModes.clear();
    m_searchBeginTime = QDateTime::currentSecsSinceEpoch();
    m_searchEndTime = m_searchBeginTime;
    {
        QMutexLocker guard(&m_resultLock);
        for (auto& map : m_results)
            map.clear();
    }
    QMap<int, CPlaybackRemote*> remotes;
    {
        QMutexLocker guard(&m_remoteLock);
        remotes.swap(m_remotes);
    }
    if (m_pSynPlayback != nullptr) {
        SynPlaybackRemote* pGroup = m_pSynPlayback;
        if (m_pControl != nullptr)
            m_pControl->Run([pGroup] { pGroup->Clear(); });
        else
            pGroup->Clear();
    }
    for (CPlaybackRemote* pRemote : remotes)
        Retire(pRemote);
}

qVantic::CPlaybackRemoteEvent CPlaybackContext::MakeRemoteEvent(int index, int groupKey,
                                                                int streamKey)
{
    QMutexLocker guard(&m_remoteLock);
    CPlaybackRemote* pRemote = m_remotes.value(index, nullptr);
    if (pRemote == nullptr || pRemote->GetState() == 0)
        return qVantic::CPlaybackRemoteEvent();
    return qVantic::CPlaybackRemoteEvent(pRemote, groupKey, streamKey);
}

void CPlaybackContext::ShowPlaybackError(int index)
{
    CPlaybackRemote* pRemote = GetRemote(index);
    if (pRemote == nullptr)
        return;
    m_ui.Business()->ShowObjectError(
        *pRemote, GetGroupStreamName(m_ui, pRemote->GetStream(), QStringLiteral(" ")), QString(),
        m_pPage);
}

void CPlaybackContext::SetConnectMode(int index, int mode)
{
    if (index != m_nSelectedIndex || m_pConnectLabel == nullptr)
        return;
    if (mode == 1 || mode == 2) {
        m_pConnectLabel->setText(mode == 1
                                     ? QCoreApplication::translate("CPlayBackWidget", "P2P")
                                     : QCoreApplication::translate("CPlayBackWidget", "Relay"));
        m_pConnectLabel->show();
    } else {
        m_pConnectLabel->hide();
    }
}

void CPlaybackContext::SetSoundState(int index, bool on)
{
    if (index != m_nSelectedIndex || m_pSoundButton == nullptr)
        return;
    m_pSoundButton->SetEnabled(on);
    m_pSoundButton->SetIcon(QIcon(on ? QStringLiteral(":/images/public/Volume/BigOpenSound.png")
                                     : QStringLiteral(":/images/public/Volume/BigCloseSound.png")));
}

void CPlaybackContext::EnableSoundButton(int index, bool enabled)
{
    if (index != m_nSelectedIndex || m_pSoundButton == nullptr)
        return;
    m_pSoundButton->setEnabled(enabled);
}

bool CPlaybackContext::IsSynchronous() const
{
    if (m_pSynPlayback == nullptr)
        return false;
    // The group starts and stops on the player control, behind the calls asked before;
    // the commands asked after the operator's choice must follow that choice, not the
    // group thread's state of the moment.
    if (m_pSynchronousCheckBox != nullptr)
        return m_pSynchronousCheckBox->isChecked();
    return m_pSynPlayback->IsRunning();
}

void CPlaybackContext::Retire(CPlaybackRemote* pRemote)
{
    if (m_pControl != nullptr)
        m_pControl->Retire(pRemote);
    else
        delete pRemote;
}

bool CPlaybackContext::SyncPlayNormal()
{
    return m_pSynPlayback != nullptr && m_pSynPlayback->PlayNormal();
}

std::shared_ptr<CChannel> CPlaybackContext::StreamChannel(int index) const
{
    CPlaybackRemote* pRemote = GetRemote(index);
    if (pRemote == nullptr)
        return nullptr;
    const std::shared_ptr<CStream> pStream = pRemote->GetStream().Lock();
    return pStream == nullptr ? nullptr : pStream->GetChannel().Lock();
}

// A copy: the device's own record may go with the device once the pin is let go.
std::optional<tagDeviceData> CPlaybackContext::DeviceInfo(int index) const
{
    const std::shared_ptr<CChannel> pChannel = StreamChannel(index);
    const std::shared_ptr<const tagDeviceData> pInfo =
        pChannel == nullptr ? nullptr : pChannel->GetDeviceInfo();
    if (pInfo == nullptr)
        return std::nullopt;
    return *pInfo;
}

bool CPlaybackContext::HasDeviceInfo(int index) const
{
    return DeviceInfo(index).has_value();
}

bool CPlaybackContext::SupportsTag(int index) const
{
    const std::optional<tagDeviceData> device = DeviceInfo(index);
    return device.has_value()
           && m_ui.Module<CDeviceTypeAbility>()->SupportsRecordLabel(
               static_cast<uint16_t>(device->DVRType));
}

bool CPlaybackContext::SupportsSmartSearch(int index) const
{
    const std::shared_ptr<CChannel> pChannel = StreamChannel(index);
    return pChannel != nullptr && (pChannel->GetDeviceSupport() & 0x01) != 0;
}

void CPlaybackContext::SetResults(ResultKind kind, int index, const tagPlaybackResults& results)
{
    QMutexLocker guard(&m_resultLock);
    m_results[kind].insert(index, results);
}

bool CPlaybackContext::HasResults(ResultKind kind, int index) const
{
    QMutexLocker guard(&m_resultLock);
    return m_results[kind].contains(index);
}

tagPlaybackResults CPlaybackContext::GetResults(ResultKind kind, int index) const
{
    QMutexLocker guard(&m_resultLock);
    return m_results[kind].value(index);
}

QMap<int, QList<CDateTimePair>> CPlaybackContext::GetAllSegments(ResultKind kind) const
{
    QMutexLocker guard(&m_resultLock);
    QMap<int, QList<CDateTimePair>> segments;
    for (auto it = m_results[kind].cbegin(); it != m_results[kind].cend(); ++it)
        segments.insert(it.key(), it->segments);
    return segments;
}
