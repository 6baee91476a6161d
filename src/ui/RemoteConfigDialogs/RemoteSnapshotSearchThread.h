#pragma once

#include "ui/RemoteConfigDialogs/RemoteSearchThreadBase.h"

#include "module/Playback/PictureSearch/PictureSearch.h"
#include "module/Public/Utilities/DeviceTime.h"

#include <QIcon>
#include <QMetaType>

#include <vector>

Q_DECLARE_METATYPE(Vantic::tagRemotePictureData)

// Lists the pictures a device stored for one channel, picture type and time range through
// the dialog's picture search, and hands them over 500 rows at a time: number (with a check
// box), name, capture time, size "%dK", a view button and the picture itself (user role,
// a value that outlives the search). A failed or cancelled search reports code 2, an empty
// one code 0.
class RemoteSnapshotSearchThread : public CRemoteSearchThreadBase
{
    Q_OBJECT
public:
    static constexpr int kBatchRows = 500;
    static constexpr int kPictureColumn = 6;

    // The search is not owned; it outlives the thread.
    explicit RemoteSnapshotSearchThread(Vantic::CPictureSearch* pSearch, QObject* parent = nullptr);
    ~RemoteSnapshotSearchThread() override;

    void SetSearchParam(int userID, int channel, std::uint8_t pictureType,
                        const Vantic::tagDeviceTime& start, const Vantic::tagDeviceTime& stop);
    bool StartSearch();
    void StopSearch() override;

signals:
    void SignalSetSnapshotInfo(QList<CTreeViewItem*> items, int delivered, int total);
    void SignalSnapshotSearchException(int code);

protected:
    void run() override;

private:
    CTreeViewItem* BuildRow(const Vantic::tagRemotePictureData& picture, int number) const;

    Vantic::CPictureSearch* m_pSearch = nullptr; // not owned
    QIcon m_viewIcon;
    int m_userID = -1;
    int m_channel = -1;
    std::int64_t m_start = 0;
    std::int64_t m_stop = 0;
    std::uint8_t m_pictureType = 0xFF;
    std::vector<Vantic::tagRemotePictureData> m_pictures;
};
