#pragma once

#include <functional>

#include <QDate>
#include <QFrame>

class CTabScene;
class CUiContext;
class CTabView;
class CWindowTitle;
class QStackedWidget;
class StatusWidget;

// A page window: title bar, tab bar with one tab per open page, and the stack
// that shows the current page. Window 0 sits in the main window and also has
// the status bar; the others are detached windows that tabs were dragged into.
class CBaseDragFrame : public QFrame
{
    Q_OBJECT
public:
    // The context outlives the window.
    CBaseDragFrame(CUiContext& context, QWidget* parent);
    ~CBaseDragFrame() override;

    virtual int GetWindowId() const { return m_nWindowId; }
    void ShowPageInFrame(int pageType);
    void AddPageTab(int index, int pageType);
    void StopStatusSampling();

    CWindowTitle* GetTitle() const { return m_pTitle; }
    CTabScene* GetTabScene() const { return m_pTabScene; }
    QStackedWidget* GetPageStack() const { return m_pStack; }
    StatusWidget* GetStatusWidget() const { return m_pStatus; }

    // Sends the page window the synchronous request to open a page.
    static void SendOpenPage(CBaseDragFrame* pFrame, int pageType);
    // Posts the request to make that page's tab current.
    static void PostCurrentPage(CBaseDragFrame* pFrame, int pageType);

signals:
    void SignalShowMaxAlarm();
    void SignalOpenSystem(int entry);
    void SignalCloseWindow();
    void SignalCloseAlarmFromTab();
    void SignalShowSize(int sizeMode);

public slots:
    void OnTabClosed(int index);
    void OnTabChanged(int index);
    void OnTabMoved(int from, int to);
    void OnDragEnterTabBar(int index);
    void OnDragLeaveTabBar();
    void OnDragOutTabBar();
    void OnShowPage(int pageType);
    void OnOpenSystem(int entry);
    void OnCurrentDateChange(QDate date);
    void OnMemNotEnough();

protected:
    bool event(QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // After a tab left: pins the last tab of window 0, closes an empty detached window.
    void AfterTabLeft();
    int FindTab(int pageType, int limit) const;

    CUiContext& m_context;             // not owned
    CWindowTitle* m_pTitle = nullptr;  // child
    int m_nWindowId = -1;
    CTabScene* m_pTabScene = nullptr;  // child object
    CTabView* m_pTabView = nullptr;    // child of the top strip
    QStackedWidget* m_pStack = nullptr;
    StatusWidget* m_pStatus = nullptr;  // window 0 only
};
