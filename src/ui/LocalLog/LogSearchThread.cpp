#include "ui/LocalLog/LogSearchThread.h"

#include "ui/LocalLog/LogSearchData.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/InfoMgr/DataProcess/DecoderDataProcess.h"
#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/ScreenhubBridge/ScreenhubPlugin.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/Log/Log.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

using namespace Vantic;

namespace {

// Operation codes written for a decoder (added, modified, removed, set up remotely,
// armed, unarmed): their DeviceLSH is a decoder's key.
bool IsDecoderOperation(int code)
{
    return (code >= 11 && code <= 14) || code == 2102 || code == 2103;
}

} // namespace

// The rows of one read, in (time, key) order; one kind is used per run.
struct CLogSearchThread::Page
{
    std::vector<tagAlarmLogData> alarms;
    std::vector<tagOperationLogData> operations;
    std::vector<tagSystemLogData> systems;
    tagAlarmLogPageKey alarmKey;
    tagLogPageKey key;

    int Size(int logType) const
    {
        switch (logType) {
        case 0: return int(alarms.size());
        case 1: return int(operations.size());
        default: return int(systems.size());
        }
    }
};

CLogSearchThread::CLogSearchThread(const tagLocalLogServices& services, QObject* parent)
    : QThread(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("LogSearch"));
}

CLogSearchThread::~CLogSearchThread()
{
    StopSearch();
    wait();
}

void CLogSearchThread::SetSearchParam(int logType, int subType, int userLsh, int groupLsh,
                                      int cameraLsh, std::int64_t start, std::int64_t stop)
{
    m_nLogType = logType;
    m_nSubType = subType;
    m_nUserLsh = userLsh;
    m_nGroupLsh = groupLsh;
    m_nCameraLsh = cameraLsh;
    m_n64Start = start;
    m_n64Stop = stop;
}

bool CLogSearchThread::StartSearch()
{
    if (isRunning())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = false;
        m_bContinue = false;
    }
    start(InheritPriority);
    return !isFinished();
}

void CLogSearchThread::StopSearch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStop = true;
    m_wake.notify_all();
}

void CLogSearchThread::ContinueSearch()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bContinue = true;
    m_wake.notify_all();
}

bool CLogSearchThread::ReadPage(Page& page, int rows)
{
    try {
        return ReadPageOnce(page, rows);
    } catch (const std::exception& error) {
        // A database that cannot answer ends the search with what was shown.
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CLogSearchThread]Search failed: %s", error.what());
        page.alarms.clear();
        page.operations.clear();
        page.systems.clear();
        return m_nLogType >= 0 && m_nLogType <= 2;
    }
}

bool CLogSearchThread::ReadPageOnce(Page& page, int rows)
{
    CLocalLogMgr* pLog = m_services.pLog;
    switch (m_nLogType) {
    case 0:
        pLog->SearchAlarmLogPage(page.alarms, m_nSubType, m_nUserLsh, m_nGroupLsh, m_nCameraLsh,
                                 m_n64Start, m_n64Stop, page.alarmKey, rows);
        page.alarmKey = CAlarmLogDataProcess::KeyAfter(page.alarms);
        return true;
    case 1:
        pLog->SearchOperationLogPage(page.operations, m_nSubType, m_nUserLsh, m_nGroupLsh,
                                     m_nCameraLsh, m_n64Start, m_n64Stop, page.key, rows);
        page.key = COperationLogDataProcess::KeyAfter(page.operations);
        return true;
    case 2:
        pLog->SearchSystemLogPage(page.systems, m_nSubType, m_nUserLsh, m_n64Start, m_n64Stop,
                                  page.key, rows);
        page.key = CSystemLogDataProcess::KeyAfter(page.systems);
        return true;
    default:
        return false;
    }
}

int CLogSearchThread::CountResult()
{
    try {
        return CountResultOnce();
    } catch (const std::exception&) {
        return -1;
    }
}

int CLogSearchThread::CountResultOnce()
{
    CLocalLogMgr* pLog = m_services.pLog;
    switch (m_nLogType) {
    case 0:
        return pLog->CountAlarmLog(m_nSubType, m_nUserLsh, m_nGroupLsh, m_nCameraLsh, m_n64Start,
                                   m_n64Stop);
    case 1:
        return pLog->CountOperationLog(m_nSubType, m_nUserLsh, m_nGroupLsh, m_nCameraLsh,
                                       m_n64Start, m_n64Stop);
    default:
        return pLog->CountSystemLog(m_nSubType, m_nUserLsh, m_n64Start, m_n64Stop);
    }
}

