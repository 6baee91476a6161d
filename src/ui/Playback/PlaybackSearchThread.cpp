#include "ui/Playback/PlaybackSearchThread.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/Playback/PlaybackContext.h"

#include "module/InfoMgr/DeviceMgr/Device.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/Playback/PlaybackRemote/PlaybackRemote.h"
#include "module/Playback/PlaybackFile/PlaybackFileKinds.h"

#include <QBrush>
#include <QMutexLocker>

using namespace Vantic;

namespace {

constexpr int kSmartSectionType = 100;
constexpr int kTagSectionType = 101;

// Text of the controller's last error.
QString ErrorTextOf(CUiContext& context, const CPlaybackRemote& remote)
{
    const uint64_t code = remote.GetErrorCode();
    return CBusinessInterfaceMgr::BuildErrorText(
        *context.ErrorTexts(),
        static_cast<int>(static_cast<uint32_t>(code >> 32)),
        static_cast<int>(static_cast<uint32_t>(code & 0xFFFFFFFFu)), QString(), QString());
}

} // namespace

CPlaybackSearchThread::CPlaybackSearchThread(CPlaybackContext* pContext, SearchKinds kinds)
    : m_pContext(pContext)
    , m_kinds(kinds)
{
    setObjectName(QStringLiteral("PlaybackSearch"));
}

CPlaybackSearchThread::~CPlaybackSearchThread()
{
    wait();
}

void CPlaybackSearchThread::Start()
{
    if (isRunning())
        return;
    {
        QMutexLocker guard(&m_mutex);
        m_bRunning = true;
    }
    start(QThread::InheritPriority);
}

void CPlaybackSearchThread::OnStopThread()
{
    QMutexLocker guard(&m_mutex);
    m_bRunning = false;
}

bool CPlaybackSearchThread::IsRunning()
{
    QMutexLocker guard(&m_mutex);
    return m_bRunning;
}

void CPlaybackSearchThread::run()
{
    if (m_kinds.testFlag(RecordAndTagSearch))
        SearchRecordFiles(true);
    if (m_kinds.testFlag(RecordSearch))
        SearchRecordFiles(false);
    if (m_kinds.testFlag(SmartSearch))
        SearchSmartFiles();
    if (m_kinds.testFlag(TagSearch))
        SearchTagFiles();
    emit SendWriteOver();
}

void CPlaybackSearchThread::SetRecordTypeStyle(CDateTimePair& pair, int recordType, bool hasCard)
{
    pair.SetData(recordType, CDateTimePair::kRecordKindRole);
    const QColor blue(103, 121, 254);
    const QColor red(255, 0, 0);
    const QColor green(141, 239, 41);
    const QColor purple(170, 111, 254);
    QColor colour;
    switch (recordType) {
    case 0: case 6: colour = blue; break;
    case 1: case 2: case 3: case 4: colour = red; break;
    case 5: colour = green; break;
    case 7: colour = hasCard ? red : green; break;
    case 8: if (hasCard) colour = red; break;
    case 9: if (hasCard) colour = green; break;
    case 10: case 11: case 12: case 13: colour = purple; break;
    default: break;
    }
    if (colour.isValid())
        pair.SetData(QBrush(colour), CDateTimePair::kBrushRole);
}

CDateTimePair CPlaybackSearchThread::MakeSegment(const CPlaybackFile& file)
{
    CDateTimePair pair(QDateTime::fromSecsSinceEpoch(file.GetStartTime()),
                       QDateTime::fromSecsSinceEpoch(file.GetEndTime()));
    switch (file.GetFileKind()) {
    case PLAYBACK_FILE_DVR_CONTINUOUS: {
        const auto& continuous = static_cast<const CDVRContinuousFile&>(file);
        SetRecordTypeStyle(pair, continuous.GetRecordType(), continuous.HasCard());
        break;
    }
    case PLAYBACK_FILE_NAS_CONTINUOUS: {
        const auto& continuous = static_cast<const CNASContinuousFile&>(file);
        SetRecordTypeStyle(pair, continuous.GetRecordType(), continuous.HasCard());
        break;
    }
    case PLAYBACK_FILE_NVR_CONTINUOUS: {
        const auto& continuous = static_cast<const CNVRContinuousFile&>(file);
        SetRecordTypeStyle(pair, continuous.GetRecordType(), continuous.HasCard());
        break;
    }
    case PLAYBACK_FILE_DVR_LABEL:
        pair.SetData(kTagSectionType, CDateTimePair::kRecordKindRole);
        pair.SetData(QBrush(QColor(255, 239, 11)), CDateTimePair::kBrushRole);
        pair.SetData(QString::fromStdString(file.GetName()), Qt::UserRole);
        break;
    case PLAYBACK_FILE_DVR_SMART:
        pair.SetData(kSmartSectionType, CDateTimePair::kRecordKindRole);
        pair.SetData(QBrush(Qt::red), CDateTimePair::kBrushRole);
        break;
    default:
        break;
    }
    return pair;
}

CPlaybackRemote* CPlaybackSearchThread::ReadyRemote(int index)
{
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    if (pRemote == nullptr)
        return nullptr;
    const std::shared_ptr<CStream> pStream = pRemote->GetStream().Lock();
    if (pStream == nullptr)
        return nullptr;
    // The login runs here, behind the busy dialog, rather than on the GUI thread.
    const std::shared_ptr<CDevice> pDevice =
        m_pContext->Ui().Module<CDeviceMgr>()->GetDeviceByChannel(pStream->GetChannel()).Lock();
    if (pDevice != nullptr && !pDevice->IsLogin())
        pDevice->Login();
    return pRemote;
}

