#include "ui/VanticApplication/VanticApplication.h"

#include <QWindow>

#include "module/Log/Log.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Utilities/TextUtil.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/ScreenLock.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/VanticStyle.h"
#include "ui/VanticApplication/StartupHooks.h"
#include "ui/VanticApplication/StartupMessage.h"

#include <zrt/ZRT_Debug.h>

#include <QCryptographicHash>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScreen>
#include <QThreadPool>

#include <unistd.h>

using namespace Vantic;

namespace {

const int kMinScreenWidth = 1024;
const int kMinScreenHeight = 768;

} // namespace

CVanticApplication::CVanticApplication(int& argc, char** argv, const QString& key,
                                       CUiContext& context)
    : QApplication(argc, argv)
    , m_context(context)
    , m_hooks(*context.Get<CStartupHooks>())
    , m_strKey(key)
{
    m_pScreenLock = context.Get<CScreenLock>();
    setEffectEnabled(Qt::UI_AnimateMenu, false);
    // Qt's own background work (large image conversions, among others) runs on its global
    // pool: named, so top -H says whose threads they are.
    QThreadPool::globalInstance()->setObjectName(QStringLiteral("QtGlobalPool"));
    // The client ends when main decides, not when the last window closes.
    setQuitOnLastWindowClosed(false);
    SetDefaultFont();
    LoadStyle();
    InitEnvironment();
    GuardSingleInstance();
    // Fatal errors get their message even without a local server.
    connect(this, &CVanticApplication::SignalExitMessage, this,
            &CVanticApplication::OnExitMessage);
}

CVanticApplication::~CVanticApplication()
{
    Shutdown();
}

void CVanticApplication::Shutdown()
{
    if (m_bShutDown)
        return;
    m_bShutDown = true;
    CStartupHooks& hooks = m_hooks;
    if (hooks.logLogout)
        hooks.logLogout();
    if (m_bAlarmListenerAdded && hooks.removeAlarmListener)
        hooks.removeAlarmListener();
    if (hooks.releaseUi)
        hooks.releaseUi();
    if (hooks.closeKeyboard)
        hooks.closeKeyboard();
    RestoreState();
    // No error may reach a handler that is gone.
    m_context.Module<CErrorMgr>()->RemoveHandler(this);
}

