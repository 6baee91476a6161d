#pragma once

#include <QString>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;

// Roles and small pieces shared by the resource list models.
namespace ResourceModel {

enum : int {
    ChangeToggleRole = 32, // column 0: inverted on each change notice
    LeadingKindRole = 33,  // TV-wall tree: row kind
    ItemTypeRole = 132,    // group trees: 0 group, 1 camera, 2 clips, 3 snapshots, 4 e-map
    UpgradeRole = 134,     // device list: new firmware offered
    IpSortRole = 234,      // address sort key
};

// The zero-padded form of a valid dotted IPv4 address, else the address itself.
QString AddressSortKey(const QString& address);
// Header texts, each aligned left and vertically centred.
void SetHeaders(QStandardItemModel* pModel, const QStringList& texts);
// A cell the operator cannot edit.
QStandardItem* NewCell(const QString& text = QString());
// The address cell of a server row: loginType 0 pads a valid IPv4 sort key, the
// types in plainTypes show the address as its own key, any other leaves the cell.
void SetAddressCell(QStandardItemModel* pModel, int row, int column, int loginType,
                    const QString& address, const QList<int>& plainTypes);
// Inverts the change toggle of column 0, which reports the row as changed.
void ToggleChange(QStandardItemModel* pModel, int row);

} // namespace ResourceModel
