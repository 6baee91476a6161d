/*
 * Translates between permission ids, user types and the names shown for them, and sorts
 * permissions by the kind of target they take. Names are translated at each call, so a text can be
 * turned back into its id or type only under the language that produced it. The ids a type may
 * hold come from CUser; the table here supplies names and does not decide rights.
 */
#include "ui/UserManagement/UserPermissionText.h"

#include "ui/Tree/UserModel.h"

#include "module/InfoMgr/UserMgr/User.h"

#include <QCoreApplication>

namespace {

struct PermissionName
{
    int id;
    const char* name;
};

// The macro only marks the names for translation, and its context must equal the one passed to
// translate(). Two names with the same translation would make the reverse search return the
// earlier entry for both. The order here does not set the order of the rows, which follows
// PermissionsOfType.
const PermissionName kPermissionNames[] = {
    {1, QT_TRANSLATE_NOOP("Vantic", "Preview")},
    {2, QT_TRANSLATE_NOOP("Vantic", "PTZ Control")},
    {3, QT_TRANSLATE_NOOP("Vantic", "Snapshot")},
    {4, QT_TRANSLATE_NOOP("Vantic", "Record")},
    {5, QT_TRANSLATE_NOOP("Vantic", "Camera Configuration")},
    {7, QT_TRANSLATE_NOOP("Vantic", "Playback Remote File")},
    {8, QT_TRANSLATE_NOOP("Vantic", "Download Remote File")},
    {9, QT_TRANSLATE_NOOP("Vantic", "Remote Record")},
    {10, QT_TRANSLATE_NOOP("Vantic", "Voice Talk")},
    {12, QT_TRANSLATE_NOOP("Vantic", "Synchronize Time")},
    {13, QT_TRANSLATE_NOOP("Vantic", "Backup Local Snapshot File")},
    {14, QT_TRANSLATE_NOOP("Vantic", "Backup Local Record File")},
    {100, QT_TRANSLATE_NOOP("Vantic", "Device Parameter Configuration")},
    {101, QT_TRANSLATE_NOOP("Vantic", "Broadcast")},
    {200, QT_TRANSLATE_NOOP("Vantic", "Send Email")},
    {203, QT_TRANSLATE_NOOP("Vantic", "Set Record Schedule")},
    {300, QT_TRANSLATE_NOOP("Vantic", "Device Management")},
    {301, QT_TRANSLATE_NOOP("Vantic", "Group Management")},
    {400, QT_TRANSLATE_NOOP("Vantic", "Close Software")},
    {401, QT_TRANSLATE_NOOP("Vantic", "Local Parameters Settings")},
    {402, QT_TRANSLATE_NOOP("Vantic", "Emap Parameter Configuration")},
    {404, QT_TRANSLATE_NOOP("Vantic", "Import | Export Configuration File")},
    {500, QT_TRANSLATE_NOOP("Vantic", "Operator All Logs")},
    {501, QT_TRANSLATE_NOOP("Vantic", "Operator All Users")},
    {201, QT_TRANSLATE_NOOP("Vantic", "Operate TVwall")},
    {302, QT_TRANSLATE_NOOP("Vantic", "Stream Media Server Management")},
    {303, QT_TRANSLATE_NOOP("Vantic", "NVR Management")},
    {304, QT_TRANSLATE_NOOP("Vantic", "Decoder Management")},
    {403, QT_TRANSLATE_NOOP("Vantic", "TVwall Parameter Configuration")},
};

} // namespace

int UserTypeFromText(const QString& text)
{
    // Tries the types 0 to 2 against their translated names; a further type would need a higher
    // bound.
    for (int type = 0; type <= 2; ++type) {
        if (UserTypeToText(type) == text)
            return type;
    }
    return -1;
}

QString PermissionToText(int id)
{
    for (const PermissionName& entry : kPermissionNames) {
        if (entry.id == id)
            return QCoreApplication::translate("Vantic", entry.name);
    }
    // Callers take the empty text as the sign to give the id no row.
    return QString();
}

int PermissionFromText(const QString& text)
{
    if (text.isEmpty())
        return 0;
    for (const PermissionName& entry : kPermissionNames) {
        if (QCoreApplication::translate("Vantic", entry.name) == text)
            return entry.id;
    }
    // 0 can stand for "not found" because no table entry has that id.
    return 0;
}

std::vector<int> PermissionsOfType(int type)
{
    return Vantic::CUser::GetDefaultPermissions(type);
}

bool IsCameraPermission(int id)
{
    // The range also takes in ids without a name, such as 6. So 99 counts as a camera permission,
    // 100 as a device permission and 200 as neither.
    return id >= 1 && id <= 99;
}

bool IsDevicePermission(int id)
{
    return id == 100 || id == 101;
}