QFont CVanticApplication::DefaultFont()
{
    QFont font("Arial", 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

void CVanticApplication::SetDefaultFont()
{
    setFont(DefaultFont());
}

QFont CVanticApplication::LanguageFont(int languageId, const QFont& base)
{
    QStringList families;
    if (languageId == 10 || languageId == 22) {
        // Where Tahoma is missing, its stand-in has no Thai, and the system's fallback
        // (Garuda) is so tall that a 24-pixel button cuts its tone marks: the Thai
        // glyphs come from a font with the line height of a Latin UI font.
        families = {"Tahoma", "DejaVu Sans", "Noto Sans Thai UI"};
    } else if (languageId == 9 || languageId == 21) {
        families = {"Batang"};
    }
    if (families.isEmpty())
        return base;
    QFont font(families.first(), 9);
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

void CVanticApplication::SetLanguageFont(int languageId)
{
    setFont(LanguageFont(languageId, font()));
}

void CVanticApplication::LoadStyle()
{
    setStyle(new CVanticStyle);
    QFile styleSheet(":/qss/Vantic.qss");
    if (styleSheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromLatin1(styleSheet.readAll()));
}

void CVanticApplication::InitEnvironment()
{
    addLibraryPath(QString("%1%2plugins").arg(applicationDirPath(), "/"));
    if (m_hooks.initEnvironment)
        m_hooks.initEnvironment(*this);
    // The tool tip's label takes the application font at 10 points.
    QFont toolLabelFont = font();
    toolLabelFont.setPointSize(10);
    CToolTip::setFont(toolLabelFont);
}

QString CVanticApplication::InstanceKey(const QString& key)
{
    // One instance per user and application folder: the folder holds the databases
    // the instance guards.
    const QByteArray folderHash =
        QCryptographicHash::hash(GetAppDir().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QString("%1-%2-%3").arg(key).arg(getuid()).arg(QString::fromLatin1(folderHash));
}

void CVanticApplication::GuardSingleInstance()
{
    const QString instanceKey = InstanceKey(m_strKey);
    m_sharedMemory.setKey(instanceKey);
    // A segment left by a crashed run has no process attached: attaching and
    // detaching again removes it, while a running instance keeps its own.
    if (m_sharedMemory.attach(QSharedMemory::ReadWrite))
        m_sharedMemory.detach();
    if (!m_sharedMemory.create(1, QSharedMemory::ReadWrite)) {
        if (m_sharedMemory.error() == QSharedMemory::AlreadyExists) {
            m_bAlreadyRunning = true;
            return;
        }
        m_bAlreadyRunning = false;
        ZRT_OutputDebug("Unable to create single instance.");
        return;
    }
    m_bAlreadyRunning = false;
    m_pLocalServer = new QLocalServer(this);
    connect(m_pLocalServer, &QLocalServer::newConnection, this,
            &CVanticApplication::ReceiveMessage);
    // The socket of a crashed run would refuse the name.
    QLocalServer::removeServer(instanceKey);
    m_pLocalServer->setSocketOptions(QLocalServer::UserAccessOption);
    m_pLocalServer->listen(instanceKey);
}

void CVanticApplication::ReceiveMessage()
{
    if (m_pLocalServer == nullptr)
        return;
    QLocalSocket* pSocket = m_pLocalServer->nextPendingConnection();
    if (pSocket == nullptr)
        return;
    if (pSocket->waitForReadyRead(1000)) {
        const QString message = QString::fromUtf8(pSocket->readAll());
        emit MessageAvailable(message);
    }
    pSocket->disconnectFromServer();
    pSocket->deleteLater();
}

bool CVanticApplication::CheckResolution(const QList<QRect>& screens)
{
    bool wideEnough = false;
    bool highEnough = false;
    for (const QRect& screen : screens) {
        if (screen.right() + 1 > kMinScreenWidth - 1)
            wideEnough = true;
        if (screen.bottom() + 1 > kMinScreenHeight - 1)
            highEnough = true;
    }
    return wideEnough && highEnough;
}

bool CVanticApplication::CheckResolution() const
{
    // The offscreen platform has no display to be too small.
    if (platformName() == QLatin1String("offscreen"))
        return true;
    QList<QRect> geometries;
    for (const QScreen* pScreen : screens())
        geometries << QRect(QPoint(0, 0), pScreen->geometry().size());
    return CheckResolution(geometries);
}

void CVanticApplication::FillModuleTexts()
{
    ModuleTextTable& table = g_ModuleTextTable;
    CopyTextToBuffer(table.szAnalogChannelPrefix, ToStdString(tr("Camera")));
    CopyTextToBuffer(table.szIPChannelPrefix, ToStdString(tr("IPCamera")));
    CopyTextToBuffer(table.szZeroChannelPrefix, ToStdString(tr("ZeroCamera")));
    for (int i = 0; i < ModuleTextTable::ALARM_NAME_COUNT; ++i) {
        const char* pSource =
            ModuleTextTable::AlarmNameSource(static_cast<ModuleTextTable::AlarmName>(i));
        CopyTextToBuffer(table.szAlarmNames[i], ToStdString(tr(pSource)));
    }
    CopyTextToBuffer(table.szAlarmSetupFailedDevice,
                     ToStdString(tr("Failed to setup alarm, device name: %s, error code: %d.")));
    CopyTextToBuffer(table.szAlarmSetupFailedNVR,
                     ToStdString(tr("Failed to setup alarm, NVR name: %s, error code: %d.")));
    CopyTextToBuffer(table.szAlarmSetupFailedDecoder,
                     ToStdString(tr("Failed to setup alarm, decoder name: %s, error code: %d.")));
    table.strAppFolder = GetAppDir().toLocal8Bit().toStdString();
}

bool CVanticApplication::CheckDatabasesAndStartModule()
{
    CStartupHooks& hooks = m_hooks;
    const int logLevel = hooks.readLogLevel ? hooks.readLogLevel() : 0;
    if (hooks.checkDatabases && !hooks.checkDatabases())
        return false;
    const int deviceAbilityType = hooks.readDeviceAbilityType ? hooks.readDeviceAbilityType() : 0;
    if (hooks.initModule)
        hooks.initModule(logLevel, deviceAbilityType);
    m_bModuleStarted = true;
    return true;
}

bool CVanticApplication::LoadDataBase()
{
    FillModuleTexts();
    try {
        if (!CheckDatabasesAndStartModule())
            return false;
    } catch (CError& error) {
        if (error.GetLevel1() != ERROR_LEVEL1_DATABASE && error.GetLevel1() != ERROR_LEVEL1_DATA)
            throw;
        const QString caption = tr("Vantic");
        if (error.GetLevel1() == ERROR_LEVEL1_DATABASE
            && (error.GetLevel2() & 0xff) == ERROR_LEVEL2_DATABASE_CORRUPT) {
            ShowStartupMessage(caption, tr("Database disk image is malformed, try to repair."));
            QString errorText;
            const bool repaired = m_hooks.repairNetSys
                                      ? m_hooks.repairNetSys(errorText)
                                      : false;
            if (repaired) {
                ShowStartupMessage(caption, tr("Take effect after reboot."));
            } else {
                ShowStartupMessage(caption, errorText);
                WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][main]CError[%s]",
                         errorText.toLocal8Bit().constData());
            }
        } else {
            const QString text =
                tr("Database exception occurs, please reinstall the database. code:");
            ShowStartupMessage(caption, text + " " + QString::number(error.GetLevel2()));
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[kd][main]CError[%s]",
                     error.GetErrorMessage());
        }
        return false;
    }
    if (m_hooks.addAlarmListener) {
        m_hooks.addAlarmListener();
        m_bAlarmListenerAdded = true;
    }
    m_context.Module<CErrorMgr>()->AddHandler(this);
    return true;
}

bool CVanticApplication::Login()
{
    return m_hooks.login ? m_hooks.login() : true;
}

void CVanticApplication::ShowSplash()
{
    if (m_hooks.showSplash)
        m_hooks.showSplash();
}

bool CVanticApplication::OpenKeyboard()
{
    return m_hooks.openKeyboard ? m_hooks.openKeyboard() : true;
}

void CVanticApplication::RestoreState()
{
    if (m_hooks.restoreSplash)
        m_hooks.restoreSplash();
    if (m_bModuleStarted && m_hooks.finiModule)
        m_hooks.finiModule();
    m_bModuleStarted = false;
}

bool CVanticApplication::notify(QObject* pReceiver, QEvent* pEvent)
{
    if (m_pScreenLock != nullptr && m_pScreenLock->IsLocked()
        && m_pScreenLock->Filter(pReceiver, pEvent)) {
        if (pEvent->type() == QEvent::Close)
            pEvent->ignore();
        return false;
    }
    try {
        return QApplication::notify(pReceiver, pEvent);
    } catch (...) {
        // An exception must not unwind through the event loop.
        return false;
    }
}

QString CVanticApplication::ErrorMessageText(int level1, int level2)
{
    if (level1 == ERROR_LEVEL1_DATABASE) {
        return tr("Capture a database exception, please restart the program. Error code: %1.")
            .arg(level2);
    }
    if (level1 == ERROR_LEVEL1_MEMORY) {
        return level2 == 1 ? tr("Failed to allocate memory, please restart the program.")
                           : QString();
    }
    return tr("Capture to an unknown error, please restart the program. The first level error "
              "code: %1. The second level error code: %2.")
        .arg(level1)
        .arg(level2);
}

bool CVanticApplication::HandleError(CError* pError)
{
    if (pError == nullptr)
        return true;
    emit SignalExitMessage(ErrorMessageText(pError->GetLevel1(), pError->GetLevel2()));
    return true;
}

void CVanticApplication::OnExitMessage(QString message)
{
    // A burst of fatal errors shows one message and one close request.
    if (m_bExitMessageShown.exchange(true))
        return;
    ShowStartupMessage("Vantic", message);
    emit SignalCloseWindow();
}

void CVanticApplication::SetIsLock(bool locked)
{
    if (m_pScreenLock != nullptr)
        m_pScreenLock->SetLocked(locked);
}

void CVanticApplication::SetLockExemptWidget(QObject* pObject)
{
    if (m_pScreenLock != nullptr)
        m_pScreenLock->SetLockButton(pObject);
}

#include "moc_VanticApplication.cpp"
