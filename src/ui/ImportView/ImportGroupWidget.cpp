/*
 * Shows the camera groups as a two-level tree and lets the user add, rename, remove, reorder and
 * move entries by button, menu, double-click or drop. An index with a valid parent is a camera,
 * one without is a group, and the handlers branch on that. Edits check MayManage, turn indexes
 * into handles and change the CGroup and CStream objects or the group manager rather than the
 * model. A handle is locked for the moment of use, and again after a dialog, because its object
 * can vanish meanwhile. SortedSelection gives the multi-row operations their order.
 */
#include "ImportGroupWidget.h"

#include "GroupInfoWnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/BusyDeviceWork.h"
#include "ui/ImportRelated/ImportGroupUtil.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Tree/GroupModel.h"
#include "ui/Tree/GroupTreeView.h"
#include "ui/Tree/ModelMgr.h"

#include "module/InfoMgr/DeviceMgr/DeviceMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/InfoMgr/GroupMgr/Stream.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "module/PreviewEx/WorkState/PreviewMgr.h"
#include "module/Public/Singleton.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpacerItem>

#include <algorithm>

using namespace Vantic;
using namespace ImportGroup;

namespace {

const char* const kUnchecked = ":/images/public/CheckBox/uncheckbox.png";
const char* const kChecked = ":/images/public/CheckBox/checkbox.png";

// The text arrives marked with QT_TRANSLATE_NOOP and is translated here. The context string must
// equal the one in the caller's macro, or the lookup finds nothing and the English text stays.
CPushButton* MakeButton(QWidget* parent, const char* objectName, const char* text,
                        const char* icon)
{
    auto* pButton = new CPushButton(QIcon(icon),
                                    QCoreApplication::translate("CImportGroupWidgetClass", text),
                                    parent);
    pButton->setObjectName(objectName);
    pButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    pButton->setMinimumSize(89, 26);
    pButton->setMaximumHeight(26);
    pButton->setIconSize(QSize(24, 24));
    return pButton;
}

} // namespace

CImportGroupWidget::CImportGroupWidget(CUiContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setObjectName("CImportGroupWidgetClass");
    setWindowTitle(QCoreApplication::translate("CImportGroupWidgetClass", "Form"));
    resize(282, 563);
    auto* pGrid = new QGridLayout(this);
    pGrid->setObjectName("gridLayout");
    pGrid->setHorizontalSpacing(0);
    pGrid->setVerticalSpacing(4);
    pGrid->setContentsMargins(0, 4, 0, 0);
    auto* pButtons = new QHBoxLayout();
    pButtons->setObjectName("horizontalLayout");
    pButtons->setSpacing(6);
    m_pAddGroupBtn
        = MakeButton(this, "m_pAddGroupBtn", QT_TRANSLATE_NOOP("CImportGroupWidgetClass", "Add"),
                     ":/images/button/tool_btn_add.png");
    m_pModifyGroupBtn = MakeButton(this, "m_pModifyGroupBtn",
                                   QT_TRANSLATE_NOOP("CImportGroupWidgetClass", "Modify"),
                                   ":/images/button/Modify.png");
    m_pRemoveGroupBtn = MakeButton(this, "m_pRemoveGroupBtn",
                                   QT_TRANSLATE_NOOP("CImportGroupWidgetClass", "Remove"),
                                   ":/images/button/Remove.png");
    // Both act on a selection, so they stay off until OnSlotSelectionChanged enables them.
    m_pModifyGroupBtn->setEnabled(false);
    m_pRemoveGroupBtn->setEnabled(false);
    pButtons->addWidget(m_pAddGroupBtn);
    pButtons->addWidget(m_pModifyGroupBtn);
    pButtons->addWidget(m_pRemoveGroupBtn);
    pGrid->addLayout(pButtons, 0, 0);
    pGrid->addItem(new QSpacerItem(0, 20, QSizePolicy::Preferred, QSizePolicy::Minimum), 0, 1,
                   2, 1);
    m_pLocationViewWidget = new CLocationViewWidget(this);
    m_pLocationViewWidget->setObjectName("m_pLocationViewWidget");
    m_pLocationViewWidget->setMinimumHeight(23);
    pGrid->addWidget(m_pLocationViewWidget, 1, 0);
    m_pGroupView = new CGroupTreeView(this);
    m_pGroupView->setObjectName("m_pGroupView");
    m_pGroupView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pGrid->addWidget(m_pGroupView, 2, 0, 1, 2);
    setTabOrder(m_pAddGroupBtn, m_pModifyGroupBtn);
    setTabOrder(m_pModifyGroupBtn, m_pRemoveGroupBtn);
    setTabOrder(m_pRemoveGroupBtn, m_pGroupView);

    m_pGroupView->setModel(Model());
    m_pGroupView->setUniformRowHeights(true);
    m_pGroupView->SetMultiSelection(true);
    m_pGroupView->SetGroupDragEnabled(false);
    m_pGroupView->setAcceptDrops(true);
    // This is the MIME type QStandardItemModel gives its own drags, so items dragged from such a
    // model match it.
    m_pGroupView->SetMimeType("application/x-qstandarditemmodeldatalist");
    m_pGroupView->setDragDropMode(QAbstractItemView::DragDrop);
    if (Model() != nullptr)
        m_pGroupView->setCurrentIndex(Model()->index(0, 0));
    // The selection model comes with setModel, so this connection has to follow it. A later
    // setModel would install another selection model, and the buttons would no longer follow the
    // selection.
    connect(m_pGroupView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CImportGroupWidget::OnSlotSelectionChanged);
    connect(m_pAddGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnAddGroupBtnClicked);
    connect(m_pModifyGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnSlotModifyGroup);
    connect(m_pRemoveGroupBtn, &QPushButton::clicked, this, &CImportGroupWidget::OnDelSelectedRows);
    connect(m_pGroupView, &CGroupTreeView::ItemDoubleClicked, this,
            &CImportGroupWidget::GroupDoubleClicked);
    connect(m_pGroupView, &CGroupTreeView::SignalDrop, this, &CImportGroupWidget::OnDrop);
    // Before the right-click connection, because ItemRightClicked uses the menus and their actions
    // without a null test.
    CreateMenus();
    connect(m_pGroupView, &CGroupTreeView::ItemRightClicked, this,
            &CImportGroupWidget::ItemRightClicked);
    m_pLocationViewWidget->SetTargetView(m_pGroupView);
}

