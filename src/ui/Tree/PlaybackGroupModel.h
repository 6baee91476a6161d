#pragma once

#include "ui/Tree/GroupModel.h"

// The playback page's camera tree: camera rows carry check boxes that only the
// page's rules change; at most 16 cameras stay checked and never a zero channel.
class CPlaybackGroupModel : public CGroupModel
{
    Q_OBJECT
public:
    enum { MaxCheckedCameras = 16 };

    explicit CPlaybackGroupModel(CUiContext& context, QObject* parent = nullptr);
    ~CPlaybackGroupModel() override;

    QStandardItem* InsertStreamItem(const Vantic::CHandle<Vantic::CStream>& hStream,
                                    int position, const QModelIndex& groupIndex) override;

public slots:
    void OnCheckBoxChanged(const QModelIndex& index);

private:
    static void MakeCodeCheckable(QStandardItem* pItem);
    bool IsZeroChannel(const QModelIndex& index) const;

    QMetaObject::Connection m_checkConnection;
};
