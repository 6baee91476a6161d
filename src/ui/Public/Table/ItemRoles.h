#pragma once

#include <Qt>

// The item roles of the toolkit's views and of the client's tree models.
namespace ItemRole {
enum : int {
    CheckState = Qt::CheckStateRole,            // 10
    ItemFlagsRole = 31,                         // Qt::ItemFlags of a cell
    UserRole = Qt::UserRole,                    // 32
    ItemKindRole = 132,                         // 0 group, 1 camera, 2 clips, 3 snapshots, 4 e-map
    ComboChoicesRole = 133,                     // QList<CUserDataInterface>
    ButtonCellRole = 134,                       // bool
    DateTimeEditorRole = 137,                   // QDateTime
    DateEditorRole = 138,                       // QDate
    SecondRightPixmapRole = 150,                // QPixmap
    RightPixmapRole = 151,                      // QPixmap
    EditorPatternRole = 152,                    // QRegularExpression of forbidden text
    EditorMaxBytesRole = 153,                   // int
};
} // namespace ItemRole