CImportGroupWidget::~CImportGroupWidget() = default;

// Looked up on each call instead of being kept. The result is null when no model is registered or
// the registered one is not a CGroupModel.
CGroupModel* CImportGroupWidget::Model() const
{
    return dynamic_cast<CGroupModel*>(m_context.Models()->GetModel(MODEL_GROUP));
}

bool CImportGroupWidget::MayManage() const
{
    return HasPermission(m_context, PermissionGroupManagement);
}

void CImportGroupWidget::ShowInformation(const QString& text)
{
    m_context.Business()->ShowInformation(text, this);
}

void CImportGroupWidget::ShowEventInformation(const QString& text)
{
    m_context.Business()->ShowEventInformation(text, this);
}

void CImportGroupWidget::SetDragEnabled(bool enabled)
{
    m_pGroupView->SetDragEnabled(enabled);
}

void CImportGroupWidget::SetExpanded(const QModelIndex& index, bool expanded)
{
    m_pGroupView->setExpanded(index, expanded);
}

QModelIndex CImportGroupWidget::CurrentIndex() const
{
    return m_pGroupView->currentIndex();
}

QModelIndexList CImportGroupWidget::SelectedIndexes() const
{
    return m_pGroupView->selectionModel()->selectedIndexes();
}

void CImportGroupWidget::SetCurrentIndex(const QModelIndex& index)
{
    m_pGroupView->setCurrentIndex(index);
}

void CImportGroupWidget::SetButtonsEnabled(bool enabled)
{
    m_pAddGroupBtn->setEnabled(enabled);
    m_pModifyGroupBtn->setEnabled(enabled);
    m_pRemoveGroupBtn->setEnabled(enabled);
    OnSlotSelectionChanged(QItemSelection(), QItemSelection());
}

// Selected indexes come in no dependable order, so they are sorted here. Callers take the first
// entry to tell cameras from groups and walk the list backwards to remove from the end. Row 0 of
// the second group comes before row 2 of the first, since the row counts before the parent.
QModelIndexList CImportGroupWidget::SortedSelection() const
{
    QModelIndexList selection = SelectedIndexes();
    // Rows first; equal rows of different groups keep a fixed order by their parent.
    std::sort(selection.begin(), selection.end(), [](const QModelIndex& a, const QModelIndex& b) {
        if (a.row() != b.row())
            return a.row() < b.row();
        return a.parent().row() < b.parent().row();
    });
    return selection;
}

