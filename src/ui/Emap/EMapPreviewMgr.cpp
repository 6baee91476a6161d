/*
 * Opens, reuses and tracks the floating preview windows of cameras picked on the map. One list
 * holds the windows ever created, while two records, the open streams in order and the map from
 * stream to window, describe what is open and must change together. StartToPreview fills the
 * records after a successful start. A window's ClosedSignal leads to PlayWndClosed, which removes
 * them again, and the window itself stays for the next camera.
 */
#include "EMapPreviewMgr.h"

#include "CameraNode.h"
#include "EMapPreviewPlayDlg.h"

#include "ui/BusinessRelated/RightCheck.h"

#include <QWidget>

using namespace Vantic;

namespace {

constexpr int kManagerPreviewRight = 1;

const void* PreviewKeyOf(const CHandle<CStream>& hStream)
{
    return hStream.GetLink();
}

CCameraNode* PreviewCameraNode(QGraphicsItem* pItem)
{
    // The check comes first because toGraphicsObject is called on the item. A plain item that is
    // no QGraphicsObject yields null there, and the cast passes that null on.
    if (!pItem)
        return nullptr;
    return qobject_cast<CCameraNode*>(pItem->toGraphicsObject());
}

} // namespace

CEMapPreviewMgr::CEMapPreviewMgr(CUiContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
{
}

CEMapPreviewMgr::~CEMapPreviewMgr() = default;

int CEMapPreviewMgr::IndexOf(const CHandle<CStream>& hStream) const
{
    for (int i = 0; i < m_openStreams.size(); ++i) {
        if (m_openStreams[i] == hStream)
            return i;
    }
    return -1;
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::WindowOf(const CHandle<CStream>& hStream) const
{
    return m_streamWindows.value(PreviewKeyOf(hStream), nullptr);
}

void CEMapPreviewMgr::Forget(const CHandle<CStream>& hStream)
{
    // Runs backwards so that removeAt shifts only entries already visited.
    for (int i = int(m_openStreams.size()) - 1; i >= 0; --i) {
        if (m_openStreams[i] == hStream)
            m_openStreams.removeAt(i);
    }
    m_streamWindows.remove(PreviewKeyOf(hStream));
}

void CEMapPreviewMgr::StartToPreview(QGraphicsItem* pItem, QPoint point)
{
    CCameraNode* pNode = PreviewCameraNode(pItem);
    if (!pNode)
        return;
    const CHandle<CStream> hStream = pNode->GetStream();
    if (!CheckCameraRight(m_context, kManagerPreviewRight, hStream, nullptr, RIGHT_NOTIFY))
        return;
    // A camera that is already recorded gets its own window moved and restarted. It keeps its
    // place in m_openStreams, so asking for it again does not make it newer.
    if (IndexOf(hStream) >= 0) {
        CEMapPreviewPlayDlg* pWindow = WindowOf(hStream);
        if (!pWindow)
            return;
        pWindow->move(point);
        if (pWindow->StartPreview(hStream)) {
            pWindow->SetTitle(pNode->GetName());
            pWindow->show();
        }
        return;
    }
    if (m_openStreams.size() >= kMaxWindows) {
        if (CEMapPreviewPlayDlg* pOldest = WindowOf(m_openStreams.first()))
            pOldest->close();
        else
            Forget(m_openStreams.first());
    }
    CEMapPreviewPlayDlg* pWindow = GetFreePlayDlg();
    pWindow->SetTitle(pNode->GetName());
    // On failure nothing has been recorded yet, and the window, still hidden, is found again by
    // the next GetFreePlayDlg.
    if (!pWindow->StartPreview(hStream))
        return;
    pWindow->move(point);
    pWindow->show();
    m_openStreams.append(hStream);
    m_streamWindows.insert(PreviewKeyOf(hStream), pWindow);
}

CEMapPreviewPlayDlg* CEMapPreviewMgr::GetFreePlayDlg()
{
    for (CEMapPreviewPlayDlg* pWindow : m_windows) {
        if (!pWindow->isVisible())
            return pWindow;
    }
    auto* pWindow = new CEMapPreviewPlayDlg(m_context, qobject_cast<QWidget*>(parent()));
    // A floating window beside the map, not a part of the page.
    pWindow->setWindowFlag(Qt::Window, true);
    m_windows.append(pWindow);
    connect(pWindow, &CPreviewPlayDlg::ClosedSignal, this,
            [this, pWindow] { PlayWndClosed(pWindow); });
    connect(pWindow, &CEMapPreviewPlayDlg::SnapshotSig, this, [this](const QString& path) {
        // The receiver is read when the signal arrives, so it may be set after the window was
        // made, and the QPointer turns null once it is destroyed. The method is found by name at
        // run time, so it must stay invokable with one QString.
        if (m_pSnapshotReceiver)
            QMetaObject::invokeMethod(m_pSnapshotReceiver, "ShowSnapshotWndInfo",
                                      Q_ARG(QString, path));
    });
    return pWindow;
}

void CEMapPreviewMgr::PlayWndClosed(CEMapPreviewPlayDlg* pWindow)
{
    // Turns zoom and click steering off, so that the next camera shown in this window does not
    // inherit them.
    pWindow->OnOpen3DPos();
    for (auto it = m_streamWindows.begin(); it != m_streamWindows.end(); ++it) {
        if (it.value() == pWindow) {
            const void* key = it.key();
            for (int i = int(m_openStreams.size()) - 1; i >= 0; --i) {
                if (PreviewKeyOf(m_openStreams[i]) == key)
                    m_openStreams.removeAt(i);
            }
            m_streamWindows.erase(it);
            break;
        }
    }
}

void CEMapPreviewMgr::ClearCameraNode(QGraphicsItem* pItem)
{
    if (CCameraNode* pNode = PreviewCameraNode(pItem))
        Forget(pNode->GetStream());
}

void CEMapPreviewMgr::CloseAll()
{
    // PlayWndClosed may run during this loop, but it changes the two records and not m_windows.
    for (CEMapPreviewPlayDlg* pWindow : m_windows)
        pWindow->close();
    m_openStreams.clear();
    m_streamWindows.clear();
}

void CEMapPreviewMgr::HideAll()
{
    for (CEMapPreviewPlayDlg* pWindow : m_windows)
        pWindow->hide();
}

void CEMapPreviewMgr::ShowAll()
{
    for (CEMapPreviewPlayDlg* pWindow : m_windows) {
        // Windows kept for reuse have no running preview and must stay hidden.
        if (pWindow->IsPreviewing())
            pWindow->show();
    }
}

void CEMapPreviewMgr::ClosePreview(const CHandle<CStream>& hStream)
{
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    if (!pStream || !pStream->IsOnline())
        return;
    if (CEMapPreviewPlayDlg* pWindow = WindowOf(hStream)) {
        pWindow->close();
        Forget(hStream);
    }
}

bool CEMapPreviewMgr::IsPreviewing(QGraphicsItem* pItem) const
{
    CCameraNode* pNode = PreviewCameraNode(pItem);
    return pNode && m_streamWindows.contains(PreviewKeyOf(pNode->GetStream()));
}

void CEMapPreviewMgr::ReplaceStream(const CHandle<CStream>& hOld, const CHandle<CStream>& hNew,
                                    const QString& title)
{
    // The window has to be looked up before Forget removes its entry. The new stream is appended,
    // so it counts as the newest: with A, B, C open, replacing A by D leaves B, C, D.
    CEMapPreviewPlayDlg* pWindow = WindowOf(hOld);
    if (!pWindow || hNew.Empty())
        return;
    Forget(hOld);
    if (pWindow->StartPreview(hNew)) {
        pWindow->SetTitle(title);
        m_openStreams.append(hNew);
        m_streamWindows.insert(PreviewKeyOf(hNew), pWindow);
    }
}

void CEMapPreviewMgr::SetPreviewTitle(const CHandle<CStream>& hStream, const QString& title)
{
    if (CEMapPreviewPlayDlg* pWindow = WindowOf(hStream))
        pWindow->SetTitle(title);
}
