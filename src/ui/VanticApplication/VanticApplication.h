#pragma once

#include "module/Public/ErrorImpl.h"

#include <QApplication>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSharedMemory>
#include <QString>

#include <atomic>

class QLocalServer;
class CScreenLock;
class CUiContext;
struct CStartupHooks;

// The client's application object: single-instance guard, fonts, style and
// stylesheet, input filter while the screen is locked, and the handler of fatal
// module errors, which it turns into one message and a close request.
class CVanticApplication : public QApplication, public Vantic::CErrorImpl
{
    Q_OBJECT

public:
    // The context's start-up hooks are wired before; the context outlives Shutdown(),
    // which runs its last steps.
    CVanticApplication(int& argc, char** argv, const QString& key, CUiContext& context);
    ~CVanticApplication() override;

    // The start-up and shut-down steps of the run, the context's.
    CStartupHooks& Hooks() const { return m_hooks; }

    bool IsAlreadyRunning() const { return m_bAlreadyRunning; }
    // Korean and Thai need their own font; the language installer calls this.
    void SetLanguageFont(int languageId);
    // The lock button, which takes clicks while the client is locked.
    void SetLockExemptWidget(QObject* pObject);

    // Start-up steps that main calls in order.
    bool CheckResolution() const;
    bool LoadDataBase();
    bool Login();
    void ShowSplash();
    bool OpenKeyboard();
    // The shut-down steps (log-out row, alarm listener, UI release, keyboard, module
    // finish), once; main runs them before the UI services go, the destructor if main
    // did not.
    void Shutdown();

    bool notify(QObject* pReceiver, QEvent* pEvent) override;
    // Any thread; the message reaches the GUI thread through a queued signal.
    bool HandleError(Vantic::CError* pError) override;

    // True when some screen is at least 1024 wide and some (maybe another) at least 768 high.
    static bool CheckResolution(const QList<QRect>& screens);
    // The fatal message for a module error; empty for memory errors other than level2 1.
    static QString ErrorMessageText(int level1, int level2);
    // The application font for a language id: "Batang" for 9 and 21, "Tahoma" (Thai
    // glyphs from a compact UI font where Tahoma is missing) for 10 and 22, both 9
    // points; other languages keep base.
    static QFont LanguageFont(int languageId, const QFont& base);
    // The application font before the language's: Arial, 9 points.
    static QFont DefaultFont();
    // The single-instance key of this user and application folder.
    static QString InstanceKey(const QString& key);
    // The module's texts (channel prefixes, alarm names, alarm set-up failures) in the
    // installed language, and the application folder; before the module starts.
    static void FillModuleTexts();

signals:
    void MessageAvailable(QString message);
    void SignalExitMessage(QString message);
    void SignalCloseWindow();

public slots:
    void ReceiveMessage();
    void OnExitMessage(QString message);
    void SetIsLock(bool locked);

private:
    void SetDefaultFont();
    void LoadStyle();
    void InitEnvironment();
    void GuardSingleInstance();
    bool CheckDatabasesAndStartModule();
    void RestoreState();

    CUiContext& m_context;  // not owned
    CStartupHooks& m_hooks; // not owned; the context's
    bool m_bAlreadyRunning = true;
    QString m_strKey;
    QSharedMemory m_sharedMemory;
    QLocalServer* m_pLocalServer = nullptr;
    QPointer<CScreenLock> m_pScreenLock; // the context's; it goes before the application
    bool m_bModuleStarted = false;
    bool m_bAlarmListenerAdded = false;
    std::atomic<bool> m_bExitMessageShown{false};
    bool m_bShutDown = false;
};