// Both arguments are ignored and the state is read from the view, so SetButtonsEnabled can call it
// with empty selections. Without the management right the buttons are left as they are.
void CImportGroupWidget::OnSlotSelectionChanged(const QItemSelection&, const QItemSelection&)
{
    if (!MayManage())
        return;
    const int selected = static_cast<int>(m_pGroupView->selectionModel()->selectedRows().size());
    m_pModifyGroupBtn->setEnabled(selected == 1);
    m_pRemoveGroupBtn->setEnabled(selected >= 1);
}

void CImportGroupWidget::OnAddGroupBtnClicked()
{
    if (!MayManage()) {
        ShowInformation(tr("No add group privilege."));
        return;
    }
    CGroupModel* pModel = Model();
    // Tested before the dialog opens, so nobody types a name for a group that cannot be added.
    // CreateGroup still handles the limit itself, since other callers and changes during the
    // dialog bypass this test.
    if (pModel != nullptr && pModel->rowCount() >= kMaxGroups) {
        ShowInformation(tr("Group number already achieved maximum."));
        return;
    }
    CGroupInfoWnd dialog(m_context, this, CGroupInfoWnd::ModeGroup);
    dialog.SetTitle(tr("Add Group"));
    if (dialog.exec() == QDialog::Accepted)
        CreateGroup(dialog.GetName().trimmed());
}

// Creates the group, reports a failure to the user and, on success, selects and expands the new
// row. The handle is returned either way, so a caller can test it with Empty() and needs no
// message of its own.
CHandle<CGroup> CImportGroupWidget::CreateGroup(const QString& name)
{
    QString failure;
    CreateFailure kind = CreateFailure::None;
    // The qualification is needed: the unqualified name would find this member function and not
    // the one in the namespace.
    CHandle<CGroup> hGroup = ImportGroup::CreateGroup(m_context, name, &failure, &kind);
    // The limit is shown as plain information, any other failure as event information. This test
    // comes first because a limit failure would otherwise be reported by the next branch.
    if (kind == CreateFailure::GroupLimit) {
        ShowInformation(failure);
        return hGroup;
    }
    if (hGroup.Empty()) {
        ShowEventInformation(failure);
        return hGroup;
    }
    if (CGroupModel* pModel = Model()) {
        // The new group is taken to be the last top-level row: with four groups after the call,
        // that is row 3.
        const QModelIndex last = pModel->index(pModel->rowCount() - 1, 0);
        m_pGroupView->setCurrentIndex(last);
        m_pGroupView->setExpanded(last, true);
    }
    return hGroup;
}

// Serves the Modify button and the Modify action of both menus. It works on the current index, and
// the parent decides whether a group or a camera is renamed.
void CImportGroupWidget::OnSlotModifyGroup()
{
    const QModelIndex index = m_pGroupView->currentIndex();
    if (!index.isValid())
        return;
    if (index.parent().isValid())
        ModifyCamera(index);
    else
        ModifyGroup(index);
}

void CImportGroupWidget::GroupDoubleClicked(QModelIndex& index)
{
    // With several rows selected a double-click does not say which entry is meant, so nothing
    // opens.
    if (!index.isValid() || m_pGroupView->selectionModel()->selectedRows().size() != 1)
        return;
    if (index.parent().isValid())
        ModifyCamera(index);
    else
        ModifyGroup(index);
}

void CImportGroupWidget::ModifyGroup(const QModelIndex& index)
{
    if (!MayManage()) {
        ShowInformation(tr("No modify group privilege."));
        return;
    }
    CGroupModel* pModel = Model();
    if (pModel == nullptr)
        return;
    QString oldName;
    // The strong pointer lives only in this if statement. It is released before the dialog runs,
    // so an open dialog does not keep a deleted group alive.
    if (const std::shared_ptr<CGroup> pGroup = pModel->GetGroup(index.row()).Lock())
        oldName = CharArrayToQString(pGroup->GetGroupInfo()->Name);
    else
        return;
    CGroupInfoWnd dialog(m_context, this, CGroupInfoWnd::ModeGroup);
    dialog.SetTitle(tr("Modify Group"));
    dialog.SetName(oldName);
    // A name of nothing but spaces is empty after trimming and counts as cancelling.
    if (dialog.exec() != QDialog::Accepted || dialog.GetName().trimmed().isEmpty())
        return;
    // The group may have gone while the dialog was open.
    const std::shared_ptr<CGroup> pGroup = pModel->GetGroup(index.row()).Lock();
    // The log entry and the plugin notice below follow a successful SetName only; a refused name
    // leaves no trace.
    if (pGroup == nullptr || !pGroup->SetName(ToStdString(dialog.GetName().trimmed())))
        return;
    const int lsh = pGroup->GetGroupInfo()->LSH;
    WriteOperationLog(m_context, OplogModifyGroup, tr("Modify Group"), -1, lsh);
    TellPlugin(m_context, PluginModified, PluginGroup, lsh);
}

