/*
 * Fills a tree with cameras under their groups, or with a flat list of devices, and checks those
 * that the permission model lists as targets of one permission. Each Show call clears the tree
 * first, so camera and device keys never stand side by side. The caller picks the call that suits
 * the permission, as the id serves only to fetch targets. The permission model is just read here;
 * a changed check box is not written back by this code.
 */
#include "ui/UserManagement/UserPerTargetModel.h"

#include "ui/Public/UiCommon.h"
#include "ui/UserManagement/UserPerModel.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QTreeView>

#include <algorithm>

using namespace Vantic;

namespace {

// The caller holds the row until appendRow hands it to a parent item or the model.
QStandardItem* NewRow(const QString& name, int key)
{
    auto* pItem = new QStandardItem(name);
    pItem->setToolTip(UiToolkit::PlainToolTip(name));
    pItem->setEditable(false);
    pItem->setData(key, CUserPerTargetModel::KeyRole);
    return pItem;
}

bool Contains(const std::vector<int>& keys, int key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

CUserPerTargetModel::CUserPerTargetModel(QTreeView* parentView, bool editable,
                                         CGroupMgr* pGroups, CDeviceMgr* pDevices)
    : QStandardItemModel(parentView)
    , m_bEditable(editable)
    , m_pGroups(pGroups)
    , m_pDevices(pDevices)
{
    setColumnCount(1);
}

void CUserPerTargetModel::Clear()
{
    removeRows(0, rowCount());
}

void CUserPerTargetModel::ShowCameras(const CUserPerModel* pPermissions, int id)
{
    Clear();
    // Without a permission model the list is empty and all boxes come out unchecked.
    const std::vector<int> targets =
        pPermissions != nullptr ? pPermissions->GetTargets(id) : std::vector<int>();
    // The tree is already empty here, so without a group manager no rows of an earlier permission
    // remain.
    if (m_pGroups == nullptr)
        return;
    std::vector<CHandle<CGroup>> groups;
    m_pGroups->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
        // A group whose handle no longer locks is left out. The locked pointer keeps the group
        // alive while its name and streams are read.
        if (pGroup == nullptr)
            continue;
        // The group and its cameras are complete, states included, before they go into the
        // model: a group row that changed state in the model would pass it to its cameras.
        QStandardItem* pGroupRow = NewRow(CharArrayToQString(pGroup->GetGroupInfo()->Name), -1);
        std::vector<CHandle<CStream>> streams;
        pGroup->GetStreams(streams);
        QList<QStandardItem*> cameras;
        int checked = 0;
        for (const CHandle<CStream>& hStream : streams) {
            const std::shared_ptr<CStream> pStream = hStream.Lock();
            // Skipped before it is counted, so the group's state rests only on the cameras that
            // get a row.
            if (pStream == nullptr)
                continue;
            const tagStreamData stream = pStream->GetStreamInfo();
            QStandardItem* pCamera = NewRow(CharArrayToQString(stream.Name), stream.LSH);
            pCamera->setCheckable(m_bEditable);
            const bool on = Contains(targets, stream.LSH);
            pCamera->setData(int(on ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
            cameras.append(pCamera);
            checked += on ? 1 : 0;
        }
        if (!cameras.isEmpty()) {
            // Only a group with cameras has a check box.
            pGroupRow->setCheckable(m_bEditable);
            // With three cameras, 3 checked give a checked group, 1 or 2 a partly checked one and
            // 0 an unchecked one. The comparison with the size is sound for 0 only because empty
            // groups never get here.
            const Qt::CheckState state = checked == cameras.size() ? Qt::Checked
                                         : checked > 0             ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked;
            pGroupRow->setData(int(state), Qt::CheckStateRole);
            for (QStandardItem* pCamera : cameras)
                pGroupRow->appendRow(pCamera);
        }
        // A group without cameras is added too, as a plain row.
        appendRow(pGroupRow);
    }
}

void CUserPerTargetModel::ShowDevices(const CUserPerModel* pPermissions, int id)
{
    Clear();
    const std::vector<int> targets =
        pPermissions != nullptr ? pPermissions->GetTargets(id) : std::vector<int>();
    if (m_pDevices == nullptr)
        return;
    std::vector<CHandle<CDevice>> devices;
    m_pDevices->GetAllDevices(devices);
    for (const CHandle<CDevice>& hDevice : devices) {
        const std::shared_ptr<CDevice> pDevice = hDevice.Lock();
        if (pDevice == nullptr)
            continue;
        // The data is reached through a pointer obtained from the device, so pDevice has to stay
        // locked until the row is built.
        const tagDeviceData* pData = pDevice->GetDeviceInfo();
        QStandardItem* pRow = NewRow(CharArrayToQString(pData->Name), pData->LSH);
        pRow->setCheckable(m_bEditable);
        pRow->setData(int(Contains(targets, pData->LSH) ? Qt::Checked : Qt::Unchecked),
                      Qt::CheckStateRole);
        appendRow(pRow);
    }
}
