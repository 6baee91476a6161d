#pragma once

#include "ui/Public/TitleWidget.h"

#include <QPoint>

class CPushButton;
class CUiContext;
class QAction;
class QMenu;
class QMenuBar;

// The title bar of a page window: caption, lock button, window buttons, dragging,
// the three window sizes and, on the main window, the client's menu bar.
class CWindowTitle : public CTitleWidget
{
    Q_OBJECT
public:
    // Window-size codes shared with the page window's SignalShowSize.
    enum SizeMode
    {
        SIZE_1024 = 513,
        SIZE_1280 = 514,
        SIZE_FULL_SCREEN = 515,
    };

    // The context outlives the title bar.
    CWindowTitle(CUiContext& context, QWidget* pControlled, bool hasMenuBar);

    void ShowMinimizeBtn(bool show);
    void ShowLockBtn(bool show);
    int GetWindowedSizeMode() const { return m_nWindowedSizeMode; }
    bool IsLockedLook() const { return m_bLockedLook; }
    QMenuBar* GetMenuBar() const { return m_pMenuBar; }
    QMenu* GetSizeMenu() const { return m_pSizeMenu; }
    CPushButton* GetLockButton() const { return m_pLockBtn; }
    CPushButton* GetSizeButton() const { return m_pSizeBtn; }
    CPushButton* GetMinimizeButton() const { return m_pMinimizeBtn; }
    // The menu action with that id, or null.
    QAction* FindMenuAction(int id) const;

    static bool IsScreenLargeEnough(const QSize& screenSize);
    // Takes the place of the controlled window's screen size when valid (tests).
    void SetScreenSizeOverride(const QSize& size) { m_screenSizeOverride = size; }

signals:
    void ShowPage(int pageType);
    void SetIsLock(bool locked);

public slots:
    void showSmall();
    void ShowSizeMenu();
    void OnShowSize(int sizeMode);
    void OnMenuShowPage(int pageType);
    void ChangSizeTo1024();
    void ChangSizeTo1280();
    void ChangSizeToFull();
    void SelectMenu(QAction* pAction);
    void ChaneMaxSizeOrRestore();
    void OnOpenSnapshotFile();
    void OnOpenVideoFile();
    void OnOpenLogFile();
    void OnLockUser();
    void OnSwitchUser();
    void OnImportConfigFile();
    void OnExportConfigFile();
    void OnBroadCast();
    void OnMenuDeviceSetalarm();
    void OnAbout();
    void OnOpenGuide();
    void OnCloseWindow();
    void OnOpenSystemOption(int page);
    void OnOpenUserManual();
    void OnDoubleClickedAboutLogo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InitUI();
    void CreateSizeActions();
    void CreateSizeMenu();
    void CreateMenuBar();
    void UpdateSizeButton();
    void SetLockLook(bool locked);
    void ChangeFixedSize(int width, int height, QAction* pAction, int sizeMode);
    QSize ControlledScreenSize() const;

    CUiContext& m_context; // not owned
    CPushButton* m_pLockBtn = nullptr;
    CPushButton* m_pMinimizeBtn = nullptr;
    CPushButton* m_pSizeBtn = nullptr;
    QMenuBar* m_pMenuBar = nullptr;  // main title bar only
    int m_nDragging = 0;
    QPoint m_pressOffset;
    QAction* m_p1024Action = nullptr;
    QAction* m_p1280Action = nullptr;
    QAction* m_pFullAction = nullptr;
    QMenu* m_pSizeMenu = nullptr;    // detached title bar only
    QWidget* m_pControlled = nullptr;
    bool m_bHasMenuBar = false;
    int m_nWindowedSizeMode = SIZE_1024;
    // Where the window stood before the title bar's full screen; back there afterwards.
    QPoint m_windowedPos;
    bool m_bHasWindowedPos = false;
    bool m_bLockedLook = false;
    QSize m_screenSizeOverride;
    // The device library's own file log, switched from the about box; off at every start.
    bool m_bDeviceLibLogOn = false;
};