void CLogSearchThread::run()
{
    m_userNames.clear();
    m_deviceNames.clear();
    m_channelNames.clear();
    m_decoderNames.clear();
    m_cameraNames.clear();
    m_n64TextMinute = std::numeric_limits<std::int64_t>::min();

    Page page;
    // One row more than a batch tells whether another batch follows.
    if (!ReadPage(page, kBatchRows + 1)) {
        m_bStop = false;
        return;
    }
    if (page.Size(m_nLogType) == 0) {
        Deliver({}, 1, 1);
        m_bStop = false;
        return;
    }
    int done = 0;
    int total = 0; // not known yet
    while (!m_bStop) {
        const int available = page.Size(m_nLogType);
        const bool more = available > kBatchRows;
        const int count = more ? kBatchRows : available;
        QList<CTreeViewItem*> rows = BuildRows(page, count, done);
        done += count;
        // The last batch always says done of done, so the progress ends at 100 %; before
        // it the total stays above what was delivered, whatever came or went meanwhile.
        if (!more)
            total = done;
        else if (total > 0 && total <= done)
            total = done + 1;
        EmitBatch(std::move(rows), done, total);
        if (!WaitForPage() || !more)
            break;
        if (total == 0) {
            // Counted once the page has painted the first batch (counting beside that paint
            // takes the processor time and memory bandwidth it needs); the next batch
            // carries it.
            total = std::max(CountResult(), done + 1);
        }
        // The next read starts after the last row shown, not after the extra one.
        const size_t last = size_t(count) - 1;
        switch (m_nLogType) {
        case 0:
            page.alarmKey = {page.alarms[last].HappenTime, page.alarms[last].LSH};
            break;
        case 1:
            page.key = {page.operations[last].HappenTime, page.operations[last].LSH};
            break;
        default:
            page.key = {page.systems[last].HappenTime, page.systems[last].LSH};
            break;
        }
        ReadPage(page, kBatchRows + 1);
        if (page.Size(m_nLogType) == 0) {
            // The rest went meanwhile (the daily clean-up): what was shown is the result.
            Deliver({}, done, done);
            break;
        }
    }
    m_bStop = false;
}

void CLogSearchThread::EmitBatch(QList<CTreeViewItem*> rows, int done, int total)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bContinue = false;
    }
    emit SetInfoToView(rows, done, total);
}

bool CLogSearchThread::WaitForPage()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_bContinue || m_bStop.load(); });
    return !m_bStop;
}

void CLogSearchThread::Deliver(QList<CTreeViewItem*> rows, int done, int total)
{
    EmitBatch(std::move(rows), done, total);
    WaitForPage();
}

QList<CTreeViewItem*> CLogSearchThread::BuildRows(const Page& page, int count, int firstIndex)
{
    QList<CTreeViewItem*> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CLogSearchData> pEntry;
        switch (m_nLogType) {
        case 0:
            pEntry = std::make_unique<CAlarmLogSearchData>(page.alarms[size_t(i)], firstIndex + i);
            break;
        case 1:
            pEntry = std::make_unique<COperatorLogSearchData>(page.operations[size_t(i)],
                                                              firstIndex + i);
            break;
        default:
            pEntry = std::make_unique<CSystemLogSearchData>(page.systems[size_t(i)],
                                                            firstIndex + i);
            break;
        }
        ResolveNames(*pEntry, page, i);
        rows.append(BuildRow(*pEntry));
    }
    return rows;
}

CTreeViewItem* CLogSearchThread::BuildRow(const CLogSearchData& entry)
{
    auto* pItem = new CTreeViewItem(nullptr);
    pItem->InsertColumns(0, LOG_COLUMN_COUNT);
    const auto text = [pItem](int column, const QString& value) {
        pItem->SetData(column, Qt::DisplayRole, value);
    };
    text(LOG_COLUMN_ID, QString::number(entry.GetIndex() + 1));
    text(LOG_COLUMN_TIME, TimeText(entry.GetHappenTime()));
    text(LOG_COLUMN_CONTENTS, ToQString(entry.GetContent().c_str()));
    text(LOG_COLUMN_USER, ToQString(entry.GetUserName().c_str()));
    text(LOG_COLUMN_SERVER, ToQString(entry.GetServerName().c_str()));
    text(LOG_COLUMN_CHANNEL, ToQString(entry.GetChannelName().c_str()));
    const std::string icon = entry.GetActionIcon();
    if (!icon.empty()) {
        // The icon itself is made on the GUI thread from the path, when the row is shown.
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_BUTTON, true);
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_ICON_PATH, QString::fromLatin1(icon.c_str()));
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_DEVICE, entry.GetDeviceLsh());
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_GROUP, entry.GetGroupLsh());
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_CAMERA, entry.GetStreamLsh());
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_CLIP, entry.GetClipFileLsh());
        pItem->SetData(LOG_COLUMN_ACTION, LOG_ROLE_SNAPSHOT, entry.GetSnapshotFileLsh());
    }
    text(LOG_COLUMN_NOTATION, ToQString(entry.GetNotation().c_str()));
    return pItem;
}

