#pragma once

namespace Vantic {
class CDeviceMgr;
class CFileMgr;
class CGroupMgr;
class CLocalLogMgr;
class CScreenhubPlugin;
class CUserMgr;
} // namespace Vantic
class CBusinessInterfaceMgr;
class CModelMgr;
class CUiContext;

// What the client-log screens work with; none of it is owned. FromContext() gives a
// UI context's own, which outlive the screens.
struct tagLocalLogServices
{
    Vantic::CLocalLogMgr* pLog = nullptr;
    Vantic::CUserMgr* pUsers = nullptr;
    Vantic::CDeviceMgr* pDevices = nullptr;
    Vantic::CGroupMgr* pGroups = nullptr;
    Vantic::CFileMgr* pFiles = nullptr;
    Vantic::CScreenhubPlugin* pScreenhub = nullptr;
    CModelMgr* pModels = nullptr;
    CBusinessInterfaceMgr* pMessages = nullptr; // may be null: no notices then
    CUiContext* pContext = nullptr; // the players and viewers the screens open are built in it

    static tagLocalLogServices FromContext(CUiContext& context);
};

// Data roles of the "Action" cell (column 6) of a result row.
enum LocalLogRole
{
    LOG_ROLE_BUTTON = 134,
    LOG_ROLE_ICON_PATH = 136,
    LOG_ROLE_DEVICE = 139,
    LOG_ROLE_GROUP = 141,
    LOG_ROLE_CAMERA = 142,
    LOG_ROLE_CLIP = 146,
    LOG_ROLE_SNAPSHOT = 147,
};

// Columns of the result table and of a client-log file's rows.
enum LocalLogColumn
{
    LOG_COLUMN_ID = 0,
    LOG_COLUMN_TIME = 1,
    LOG_COLUMN_CONTENTS = 2,
    LOG_COLUMN_USER = 3,
    LOG_COLUMN_SERVER = 4,
    LOG_COLUMN_CHANNEL = 5,
    LOG_COLUMN_ACTION = 6,
    LOG_COLUMN_NOTATION = 7,
    LOG_COLUMN_COUNT = 8,
};

// The icons of a row's linked clip or snapshot; a log file may name no other.
constexpr const char* kClipIconPath = ":/images/MenuBar/Video.png";
constexpr const char* kSnapshotIconPath = ":images/MainView/Preview/snapshot.png";
