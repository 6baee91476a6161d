#include "ui/Shell/DragFrameMgr.h"

#include "ui/ClientConfig/DomElement.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

constexpr int kDefaultWidth = 1024;
constexpr int kDefaultHeight = 768;

int ReadInt(const CDomElement& element, const char* name)
{
    int value = -1;
    element.GetAttribute(name, value);
    return value;
}

} // namespace

void CDragFrameMgr::ReleaseFrames()
{
    // A page window that never got a parent has no other owner.
    std::vector<QPointer<QObject>> orphans;
    for (const auto& pEntry : m_frames) {
        auto* pWidget = qobject_cast<QWidget*>(pEntry->m_pFrame.data());
        if (pWidget != nullptr && pWidget->parentWidget() == nullptr)
            orphans.emplace_back(pWidget);
    }
    for (const QPointer<QObject>& pOrphan : orphans)
        delete pOrphan.data();
    m_frames.clear();
    ClearViews();
}

QList<QRect> CDragFrameMgr::ScreenGeometries() const
{
    if (!m_testScreens.isEmpty())
        return m_testScreens;
    QList<QRect> geometries;
    for (const QScreen* pScreen : QGuiApplication::screens())
        geometries << pScreen->geometry();
    if (geometries.isEmpty())
        geometries << QRect(0, 0, kDefaultWidth, kDefaultHeight);
    return geometries;
}

bool CDragFrameMgr::LoadRestore(const QString& path)
{
    m_bLoaded = false;
    m_views.clear();
    CDomElement root;
    if (!root.Load(path))
        return false;
    const QList<QRect> screens = ScreenGeometries();
    QList<int> seenTypes;
    for (int i = 0; i < root.GetChildCount(); ++i) {
        const CDomElement child = root.GetChild(i);
        if (child.GetName() != "Views")
            continue;
        auto pView = std::make_unique<ClientReaderProperty>();
        pView->m_nScreen = ReadInt(child, "Screen");
        pView->m_nViewType = ReadInt(child, "ViewType");
        pView->m_bFullScreen = ReadInt(child, "WindowFullScreen") != 0;
        pView->m_nX = ReadInt(child, "X");
        pView->m_nY = ReadInt(child, "Y");
        pView->m_nWidth = ReadInt(child, "Width");
        pView->m_nHeight = ReadInt(child, "Height");
        const int screenIndex = std::min(pView->m_nScreen, int(screens.size())) - 1;
        const QRect screen = screenIndex >= 0 ? screens.at(screenIndex) : screens.first();
        if (pView->m_nY >= screen.height())
            pView->m_nY = 0;
        for (int k = 0; k < child.GetChildCount(); ++k) {
            int pageType = -1;
            // No page has a type below 1; a page opens in one window only,
            // the first view that lists it.
            if (!child.GetChild(k).GetText(pageType) || pageType <= 0
                || seenTypes.contains(pageType))
                continue;
            seenTypes << pageType;
            pView->m_pageTypes << pageType;
        }
        m_views.push_back(std::move(pView));
    }
    m_bLoaded = true;
    return true;
}

bool CDragFrameMgr::SaveRestore(const QString& path) const
{
    CDomElement root;
    root.Create("Vantic");
    for (const auto& pEntry : m_frames) {
        CDomElement views = root.AddChild("Views");
        QWidget* pWidget = pEntry->m_pTopLevel.data();
        int screenNumber = 0;
        bool fullScreen = false;
        QPoint position;
        QSize size;
        if (pWidget != nullptr) {
            screenNumber = std::max(0, int(QGuiApplication::screens().indexOf(pWidget->screen())));
            fullScreen = pWidget->isFullScreen();
            position = pWidget->pos();
            size = pWidget->size();
        }
        views.SetAttribute("Screen", QString::number(screenNumber));
        views.SetAttribute("ViewType", QString::number(pEntry->m_nCurrentType));
        views.SetAttribute("WindowFullScreen", fullScreen ? "1" : "0");
        views.SetAttribute("X", QString::number(position.x()));
        views.SetAttribute("Y", QString::number(position.y()));
        views.SetAttribute("Width", QString::number(size.width()));
        views.SetAttribute("Height", QString::number(size.height()));
        for (int pageType : pEntry->m_pageTypes)
            views.AddChild("View").SetText(std::to_string(pageType));
    }
    return root.Save(path);
}

ClientReaderProperty* CDragFrameMgr::GetView(int index) const
{
    if (index < 0 || index >= GetViewCount())
        return nullptr;
    return m_views.at(index).get();
}

