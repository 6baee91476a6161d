#pragma once

#include <QFrame>

class CUiContext;

// The base of every page of the main window. It registers itself with the page
// manager and offers the operations the shell calls on page changes, user
// switches and shut-down.
class CBaseFrame : public QFrame
{
    Q_OBJECT
public:
    // Registers with the context's page manager; the context outlives the page.
    explicit CBaseFrame(CUiContext& context, QWidget* parent = nullptr);
    ~CBaseFrame() override;

    void SetPageOpen(bool open) { m_bPageOpen = open; }
    bool IsPageOpen() const { return m_bPageOpen; }

    virtual int GetPageType() const = 0;
    // Before the page is opened in a new tab.
    virtual void OnPageShow() {}
    // False keeps the page's tab open.
    virtual bool CanClose() { return true; }
    // False while a camera of the page is in preview or playback.
    virtual bool IsIdle() { return true; }
    virtual void OnUserLogout() {}
    virtual void UpdateRight() {}
    virtual void ReleasePage() {}
    virtual void StopWork() {}

protected:
    CUiContext& Context() const { return m_context; }

private:
    CUiContext& m_context; // not owned
    bool m_bPageOpen = false;
};
