#include "module/InfoMgr/DataProcess/DataBaseStartup.h"

#include "module/InfoMgr/DataProcess/DataBaseMaintain.h"
#include "module/InfoMgr/DataProcess/UpdateNeySysThread.h"
#include "module/InfoMgr/DataProcess/UpdateResourceSysThread.h"
#include "module/Log/Log.h"
#include "module/Public/Error.h"

#include <QCoreApplication>
#include <QFile>

namespace Vantic {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CVanticApplication", text);
}

bool RunUpgrade(CBaseProcessThread& thread, const CDataBaseStartup::ThreadRunner& runner,
                QString& errorText)
{
    if (runner) {
        runner(thread);
    } else {
        thread.start();
    }
    thread.wait();
    if (thread.GetResult())
        return true;
    errorText = thread.GetErrorText();
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CVanticApplication::LoadDataBase]Update db error, [%s]",
               errorText.toLocal8Bit().constData());
    return false;
}

} // namespace

CDataBaseStartup::enumResult CDataBaseStartup::CheckDataBases(QString& errorText,
                                                              const ThreadRunner& runner)
{
    errorText.clear();
    enumNetSysState state = CheckNetSys();
    if (state == NetSysBusy) {
        errorText = Tr("Database is used by another program.") + NetSysPath();
        return StartupFailed;
    }
    if (state == NetSysCorrupt) {
        // A repaired copy from the last run takes the damaged file's place.
        if (!IsNetSysCopyWaiting() || !MoveAside(NetSysPath())) {
            errorText = Tr("Database disk image is malformed, try to repair.");
            return StartupCorrupt;
        }
        state = NetSysMissing;
    }

    if (state == NetSysUsable) {
        if (!IsNetSysWritable()) {
            errorText = Tr("Database is not existed or read only.") + NetSysPath();
            return StartupFailed;
        }
        if (IsNetSysCopyWaiting()) {
            if (!ReplaceNetSys(errorText))
                return StartupFailed;
        } else if (NetSysNeedsUpgrade()) {
            CUpdateNeySysThread thread;
            if (!RunUpgrade(thread, runner, errorText))
                return StartupFailed;
        }
    } else {
        if (!ReplaceNetSys(errorText) && !CopyNetSysBenchmark(errorText))
            return StartupFailed;
        errorText.clear();
        // A restored copy of an older schema is brought up to date at once.
        if (NetSysNeedsUpgrade()) {
            CUpdateNeySysThread thread;
            if (!RunUpgrade(thread, runner, errorText))
                return StartupFailed;
        }
    }

    if (IsResourceSysCopyWaiting()) {
        if (!ReplaceResourceSys(errorText))
            return StartupFailed;
    } else if (ResourceSysNeedsUpgrade()) {
        CUpdateResourceSysThread thread;
        if (!RunUpgrade(thread, runner, errorText))
            return StartupFailed;
    }
    return StartupReady;
}

bool CDataBaseStartup::CheckOrThrow(QString& errorText, const ThreadRunner& runner)
{
    const enumResult result = CheckDataBases(errorText, runner);
    if (result == StartupCorrupt) {
        throw CError(ERROR_LEVEL1_DATABASE, errorText.toLocal8Bit().toStdString(),
                     ERROR_LEVEL2_DATABASE_CORRUPT);
    }
    return result == StartupReady;
}

bool CDataBaseStartup::Repair(QString& messageText)
{
    QString errorText;
    if (RepairNetSys(errorText)) {
        messageText = Tr("Take effect after reboot.");
        return true;
    }
    messageText = errorText;
    VANTIC_LOG(LOG_LEVEL_ERR, "[kd][main]CError[%s]", errorText.toLocal8Bit().constData());
    return false;
}

} // namespace Vantic