ClientReaderProperty* CDragFrameMgr::GetViewForRestore(int index)
{
    ClientReaderProperty* pView = GetView(index);
    if (pView == nullptr)
        return nullptr;
    const QList<QRect> screens = ScreenGeometries();
    const int count = screens.size();
    if (pView->m_nScreen >= count) {
        // Its screen is gone: shift it left by the widths of the missing screens.
        for (int k = count - 1; k < pView->m_nScreen; ++k)
            pView->m_nX -= (k >= 0 && k < count ? screens.at(k) : screens.first()).width();
        pView->m_nScreen = count - 1;
    }
    if (pView->m_nScreen < 0)
        pView->m_nScreen = 0;
    if (pView->m_nWidth <= 0 || pView->m_nHeight <= 0) {
        // No usable size: the default window, centred on its screen.
        const QRect screen = screens.at(pView->m_nScreen);
        pView->m_nWidth = kDefaultWidth;
        pView->m_nHeight = kDefaultHeight;
        pView->m_nX = screen.x() + (screen.width() - kDefaultWidth) / 2;
        pView->m_nY = screen.y() + (screen.height() - kDefaultHeight) / 2;
    }
    return pView;
}

void CDragFrameMgr::ClearViews()
{
    m_views.clear();
    m_bLoaded = false;
}

void CDragFrameMgr::RegisterFrame(int windowId, QObject* pFrame, QWidget* pTopLevel)
{
    auto pEntry = std::make_unique<ClientWriterProperty>();
    pEntry->m_nWindowId = windowId;
    pEntry->m_pFrame = pFrame;
    pEntry->m_pTopLevel = pTopLevel;
    m_frames.push_back(std::move(pEntry));
}

void CDragFrameMgr::UnregisterFrame(int windowId)
{
    m_frames.erase(std::remove_if(m_frames.begin(), m_frames.end(),
                                  [windowId](const auto& pEntry) {
                                      return pEntry->m_nWindowId == windowId;
                                  }),
                   m_frames.end());
}

ClientWriterProperty* CDragFrameMgr::FindEntry(int windowId) const
{
    for (const auto& pEntry : m_frames) {
        if (pEntry->m_nWindowId == windowId)
            return pEntry.get();
    }
    return nullptr;
}

QObject* CDragFrameMgr::GetFrame(int windowId) const
{
    const ClientWriterProperty* pEntry = FindEntry(windowId);
    return pEntry != nullptr ? pEntry->m_pFrame.data() : nullptr;
}

int CDragFrameMgr::FindFrameWindow(int pageType) const
{
    for (const auto& pEntry : m_frames) {
        if (pEntry->m_pageTypes.contains(pageType))
            return pEntry->m_nWindowId;
    }
    return -1;
}

QWidget* CDragFrameMgr::GetParentWindow(int pageType) const
{
    for (const auto& pEntry : m_frames) {
        if (pEntry->m_pageTypes.contains(pageType))
            return pEntry->m_pTopLevel.data();
    }
    return nullptr;
}

void CDragFrameMgr::SetCurrentType(int windowId, int pageType)
{
    for (const auto& pEntry : m_frames) {
        if (pEntry->m_nWindowId == windowId)
            pEntry->m_nCurrentType = pageType;
    }
}

int CDragFrameMgr::GetCurrentType(int windowId) const
{
    const ClientWriterProperty* pEntry = FindEntry(windowId);
    return pEntry != nullptr ? pEntry->m_nCurrentType : -1;
}

void CDragFrameMgr::InsertType(int windowId, int index, int pageType)
{
    ClientWriterProperty* pTarget = FindEntry(windowId);
    if (pTarget == nullptr)
        return;
    for (const auto& pEntry : m_frames)
        pEntry->m_pageTypes.removeOne(pageType);
    pTarget->m_pageTypes.insert(std::clamp(index, 0, int(pTarget->m_pageTypes.size())), pageType);
}

void CDragFrameMgr::RemoveType(int windowId, int pageType)
{
    if (ClientWriterProperty* pEntry = FindEntry(windowId))
        pEntry->m_pageTypes.removeOne(pageType);
}

void CDragFrameMgr::MoveType(int windowId, int from, int to)
{
    ClientWriterProperty* pEntry = FindEntry(windowId);
    if (pEntry == nullptr || from < 0 || to < 0)
        return;
    if (from < pEntry->m_pageTypes.size() && to < pEntry->m_pageTypes.size())
        pEntry->m_pageTypes.move(from, to);
}

QList<int> CDragFrameMgr::GetTypes(int windowId) const
{
    const ClientWriterProperty* pEntry = FindEntry(windowId);
    return pEntry != nullptr ? pEntry->m_pageTypes : QList<int>();
}
