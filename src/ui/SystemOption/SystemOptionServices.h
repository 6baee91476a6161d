#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace Vantic {
class CLocalLogMgr;
class CSyncTimeMgr;
class CSystemParamMgr;
class CUserMgr;
} // namespace Vantic
class CBusinessInterfaceMgr;
class CErrorTextMgr;
class COrderedApply;
class CUiContext;

// What the local settings dialog works with and the parts of the client its settings
// reach; none of it is owned. FromContext() gives a UI context's own; the live view
// (above this library) hands in its display-scale step.
struct tagSystemOptionServices
{
    Vantic::CSystemParamMgr* pParams = nullptr;
    Vantic::CUserMgr* pUsers = nullptr;
    Vantic::CLocalLogMgr* pLog = nullptr;
    Vantic::CSyncTimeMgr* pSyncTime = nullptr;
    CBusinessInterfaceMgr* pMessages = nullptr; // may be null: no notices then
    CErrorTextMgr* pErrorTexts = nullptr;
    // Opens the control keyboard on COM1..COM4 (1..4), closes it for another value.
    std::function<bool(int port)> openKeyboard;
    // The live view lays its 64 windows out for the stored display scale.
    std::function<void()> applyDisplayScale;
    // The open pages that follow a display-scale change (event search, playback).
    std::function<QList<QPointer<QObject>>()> displayScalePages;
    // The order of the saves applied on the device-call pool, shared by the context's
    // dialogs; a dialog without them orders its own saves.
    std::shared_ptr<COrderedApply> pConnectTimeOrder;
    std::shared_ptr<COrderedApply> pTimeSyncOrder;

    // The context outlives the dialog.
    static tagSystemOptionServices FromContext(CUiContext& context);
};
