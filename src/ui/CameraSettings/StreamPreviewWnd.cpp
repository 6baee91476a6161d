#include "ui/CameraSettings/StreamPreviewWnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamConfigPreviewThread.h"
#include "ui/PlayFrame/PreviewStreamMgr.h"
#include "ui/Public/Context/UiContext.h"

#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/PreviewEx/Preview/PreviewStream.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

using namespace Vantic;

namespace {
constexpr int kStateCheckMs = 3000;
const QColor kCellColor(255, 0, 0);
const QColor kFrameColor(255, 255, 0);
const QColor kHandleColor(0, 0, 255);
const QColor kPrivacyColor(130, 130, 130);
const QColor kLostColor(255, 0, 0);
constexpr int kLostFrameWidth = 2;

// GDI-style rectangles: (left, top, right, bottom) with the right and bottom edges
// excluded, as the device blocks count them.
QRect Edges(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void FillHandles(QPainter& painter, const QRect& r)
{
    const int l = r.left();
    const int t = r.top();
    const int rt = r.right();
    const int b = r.bottom();
    const int mx = (l + rt) / 2;
    const int my = (t + b) / 2;
    const int dx = l < rt ? 4 : -4;
    const int hx = dx / 2;
    const int dy = t < b ? 4 : -4;
    const int hy = dy / 2;
    const QRect handles[] = {
        Edges(l - dx, t - dy, l, t),         Edges(l - dx, my - hy, l, my + hy),
        Edges(l - dx, b, l, b + dy),         Edges(mx - hx, t - dy, mx + hx, t),
        Edges(rt, t - dy, rt + dx, t),       Edges(rt, my - hy, rt + dx, my + hy),
        Edges(rt, b, rt + dx, b + dy),       Edges(mx - hx, b, mx + hx, b + dy),
    };
    for (const QRect& handle : handles)
        painter.fillRect(handle.normalized(), kHandleColor);
}

// A 44-byte text, terminated only when shorter.
QString OSDItemText(const CPreviewAreaEditor::OSDText& text)
{
    char bounded[CPreviewAreaEditor::kOSDTextBytes + 1] = {};
    std::copy(text.begin(), text.end(), bounded);
    return ToQString(bounded, TEXT_ENCODING_LANGUAGE);
}

// A GDI-style outline: the right and bottom edges are excluded. A stroked QRect covers its
// width plus the pen, hence the one pixel less.
void Outline(QPainter& painter, int left, int top, int right, int bottom)
{
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}
} // namespace

CStreamPreviewWnd::CStreamPreviewWnd(CUiContext& context, QWidget* parent)
    : QFrame(parent)
    , m_context(context)
    , m_pPreviewMgr(new CPreviewStreamMgr())
    , m_pPlayWnd(this)
{
    setObjectName("StreamPreviewWnd");
    m_pPreview = m_pPreviewMgr->GetPreviewStream();
    setFixedSize(kPicWidth, kPalHeight);
    // The video is rendered into the window's own native window.
    setAttribute(Qt::WA_NativeWindow);
    m_pStateTimer = new QTimer(this);
    connect(m_pStateTimer, &QTimer::timeout, this, &CStreamPreviewWnd::CheckPlayState);
    // Hover cursors need the moves without a button.
    setMouseTracking(true);
    m_font = QFont(QStringLiteral("Noto Sans CJK SC"));
    m_font.setStyleHint(QFont::SansSerif);
    m_font.setPixelSize(16);
    m_font.setWeight(QFont::Medium);
    // The manager reports from the thread that changed the preview's state.
    connect(m_pPreviewMgr, &CPreviewStreamMgr::UpdatePlayStateSig, this,
            [this](CPreviewStreamMgr::StateType state, unsigned int streamLsh) {
                OnUpdatePreviewState(int(state), streamLsh);
            },
            Qt::QueuedConnection);
}

CStreamPreviewWnd::~CStreamPreviewWnd()
{
    ReleasePreview();
}

bool CStreamPreviewWnd::StartPreview(const CHandle<CStream>& hStream)
{
    if (m_pPreview == nullptr)
        return false;
    if (m_pThread == nullptr) {
        m_pThread = new StreamConfigPreviewThread(m_pPreview);
        connect(m_pThread, &StreamConfigPreviewThread::SignalPreviewStopped, this,
                &CStreamPreviewWnd::OnPreviewStopped, Qt::QueuedConnection);
        connect(m_pThread, &StreamConfigPreviewThread::SingalPreviewStarted, this,
                &CStreamPreviewWnd::OnPreviewStarted, Qt::QueuedConnection);
        connect(m_pThread, &StreamConfigPreviewThread::SingalPreviewFailed, this,
                &CStreamPreviewWnd::OnPreviewFailed, Qt::QueuedConnection);
        connect(m_pThread, &StreamConfigPreviewThread::SignalLoginFailed, this,
                &CStreamPreviewWnd::OnLoginFailed, Qt::QueuedConnection);
        m_pThread->StartThread();
    }
    m_pThread->RequestStart(hStream, m_pPlayWnd->winId());
    return true;
}

bool CStreamPreviewWnd::StopPreview()
{
    if (m_pPreview != nullptr && m_pThread != nullptr)
        m_pThread->RequestStop();
    return true;
}

bool CStreamPreviewWnd::IsPreviewing() const
{
    return m_pPreview != nullptr && m_pPreview->IsPreviewing();
}

void CStreamPreviewWnd::ReleasePreview()
{
    if (m_pPreview != nullptr)
        m_pPreview->SetDrawCallback(nullptr, nullptr);
    if (m_pThread != nullptr) {
        m_pThread->StopThread();
        delete m_pThread;
        m_pThread = nullptr;
    }
    delete m_pPreviewMgr;
    m_pPreviewMgr = nullptr;
    m_pPreview = nullptr;
    m_pStateTimer->stop();
}

void CStreamPreviewWnd::SetNTSCMode(bool ntsc)
{
    m_nPicHeight = ntsc ? kNtscHeight : kPalHeight;
    m_nGridRows = ntsc ? 15 : 18;
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_editor.SetPicSize(kPicWidth, m_nPicHeight, m_nGridRows);
    }
    setFixedSize(kPicWidth, m_nPicHeight);
}