void CImportGroupWidget::ModifyCamera(const QModelIndex& index)
{
    if (!MayManage()) {
        ShowInformation(tr("No modify stream privilege."));
        return;
    }
    CGroupModel* pModel = Model();
    if (pModel == nullptr)
        return;
    // The handle outlives the block and identifies the camera after the dialog, even if its row
    // has changed by then. The strong pointers end with the block, so they are not held while the
    // user types.
    CHandle<CStream> hStream;
    QString oldName;
    {
        const std::shared_ptr<CGroup> pGroup = pModel->GetGroup(index.parent().row()).Lock();
        if (pGroup == nullptr)
            return;
        hStream = pGroup->GetStreamAt(index.row());
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr)
            return;
        oldName = CharArrayToQString(pStream->GetStreamInfo().Name);
    }
    CGroupInfoWnd dialog(m_context, this, CGroupInfoWnd::ModeCamera);
    dialog.SetTitle(tr("Modify Camera"));
    dialog.SetName(oldName);
    if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty())
        return;
    // The camera or its group may have gone or moved while the dialog was open.
    const CHandle<CGroup> hGroup = pModel->GetGroup(index.parent().row());
    const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
    const std::shared_ptr<CStream> pStream = hStream.Lock();
    // The camera must still exist and still be in the group now found at that row, seen from both
    // sides: the stream names the group as its own and the group lists the stream. Otherwise the
    // rename is dropped without a message, and the log never names a wrong group.
    if (pGroup == nullptr || pStream == nullptr || pStream->GetGroup() != pGroup
        || pGroup->IndexOf(hStream) < 0)
        return;
    pStream->SetName(ToStdString(dialog.GetName()));
    const int streamLsh = pStream->GetStreamInfo().LSH;
    WriteOperationLog(m_context, OplogModifyCamera, tr("Modify Camera"), -1,
                      pGroup->GetGroupInfo()->LSH, streamLsh);
    TellPlugin(m_context, PluginModified, PluginCamera, streamLsh);
}

void CImportGroupWidget::OnDelSelectedRows()
{
    const QModelIndexList selection = SortedSelection();
    if (selection.isEmpty())
        return;
    // The first sorted entry decides for the whole selection: cameras if it has a parent, groups
    // if it has none.
    if (selection.first().parent().isValid())
        RemoveCameras(selection);
    else
        RemoveGroups(selection);
}

// Asks for confirmation only if a camera is in use, and then once for the whole selection.
// Declining removes nothing, not even the idle cameras.
void CImportGroupWidget::RemoveCameras(const QModelIndexList& selection)
{
    if (!MayManage()) {
        ShowInformation(tr("No remove stream privilege."));
        return;
    }
    CGroupModel* pModel = Model();
    if (pModel == nullptr)
        return;
    // Looks for the first camera in use. One hit is enough for the question, so the loop ends
    // after the answer.
    for (auto it = selection.crbegin(); it != selection.crend(); ++it) {
        if (!pModel->IsStreamInUse(pModel->GetStreamByIndex(*it)))
            continue;
        if (ShowQuestionBox(tr("Information"),
                            tr("This camera is at preview or playback. Are you sure want to "
                               "delete?"),
                            this)
            != QDialog::Accepted)
            return;
        break;
    }
    // Handles first: removing a row renumbers the rows after it.
    struct Entry
    {
        CHandle<CGroup> hGroup;
        CHandle<CStream> hStream;
    };
    QList<Entry> entries;
    for (const QModelIndex& index : selection)
        entries << Entry{pModel->GetGroup(index.parent().row()), pModel->GetStreamByIndex(index)};
    // Moves the current index while the selected indexes are still valid; after the removals they
    // would point at other rows.
    SelectNeighbour(selection);
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const std::shared_ptr<CGroup> pGroup = it->hGroup.Lock();
        const std::shared_ptr<CStream> pStream = it->hStream.Lock();
        // The camera or its group vanished after the handles were taken. It is skipped, and the
        // rest of the selection is still removed.
        if (pGroup == nullptr || pStream == nullptr) {
            qDebug() << "[dua] failure to delete stream.";
            continue;
        }
        // Logged before the removal, while the camera is still in the group the entry names.
        WriteOperationLog(m_context, OplogRemoveCamera, tr("Remove Camera"), -1,
                          pGroup->GetGroupInfo()->LSH, pStream->GetStreamInfo().LSH);
        pGroup->RemoveStream(it->hStream);
    }
}

