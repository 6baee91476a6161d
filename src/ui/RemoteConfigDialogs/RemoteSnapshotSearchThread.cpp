#include "ui/RemoteConfigDialogs/RemoteSnapshotSearchThread.h"

#include "ui/Public/Async/QtThreadHandOff.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TreeViewItem.h"

#include "module/Public/Utilities/TextUtil.h"

#include <algorithm>

RemoteSnapshotSearchThread::RemoteSnapshotSearchThread(Vantic::CPictureSearch* pSearch,
                                                       QObject* parent)
    : CRemoteSearchThreadBase(parent)
    , m_pSearch(pSearch)
{
    setObjectName("RemoteSnapshotSearch");
    m_viewIcon = QIcon(":/images/MainView/ButtonIcon/StartViewing.png");
}

RemoteSnapshotSearchThread::~RemoteSnapshotSearchThread()
{
    StopSearch();
    WaitForThreadEnd(*this);
}

void RemoteSnapshotSearchThread::SetSearchParam(int userID, int channel, std::uint8_t pictureType,
                                                const Vantic::tagDeviceTime& start,
                                                const Vantic::tagDeviceTime& stop)
{
    m_userID = userID;
    m_channel = channel;
    m_pictureType = pictureType;
    m_start = Vantic::DeviceTimeToTime(start);
    m_stop = Vantic::DeviceTimeToTime(stop);
}

bool RemoteSnapshotSearchThread::StartSearch()
{
    if (isRunning())
        return false;
    ClearStops();
    start(InheritPriority);
    return true;
}

void RemoteSnapshotSearchThread::StopSearch()
{
    QMutexLocker locker(&m_mutex);
    if (m_pSearch != nullptr)
        m_pSearch->Cancel();
    m_searchStop = true;
    m_sendStop = true;
    m_wake.wakeOne();
}

void RemoteSnapshotSearchThread::run()
{
    if (m_pSearch == nullptr)
        return;
    m_pictures.clear();
    m_pSearch->SetTarget(m_userID, m_channel);
    if (m_sendStop
        || !m_pSearch->Search(m_pictures, m_start, m_stop, m_pictureType, std::string())) {
        emit SignalSnapshotSearchException(2);
    } else {
        HandOver(
            int(m_pictures.size()), kBatchRows,
            [this](int from, int to, int firstRow) {
                QList<CTreeViewItem*> rows;
                for (int i = from; i < to; ++i)
                    rows << BuildRow(m_pictures[std::size_t(i)], firstRow + i - from);
                return rows;
            },
            [this](const QList<CTreeViewItem*>& rows, int delivered, int total) {
                emit SignalSetSnapshotInfo(rows, delivered, total);
            },
            [this] { emit SignalSnapshotSearchException(0); });
    }
    m_sendStop = false;
    m_pictures.clear();
}

CTreeViewItem* RemoteSnapshotSearchThread::BuildRow(const Vantic::tagRemotePictureData& picture,
                                                    int number) const
{
    auto* pItem = new CTreeViewItem();
    pItem->setText(0, QString::number(number));
    pItem->setChecked(0, false);
    pItem->setText(1, Vantic::ToQString(picture.GetFileName().c_str()));
    pItem->setText(2, QString::fromStdString(Vantic::TimeToString(picture.GetCaptureTime())));
    const int sizeKiB = std::max<int>(1, int(picture.GetFileSize() >> 10));
    pItem->setText(3, QString::asprintf("%dK", sizeKiB));
    pItem->SetData(4, Qt::DecorationRole, m_viewIcon);
    pItem->SetData(4, ItemRole::ButtonCellRole, true);
    pItem->SetData(kPictureColumn, Qt::UserRole, QVariant::fromValue(picture));
    return pItem;
}