void CStreamPreviewWnd::SetDrawMode(int mode)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_editor.SetDrawMode(mode);
    }
    if (m_pPreview != nullptr)
        m_pPreview->SetDrawCallback(&CStreamPreviewWnd::DrawCallback, this);
}

void CStreamPreviewWnd::SetEditEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mtxOverlay);
    m_editor.SetEditEnabled(enabled);
}

void CStreamPreviewWnd::mousePressEvent(QMouseEvent* event)
{
    Qt::CursorShape shape;
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_editor.MousePress(event->position().toPoint());
        shape = m_editor.Cursor();
    }
    setCursor(shape);
}

void CStreamPreviewWnd::mouseMoveEvent(QMouseEvent* event)
{
    Qt::CursorShape shape;
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_editor.MouseMove(event->position().toPoint());
        shape = m_editor.Cursor();
    }
    setCursor(shape);
}

void CStreamPreviewWnd::mouseReleaseEvent(QMouseEvent* event)
{
    Qt::CursorShape shape;
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        m_editor.MouseRelease(event->position().toPoint());
        shape = m_editor.Cursor();
    }
    setCursor(shape);
}

void CStreamPreviewWnd::DrawCallback(int, RNDR_DC dc, void* pUser)
{
    auto* pWindow = static_cast<CStreamPreviewWnd*>(pUser);
    if (pWindow != nullptr && dc != nullptr)
        pWindow->DrawOverlay(*dc);
}

void CStreamPreviewWnd::DrawOverlay(QPainter& painter)
{
    std::lock_guard<std::mutex> lock(m_mtxOverlay);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    switch (m_editor.DrawMode()) {
    case CPreviewAreaEditor::DRAW_MOTION:
    case CPreviewAreaEditor::DRAW_TAMPER: DrawAreas(painter); break;
    case CPreviewAreaEditor::DRAW_PRIVACY: DrawPrivacy(painter); break;
    case CPreviewAreaEditor::DRAW_OSD: DrawOSD(painter); break;
    default: break;
    }
    if (m_bStreamLost) {
        // The last picture stays; the frame says it is not live.
        const int inset = kLostFrameWidth / 2;
        painter.setPen(QPen(kLostColor, kLostFrameWidth));
        painter.drawRect(QRect(inset, inset, kPicWidth - kLostFrameWidth,
                               m_nPicHeight - kLostFrameWidth));
    }
    painter.restore();
}

