#pragma once

#include <QString>

#include <vector>

// Names of the client's user types and permissions, translated; the permission names
// identify the rows of the permission list, so they stay unique.
// (UserTypeToText lives with the shared user list, ui/Tree/UserModel.h.)

// The type whose translated name equals the text; -1 for no name of the table.
int UserTypeFromText(const QString& text);
// The translated name of a permission; empty for an id without name (0, 202, others).
QString PermissionToText(int id);
// The permission whose translated name equals the text; 0 for no name of the table.
int PermissionFromText(const QString& text);
// The permission ids a user type may hold, in list order; throws CError for another type.
std::vector<int> PermissionsOfType(int type);
// 1 to 99 per camera, 100 and 101 per device, the others without target.
bool IsCameraPermission(int id);
bool IsDevicePermission(int id);