// Always asks first, with a stronger question if one of the groups is in use. The caller has found
// a group at the head of the selection, so the filtered list below is not empty.
void CImportGroupWidget::RemoveGroups(const QModelIndexList& selection)
{
    if (!MayManage()) {
        ShowInformation(tr("No remove group privilege."));
        return;
    }
    CGroupModel* pModel = Model();
    if (pModel == nullptr)
        return;
    // A selection can mix both levels. Cameras are left out here, since their row numbers would be
    // read as group rows.
    QModelIndexList groups;
    for (const QModelIndex& index : selection) {
        if (!index.parent().isValid())
            groups << index;
    }
    QList<CHandle<CGroup>> handles;
    bool inUse = false;
    for (const QModelIndex& index : groups) {
        // Handles keep naming the same groups while the loop below deletes one after another and
        // the rows shift.
        handles << pModel->GetGroup(index.row());
        inUse = inUse || (!handles.last().Empty() && pModel->IsGroupInUse(handles.last()));
    }
    const QString question = inUse
                                 ? tr("There is some camera at preview or playback in this "
                                      "group. Are you sure want to delete?")
                                 : tr("Are you sure want to delete?");
    if (ShowQuestionBox(tr("Information"), question, this) != QDialog::Accepted)
        return;
    SelectNeighbour(groups);
    // The group models follow the group registry: each deleted group leaves them by itself.
    for (auto it = handles.crbegin(); it != handles.crend(); ++it) {
        // Stays -1 for a group that went away while the question was open; it is then skipped. The
        // number is copied out so that no strong pointer to the group is held here when
        // DeleteGroup runs.
        int lsh = -1;
        if (const std::shared_ptr<CGroup> pGroup = it->Lock())
            lsh = pGroup->GetGroupInfo()->LSH;
        if (lsh < 0) {
            qDebug() << "[dua] failure to delete group.";
            continue;
        }
        WriteOperationLog(m_context, OplogRemoveGroup, tr("Remove Group"), -1, lsh);
        TellPlugin(m_context, PluginRemoved, PluginGroup, lsh);
        // The preview side is told before the group manager deletes the group, while the group
        // still exists.
        m_context.Module<CPreviewMgr>()->RemoveGroup(lsh);
        m_context.Module<CGroupMgr>()->DeleteGroup(*it);
    }
}

// Picks the row to make current before a removal. It expects a sorted selection and a model, which
// its callers have checked. In order of preference the target is the row after the last one, the
// row before the first one, the parent group, and finally the second group.
void CImportGroupWidget::SelectNeighbour(const QModelIndexList& selection)
{
    if (selection.isEmpty())
        return;
    const QModelIndex first = selection.first();
    const QModelIndex last = selection.last();
    CGroupModel* pModel = Model();
    // In a group of five cameras, removing rows 2 and 3 selects row 4. Removing rows 3 and 4 finds
    // no row 5 and selects row 2. Removing all five ends at the group itself.
    const QModelIndex after = pModel->index(last.row() + 1, 0, last.parent());
    QModelIndex target;
    if (after.isValid())
        target = after;
    else if (first.row() > 0)
        target = pModel->index(first.row() - 1, 0, first.parent());
    else if (first.parent().isValid())
        target = first.parent();
    else
        target = pModel->index(1, 0);
    // The last fallback covers groups 0 and 2 of three, where group 1 stays. With a single group,
    // index(1, 0) is invalid, and setting it leaves the view without a current row.
    m_pGroupView->setCurrentIndex(target);
}

