#pragma once

#include "ui/CameraSettings/StreamPreviewEditor.h"

#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/Public/Handle.h"

#include <framedeck/Framedeck.h>

#include <QFont>
#include <QFrame>
#include <QImage>
#include <QSize>

#include <array>
#include <mutex>

class CPreviewStreamMgr;
class CUiContext;
class QTimer;
class StreamConfigPreviewThread;

namespace Vantic {
class CPreviewStream;
}

// The settings page's live preview: a CIF-sized window the camera's video is rendered
// into. Starting and stopping are requests to the preview thread; its outcome comes
// back through OnPreview* and is passed on as the window's own signals. A stream that
// breaks off is told (and marked on the picture) until it is back.
class CStreamPreviewWnd : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kPicWidth = 352;
    static constexpr int kPalHeight = 288;
    static constexpr int kNtscHeight = 240;

    explicit CStreamPreviewWnd(CUiContext& context, QWidget* parent = nullptr);
    ~CStreamPreviewWnd() override;

    bool StartPreview(const Vantic::CHandle<Vantic::CStream>& hStream);
    bool StopPreview();
    bool IsPreviewing() const;
    // Stops the thread and drops the preview; later requests do nothing.
    void ReleasePreview();
    void SetNTSCMode(bool ntsc);
    int PicHeight() const { return m_nPicHeight; }
    int GridRows() const { return m_nGridRows; }
    Vantic::CPreviewStream* Preview() const { return m_pPreview; }

    // What the overlay shows and the mouse edits; the draw pass runs on the decoder's
    // side, so every use holds OverlayMutex().
    void SetDrawMode(int mode);
    void SetEditEnabled(bool enabled);
    std::mutex& OverlayMutex() const { return m_mtxOverlay; }
    CPreviewAreaEditor& Editor() { return m_editor; }
    // Draws the overlay of the draw mode with the painter of a displayed frame.
    void DrawOverlay(QPainter& painter);
    // The preview's state reports, as its manager relays them: a broken-off stream (8)
    // and its return (7) of the camera with this key are told; -1 is no camera.
    void OnUpdatePreviewState(int state, unsigned int streamLsh);
    // The stream broke off and is not back yet: the picture has a red frame.
    bool IsStreamLost() const;

signals:
    void SignalPreviewStopped();
    void SingalPreviewStarted();
    void SingalPreviewFailed();
    // The broken-off stream is back.
    void SignalStreamRestored();

private slots:
    void OnPreviewStarted();
    void OnPreviewStopped();
    void OnPreviewFailed();
    void CheckPlayState();
    void OnLoginFailed(const QString& deviceName, quint64 errorCode);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static void DrawCallback(int port, RNDR_DC dc, void* pUser);
    void ShowIdle();
    void DrawAreas(QPainter& painter);
    void DrawPrivacy(QPainter& painter);
    void DrawOSD(QPainter& painter);
    void SetStreamLost(bool lost);

    CUiContext& m_context;                             // not owned
    CPreviewStreamMgr* m_pPreviewMgr = nullptr;       // owned
    Vantic::CPreviewStream* m_pPreview = nullptr;      // m_pPreviewMgr's
    StreamConfigPreviewThread* m_pThread = nullptr;    // owned
    QWidget* m_pPlayWnd = nullptr;                     // this window
    QTimer* m_pStateTimer = nullptr;                   // child
    int m_nPicHeight = kPalHeight;
    int m_nGridRows = -1;
    // An OSD item as last drawn: decoded, measured and laid out again only when its bytes
    // change (the clock once a second), not on every frame.
    struct tagOSDLayout
    {
        CPreviewAreaEditor::OSDText bytes{};
        bool valid = false;
        QSize size;
        QImage picture;
    };
    const tagOSDLayout& OSDLayout(int item);

    mutable std::mutex m_mtxOverlay;
    CPreviewAreaEditor m_editor; // guarded by m_mtxOverlay
    bool m_bStreamLost = false;  // guarded by m_mtxOverlay
    std::array<tagOSDLayout, CPreviewAreaEditor::kOSDItems> m_osdLayouts; // guarded by m_mtxOverlay
    // The second the clock text shows and that text; guarded by m_mtxOverlay.
    std::int64_t m_clockSecond = -1;
    CPreviewAreaEditor::OSDText m_clockText{};
    QFont m_font;
};
