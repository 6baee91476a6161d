#pragma once

#include "ui/ImportView/PreviewPlayDlg.h"
#include "ui/PlayFrame/PreviewStreamMgr.h"
#include "ui/PlayFrame/SoundTalkMgr.h"

#include <QPen>
#include <QPoint>

#include <mutex>

class CEMapPreviewBottom;
class CPlayerControl;
class CPTZControlWnd;
class QPainter;

// The preview window of a camera opened from the map: a small live window with a tool bar
// (snapshot, record, talk, digital zoom, PTZ, sound), PTZ steering by pressing in one
// of nine cells of the picture, and a drag box for digital zoom and 3D positioning that
// the decoder draws into the video.
class CEMapPreviewPlayDlg : public CPreviewPlayDlg
{
    Q_OBJECT
public:
    // PTZ codes of the nine cells, and the one that stops a motion.
    static constexpr int kStopCode = 28;

    explicit CEMapPreviewPlayDlg(CUiContext& context, QWidget* parent = nullptr);
    ~CEMapPreviewPlayDlg() override;

    bool IsPreviewing() const;
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_hStream; }
    bool StartPreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    CEMapPreviewBottom* ToolBar() const { return m_pToolBar; }
    CPTZControlWnd* PTZPanel() const { return m_pPTZPanel; }
    bool IsZoomOpen() const { return m_bZoomOpen; }
    bool IsClickToSteer() const { return m_bClickPTZ; }

    // The direction code of the cell under (x, y) in a w x h picture.
    static int CellCode(int x, int y, int width, int height);
    // The cursor image of that cell.
    static QString CellCursor(int x, int y, int width, int height);
    // Drag corners scaled to 0..255 of the picture, as the camera takes them.
    static void PositionBox(const QPoint& start, const QPoint& end, int width, int height,
                            int box[5]);

    // Called on the decoder's display thread for every frame while a drag lasts.
    void DrawDragRect(QPainter* painter) const;

signals:
    void SnapshotSig(QString path);

public slots:
    void Snapshot();
    void PreviewRecord();
    void VoiceTalk();
    void OnEZoom();
    void ShowStreamConfig();
    void ShowPTZ();
    void VoiceCtrl();
    void UpdatePreviewState(CPreviewStreamMgr::StateType state, unsigned int streamLsh);
    void VoidTalkChanged(CSoundTalkMgr::StateType state, unsigned int streamLsh);
    void SetZoomOpen(bool open);
    void ClosePTZ();
    void OnOpen3DPos();
    void MouseEnter();
    void MouseLeave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool Is3DPosition() const;
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void SendPTZ(int code, int stop);
    void PlaceToolBar();
    void SetDragEnd(const QPoint& point);
    void UpdateToolButtons();

    CUiContext& m_context;                  // not owned
    CEMapPreviewBottom* m_pToolBar = nullptr; // child of the play frame
    CPTZControlWnd* m_pPTZPanel = nullptr;    // child
    CPlayerControl* m_pControl = nullptr;     // child: the snapshots, which wait on the device
    Vantic::CHandle<Vantic::CStream> m_hStream;
    mutable std::mutex m_dragMutex; // the drag points are read on the display thread
    QPoint m_ptDragStart;
    QPoint m_ptDragEnd;
    bool m_bZoomOpen = false;
    const QPen m_thinPen{QColor(172, 168, 168), 1, Qt::SolidLine};
    const QPen m_thickPen{QColor(169, 172, 172), 2, Qt::SolidLine};
    bool m_bClickPTZ = false;
};
