#pragma once

#include <QString>

#include <functional>
#include <string>

class QWidget;
class CVanticApplication;

// Steps of the start-up and shut-down that other subsystems own. Each stays empty
// until its subsystem is wired in at start-up; an empty step does nothing and
// counts as a success. Used on the GUI thread only. The UI context owns them
// (`context.Get<CStartupHooks>()`); the client's wiring fills them in.
struct CStartupHooks
{
    // Application object, InitEnvironment: business-interface manager, "Setup.xml",
    // "ClientRestore.xml", translators and language fonts.
    std::function<void(CVanticApplication&)> initEnvironment;
    // Database step: the "LogLevel" and "DeviceAbilityType" items of the client configuration.
    std::function<int()> readLogLevel;
    std::function<int()> readDeviceAbilityType;
    // Database step: check, replace, upgrade or copy "NetSys.db" and "ResourceSys.db";
    // false after it has shown its message. May throw CError (levels 3 and 4).
    std::function<bool()> checkDatabases;
    // Module start with the log level and the device library's local configuration.
    std::function<void(int logLevel, int deviceAbilityType)> initModule;
    std::function<void()> finiModule;
    // The alarm-log listener with the alarm guard manager.
    std::function<void()> addAlarmListener;
    std::function<void()> removeAlarmListener;
    // Database repair; false with the error text on failure.
    std::function<bool(QString& errorText)> repairNetSys;
    // Automatic or interactive log-in; false when cancelled.
    std::function<bool()> login;
    // "User Logout" system-log entry for the current user, if any, written at once.
    std::function<void()> logLogout;
    // Writes "ClientRestore.xml" with the page windows as they are.
    std::function<void()> saveRestore;
    // Splash with the page manager's preparation steps; the hook keeps the splash.
    std::function<void()> showSplash;
    // Shows "Restore State..." on the splash again and deletes it.
    std::function<void()> restoreSplash;
    std::function<void()> startLoginThreads;
    std::function<void()> stopLoginThreads;
    std::function<bool()> openKeyboard;
    std::function<void()> closeKeyboard;
    // Builds the main window, connects it to the application (SignalCloseWindow,
    // SignalIsLock, the lock-exempt widget, the keyboard receiver). Without it a
    // plain window stands in.
    std::function<QWidget*(CVanticApplication&)> createMainWindow;
    // Item models, page-window registry, configuration items, remaining pages.
    std::function<void()> releaseUi;
    // State text written to "Exception.log" after an error escaped the event loop.
    std::function<std::string()> dumpState;
};