void CStreamPreviewWnd::DrawAreas(QPainter& painter)
{
    const QPen cellPen(kCellColor, 1);
    const QPen selectedPen(kCellColor, 2);
    const QPen framePen(kFrameColor, 1);
    const int selected = m_editor.SelectedArea();
    for (int i = 0; i < CPreviewAreaEditor::kSlots; ++i) {
        const QRect& r = m_editor.Area(i);
        const int l = r.left();
        const int t = r.top();
        const int rt = r.right();
        const int b = r.bottom();
        if (i == selected) {
            if (std::abs(r.width()) < 2 || std::abs(r.height()) < 2)
                continue;
            painter.setPen(selectedPen);
            if (l < rt) {
                for (int k = 0; k < r.width() / 16; ++k)
                    painter.drawLine(l + 16 * k, t, l + 16 * k, b - 1);
            } else {
                for (int k = std::abs(r.width()) / 16; k >= 1; --k)
                    painter.drawLine(l - 16 * k, t, l - 16 * k, b + 1);
            }
            if (t < b) {
                for (int k = 0; k < r.height() / 16; ++k)
                    painter.drawLine(l, t + 16 * k, rt - 1, t + 16 * k);
            } else {
                for (int k = std::abs(r.height()) / 16; k >= 1; --k)
                    painter.drawLine(l, t - 16 * k, rt + 1, t - 16 * k);
            }
            FillHandles(painter, r);
            const QRect n = r.normalized();
            painter.setPen(framePen);
            Outline(painter, n.left() - 2, n.top() - 2, n.right() + 1, n.bottom() + 1);
            painter.setPen(selectedPen);
            Outline(painter, l, t, rt, b);
            continue;
        }
        if (!(l < rt && t < b))
            continue;
        painter.setPen(cellPen);
        for (int k = 0; k < r.width() / 16; ++k)
            painter.drawLine(l + 16 * k, t, l + 16 * k, b - 1);
        for (int k = 0; k < r.height() / 16; ++k)
            painter.drawLine(l, t + 16 * k, rt - 1, t + 16 * k);
        Outline(painter, l, t, rt, b);
    }
}

void CStreamPreviewWnd::DrawPrivacy(QPainter& painter)
{
    const int selected = m_editor.SelectedArea();
    for (int i = 0; i < 4; ++i) {
        const QRect& r = m_editor.Area(i);
        if (std::abs(r.width()) <= 1 || std::abs(r.height()) <= 1)
            continue;
        if (i == selected) {
            FillHandles(painter, r);
            const QRect n = r.normalized();
            painter.setPen(QPen(kFrameColor, 1));
            Outline(painter, n.left() - 1, n.top() - 1, n.right() + 1, n.bottom() + 1);
        }
        painter.fillRect(Edges(r.left(), r.top(), r.right(), r.bottom()).normalized(),
                         kPrivacyColor);
    }
}

void CStreamPreviewWnd::DrawOSD(QPainter& painter)
{
    CPreviewAreaEditor::OSDText& clock = m_editor.OSDTextOf(9);
    // The clock text changes once a second; the local time is worked out only then.
    const std::int64_t second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (clock[0] != 0 && (second != m_clockSecond || clock != m_clockText)) {
        m_clockSecond = second;
        const QDateTime now = QDateTime::currentDateTime();
        char text[CPreviewAreaEditor::kOSDTextBytes] = {};
        std::snprintf(text, sizeof(text) - 1, "%04d-%02d-%02d %02d:%02d:%02d",
                      now.date().year(), now.date().month(), now.date().day(),
                      now.time().hour(), now.time().minute(), now.time().second());
        std::copy(std::begin(text), std::end(text), clock.begin());
        m_clockText = clock;
    }
    for (int k = 0; k < CPreviewAreaEditor::kOSDItems; ++k) {
        const tagOSDLayout& layout = OSDLayout(k);
        QRect& rect = m_editor.OSDRect(k);
        const QSize size = layout.size;
        rect.setSize(size);
        const QRect box = Edges(rect.left(), rect.top(), rect.left() + size.width(),
                                rect.top() + size.height());
        if (k == m_editor.SelectedOSD()) {
            if (size.width() <= 1 || size.height() <= 1)
                continue;
            painter.setPen(QPen(kFrameColor, 1));
            Outline(painter, box.left() - 2, box.top() - 2, box.right() + 2, box.bottom() + 2);
            painter.drawImage(box.topLeft(), layout.picture);
            continue;
        }
        if (size.isEmpty())
            continue;
        painter.drawImage(box.topLeft(), layout.picture);
    }
}