bool CPlaybackSearchThread::SearchRecordFiles(bool withTags)
{
    QString failures;
    const int first = m_pContext->GetSearchStart();
    for (int index = first; index < first + m_pContext->m_nSearchCount; ++index) {
        if (!IsRunning())
            return false;
        CPlaybackRemote* pRemote = ReadyRemote(index);
        if (pRemote == nullptr)
            continue;
        m_pContext->ClearResults(index);
        if (withTags)
            m_pContext->SetResults(CPlaybackContext::RecordResults, index, {});
        tagPlaybackResults records;
        const bool found = pRemote->SearchFiles(
            records.files, m_pContext->m_searchBeginTime, m_pContext->m_searchEndTime,
            m_pContext->m_nRecordType, m_pContext->m_nSecondType, m_pContext->m_strCardNumber);
        if (found) {
            for (const CPlaybackFile* pFile : records.files)
                records.segments << MakeSegment(*pFile);
        } else {
            failures += GetGroupStreamName(m_pContext->Ui(), pRemote->GetStream(), QStringLiteral(": "))
                        + QLatin1Char(' ') + ErrorTextOf(m_pContext->Ui(), *pRemote) + QLatin1Char('\n');
        }
        if (!withTags || found)
            m_pContext->SetResults(CPlaybackContext::RecordResults, index, records);
        if (withTags && found && !records.files.empty() && m_pContext->SupportsTag(index)) {
            m_pContext->SetResults(CPlaybackContext::TagResults, index, {});
            SearchTags(index, records.files.back()->GetEndTime());
        }
    }
    ShowSummary(failures);
    return true;
}

void CPlaybackSearchThread::SearchTags(int index, int64_t endTime)
{
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    std::vector<CDVRLabelFile*> labels;
    if (!pRemote->SearchLabelFiles(labels, m_pContext->m_searchBeginTime, endTime, std::string())) {
        m_pContext->Ui().Business()->ShowObjectError(
            *pRemote, GetGroupStreamName(m_pContext->Ui(), pRemote->GetStream(), QStringLiteral(" ")),
            tr("Search for label files failed."), nullptr);
        return;
    }
    tagPlaybackResults tags;
    for (CDVRLabelFile* pLabel : labels) {
        tags.files.push_back(pLabel);
        tags.segments << MakeSegment(*pLabel);
    }
    m_pContext->SetResults(CPlaybackContext::TagResults, index, tags);
}

bool CPlaybackSearchThread::SearchTagFiles()
{
    const int first = m_pContext->GetSearchStart();
    for (int index = first; index < first + m_pContext->m_nSearchCount; ++index) {
        if (!IsRunning())
            return false;
        if (ReadyRemote(index) == nullptr)
            continue;
        int64_t endTime = m_pContext->m_searchEndTime;
        const tagPlaybackResults records =
            m_pContext->GetResults(CPlaybackContext::RecordResults, index);
        if (!records.files.empty())
            endTime = records.files.back()->GetEndTime();
        m_pContext->SetResults(CPlaybackContext::TagResults, index, {});
        SearchTags(index, endTime);
    }
    return true;
}

bool CPlaybackSearchThread::SearchSmartFiles()
{
    if (!IsRunning())
        return false;
    const int index = m_pContext->GetSearchStart();
    CPlaybackRemote* pRemote = m_pContext->GetRemote(index);
    if (pRemote == nullptr || pRemote->GetStream().Empty())
        return false;
    const tagPlaybackResults records =
        m_pContext->GetResults(CPlaybackContext::RecordResults, index);
    if (records.files.empty())
        return false;
    m_pContext->SetResults(CPlaybackContext::SmartResults, index, {});
    std::vector<CDVRSmartFile*> hits;
    if (!pRemote->SmartSearch(hits, m_pContext->m_searchBeginTime,
                              records.files.back()->GetEndTime(), m_smartGrid.data(),
                              m_pContext->m_nSensitivity)) {
        m_pContext->Ui().Business()->ShowObjectError(
            *pRemote, GetGroupStreamName(m_pContext->Ui(), pRemote->GetStream(), QStringLiteral(" ")), QString(),
            nullptr);
        return false;
    }
    tagPlaybackResults smart;
    for (CDVRSmartFile* pHit : hits) {
        smart.files.push_back(pHit);
        smart.segments << MakeSegment(*pHit);
    }
    m_pContext->SetResults(CPlaybackContext::SmartResults, index, smart);
    if (!hits.empty())
        m_pContext->Ui().Business()->ShowInformation(tr("Searching completed."), nullptr);
    else
        m_pContext->Ui().Business()->ShowEventInformation(
            GetGroupStreamName(m_pContext->Ui(), pRemote->GetStream(), QStringLiteral(" ")) + QLatin1Char(' ')
                + tr("no smart file."),
            nullptr);
    return true;
}

void CPlaybackSearchThread::ShowSummary(const QString& failures)
{
    if (failures.isEmpty()) {
        m_pContext->Ui().Business()->ShowInformation(tr("Searching completed."), nullptr);
        return;
    }
    m_pContext->Ui().Business()->ShowEventInformation(
        tr("Failed to find file camera(s) are:") + QLatin1Char('\n') + failures, nullptr);
}
