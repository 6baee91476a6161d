#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

// One page window as "ClientRestore.xml" saved it.
class ClientReaderProperty
{
public:
    virtual ~ClientReaderProperty() = default;

    int m_nScreen = 0;
    int m_nX = -1;
    int m_nY = -1;
    int m_nWidth = -1;
    int m_nHeight = -1;
    bool m_bFullScreen = false;
    int m_nViewType = -1;
    QList<int> m_pageTypes;  // tab order
};

// One live page window.
class ClientWriterProperty
{
public:
    virtual ~ClientWriterProperty() = default;

    int m_nWindowId = -1;
    QPointer<QWidget> m_pTopLevel;   // the main window for window 0, else the page window
    QPointer<QObject> m_pFrame;      // the page window
    int m_nCurrentType = -1;
    QList<int> m_pageTypes;          // tab order
};

// The registry of page windows: which window holds which page types in which
// order, and their saved state in "ClientRestore.xml". GUI thread only. The UI
// context owns it: `context.Get<CDragFrameMgr>()`.
class CDragFrameMgr
{
public:
    CDragFrameMgr() = default;
    ~CDragFrameMgr() = default;
    CDragFrameMgr(const CDragFrameMgr&) = delete;
    CDragFrameMgr& operator=(const CDragFrameMgr&) = delete;

    bool LoadRestore(const QString& path);
    bool SaveRestore(const QString& path) const;
    bool IsLoaded() const { return m_bLoaded; }
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    ClientReaderProperty* GetView(int index) const;
    // The view with a vanished screen and an unusable size corrected.
    ClientReaderProperty* GetViewForRestore(int index);
    void ClearViews();
    // Deletes the page windows nobody owns and forgets every entry and view;
    // the application calls it before it goes.
    void ReleaseFrames();

    void RegisterFrame(int windowId, QObject* pFrame, QWidget* pTopLevel);
    void UnregisterFrame(int windowId);
    QObject* GetFrame(int windowId) const;
    int FindFrameWindow(int pageType) const;
    QWidget* GetParentWindow(int pageType) const;
    void SetCurrentType(int windowId, int pageType);
    int GetCurrentType(int windowId) const;
    // A page type belongs to one window only: it leaves every other list.
    void InsertType(int windowId, int index, int pageType);
    void RemoveType(int windowId, int pageType);
    void MoveType(int windowId, int from, int to);
    QList<int> GetTypes(int windowId) const;
    int GetFrameCount() const { return static_cast<int>(m_frames.size()); }

    // The screen geometries the corrections use; the desktop's when empty (tests set them).
    void SetScreenGeometriesForTest(const QList<QRect>& screens) { m_testScreens = screens; }

private:
    QList<QRect> ScreenGeometries() const;
    ClientWriterProperty* FindEntry(int windowId) const;

    std::vector<std::unique_ptr<ClientReaderProperty>> m_views;
    std::vector<std::unique_ptr<ClientWriterProperty>> m_frames;
    bool m_bLoaded = false;
    QList<QRect> m_testScreens;
};