const CStreamPreviewWnd::tagOSDLayout& CStreamPreviewWnd::OSDLayout(int item)
{
    tagOSDLayout& layout = m_osdLayouts[std::size_t(item)];
    const CPreviewAreaEditor::OSDText& bytes = m_editor.OSDTextOf(item);
    if (layout.valid && layout.bytes == bytes)
        return layout;
    const QString text = OSDItemText(bytes);
    layout.bytes = bytes;
    layout.valid = true;
    layout.size = text.isEmpty() ? QSize(0, 0)
                                 : QFontMetrics(m_font).size(Qt::TextSingleLine, text);
    // The item's box and text, drawn once into a picture that every frame only copies.
    layout.picture = QImage();
    if (!layout.size.isEmpty()) {
        layout.picture = QImage(layout.size + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
        layout.picture.fill(Qt::transparent);
        QPainter painter(&layout.picture);
        painter.setPen(Qt::black);
        painter.setFont(m_font);
        painter.drawRect(QRect(QPoint(0, 0), layout.size));
        painter.drawText(QRect(QPoint(0, 0), layout.size), 0, text);
    }
    return layout;
}

void CStreamPreviewWnd::ShowIdle()
{
    m_pStateTimer->stop();
    SetStreamLost(false);
    update();
}

bool CStreamPreviewWnd::IsStreamLost() const
{
    std::lock_guard<std::mutex> lock(m_mtxOverlay);
    return m_bStreamLost;
}

void CStreamPreviewWnd::SetStreamLost(bool lost)
{
    {
        std::lock_guard<std::mutex> lock(m_mtxOverlay);
        if (m_bStreamLost == lost)
            return;
        m_bStreamLost = lost;
    }
    setToolTip(lost ? tr("Get stream failed, begin reconnect.") : QString());
    // No frame may come to draw it: the last one is drawn again with the mark.
    if (m_pPreview != nullptr && m_pPreview->IsPreviewing()) {
        m_pPreview->SetDrawCallback(&CStreamPreviewWnd::DrawCallback, this);
        m_pPreview->RefreshPlay();
    }
}

void CStreamPreviewWnd::OnUpdatePreviewState(int state, unsigned int streamLsh)
{
    if (state == CBasePreview::PREVIEW_STATE_STOPPED) {
        SetStreamLost(false);
        return;
    }
    if (state != CBasePreview::PREVIEW_STATE_CONNECTED
        && state != CBasePreview::PREVIEW_STATE_CONNECT_FAILED)
        return;
    // Reports for a camera no group holds (or none at all) are not told.
    CHandle<CGroup> hGroup;
    CHandle<CStream> hStream;
    CGroupMgr* pGroups = m_context.Module<CGroupMgr>();
    if (streamLsh == static_cast<unsigned int>(-1) || pGroups == nullptr
        || !pGroups->FindStream(hGroup, hStream, int(streamLsh)))
        return;
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    if (pStream == nullptr || pMessages == nullptr)
        return;
    const QString name = CharArrayToQString(pStream->GetStreamInfo().Name, TEXT_ENCODING_LANGUAGE);
    if (state == CBasePreview::PREVIEW_STATE_CONNECTED) {
        SetStreamLost(false);
        pMessages->ShowUnrequestedEventInformation(name + ' ' + tr("Reconnect successful."),
                                                   this);
        emit SignalStreamRestored();
        return;
    }
    SetStreamLost(true);
    if (m_pPreview != nullptr)
        pMessages->ShowUnrequestedObjectError(*m_pPreview, name,
                                              tr("Get stream failed, begin reconnect."), this);
}

void CStreamPreviewWnd::OnLoginFailed(const QString& deviceName, quint64 errorCode)
{
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowErrorCode(int(std::uint32_t(errorCode >> 32)),
                                 int(std::uint32_t(errorCode & 0xFFFFFFFFu)), deviceName,
                                 tr("logins failed."), this);
}

void CStreamPreviewWnd::OnPreviewStarted()
{
    // The decoder draws into a render widget of its own inside the window, so the window
    // keeps painting (stopping its updates would stop the video's as well).
    m_pStateTimer->start(kStateCheckMs);
    emit SingalPreviewStarted();
}

void CStreamPreviewWnd::OnPreviewStopped()
{
    ShowIdle();
    emit SignalPreviewStopped();
}

void CStreamPreviewWnd::OnPreviewFailed()
{
    ShowIdle();
    emit SingalPreviewFailed();
}

void CStreamPreviewWnd::CheckPlayState()
{
    // A preview that ended by itself leaves its last picture; clear it.
    if (!IsPreviewing())
        update();
}