void CLogSearchThread::ResolveNames(CLogSearchData& entry, const Page& page, int row)
{
    entry.SetUserName(UserName(entry.GetUserLsh()));
    if (m_nLogType == 0) {
        const tagAlarmLogData& alarm = page.alarms[size_t(row)];
        if (alarm.DecoderLSH != -1) {
            entry.SetServerName(DecoderName(alarm.DecoderLSH));
        } else {
            entry.SetServerName(DeviceName(alarm.DeviceLSH));
            entry.SetChannelName(ChannelName(alarm.DeviceLSH, alarm.ChannelLSH));
        }
    } else if (m_nLogType == 1) {
        const tagOperationLogData& operation = page.operations[size_t(row)];
        const std::pair<std::string, std::string> camera = CameraNames(operation.StreamLSH);
        entry.SetChannelName(camera.first);
        if (IsDecoderOperation(operation.LogType)) {
            if (operation.DeviceLSH != -1)
                entry.SetServerName(DecoderName(operation.DeviceLSH));
        } else if (operation.DeviceLSH != -1) {
            entry.SetServerName(DeviceName(operation.DeviceLSH));
        } else {
            entry.SetServerName(camera.second);
        }
    }
}

QString CLogSearchThread::TimeText(std::int64_t seconds)
{
    // Time zones move by whole minutes: a row shares its minute's text with its neighbours.
    const std::int64_t minute = seconds >= 0 ? seconds / 60 : (seconds - 59) / 60;
    if (minute != m_n64TextMinute) {
        m_n64TextMinute = minute;
        m_strMinuteText = QDateTime::fromSecsSinceEpoch(minute * 60)
                              .toString(QStringLiteral("yyyy-MM-dd hh:mm:"));
    }
    const int second = int(seconds - minute * 60);
    return m_strMinuteText + QLatin1Char(char('0' + second / 10)) + QLatin1Char(char('0' + second % 10));
}

std::string CLogSearchThread::UserName(int userLsh)
{
    const auto found = m_userNames.find(userLsh);
    if (found != m_userNames.end())
        return found->second;
    std::string name;
    if (userLsh != -1) {
        if (CUser* pUser = m_services.pUsers->GetUserByLSH(userLsh))
            name = FieldText(pUser->GetUserInfo()->Name);
    }
    m_userNames.emplace(userLsh, name);
    return name;
}

std::string CLogSearchThread::DeviceName(int deviceLsh)
{
    const auto found = m_deviceNames.find(deviceLsh);
    if (found != m_deviceNames.end())
        return found->second;
    std::string name;
    if (deviceLsh != -1) {
        if (const std::shared_ptr<CDevice> pDevice =
                m_services.pDevices->GetDeviceByLsh(deviceLsh).Lock())
            name = FieldText(pDevice->GetDeviceInfo()->Name);
    }
    m_deviceNames.emplace(deviceLsh, name);
    return name;
}

std::string CLogSearchThread::ChannelName(int deviceLsh, int channelLsh)
{
    const std::pair<int, int> key(deviceLsh, channelLsh);
    const auto found = m_channelNames.find(key);
    if (found != m_channelNames.end())
        return found->second;
    std::string name;
    if (deviceLsh != -1 && channelLsh != -1) {
        if (const std::shared_ptr<CDevice> pDevice =
                m_services.pDevices->GetDeviceByLsh(deviceLsh).Lock()) {
            if (const std::shared_ptr<CChannel> pChannel =
                    pDevice->GetChannelByLsh(channelLsh).Lock())
                name = FieldText(pChannel->GetChannelInfo()->Name);
        }
    }
    m_channelNames.emplace(key, name);
    return name;
}

std::string CLogSearchThread::DecoderName(int decoderLsh)
{
    const auto found = m_decoderNames.find(decoderLsh);
    if (found != m_decoderNames.end())
        return found->second;
    std::string name;
    tagDecoderData decoder;
    if (m_services.pScreenhub != nullptr
        && m_services.pScreenhub->FindDecoderByLsh(decoderLsh, decoder))
        name = FieldText(decoder.Name);
    m_decoderNames.emplace(decoderLsh, name);
    return name;
}

std::pair<std::string, std::string> CLogSearchThread::CameraNames(int streamLsh)
{
    const auto found = m_cameraNames.find(streamLsh);
    if (found != m_cameraNames.end())
        return found->second;
    std::pair<std::string, std::string> names;
    if (streamLsh != -1) {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
        if (m_services.pGroups->FindStream(hGroup, hStream, streamLsh)) {
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            const CHandle<CChannel> hChannel =
                pStream != nullptr ? pStream->GetChannel() : CHandle<CChannel>();
            if (const std::shared_ptr<CChannel> pChannel = hChannel.Lock()) {
                names.first = FieldText(pChannel->GetChannelInfo()->Name);
                if (const std::shared_ptr<CDevice> pDevice =
                        m_services.pDevices->GetDeviceByChannel(hChannel).Lock())
                    names.second = FieldText(pDevice->GetDeviceInfo()->Name);
            }
        }
    }
    m_cameraNames.emplace(streamLsh, names);
    return names;
}
