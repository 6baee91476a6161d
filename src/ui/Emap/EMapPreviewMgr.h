#pragma once

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>

class CEMapPreviewPlayDlg;
class CUiContext;
class QGraphicsItem;

// The preview windows opened from the map: at most four cameras at once (opening a
// fifth closes the oldest), closed windows hidden and reused, all hidden and shown
// again with the page.
class CEMapPreviewMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxWindows = 4;

    // The parent is the page; windows are its children and live as long as it.
    CEMapPreviewMgr(CUiContext& context, QObject* parent);
    ~CEMapPreviewMgr() override;

    void SetSnapshotReceiver(QObject* pReceiver) { m_pSnapshotReceiver = pReceiver; }
    void CloseAll();
    void HideAll();
    void ShowAll();
    // Leaves the window of an offline camera open.
    void ClosePreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool IsPreviewing(QGraphicsItem* pItem) const;
    void ReplaceStream(const Vantic::CHandle<Vantic::CStream>& hOld,
                       const Vantic::CHandle<Vantic::CStream>& hNew, const QString& title);
    void SetPreviewTitle(const Vantic::CHandle<Vantic::CStream>& hStream, const QString& title);

    // Cameras with an open window, oldest first.
    QList<Vantic::CHandle<Vantic::CStream>> OpenCameras() const { return m_openStreams; }
    QList<CEMapPreviewPlayDlg*> Windows() const { return m_windows; }
    CEMapPreviewPlayDlg* WindowOf(const Vantic::CHandle<Vantic::CStream>& hStream) const;

public slots:
    void StartToPreview(QGraphicsItem* pItem, QPoint point);
    void ClearCameraNode(QGraphicsItem* pItem);

private:
    // A window closed: its camera is no longer open.
    void PlayWndClosed(CEMapPreviewPlayDlg* pWindow);
    CEMapPreviewPlayDlg* GetFreePlayDlg();
    void Forget(const Vantic::CHandle<Vantic::CStream>& hStream);
    int IndexOf(const Vantic::CHandle<Vantic::CStream>& hStream) const;

    CUiContext& m_context; // not owned
    QList<CEMapPreviewPlayDlg*> m_windows; // children of the page, in creation order
    QList<Vantic::CHandle<Vantic::CStream>> m_openStreams;
    QMap<const void*, CEMapPreviewPlayDlg*> m_streamWindows; // by the handle's link
    QPointer<QObject> m_pSnapshotReceiver; // not owned: the page
};