// Handles cameras dropped into the group at groupRow, before the camera at position. Within one
// group they are reordered; between groups each is added to the target and then removed from the
// source. The source is the group of the first selected entry.
void CImportGroupWidget::OnDrop(int position, int groupRow)
{
    CGroupModel* pModel = Model();
    if (groupRow < 0 || pModel == nullptr || pModel->GetGroup(groupRow).Empty())
        return;
    if (!MayManage()) {
        ShowInformation(tr("No operate stream privilege."));
        return;
    }
    const QModelIndexList selection = SortedSelection();
    if (selection.isEmpty())
        return;
    CHandle<CGroup> hTarget = pModel->GetGroup(groupRow);
    CHandle<CGroup> hSource;
    if (selection.first().parent().isValid())
        hSource = pModel->GetGroup(selection.first().parent().row());
    // Empty when the first selected entry is a group: groups themselves are not moved by a drop.
    if (hSource.Empty())
        return;
    // Both groups have to be idle as a whole. A camera in use blocks the drop even if it is not
    // among those dragged.
    if (pModel->IsGroupInUse(hTarget) || pModel->IsGroupInUse(hSource)) {
        ShowInformation(tr("There is some camera at preview or playback in this group."));
        return;
    }
    QList<CHandle<CStream>> moved;
    for (const QModelIndex& index : selection) {
        CHandle<CStream> hStream = pModel->GetStreamByIndex(index);
        if (!hStream.Empty())
            moved << hStream;
    }
    // Both groups stay pinned for the move; a camera that vanished meanwhile is
    // skipped and what moved stays moved.
    const std::shared_ptr<CGroup> pTarget = hTarget.Lock();
    const std::shared_ptr<CGroup> pSource = hSource.Lock();
    if (pTarget == nullptr || pSource == nullptr)
        return;
    // Remembers the camera at the drop point by handle, because its row shifts as cameras are
    // moved. An empty handle stands for a drop behind the last camera.
    CHandle<CStream> hAnchor = pTarget->GetStreamAt(position);
    if (pSource == pTarget) {
        for (const CHandle<CStream>& hStream : moved) {
            const int place = pTarget->IndexOf(hStream);
            if (place < 0)
                break;
            // Looked up again for each camera, since the previous move may have shifted the
            // anchor. Without an anchor the place behind the last camera is used.
            const int anchorPlace =
                hAnchor.Empty() ? pTarget->GetStreamCount() : pTarget->IndexOf(hAnchor);
            // A camera in front of the anchor leaves a gap that pulls the anchor back by one,
            // hence the minus one. With A B C D and A and B dropped before D, A moves from 0 to 2,
            // giving B C A D. B is then at 0 with D still at 3, so it also moves to 2, giving C A
            // B D, with the dragged order kept.
            pTarget->MoveStream(hStream, place < anchorPlace ? anchorPlace - 1 : anchorPlace);
        }
        const QModelIndex groupIndex = pModel->index(groupRow, 0);
        m_pGroupView->setCurrentIndex(
            pModel->index(position > 0 ? position - 1 : 0, 0, groupIndex));
        return;
    }
    QStringList failed;
    int inserted = 0;
    for (const CHandle<CStream>& hStream : moved) {
        const std::shared_ptr<CStream> pStream = hStream.Lock();
        if (pStream == nullptr)
            continue;
        // Counted anew for each camera, because the target grows during the loop. Cameras over the
        // limit stay in the source group and are named in the message at the end.
        if (pTarget->GetStreamCount() >= kMaxCamerasInGroup) {
            failed << CharArrayToQString(pStream->GetStreamInfo().Name);
            continue;
        }
        CHandle<CChannel> hChannel = pStream->GetChannel();
        // The target already has this channel, so no second entry is made; the source entry goes
        // and inserted stays unchanged.
        if (RenameIfChannelInGroup(hTarget, hChannel)) {
            pSource->RemoveStream(hStream);
            continue;
        }
        // The offset keeps the dragged order: two cameras dropped at position 2 are added at 2 and
        // 3. Without an anchor, -1 is passed instead of a position.
        CHandle<CStream> hNew =
            pTarget->AddStream(hChannel, hAnchor.Empty() ? -1 : position + inserted);
        // The source entry is removed only after the add has succeeded, so a failed add leaves the
        // camera where it was.
        if (!hNew.Empty()) {
            pSource->RemoveStream(hStream);
            ++inserted;
        }
    }
    m_pGroupView->setCurrentIndex(pModel->index(position, 0, pModel->index(groupRow, 0)));
    if (!failed.isEmpty()) {
        QString text = tr("Move cameras failed!") + tr("This group has maximum cameras.") + " "
                       + tr("The failed cameras(s) are:");
        for (const QString& name : failed)
            text += "\n" + name;
        ShowEventInformation(text);
    }
}

