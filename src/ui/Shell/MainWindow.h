#pragma once

#include <QMainWindow>

#include <functional>

class CBaseDragFrame;
class CBaseFrame;
class QFrame;
class QVBoxLayout;

// The client's one top-level window after login: the main page window with its
// title, tab and status bars, the alarm strip, the restored page windows; its
// close asks, saves the window state and releases every page.
class CUiContext;

class CMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // A talk still running when the operator ends the client is stopped and logged.
    static void StopVoiceTalkAtExit(CUiContext& context);
    // The context outlives the window.
    explicit CMainWindow(CUiContext& context, QWidget* parent = nullptr);
    ~CMainWindow() override;

    CBaseDragFrame* GetMainFrame() const { return m_pMainFrame; }
    // The widget that stays usable while the client is locked.
    QWidget* GetLockButton() const;
    // Where the window state is saved ("ClientRestore.xml" beside the executable).
    static QString RestoreFilePath();

signals:
    void SignalIsLock(bool locked);

public slots:
    void OnRaiseAlarm(bool raise);
    void OnHideAlarmErea();
    void OnCloseAlarmFromTab();
    // The alarm panel was maximised: it leaves its strip for a tab of the main frame.
    void OnShowAlarmInTab(int pageType);
    void OnOpenGuide();
    // The wizard, then the control panel and the first main view.
    static void RunGuide(CUiContext& context, QWidget* pParent);
    // The size mode of a first start on a screen with this much room.
    static int DefaultSizeMode(const QSize& available);
    void OnCloseWindow();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RestoreFrames();
    void ConnectAlarmTab(CBaseDragFrame* pFrame);
    void OpenDefaultLayout();
    // Saves the window state, releases the pages, stops the sampler, ends the loop.
    void SaveAndQuit();
    bool ConfirmExit();

    CUiContext& m_context;                   // not owned
    CBaseDragFrame* m_pMainFrame = nullptr;  // child
    CBaseFrame* m_pAlarmPanel = nullptr;     // child; null until the alarm panel exists
    QFrame* m_pAlarmStrip = nullptr;         // child
    QVBoxLayout* m_pLayout = nullptr;
    bool m_bExiting = false;  // the state is saved and the loop ends
};