// Builds the camera menu and the group menu once; the null tests make a second call harmless. The
// menus are children of this widget and go with it.
void CImportGroupWidget::CreateMenus()
{
    const QIcon modifyIcon(":/images/button/Modify.png");
    const QIcon removeIcon(":/images/button/Remove.png");
    if (m_pCameraMenu == nullptr) {
        m_pCameraMenu = new QMenu(this);
        m_pCameraModify = m_pCameraMenu->addAction(modifyIcon, tr("Modify"));
        m_pCameraDelete = m_pCameraMenu->addAction(removeIcon, tr("Delete"));
        m_pCameraUpdateName = m_pCameraMenu->addAction(tr("Update Camera Name"));
        connect(m_pCameraModify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
        connect(m_pCameraDelete, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
        // The action itself is passed as sender: UpdateCameraNames tells by it whether the group
        // menu or the camera menu was used.
        connect(m_pCameraUpdateName, &QAction::triggered, this,
                [this]() { UpdateCameraNames(m_pCameraUpdateName); });
    }
    if (m_pGroupMenu == nullptr) {
        m_pGroupMenu = new QMenu(this);
        m_pGroupExpand = m_pGroupMenu->addAction(QIcon(kUnchecked), tr("All Expand"));
        m_pGroupShrink = m_pGroupMenu->addAction(QIcon(kUnchecked), tr("All Shrink"));
        m_pGroupMenu->addSeparator();
        m_pGroupModify = m_pGroupMenu->addAction(modifyIcon, tr("Modify"));
        m_pGroupDelete = m_pGroupMenu->addAction(removeIcon, tr("Delete"));
        m_pGroupUpdateName = m_pGroupMenu->addAction(tr("Update Camera Name"));
        connect(m_pGroupExpand, &QAction::triggered, this, [this]() { ExpandAllGroups(true); });
        connect(m_pGroupShrink, &QAction::triggered, this, [this]() { ExpandAllGroups(false); });
        connect(m_pGroupModify, &QAction::triggered, this, &CImportGroupWidget::OnSlotModifyGroup);
        connect(m_pGroupDelete, &QAction::triggered, this, &CImportGroupWidget::OnDelSelectedRows);
        connect(m_pGroupUpdateName, &QAction::triggered, this,
                [this]() { UpdateCameraNames(m_pGroupUpdateName); });
    }
}

// Prepares the menu for the clicked level and runs it at the cursor. The index only selects the
// menu and its state; the actions work on the view's selection or current row.
void CImportGroupWidget::ItemRightClicked(QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int selected = static_cast<int>(m_pGroupView->selectionModel()->selectedRows().size());
    const bool manage = MayManage();
    const bool camera = index.parent().isValid();
    QMenu* pMenu = camera ? m_pCameraMenu : m_pGroupMenu;
    if (!camera) {
        // The check marks are worked out at each opening, so groups opened or closed by hand since
        // the last time are taken into account.
        bool allExpanded = false;
        bool allCollapsed = false;
        GetExpandState(allExpanded, allCollapsed);
        m_pGroupExpand->setIcon(QIcon(allExpanded ? kChecked : kUnchecked));
        // With no group in the tree both flags are true; testing allExpanded first keeps the two
        // entries from being checked together.
        m_pGroupShrink->setIcon(QIcon(!allExpanded && allCollapsed ? kChecked : kUnchecked));
    }
    (camera ? m_pCameraModify : m_pGroupModify)->setEnabled(manage && selected == 1);
    (camera ? m_pCameraDelete : m_pGroupDelete)->setEnabled(manage);
    (camera ? m_pCameraUpdateName : m_pGroupUpdateName)->setEnabled(manage);
    pMenu->exec(QCursor::pos());
}

// Both flags start true and each group in the tree clears one of them. Two open groups leave
// allExpanded true and allCollapsed false; one open and one closed group clear both.
void CImportGroupWidget::GetExpandState(bool& allExpanded, bool& allCollapsed) const
{
    allExpanded = true;
    allCollapsed = true;
    CGroupModel* pModel = Model();
    std::vector<CHandle<CGroup>> groups;
    m_context.Module<CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const QModelIndex index = pModel->GetGroupIndex(hGroup);
        // A group known to the manager but not present in the model has no row and does not count.
        if (!index.isValid())
            continue;
        if (m_pGroupView->isExpanded(index))
            allCollapsed = false;
        else
            allExpanded = false;
    }
}

// Walks the manager's groups as GetExpandState does, so the check marks at the next opening cover
// the same groups this call has changed.
void CImportGroupWidget::ExpandAllGroups(bool expand)
{
    CGroupModel* pModel = Model();
    std::vector<CHandle<CGroup>> groups;
    m_context.Module<CGroupMgr>()->GetAllGroups(groups);
    for (const CHandle<CGroup>& hGroup : groups) {
        const QModelIndex index = pModel->GetGroupIndex(hGroup);
        if (index.isValid())
            m_pGroupView->setExpanded(index, expand);
    }
}

// Turns the selection into camera entries. From the group menu that means every camera of each
// selected group, from the camera menu the selected cameras themselves.
void CImportGroupWidget::UpdateCameraNames(QObject* sender)
{
    if (!MayManage()) {
        ShowInformation(tr("No modify stream privilege."));
        return;
    }
    const QModelIndexList selection = SortedSelection();
    CGroupModel* pModel = Model();
    if (selection.isEmpty() || pModel == nullptr)
        return;
    // Each entry with the group that holds it, which its log entry names.
    QList<CameraEntry> entries;
    // Selected cameras are passed over in this branch; they are covered if their group is selected
    // as well.
    if (sender == m_pGroupUpdateName) {
        for (const QModelIndex& index : selection) {
            if (index.parent().isValid())
                continue;
            const CHandle<CGroup> hGroup = pModel->GetGroup(index.row());
            const std::shared_ptr<CGroup> pGroup = hGroup.Lock();
            if (pGroup == nullptr)
                continue;
            std::vector<CHandle<CStream>> streams;
            pGroup->GetStreams(streams);
            for (const CHandle<CStream>& hStream : streams)
                entries << CameraEntry{hGroup, hStream};
        }
    } else if (selection.first().parent().isValid()) {
        for (const QModelIndex& index : selection) {
            if (!index.parent().isValid())
                continue;
            CHandle<CGroup> hGroup = pModel->GetGroup(index.parent().row());
            CHandle<CStream> hStream = pModel->GetStreamByIndex(index);
            // Nothing is added for an entry whose group or camera cannot be found. If the list
            // stays empty, the overload below returns before any busy dialog appears.
            if (!hGroup.Empty() && !hStream.Empty())
                entries << CameraEntry{hGroup, hStream};
        }
    }
    UpdateCameraNames(entries);
}

void CImportGroupWidget::UpdateCameraNames(const QList<CameraEntry>& entries)
{
    if (entries.isEmpty())
        return;
    // The devices are asked on a worker; the entries and the log change here, once they
    // have answered.
    QList<CHandle<CChannel>> channels;
    for (const CameraEntry& entry : entries) {
        const std::shared_ptr<CStream> pStream = entry.hStream.Lock();
        // A camera that is gone still adds an empty handle. Leaving it out would shift the later
        // channels, and names would be given to the wrong entries.
        channels << (pStream == nullptr ? CHandle<CChannel>() : pStream->GetChannel());
    }
    // The first lambda holds its own copy of the handles and does not touch the widget, so it can
    // run on the worker. Its result has one flag per channel in the same order, which
    // ApplyCameraNames relies on.
    RunBehindBusyDialog(
        this,
        [channels] {
            QList<bool> refreshed;
            for (const CHandle<CChannel>& hChannel : channels) {
                const std::shared_ptr<CChannel> pChannel = hChannel.Lock();
                // False covers both a channel that is gone and a device that did not deliver the
                // name.
                refreshed << (pChannel != nullptr && pChannel->RefreshName());
            }
            return refreshed;
        })
        .OnResult([this, entries, channels](const QList<bool>& refreshed) {
            ApplyCameraNames(entries, channels, refreshed);
        })
        // Unanswered: the names stay as they were.
        .Start();
}

// Runs after the worker has answered. The three lists belong together by index: entry i, its
// channel and whether that channel's name was refreshed. Each camera is handled on its own, so one
// failure does not hold up the others.
void CImportGroupWidget::ApplyCameraNames(const QList<CameraEntry>& entries,
                                          const QList<CHandle<CChannel>>& channels,
                                          const QList<bool>& refreshed)
{
    for (int i = 0; i < entries.size() && i < refreshed.size(); ++i) {
        const CHandle<CChannel>& hChannel = channels[i];
        const std::shared_ptr<CStream> pStream = entries[i].hStream.Lock();
        // A camera without a channel, or one removed while the devices were being asked, is passed
        // over without a message.
        if (hChannel.Empty() || pStream == nullptr)
            continue;
        if (refreshed[i]) {
            // The refresh has updated the channel; here the camera entry takes over the default
            // name made from it.
            pStream->SetName(ToStdString(DefaultCameraName(hChannel)));
            // The camera counts even if its group is gone by now; the log entry then gets -1 as
            // the group number.
            const std::shared_ptr<CGroup> pGroup = entries[i].hGroup.Lock();
            WriteOperationLog(m_context, OplogModifyCamera, tr("Modify Camera"), -1,
                              pGroup == nullptr ? -1 : int(pGroup->GetGroupInfo()->LSH),
                              pStream->GetStreamInfo().LSH);
            continue;
        }
        // Shown once per failed camera, with the camera's present name, which stays unchanged.
        m_context.Business()->ShowObjectError(
            m_context.Module<CDeviceMgr>()->GetDeviceByChannel(hChannel),
            CharArrayToQString(pStream->GetStreamInfo().Name), tr("Update camera name failed!"),
            this);
    }
}
