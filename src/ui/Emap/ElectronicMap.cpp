/*
 * The e-map page: it shows the current group's map picture with its hot spots and hot regions, an
 * overview, and the dialogs that edit them. A choice in the tree reaches ClickedGroup, which sets
 * m_curGroupIndex and calls RefreshMap; that reads the model, loads the picture if
 * m_bReloadPicture is set, and refills a pool of reused nodes. Edits go to the model first and
 * show up through another RefreshMap. Slider, wheel, map drags and overview drags share m_dScale
 * and the two position ratios. Pictures are decoded off the GUI thread, and a result is used only
 * if its path is still the current one.
 */
#include "ElectronicMap.h"

#include "CameraNode.h"
#include "EMapAddHotspot.h"
#include "EMapAddMap.h"
#include "EMapAddRegion.h"
#include "EMapAlarm.h"
#include "EMapNode.h"
#include "EMapPageLogic.h"
#include "EMapPreviewMgr.h"
#include "EMapRect.h"
#include "EMapStreamAlarm.h"
#include "HotRegionNode.h"
#include "ui_ElectronicMap.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/OperationLog.h"
#include "ui/BusinessRelated/RightCheck.h"
#include "ui/Public/Async/DeviceCall.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Tree/EMapGroupView.h"
#include "ui/Tree/ModelMgr.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/EmapMgr/EmapMgr.h"
#include "module/InfoMgr/GroupMgr/GroupMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QAction>
#include <QDebug>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <iterator>
#include <memory>
#include <utility>

using namespace Vantic;
using namespace EMapPageLogic;

namespace {

constexpr int kPageRightEmapConfig = 402;
constexpr int kPageKindGroup = 0;
constexpr int kPageKindCamera = 1;
constexpr int kPageKindMap = 4;
// RefreshMap compares this with the size the reader reports, before decoding. A picture of 8000 by
// 8000 pixels is exactly at the limit and still passes.
constexpr qint64 kPageMaxPicturePixels = 64LL * 1000 * 1000;
constexpr int kPageMaxSearchBytes = 64;
constexpr int kPageLogModifyHotspot = 1504;
constexpr int kPageLogModifyHotZone = 1507;

// The mode buttons, the navigation button and the tree's shrink button show their state
// through a property the style sheet selects on.
void SetLookProperty(QWidget* pWidget, const char* name, const char* value)
{
    // Qt evaluates property selectors when a widget is polished, so setting the property alone
    // would leave the old look on screen; the two calls below make the style sheet apply again.
    pWidget->setProperty(name, value);
    pWidget->style()->unpolish(pWidget);
    pWidget->style()->polish(pWidget);
}

} // namespace

CElectronicMap::CElectronicMap(CUiContext& context, QWidget* parent)
    : CBaseFrame(context, parent)
    , m_context(context)
    , m_pUi(std::make_unique<Ui::CElectronicMapClass>())
{
    m_pUi->setupUi(this);
    m_pGroupsTree = new CEMapGroupView(m_context, m_pUi->m_pFrameGroupTree);
    m_pGroupsTree->setObjectName("m_pGroupsTree");
    m_pGroupsTree->setMaximumWidth(225);
    m_pGroupsTree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pUi->gridLayout_2->addWidget(m_pGroupsTree, 1, 0);

    // setParent puts the frame at the origin of its new parent, so the move has to come after it.
    // The frame is centred at the top edge: a 200 wide frame in an 800 wide parent lands at 400 -
    // 100 = 300.
    m_pUi->m_pFrameAlarm->setParent(m_pUi->m_pFrameMapBottom);
    m_pUi->m_pFrameAlarm->move(m_pUi->m_pFrameMapBottom->width() / 2
                                   - m_pUi->m_pFrameAlarm->width() / 2,
                               0);

    // The cast gives null if the model is not an EmapModel, which is why several methods test
    // m_pModel before using it.
    m_pModel = qobject_cast<EmapModel*>(m_context.Models()->GetModel(MODEL_EMAP));
    m_pGroupsTree->setModel(m_pModel);
    m_pGroupsTree->setUniformRowHeights(true);

    m_pScene = new QGraphicsScene(m_pUi->m_pViewMap);
    m_pUi->m_pViewMap->setScene(m_pScene);
    m_pNavScene = new QGraphicsScene(m_pUi->m_pViewNavigationMap);
    m_pUi->m_pViewNavigationMap->setScene(m_pNavScene);

    m_pEmapAlarm = new CEMapAlarm(m_context.Module<CAlarmMgr>());
    m_pStreamAlarm = new CEMapStreamAlarm(m_context);
    m_pPreviewMgr = new CEMapPreviewMgr(m_context, this);
    m_pPreviewMgr->SetSnapshotReceiver(this);
    // New alarms go straight to the table, while clean-ups take the way through the page's own
    // slot, which forwards them.
    connect(m_pEmapAlarm, &CEMapAlarm::SendAlarmSignal, m_pStreamAlarm,
            &CEMapStreamAlarm::ProcessAlarm);
    connect(m_pEmapAlarm, &CEMapAlarm::SendCleanAlarmSignal, this,
            &CElectronicMap::OnCleanHotspotAlarm);
    // Registered after both signals are connected, so that whatever it sends from here on finds
    // its receivers.
    m_pEmapAlarm->Register();

    // The nodes have to exist before the event filters are installed: a resize of the map frame
    // reaches ResizeMapFrame, which uses m_pMapNode and m_pNavRect without a check.
    InitScene();
    m_pUi->m_pFrameMap->installEventFilter(this);
    m_pUi->m_pViewMap->installEventFilter(this);
    // eventFilter tests for the viewport when it looks for wheel events, so the viewport needs a
    // filter of its own besides the one on the view.
    m_pUi->m_pViewMap->viewport()->installEventFilter(this);
    m_pScene->installEventFilter(this);

    m_pUi->m_pSliderMapSize->setMinimum(kSliderMin);
    m_pUi->m_pSliderMapSize->setMaximum(kSliderMax);
    m_nSliderRange = kSliderRange;
    // The marker's size and position in the overview are computed from these two values, which are
    // taken from the view's minimum size once and not from its current size.
    m_nNavWidth = m_pUi->m_pViewNavigationMap->minimumWidth();
    m_nNavHeight = m_pUi->m_pViewNavigationMap->minimumHeight();
    // The warning takes the add button's place. ShowAddMapPage is called with at most one of its
    // two flags set, so the two do not cover each other.
    m_pUi->m_pLabelWarnInfo->move(m_pUi->m_pBtnAddMap->pos());
    m_pUi->m_pLabelWarnInfo->setTextFormat(Qt::PlainText);

    m_pUi->m_pSearchLineEdit->SetMaxBytes(kPageMaxSearchBytes, this);
    m_pUi->m_pSearchLineEdit->SetEditToolTip(tr("Use multiple keywords separated by spaces."));
    // The mode buttons are 90 wide, or as wide as their text in the language of the run.
    for (QToolButton* pButton : {m_pUi->m_pBtnViewMap, m_pUi->m_pBtnEditEMap})
        pButton->setMinimumWidth(qMax(90, pButton->sizeHint().width()));
    const QString searchHint = tr("Search hotspot...");
    m_pUi->m_pSearchLineEdit->SetPlaceholderText(searchHint);
    // Wide enough for the hint in the language of the run, with room for the search button.
    m_pUi->m_pSearchLineEdit->setMinimumWidth(
        qMax(150, m_pUi->m_pSearchLineEdit->fontMetrics().horizontalAdvance(searchHint) + 40));

    connect(m_pUi->m_pBtnHideShow, &QToolButton::clicked, this, &CElectronicMap::ShowOrHideOperate);
    connect(m_pUi->m_pBtnClearAlarm, &QToolButton::clicked, this,
            &CElectronicMap::OnClearAllHotspotAlarm);
    connect(m_pUi->m_pBtnMiddle, &QPushButton::clicked, this, &CElectronicMap::ClickMiddleBtn);
    // The picture moves, so the visible part moves the other way.
    connect(m_pUi->m_pBtnMapRight, &QPushButton::clicked, this, [this] { ControlMap(-10, 0); });
    connect(m_pUi->m_pBtnMapLeft, &QPushButton::clicked, this, [this] { ControlMap(10, 0); });
    connect(m_pUi->m_pBtnMapUp, &QPushButton::clicked, this, [this] { ControlMap(0, 10); });
    connect(m_pUi->m_pBtnMapDown, &QPushButton::clicked, this, [this] { ControlMap(0, -10); });
    connect(m_pUi->m_pBtnMapEnlarge, &QPushButton::clicked, this, [this] { StepZoom(true); });
    connect(m_pUi->m_pBtnMapReduce, &QPushButton::clicked, this, [this] { StepZoom(false); });
    connect(m_pUi->m_pSliderMapSize, &QSlider::valueChanged, this, &CElectronicMap::MapSizeChanged);
    connect(m_pUi->m_pBtnAddHotRegion, &QToolButton::clicked, this,
            &CElectronicMap::OnClickAddHotRegion);
    connect(m_pUi->m_pBtnModifyRegion, &QToolButton::clicked, this,
            &CElectronicMap::OnClickModHotRegion);
    connect(m_pUi->m_pBtnRemoveRegion, &QToolButton::clicked, this,
            &CElectronicMap::OnClickDeleteHotRegion);
    connect(m_pUi->m_BtnParentMap, &QToolButton::clicked, this, &CElectronicMap::OnGotoParentMap);
    connect(m_pUi->m_BtnParentViewMap, &QToolButton::clicked, this,
            &CElectronicMap::OnGotoParentMap);
    connect(m_pGroupsTree, &CEMapGroupView::PressedSig, this, &CElectronicMap::ClickedGroup);
    connect(m_pGroupsTree, &QTreeView::doubleClicked, this, &CElectronicMap::GroupDoubleClicked);
    connect(m_pGroupsTree, &CEMapGroupView::ItemRightClicked, this,
            &CElectronicMap::ItemRightClicked);
    if (m_pModel)
        connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CElectronicMap::rowsRemoved);
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalSearch, this,
            &CElectronicMap::OnClickSearch);
    // The search follows the text as it is typed.
    connect(m_pUi->m_pSearchLineEdit, &CSearchLineEdit::SignalFilterChanged, this,
            [this](const QString&) { OnClickSearch(); });
    connect(m_pUi->m_pLocationViewWidget, &CLocationViewWidget::SignalSearchFinished, this,
            &CElectronicMap::OnCameraSearch);
    m_pUi->m_pLocationViewWidget->SetTargetView(m_pGroupsTree);
    InitTreeMenu();
}

CElectronicMap::~CElectronicMap()
{
    // The nodes go with the scene; the table they are registered with goes first.
    m_pStreamAlarm->ClearCameraNodes();
    m_pStreamAlarm->ClearHotRegionNodes();
    // CEMapStreamAlarm is created without a QObject parent, so the page has to delete it itself.
    delete m_pStreamAlarm;
    delete m_pEmapAlarm;
}

QList<QToolButton*> CElectronicMap::EditButtons() const
{
    // The order is fixed: UpdateOperateButtons pairs these buttons by position with the enabled
    // flags from OperateButtonStates, so a button added or moved here needs the same change there.
    return {m_pUi->m_pBtnModifyMap,    m_pUi->m_pBtnRemoveMap,     m_pUi->m_pBtnAddCamera,
            m_pUi->m_pBtnModifyCamera, m_pUi->m_pRemoveHotspot,    m_pUi->m_pBtnAddHotRegion,
            m_pUi->m_pBtnModifyRegion, m_pUi->m_pBtnRemoveRegion};
}

void CElectronicMap::InitScene()
{
    // The map nodes are made once with an empty picture and get others later through setPixmap, so
    // their connections and the hot spot nodes under them survive a change of map.
    m_pMapNode = new CEMapNode(QPixmap());
    m_pScene->addItem(m_pMapNode);
    m_pNavNode = new CEMapNode(QPixmap());
    // The overview picture stays put; in the overview it is the marker that moves.
    m_pNavNode->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pNavScene->addItem(m_pNavNode);
    const QSize navSize = m_pUi->m_pViewNavigationMap->minimumSize();
    // The scene is inset by 2 on each side: a view of 200 by 150 gives 196 by 146. LoadMapPicture
    // uses this size for the scaled-down picture.
    m_pNavScene->setSceneRect(2.0, 2.0, navSize.width() - 4, navSize.height() - 4);
    // As a child of the overview picture, the marker has positions in that picture's coordinates,
    // and its itemChange uses the picture's rectangle as the limit.
    m_pNavRect = new CEMapRect(m_pNavNode);
    m_pNavRect->SetPage(this);
    for (QGraphicsView* pView : {m_pUi->m_pViewMap, m_pUi->m_pViewNavigationMap}) {
        // The map is moved by changing the position of its node, not by scrolling the view, so
        // scroll bars would have no part to play.
        pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    connect(m_pMapNode, &CEMapNode::PosChanged, this, &CElectronicMap::MapPosChanged);
    connect(m_pMapNode, &CEMapNode::WriteMapPosToDB, this, &CElectronicMap::WriteMapPosToDB);
    connect(m_pMapNode, &CEMapNode::DropSig, this, &CElectronicMap::DropHotspot);
    setObjectName("CElectronicMapClass");
}

void CElectronicMap::InitTreeMenu()
{
    m_pTreeMenu = new QMenu(this);
    const QIcon unchecked(":/images/public/CheckBox/uncheckbox.png");
    m_pActExpand = m_pTreeMenu->addAction(unchecked, tr("All Expand"));
    m_pActShrink = m_pTreeMenu->addAction(unchecked, tr("All Shrink"));
    connect(m_pTreeMenu, &QMenu::triggered, this, &CElectronicMap::OnMenuTriggered);
}

int CElectronicMap::ItemKind(const QModelIndex& index) const
{
    int kind = -1;
    // No model, an invalid index and a row the model cannot classify all give -1, which matches
    // none of the kind constants. Callers can therefore compare the result without testing the
    // index first.
    if (!m_pModel || !index.isValid() || !m_pModel->GetItemType(index, kind))
        return -1;
    return kind;
}

QModelIndex CElectronicMap::GetCurrentGroupIndex() const
{
    const QModelIndex current = m_pGroupsTree->currentIndex();
    if (!current.isValid())
        return QModelIndex();
    // A camera or map row stands for its parent group; a row without a parent is the group itself.
    return current.parent().isValid() ? current.parent() : current;
}

bool CElectronicMap::CheckEmapConfigRight()
{
    return CheckUserRight(m_context, kPageRightEmapConfig, this);
}

// ---- choosing and showing the map ----

void CElectronicMap::ClickedGroup(const QModelIndex& index)
{
    // The group is read from the tree's current row, not from index, which serves only to find the
    // camera's hot spot. GotoSelectMap and OnClickSearch therefore set the tree's current row
    // before they call this.
    const QModelIndex group = GetCurrentGroupIndex();
    if (!group.isValid())
        return;
    // A click inside the group already shown skips the reload and changes nothing but the
    // selection.
    if (group != m_curGroupIndex) {
        m_curGroupIndex = group;
        m_bReloadPicture = true;
        RefreshMap();
        // The mode carries over to the newly chosen group. The slot is called, and not just the
        // flag kept, because it also writes the lock state of the new group's map; for edit mode
        // it checks the user's right again.
        if (m_bEditMode)
            on_m_pBtnEditEMap_clicked();
        else
            on_m_pBtnViewMap_clicked();
    }
    DeselectHotRegions();
    m_selHotRegions.clear();
    SelectHotspotOfCamera(index);
    UpdateOperateButtons(0);
}

void CElectronicMap::SelectHotspotOfCamera(const QModelIndex& index)
{
    if (ItemKind(index) != kPageKindCamera) {
        for (CCameraNode* pNode : m_hotspotNodes)
            pNode->SetSelected(false);
        return;
    }
    // Nodes from m_nHotspotCount on are spares from a larger map and still carry old model rows,
    // so the search must stop before them.
    for (int i = 0; i < m_nHotspotCount; ++i) {
        if (m_hotspotNodes[i]->GetModelRow() == index.row()) {
            m_nSelHotspot = i;
            SelectOnlyHotspot(i);
            return;
        }
    }
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->SetSelected(false);
}

void CElectronicMap::SelectOnlyHotspot(int index)
{
    // An index that fits no node, such as -1, leaves every hot spot deselected.
    for (int i = 0; i < m_hotspotNodes.size(); ++i)
        m_hotspotNodes[i]->SetSelected(i == index);
}

void CElectronicMap::DeselectHotRegions()
{
    for (CHotRegionNode* pNode : m_hotRegionNodes)
        pNode->SetSelected(false);
}

void CElectronicMap::ShowAddMapPage(bool pictureMissing, bool noMap)
{
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageAddMap);
    m_pUi->m_pLabelWarnInfo->setVisible(pictureMissing);
    m_pUi->m_pBtnAddMap->setVisible(noMap);
}

// Rebuilds the page for m_curGroupIndex. Callers set m_bReloadPicture first: true when the group
// or its picture may be another one, false when just the items changed, which keeps the picture,
// the zoom and the position as they are. The flag is not reset here.
void CElectronicMap::RefreshMap()
{
    if (!m_curGroupIndex.isValid() || !m_pModel) {
        // A decode still running belongs to a map that is being left, so it is cancelled on the
        // ways out that show no map.
        CancelPictureDecode();
        ShowAddMapPage(false, false);
        UpdateOperateButtons(0);
        return;
    }
    tagEmapViewInfo info;
    QList<tagHotSpotViewInfo> hotSpots;
    QList<tagHotZoneViewInfo> hotZones;
    // If either query fails the group is treated as having no map, and the page offers the add
    // button without a warning.
    if (!m_pModel->GetMapHotSpots(m_curGroupIndex, info, hotSpots)
        || !m_pModel->GetMapHotZones(m_curGroupIndex, hotZones)) {
        CancelPictureDecode();
        ShowAddMapPage(false, true);
        UpdateOperateButtons(0);
        return;
    }
    // A picture that is gone, unreadable or too large shows the add-map page, never a crash.
    QImageReader reader(info.MapFilePath);
    // The size comes from the picture's header where the format supports it, so the checks below
    // run without decoding the pixels.
    const QSize size = reader.size();
    if (!QFileInfo::exists(info.MapFilePath) || !size.isValid()) {
        ShowPictureUnreadable();
        return;
    }
    // One factor is widened before the multiplication: 50000 by 50000 is 2.5 thousand million,
    // more than a 32-bit int can hold, and would slip past the limit after an overflow.
    if (qint64(size.width()) * size.height() > kPageMaxPicturePixels) {
        CancelPictureDecode();
        m_pUi->m_pLabelWarnInfo->setText(tr("The map picture is too large."));
        ShowAddMapPage(true, false);
        return;
    }
    m_pUi->m_pStackedWidget->setCurrentWidget(m_pUi->m_pPageMap);
    // Position saving is off while the nodes are released and placed again, since these moves come
    // from the model and not from the user.
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->SetWritePosToDB(false);
    for (CHotRegionNode* pNode : m_hotRegionNodes)
        pNode->SetWritePosToDB(false);
    if (m_bReloadPicture) {
        m_pMapNode->SetWritePosToDB(false);
        LoadMapPicture(info, size);
        m_pMapNode->SetWritePosToDB(true);
    }
    CreateHotspotItems(hotSpots);
    // Run after the creation and over the whole list, so that nodes just added to the pool are
    // switched on as well.
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->SetWritePosToDB(true);
    CreateHotRegionItems(hotZones);
    for (CHotRegionNode* pNode : m_hotRegionNodes)
        pNode->SetWritePosToDB(true);
    // Nodes added to the pool by this refresh have not been told the mode yet, so it is set again
    // here even if it did not change.
    SetItemsEditMode(m_bEditMode);
    UpdateOperateButtons(0);
}

void CElectronicMap::CreateHotspotItems(const QList<tagHotSpotViewInfo>& hotSpots)
{
    // Nodes are released and reused, not deleted. After a map with 5 hot spots, one with 3 fills
    // nodes 0 to 2 and leaves two spares, so m_nHotspotCount, and not the list's size, says how
    // many are in use.
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->Release();
    m_nSelHotspot = -1;
    m_nHotspotCount = 0;
    // The alarm table has to forget the old registrations first; otherwise reused nodes would be
    // listed twice and spares would go on receiving texts.
    m_pStreamAlarm->ClearCameraNodes();
    for (const tagHotSpotViewInfo& info : hotSpots) {
        if (m_nHotspotCount >= m_hotspotNodes.size()) {
            auto* pNode = new CCameraNode(m_pUi->m_pViewMap, m_pMapNode);
            pNode->SetPage(this);
            // The signals are connected when a node is created and not when it is reused, so one
            // click does not call a slot several times.
            connect(pNode, &CCameraNode::SingleClicked, this, &CElectronicMap::HotspotClicked);
            connect(pNode, &CCameraNode::SignalDBClicked, this,
                    &CElectronicMap::on_m_pBtnModifyCamera_clicked);
            connect(pNode, &CCameraNode::WriteCameraPosToDB, this,
                    &CElectronicMap::WriteHotspotPosToDB);
            connect(m_pMapNode, &CEMapNode::SizeChanged, pNode, &CCameraNode::ParentItemSizeChanged);
            m_hotspotNodes.append(pNode);
        }
        CCameraNode* pNode = m_hotspotNodes[m_nHotspotCount];
        // The node's position in m_hotspotNodes, by which slots such as HotspotClicked and
        // WriteHotspotPosToDB find it again.
        pNode->SetListIndex(m_nHotspotCount);
        pNode->SetName(info.Name);
        pNode->SetModelRow(info.Row);
        pNode->SetStream(info.hStream);
        pNode->SetHotSpot(info.hHotSpot);
        // A stored value of -1 means that no colour was chosen, and the page's default takes its
        // place.
        pNode->SetColor(info.Color == -1 ? m_defaultColor : QColor(QRgb(info.Color)));
        pNode->SetPicIndex(info.PicIndex);
        pNode->setPos(info.XPos, info.YPos);
        pNode->SetPreviewReceiver(m_pPreviewMgr);
        m_pStreamAlarm->AddCameraNode(pNode);
        pNode->show();
        pNode->SetStreamAlarm(m_pStreamAlarm);
        ++m_nHotspotCount;
    }
}

void CElectronicMap::CreateHotRegionItems(const QList<tagHotZoneViewInfo>& hotZones)
{
    // The hot regions use the same pool scheme as the hot spots, with m_nHotRegionCount as the
    // number of nodes in use.
    for (CHotRegionNode* pNode : m_hotRegionNodes)
        pNode->Release();
    m_nSelHotRegion = -1;
    m_nHotRegionCount = 0;
    m_pStreamAlarm->ClearHotRegionNodes();
    for (const tagHotZoneViewInfo& info : hotZones) {
        if (m_nHotRegionCount >= m_hotRegionNodes.size()) {
            auto* pNode = new CHotRegionNode(m_pUi->m_pViewMap, m_pMapNode);
            pNode->SetPage(this);
            connect(pNode, &CHotRegionNode::SingleClickHotRegion, this,
                    &CElectronicMap::HotRegionClicked);
            connect(pNode, &CHotRegionNode::SignalDBClicked, this,
                    &CElectronicMap::OnClickModHotRegion);
            connect(pNode, &CHotRegionNode::WriteHotRegionPosToDB, this,
                    &CElectronicMap::WriteHotRegionPosToDB);
            connect(pNode, &CHotRegionNode::SingleGotoLinkMap, this, &CElectronicMap::OnGotoLinkMap);
            connect(m_pMapNode, &CEMapNode::SizeChanged, pNode,
                    &CHotRegionNode::ParentItemSizeChanged);
            m_hotRegionNodes.append(pNode);
        }
        CHotRegionNode* pNode = m_hotRegionNodes[m_nHotRegionCount];
        m_pStreamAlarm->AddHotRegionNode(pNode);
        pNode->SetName(info.Name);
        pNode->setPos(info.XPos, info.YPos);
        pNode->SetListIndex(m_nHotRegionCount);
        pNode->SetHotZone(info.hHotZone);
        pNode->SetColor(info.Color == -1 ? m_defaultColor : QColor(QRgb(info.Color)));
        pNode->SetPicIndex(info.PicIndex);
        pNode->show();
        pNode->SetStreamAlarm(m_pStreamAlarm);
        ++m_nHotRegionCount;
    }
}

void CElectronicMap::SetItemsEditMode(bool edit)
{
    // Spares are included, so a node taken back into use later has the right mode.
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->SetEditMode(edit);
    for (CHotRegionNode* pNode : m_hotRegionNodes)
        pNode->SetEditMode(edit);
}

// ---- geometry ----

const CElectronicMap::tagMapPicture* CElectronicMap::FindMapPicture(const tagMapPicture& key,
                                                                    const QSize& overviewSize)
{
    // Looks for the picture among those kept. Modification time and byte count belong to the key,
    // so a file replaced under the same path is decoded again, and a small picture made for
    // another overview size is not used either.
    for (int i = 0; i < m_pictures.size(); ++i) {
        const tagMapPicture& kept = m_pictures[i];
        if (kept.path == key.path && kept.modified == key.modified
            && kept.sizeBytes == key.sizeBytes && kept.overview.size() == overviewSize) {
            // A hit moves to the front, which keeps the list in order of last use; KeepMapPicture
            // drops from the back. The returned pointer goes into this list and holds only until
            // the list next changes.
            m_pictures.move(i, 0);
            return &m_pictures.first();
        }
    }
    return nullptr;
}

void CElectronicMap::KeepMapPicture(const tagMapPicture& loaded)
{
    m_pictures.prepend(loaded);
    // The newest always stays; older ones while they fit.
    qint64 keptBytes = 0;
    for (int i = 0; i < m_pictures.size(); ++i) {
        const QPixmap& picture = m_pictures[i].picture;
        // An estimate from the pixel count: 8000 by 5000 at depth 32 counts as 160,000,000 bytes.
        // Depths below 8 count as 8, and the small overview pictures are not counted.
        keptBytes += qint64(picture.width()) * picture.height() * qMax(picture.depth(), 8) / 8;
        // At the first picture past one of the limits, it and everything older goes, even if a
        // smaller one further back would still have fitted. The i > 0 keeps the picture just
        // loaded, however large it is.
        if (i > 0 && (i >= kKeptMapPictures || keptBytes > kKeptMapPictureBytes)) {
            QList<tagMapPicture> dropped;
            std::move(m_pictures.begin() + i, m_pictures.end(), std::back_inserter(dropped));
            m_pictures.erase(m_pictures.begin() + i, m_pictures.end());
            ReleaseMapPictures(std::move(dropped));
            break;
        }
    }
}

void CElectronicMap::ReleaseMapPictures(QList<tagMapPicture> dropped)
{
    // A plan's picture is a hundred megabytes and more: handing its pages back to the
    // system takes the GUI thread tens of milliseconds, so the last reference to its
    // pixels goes on the pool. A pixmap still shown keeps its pixels here.
    auto pPixels = std::make_shared<QList<QImage>>();
    for (tagMapPicture& picture : dropped) {
        pPixels->append(picture.picture.toImage());
        picture.picture = QPixmap();
    }
    dropped.clear();
    // The list is cleared explicitly in the task. This function's own pointer may outlive the
    // task, and without the call the pixels could then be freed on the GUI thread after all.
    DeviceCallDetail::Start([pPixels] { pPixels->clear(); });
}

void CElectronicMap::LoadMapPicture(const tagEmapViewInfo& info, const QSize& pictureSize)
{
    // Cancelled before m_strMapFile changes, so that a decode for the map shown before cannot
    // deliver into the new one.
    CancelPictureDecode();
    m_strMapFile = info.MapFilePath;
    const QRectF navRect = m_pNavScene->sceneRect();
    const QSize overviewSize = navRect.size().toSize();
    const QFileInfo file(m_strMapFile);
    tagMapPicture key;
    key.path = m_strMapFile;
    key.modified = file.lastModified();
    key.sizeBytes = file.size();
    if (const tagMapPicture* pKept = FindMapPicture(key, overviewSize)) {
        ShowMapPicture(*pKept);
    } else {
        // The size from the header is enough to lay out the map and put the hot spots in place.
        // Both picture nodes stay blank until OnMapPictureDecoded fills them.
        m_nMapWidth = pictureSize.width();
        m_nMapHeight = pictureSize.height();
        m_pMapNode->SetPictureSize(m_nMapWidth, m_nMapHeight);
        m_pMapNode->setPixmap(QPixmap());
        m_pNavNode->SetPictureSize(overviewSize.width(), overviewSize.height());
        m_pNavNode->setPixmap(QPixmap());
        StartPictureDecode(key, overviewSize);
    }
    m_pNavNode->setPos(navRect.topLeft());

    m_dScale = info.Scale < kMinScale ? kMinScale : info.Scale;
    const int target = SliderOfScale(m_dScale);
    // With its signals blocked the slider does not run MapSizeChanged, so the map is laid out
    // once, by the ApplyMapScale call below.
    QSignalBlocker blocker(m_pUi->m_pSliderMapSize);
    if (m_pUi->m_pSliderMapSize->value() == target) {
        m_dScale = ScaleOfSlider(target);
    } else {
        m_pUi->m_pSliderMapSize->setValue(target);
    }
    ApplyMapScale();
    // The order matters: ApplyMapScale sets the move range but places the map by the ratios of the
    // map shown before, so the stored view position has to be set after it.
    MoveMapTo(false, info.ViewXPos, info.ViewYPos);
    // Derives the two ratios and the marker's place from the position the map node really ended up
    // with, replacing those left over from the previous map.
    MapPosChanged(m_pMapNode->pos().x(), m_pMapNode->pos().y());
}

void CElectronicMap::ShowMapPicture(const tagMapPicture& shown)
{
    const QPixmap& picture = shown.picture;
    m_nMapWidth = picture.width();
    m_nMapHeight = picture.height();
    m_pMapNode->SetPictureSize(m_nMapWidth, m_nMapHeight);
    m_pMapNode->setPixmap(picture);
    const QPixmap& small = shown.overview;
    m_pNavNode->SetPictureSize(small.width(), small.height());
    m_pNavNode->setPixmap(small);
}

void CElectronicMap::StartPictureDecode(const tagMapPicture& key, const QSize& overviewSize)
{
    // The decode runs on another thread, so it gets copies of the path and the size and does not
    // touch the page's members.
    const QString path = key.path;
    m_pPictureDecode =
        RunDeviceCall(this,
                      [path, overviewSize](const CDeviceCallToken& token) {
                          tagDecodedPicture decoded;
                          // A map left before its turn came is not decoded at all.
                          if (token.IsCancelled())
                              return decoded;
                          // Decoded as a QImage because a QPixmap belongs to the GUI thread;
                          // OnMapPictureDecoded converts it there.
                          decoded.picture = QImageReader(path).read();
                          // The small picture is scaled here too, so the GUI thread is spared a
                          // smooth scaling of the full picture. A cancelled call skips it.
                          if (!decoded.picture.isNull() && !token.IsCancelled())
                              decoded.overview = decoded.picture.scaled(
                                  overviewSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                          return decoded;
                      })
            .OnResult([this, key](tagDecodedPicture decoded) {
                OnMapPictureDecoded(key, std::move(decoded));
            })
            .Start();
}

void CElectronicMap::CancelPictureDecode()
{
    // Its result, if already on the way, is dropped with the call.
    if (m_pPictureDecode)
        m_pPictureDecode->Cancel();
    m_pPictureDecode = nullptr;
}

void CElectronicMap::OnMapPictureDecoded(const tagMapPicture& key, tagDecodedPicture decoded)
{
    // The call is finished, so the pointer is cleared and a later CancelPictureDecode has nothing
    // to cancel.
    m_pPictureDecode = nullptr;
    // A second guard besides cancelling: a result whose file is not the one now shown is dropped.
    if (key.path != m_strMapFile)
        return;
    if (decoded.picture.isNull()) {
        ShowPictureUnreadable();
        UpdateOperateButtons(0);
        return;
    }
    // The entry keeps the time and byte count read before decoding. If the file was changed in
    // between, the next lookup does not match and the picture is decoded again.
    tagMapPicture loaded = key;
    loaded.picture = QPixmap::fromImage(std::move(decoded.picture));
    loaded.overview = QPixmap::fromImage(std::move(decoded.overview));
    KeepMapPicture(loaded);
    const bool sameSize = loaded.picture.width() == m_nMapWidth
                          && loaded.picture.height() == m_nMapHeight;
    // Saving is switched off because showing the picture and laying it out again may move the map
    // node without the user having dragged it.
    m_pMapNode->SetWritePosToDB(false);
    ShowMapPicture(loaded);
    // The file changed between its header and its decode: lay the map out again.
    if (!sameSize)
        ApplyMapScale();
    m_pMapNode->SetWritePosToDB(true);
    m_pUi->m_pViewMap->viewport()->update();
    m_pUi->m_pViewNavigationMap->viewport()->update();
}

void CElectronicMap::ShowPictureUnreadable()
{
    CancelPictureDecode();
    m_pUi->m_pLabelWarnInfo->setText(tr("There is not the map file."));
    ShowAddMapPage(true, false);
}

// Lays the map out for m_dScale: it scales the node, stores the scale in the model, sets how far
// the map may move, sizes the marker and puts the map back at the last ratios. Slider changes, a
// resize of the frame and a newly loaded map come through here.
void CElectronicMap::ApplyMapScale()
{
    m_pMapNode->SetMapScale(m_dScale);
    if (m_curGroupIndex.isValid() && m_pModel)
        m_pModel->SetMapScale(m_curGroupIndex, m_dScale);
    const double scaledWidth = m_nMapWidth * m_dScale;
    const double scaledHeight = m_nMapHeight * m_dScale;
    const int w = m_pUi->m_pViewMap->width();
    const int h = m_pUi->m_pViewMap->height();
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    double rectWidth = m_nNavWidth;
    double rectHeight = m_nNavHeight;
    // A map wider than the view may move from its right edge touching the view's right side up to
    // x = 0. View 800 and scaled map 1000 give a range of -200 to 0, and with an overview 200 wide
    // a marker of 800 * 200 / 1000 = 160.
    if (w < scaledWidth) {
        minX = static_cast<int>(w - scaledWidth);
        rectWidth = w * m_nNavWidth / scaledWidth;
    } else {
        // A map that fits gets equal limits, which hold it in the centre: view 800 and scaled map
        // 600 give 100 for both. The marker then keeps the full overview width.
        minX = maxX = static_cast<int>((w - scaledWidth) / 2);
    }
    if (h < scaledHeight) {
        minY = static_cast<int>(h - scaledHeight);
        rectHeight = h * m_nNavHeight / scaledHeight;
    } else {
        minY = maxY = static_cast<int>((h - scaledHeight) / 2);
    }
    m_pMapNode->SetMoveRange(minX, minY, maxX, maxY);
    m_pNavRect->SetViewRect(0, 0, rectWidth, rectHeight);
    // The ratios outlast a zoom, so the same part of the picture stays at the view's top left
    // corner. The move range must be set by now, since it depends on the new scale.
    MoveMapToRatio(true, m_dXRatio, m_dYRatio);
    m_pUi->m_pViewMap->viewport()->update();
}

void CElectronicMap::MoveMapToRatio(bool report, double xRatio, double yRatio)
{
    // A ratio is the part of the scaled map that lies left of, or above, the view. The marker
    // passes its own offset in the overview as the same fraction, which is how dragging it scrolls
    // the map.
    m_dXRatio = xRatio;
    m_dYRatio = yRatio;
    const double scaledWidth = m_nMapWidth * m_dScale;
    const double scaledHeight = m_nMapHeight * m_dScale;
    const int w = m_pUi->m_pViewMap->width();
    const int h = m_pUi->m_pViewMap->height();
    // With a scaled width of 1000 and a ratio of 0.2 the map goes to x = -200. On an axis where
    // the map fits, the ratio is ignored and the map is centred.
    const double x = w >= scaledWidth ? (w - scaledWidth) / 2 : -xRatio * scaledWidth;
    const double y = h >= scaledHeight ? (h - scaledHeight) / 2 : -yRatio * scaledHeight;
    m_pMapNode->SetPosition(report, x, y);
    m_pUi->m_pViewNavigationMap->update();
}

void CElectronicMap::MoveMapTo(bool report, double x, double y)
{
    const double scaledWidth = m_nMapWidth * m_dScale;
    const double scaledHeight = m_nMapHeight * m_dScale;
    const int w = m_pUi->m_pViewMap->width();
    const int h = m_pUi->m_pViewMap->height();
    // The position asked for counts only on an axis where the map is larger than the view; on the
    // other it is replaced by the centred one. The ratios are not updated here, so LoadMapPicture
    // calls MapPosChanged afterwards.
    if (w >= scaledWidth)
        x = (w - scaledWidth) / 2;
    if (h >= scaledHeight)
        y = (h - scaledHeight) / 2;
    m_pMapNode->SetPosition(report, x, y);
    m_pMapNode->update();
}

void CElectronicMap::MapPosChanged(double x, double y)
{
    const int scaledWidth = static_cast<int>(m_nMapWidth * m_dScale);
    const int scaledHeight = static_cast<int>(m_nMapHeight * m_dScale);
    const int w = m_pUi->m_pViewMap->width();
    const int h = m_pUi->m_pViewMap->height();
    double navX = 0;
    double navY = 0;
    if (w < scaledWidth && scaledWidth > 0) {
        // A map larger than the view sits at zero or a negative position, hence qAbs: x = -200
        // with a scaled width of 1000 gives a ratio of 0.2, and 40 in an overview 200 wide.
        m_dXRatio = qAbs(x) / scaledWidth;
        navX = m_nNavWidth * qAbs(x) / scaledWidth;
    } else {
        m_dXRatio = 0;
    }
    if (h < scaledHeight && scaledHeight > 0) {
        m_dYRatio = qAbs(y) / scaledHeight;
        navY = m_nNavHeight * qAbs(y) / scaledHeight;
    } else {
        m_dYRatio = 0;
    }
    // Moved with notify off; otherwise the marker would answer with MoveMapToRatio and move the
    // map that has just reported its position.
    m_pNavRect->SetPosition(false, navX, navY);
}

void CElectronicMap::MapSizeChanged(int value)
{
    m_dScale = ScaleOfSlider(value);
    ApplyMapScale();
}

void CElectronicMap::StepZoom(bool enlarge)
{
    // Zoom steps go through the slider, so buttons, wheel and slider share the path through
    // MapSizeChanged. At either end the value stays the same, Qt sends no valueChanged, and
    // nothing is laid out again.
    m_pUi->m_pSliderMapSize->setValue(StepZoomValue(m_pUi->m_pSliderMapSize->value(), enlarge));
}

void CElectronicMap::ClickResizeMapBtn()
{
    StepZoom(true);
}

void CElectronicMap::ClickMiddleBtn()
{
    // Before a picture size is known there is nothing to fit, and the divisions below would be by
    // zero.
    if (m_nMapWidth <= 0 || m_nMapHeight <= 0)
        return;
    const double w = m_pUi->m_pViewMap->width();
    const double h = m_pUi->m_pViewMap->height();
    // The largest scale at which the whole map fits: a view of 800 by 600 and a picture of 4000 by
    // 2000 give the smaller of 0.2 and 0.3, so 0.2.
    const double r = qMin(w / m_nMapWidth, h / m_nMapHeight);
    QSlider* pSlider = m_pUi->m_pSliderMapSize;
    // In each branch the slider is set first, because a change of its value runs MapSizeChanged
    // and applies the slider's own scale. The exact r is applied after that and so has the last
    // word.
    if (r > kMaxScale) {
        pSlider->setValue(pSlider->maximum());
        m_dScale = r;
        ApplyMapScale();
        m_dScale = kMaxScale;
    } else if (r < kMinScale) {
        pSlider->setValue(pSlider->minimum());
        m_dScale = r;
        ApplyMapScale();
        m_dScale = kMinScale;
    } else {
        // Maps 0.2 to 2.0 onto the slider's range: r = 1.1 gives 0.9 / 1.8 = 0.5, the middle. The
        // cast drops the fraction, so the slider alone would give a slightly different scale than
        // r.
        pSlider->setValue(pSlider->minimum() + static_cast<int>(m_nSliderRange * ((r - 0.2) / 1.8)));
        m_dScale = r;
        ApplyMapScale();
    }
    m_pUi->m_pViewMap->update();
}

void CElectronicMap::ControlMap(int dx, int dy)
{
    const QPointF pos = m_pMapNode->pos();
    m_pMapNode->SetPosition(true, pos.x() + dx, pos.y() + dy);
}

void CElectronicMap::ShowOrHideOperate()
{
    QWidget* pOperate = m_pUi->m_pFrameOperate;
    QToolButton* pButton = m_pUi->m_pBtnHideShow;
    // Centres the button vertically on the panel: a panel at y = 100 and 80 high with a button 40
    // high gives 100 + 20 = 120. It is worked out from the panel's geometry, which stays valid
    // while the panel is hidden.
    const int y = pOperate->y() + (pOperate->height() - pButton->height()) / 2;
    if (m_bNavShown) {
        pOperate->hide();
        pButton->move(m_pUi->m_pFrameMap->width() - pButton->width(), y);
        SetLookProperty(pButton, "navigation", "hidden");
        // ResizeMapFrame reads this flag to choose between the frame's right edge and the panel's
        // left edge for the button, so it has to change together with the panel.
        m_bNavShown = false;
    } else {
        pOperate->show();
        pButton->move(pOperate->x() - pButton->width(), y);
        SetLookProperty(pButton, "navigation", "shown");
        m_bNavShown = true;
    }
}

void CElectronicMap::ResizeMapFrame()
{
    QFrame* pFrame = m_pUi->m_pFrameMap;
    m_pUi->m_pViewMap->setGeometry(0, 0, pFrame->width(), pFrame->height());
    const int w = m_pUi->m_pViewMap->width();
    const int h = m_pUi->m_pViewMap->height();
    // The scene is made as large as the view, so that a scene unit is a view pixel and (0, 0) the
    // top left corner. The position sums in ApplyMapScale, MoveMapTo and MapPosChanged count on
    // this.
    m_pScene->setSceneRect(0, 0, w, h);
    // A range for scale 1 for the time being; ApplyMapScale at the end of this method sets the one
    // for the current scale.
    m_pMapNode->SetMoveRange(w < m_nMapWidth ? w - m_nMapWidth : 0,
                             h < m_nMapHeight ? h - m_nMapHeight : 0, 0, 0);
    QWidget* pOperate = m_pUi->m_pFrameOperate;
    pOperate->move(pFrame->width() - pOperate->width(), h - pOperate->height());
    QToolButton* pButton = m_pUi->m_pBtnHideShow;
    const int y = pOperate->y() + (pOperate->height() - pButton->height()) / 2;
    pButton->move(m_bNavShown ? pOperate->x() - pButton->width() : pFrame->width() - pButton->width(),
                  y);
    // The view's size enters the move range, the centring and the marker's size, so they are
    // computed afresh after the view has its new geometry.
    ApplyMapScale();
}

void CElectronicMap::WriteMapPosToDB(double x, double y)
{
    const QModelIndex group = GetCurrentGroupIndex();
    if (!group.isValid()) {
        qDebug("tno---Error: GetGroupIndex(). %s,%d", __FILE__, __LINE__);
        return;
    }
    // Positions are stored as whole numbers, cut off towards zero: -12.7 becomes -12.
    m_pModel->SetMapViewPos(group, static_cast<int>(x), static_cast<int>(y));
}

void CElectronicMap::WriteHotspotPosToDB(int index, double x, double y)
{
    if (index < 0 || index >= m_hotspotNodes.size()) {
        qDebug("tno---Error: WriteHotspotToDB: %d. %s,%d", index, __FILE__, __LINE__);
        return;
    }
    const QModelIndex group = GetCurrentGroupIndex();
    if (!group.isValid())
        return;
    // The node remembers only the camera's row, so the model index is put together here from that
    // row and the group.
    const QModelIndex camera = m_pModel->index(m_hotspotNodes[index]->GetModelRow(), 0, group);
    m_pModel->SetHotSpotPos(camera, static_cast<int>(x), static_cast<int>(y));
}

void CElectronicMap::WriteHotRegionPosToDB(int index, double x, double y)
{
    if (index < 0 || index >= m_hotRegionNodes.size()) {
        qDebug("tno---Error: WriteHotspotToDB: %d. %s,%d", index, __FILE__, __LINE__);
        return;
    }
    // The model takes a hot zone by group and LSH, whereas a hot spot above is found through its
    // camera's row.
    m_pModel->SetHotZonePos(m_curGroupIndex, m_hotRegionNodes[index]->GetHotZoneLsh(),
                            static_cast<int>(x), static_cast<int>(y));
}

// ---- modes and buttons ----

void CElectronicMap::on_m_pBtnViewMap_clicked()
{
    if (!m_curGroupIndex.isValid())
        return;
    m_bEditMode = false;
    SetItemsEditMode(false);
    // Viewing locks the map in the model. The flag is read elsewhere:
    // CEMapStreamAlarm::GetMapAlarms reports locked maps only, and GroupDoubleClicked opens no
    // dialog for them.
    if (m_pModel)
        m_pModel->SetMapLockScale(m_curGroupIndex, true);
    UpdateOperateButtons(0);
    m_pUi->m_BtnParentMap->hide();
    UpdateParentMapButtons();
}

void CElectronicMap::on_m_pBtnEditEMap_clicked()
{
    // Without the right, or without a group, the page stays in the mode it was in. Returning to
    // view mode needs no right.
    if (!CheckEmapConfigRight() || !m_curGroupIndex.isValid())
        return;
    m_bEditMode = true;
    SetItemsEditMode(true);
    if (m_pModel)
        m_pModel->SetMapLockScale(m_curGroupIndex, false);
    UpdateOperateButtons(0);
    // The call with 0 sets the buttons as if no hot region were selected, so it is followed by one
    // with 1 if a selection is still there.
    if (!m_selHotRegions.isEmpty())
        UpdateOperateButtons(1);
    UpdateParentMapButtons();
}

void CElectronicMap::SetModeLooks()
{
    m_pUi->m_pBtnViewMap->setEnabled(true);
    m_pUi->m_pBtnEditEMap->setEnabled(true);
    m_pUi->m_pBtnAddCamera->setEnabled(true);
    SetLookProperty(m_pUi->m_pBtnViewMap, "mode", m_bEditMode ? "plain" : "selected");
    SetLookProperty(m_pUi->m_pBtnEditEMap, "mode", m_bEditMode ? "selected" : "plain");
    m_pUi->m_pFrameMapEditBtns->setEnabled(m_bEditMode);
    // The edit buttons and the alarm frame take turns: one is shown in edit mode, the other in
    // view mode.
    m_pUi->m_pFrameMapEditBtns->setVisible(m_bEditMode);
    m_pUi->m_pFrameAlarm->setVisible(!m_bEditMode);
}

// The type tells how many hot regions are selected: 0 for none, 1 for one and 2 for several, as
// HotRegionClicked passes it. This method gathers the state of the page and carries out the
// result; the decision lies in OperateButtonStates.
void CElectronicMap::UpdateOperateButtons(int type)
{
    tagSelection selection;
    selection.addMapPage = m_pUi->m_pStackedWidget->currentWidget() == m_pUi->m_pPageAddMap;
    // isHidden tells whether the label itself was hidden. isVisible would also be false while the
    // page is not on screen, and the warning would go unnoticed.
    selection.pictureMissing = !m_pUi->m_pLabelWarnInfo->isHidden();
    const QModelIndex current = m_pGroupsTree->currentIndex();
    selection.currentKind = ItemKind(current);
    if (selection.currentKind == kPageKindCamera) {
        for (int i = 0; i < m_nHotspotCount; ++i) {
            if (m_hotspotNodes[i]->GetModelRow() == current.row())
                selection.cameraHasHotspot = true;
        }
    }
    selection.selectedHotspots = int(m_selHotspots.size());
    selection.type = type;
    const tagButtonStates states = OperateButtonStates(selection);
    // A negative state means that no rule fitted the selection; the buttons keep the state they
    // had.
    if (states.state < 0) {
        qDebug("tno---There may be a Error: No Selected QModelIndex.%s,%d", __FILE__, __LINE__);
        return;
    }
    const QList<QToolButton*> buttons = EditButtons();
    for (int i = 0; i < EditButtonCount; ++i)
        buttons[i]->setEnabled(states.enabled[i]);
    // In these two states the mode buttons are off and the edit frame is shown whatever
    // m_bEditMode says. The other states follow the mode.
    if (states.state == 0 || states.state == 2) {
        m_pUi->m_pBtnViewMap->setEnabled(false);
        m_pUi->m_pBtnEditEMap->setEnabled(false);
        if (states.editFrameEnabled)
            m_pUi->m_pFrameMapEditBtns->setEnabled(true);
        m_pUi->m_pFrameMapEditBtns->show();
        m_pUi->m_pFrameAlarm->hide();
    } else {
        SetModeLooks();
    }
}

void CElectronicMap::UpdateRight()
{
    // A user who has lost the right is put back into view mode, which also locks the map again.
    if (!HasUserRight(m_context, kPageRightEmapConfig))
        on_m_pBtnViewMap_clicked();
}

bool CElectronicMap::CanClose()
{
    m_pPreviewMgr->CloseAll();
    return true;
}

void CElectronicMap::OnUserLogout()
{
    m_pPreviewMgr->CloseAll();
}

void CElectronicMap::ReleasePage()
{
    m_pPreviewMgr->CloseAll();
}

// ---- selection ----

void CElectronicMap::HotspotClicked(int index, bool ctrl)
{
    if (index < 0 || index >= m_hotspotNodes.size())
        return;
    // Hot spots and hot regions are not selected together: a click on one kind empties the
    // selection of the other.
    m_selHotRegions.clear();
    if (!ctrl)
        m_selHotspots.clear();
    for (int a = 0; a < m_nHotspotCount; ++a) {
        CCameraNode* pNode = m_hotspotNodes[a];
        if (a != index) {
            if (!ctrl)
                pNode->SetSelected(false);
            continue;
        }
        const QModelIndex camera = m_pModel->index(pNode->GetModelRow(), 0, m_curGroupIndex);
        // A plain click makes this hot spot the sole selection and its camera the tree's current
        // row, which the modify and remove slots then work on.
        if (!ctrl) {
            m_nSelHotspot = index;
            pNode->SetSelected(true);
            m_pGroupsTree->setCurrentIndex(camera);
            m_selHotspots[index] = camera;
            pNode->SetMultiSelected(false);
        } else {
            if (m_selHotspots.contains(index)) {
                m_selHotspots.remove(index);
                pNode->SetSelected(false);
                if (!m_selHotspots.isEmpty()) {
                    // When one of several is taken out, the last entry of the map becomes the
                    // selected one, not the one clicked before it. With nothing left the tree
                    // returns to the group row.
                    const auto last = std::prev(m_selHotspots.end());
                    if (last.value().isValid())
                        m_pGroupsTree->setCurrentIndex(last.value());
                    m_nSelHotspot = last.key();
                } else {
                    m_pGroupsTree->selectionModel()->clearSelection();
                    m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
                }
            } else {
                m_nSelHotspot = index;
                pNode->SetSelected(true);
                m_selHotspots[index] = camera;
                m_pGroupsTree->setCurrentIndex(camera);
            }
            // The flag is set again on the whole selection because it can change for nodes not
            // clicked: adding a second hot spot makes the first one part of a multiple selection
            // too.
            const bool multi = m_selHotspots.size() > 1;
            for (auto it = m_selHotspots.cbegin(); it != m_selHotspots.cend(); ++it)
                m_hotspotNodes[it.key()]->SetMultiSelected(multi);
        }
        UpdateOperateButtons(0);
    }
    for (int i = 0; i < m_nHotRegionCount; ++i)
        m_hotRegionNodes[i]->SetSelected(false);
}

void CElectronicMap::HotRegionClicked(int index, bool ctrl)
{
    if (index < 0 || index >= m_hotRegionNodes.size())
        return;
    m_selHotspots.clear();
    if (!ctrl)
        m_selHotRegions.clear();
    CHotRegionNode* pNode = m_hotRegionNodes[index];
    if (!ctrl) {
        m_nSelHotRegion = index;
        pNode->SetSelected(true);
        // The linked map's LSH is kept as the value, since GotoSelectMap and
        // OnClickDeleteHotRegion work with that number and not with the node's index.
        m_selHotRegions[index] = pNode->GetLinkedMapLsh();
        pNode->SetMultiSelected(false);
        for (int i = 0; i < m_hotRegionNodes.size(); ++i) {
            if (i != index)
                m_hotRegionNodes[i]->SetSelected(false);
        }
    } else if (m_selHotRegions.contains(index)) {
        m_selHotRegions.remove(index);
        pNode->SetSelected(false);
        if (!m_selHotRegions.isEmpty())
            m_nSelHotRegion = std::prev(m_selHotRegions.end()).key();
        else
            m_pGroupsTree->selectionModel()->clearSelection();
    } else {
        m_nSelHotRegion = index;
        pNode->SetSelected(true);
        m_selHotRegions[index] = pNode->GetLinkedMapLsh();
    }
    const bool multi = m_selHotRegions.size() > 1;
    for (auto it = m_selHotRegions.cbegin(); it != m_selHotRegions.cend(); ++it)
        m_hotRegionNodes[it.key()]->SetMultiSelected(multi);
    for (CCameraNode* pCamera : m_hotspotNodes)
        pCamera->SetSelected(false);
    // The tree goes back to the group row, so that no camera row stays current while a hot region
    // is selected; UpdateOperateButtons reads the current row.
    m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
    // A Ctrl click can have taken out the last region, which is why an empty selection is possible
    // here and gives type 0.
    if (!m_selHotRegions.isEmpty())
        UpdateOperateButtons(multi ? 2 : 1);
    else
        UpdateOperateButtons(0);
}

void CElectronicMap::SelectHotRegion(uint mapLsh)
{
    for (int i = 0; i < m_nHotRegionCount; ++i) {
        // A hot region is looked up by the map it links to, because node indexes are handed out
        // anew at each refresh. The first match is selected as by a plain click.
        if (static_cast<uint>(m_hotRegionNodes[i]->GetLinkedMapLsh()) == mapLsh) {
            HotRegionClicked(i, false);
            return;
        }
    }
}

// ---- maps ----

void CElectronicMap::OnGotoLinkMap()
{
    GotoSelectMap();
}

void CElectronicMap::GotoSelectMap()
{
    if (m_selHotRegions.isEmpty() || !m_pModel)
        return;
    // With several regions selected, the first entry decides which map is opened.
    const QModelIndex mapIndex = m_pModel->GetMapIndexByLsh(m_selHotRegions.first());
    if (!mapIndex.isValid())
        return;
    // The current row has to be set first, because ClickedGroup takes the group from the tree.
    m_pGroupsTree->setCurrentIndex(mapIndex);
    ClickedGroup(mapIndex);
}

void CElectronicMap::UpdateParentMapButtons()
{
    bool linked = false;
    if (m_curGroupIndex.isValid() && m_pModel) {
        // The map is looked for in the group's first child row. A group without a map can have a
        // camera there, so the kind is tested before a parent map is searched for.
        const QModelIndex mapIndex = m_pModel->index(0, 0, m_curGroupIndex);
        int lsh = 0;
        if (ItemKind(mapIndex) == kPageKindMap && m_pModel->FindParentMap(m_curGroupIndex, mapIndex, lsh)) {
            m_nParentMapLsh = lsh;
            linked = true;
        }
    }
    m_pUi->m_BtnParentMap->setEnabled(linked);
    m_pUi->m_BtnParentViewMap->setEnabled(linked);
}

void CElectronicMap::OnGotoParentMap()
{
    // 0 stands for no parent map found so far.
    if (m_nParentMapLsh == 0) {
        m_pUi->m_BtnParentMap->setEnabled(false);
        return;
    }
    const QModelIndex mapIndex = m_pModel->GetMapIndexByLsh(m_nParentMapLsh);
    if (!mapIndex.isValid())
        return;
    m_pGroupsTree->setCurrentIndex(mapIndex);
    ClickedGroup(mapIndex);
}

void CElectronicMap::rowsRemoved(const QModelIndex& parent, int first, int last)
{
    // A row under a group went, so the items are rebuilt while the picture, zoom and position
    // stay.
    if (parent.isValid()) {
        m_bReloadPicture = false;
        RefreshMap();
        return;
    }
    const int row = m_curGroupIndex.isValid() ? m_curGroupIndex.row() : -1;
    // If the group on show was itself removed, the first group takes its place. Should there be
    // none, the index is invalid and RefreshMap shows the add-map page without its button.
    if (row >= first && row <= last)
        m_curGroupIndex = m_pModel->index(0, 0);
    else if (last < row)
        m_curGroupIndex = m_pModel->index(row + first - last - 1, 0);
    m_bReloadPicture = true;
    RefreshMap();
}

void CElectronicMap::SelectFirstGroup()
{
    // showEvent calls this at every show, but once a group is chosen it does nothing, so the user
    // comes back to the same map.
    if (m_curGroupIndex.isValid() || !m_pModel)
        return;
    const QModelIndex first = m_pModel->index(0, 0);
    m_curGroupIndex = first;
    m_pGroupsTree->setCurrentIndex(first);
    m_bReloadPicture = true;
    RefreshMap();
    on_m_pBtnViewMap_clicked();
}

// ---- alarms ----

void CElectronicMap::ClearHotspotAlarm()
{
    // A stale or unset selection index, such as the -1 set by a refresh, is filtered out here.
    if (m_nSelHotspot >= 0 && m_nSelHotspot < m_hotspotNodes.size())
        m_hotspotNodes[m_nSelHotspot]->ClearAlarm();
}

void CElectronicMap::OnClearAllHotspotAlarm()
{
    for (CCameraNode* pNode : m_hotspotNodes)
        pNode->ClearAlarm();
}

void CElectronicMap::ClearGroupAlarm(int mapLsh)
{
    if (m_pModel)
        m_pStreamAlarm->ClearGroupAlarms(m_pModel->GetGroupByMapLsh(mapLsh));
}

void CElectronicMap::OnCleanHotspotAlarm(EMAP_AlARM_INFO info)
{
    m_pStreamAlarm->OnCleanHotspotAlarm(info);
}

void CElectronicMap::ShowSnapshotWndInfo(QString path)
{
    if (m_context.Business())
        m_context.Business()->ShowSnapshotInformation(path, this);
}

// ---- search and tree ----

bool CElectronicMap::CheckSearchString(const QString& keywords, const QString& name) const
{
    // The qualified name is needed: a plain CheckSearchString would find this method again and
    // call itself without end.
    return EMapPageLogic::CheckSearchString(keywords, name);
}

void CElectronicMap::OnClickSearch()
{
    const QString text = m_pUi->m_pSearchLineEdit->Text();
    if (text.isEmpty()) {
        m_pUi->m_pSearchLineEdit->SetEditFocus();
        return;
    }
    // The search begins below the current row and tests the start row last, so repeating it moves
    // on from one match to the next.
    QModelIndex start = m_pGroupsTree->currentIndex();
    if (!start.isValid())
        start = m_pModel->index(0, 0);
    QModelIndex index = start;
    while (true) {
        // indexBelow follows the rows as the tree lays them out, so cameras under a collapsed
        // group are not visited. After the last row the walk goes on from the top.
        QModelIndex next = m_pGroupsTree->indexBelow(index);
        if (!next.isValid())
            next = m_pModel->index(0, 0);
        index = next;
        if (ItemKind(index) == kPageKindCamera && m_pModel->HasHotSpot(index)) {
            const QString name = m_pModel->GetHotSpotName(index);
            if (CheckSearchString(text, name)) {
                m_pGroupsTree->setCurrentIndex(index);
                ClickedGroup(index);
                for (int i = 0; i < m_nHotspotCount; ++i) {
                    if (m_hotspotNodes[i]->GetName() == name)
                        HotspotClicked(i, false);
                }
                return;
            }
        }
        // Ends the walk after one full round without a match, or at once if the model has no rows.
        if (index == start || !index.isValid()) {
            m_pUi->m_pSearchLineEdit->SetEditFocus();
            return;
        }
    }
}

void CElectronicMap::OnCameraSearch(const QModelIndex& index)
{
    ClickedGroup(index);
}

void CElectronicMap::on_m_pBtnShrink_clicked()
{
    m_bTreeHidden = !m_bTreeHidden;
    m_pUi->m_pFrameGroupTree->setVisible(!m_bTreeHidden);
    SetLookProperty(m_pUi->m_pBtnShrink, "tree", m_bTreeHidden ? "hidden" : "shown");
}

void CElectronicMap::ItemRightClicked(QModelIndex& index)
{
    // The menu is for group rows; cameras and maps have a parent and are ignored.
    if (!index.isValid() || index.parent().isValid())
        return;
    std::vector<CHandle<CGroup>> groups;
    if (CGroupMgr* pGroups = m_context.Module<CGroupMgr>())
        pGroups->GetAllGroups(groups);
    bool allExpanded = true;
    bool allCollapsed = true;
    for (const CHandle<CGroup>& hGroup : groups) {
        const QModelIndex row = m_pModel->GetGroupIndex(hGroup);
        // Groups known to the manager but without a row in the model do not count towards the two
        // states.
        if (!row.isValid())
            continue;
        const bool expanded = m_pGroupsTree->isExpanded(row);
        allExpanded = allExpanded && expanded;
        allCollapsed = allCollapsed && !expanded;
    }
    const QIcon checked(":/images/public/CheckBox/checkbox.png");
    const QIcon unchecked(":/images/public/CheckBox/uncheckbox.png");
    m_pActExpand->setIcon(allExpanded ? checked : unchecked);
    // With no group rows both flags keep their starting value of true, and the test of allExpanded
    // stops both entries from being ticked. If some groups are open and others closed, neither is
    // ticked.
    m_pActShrink->setIcon(!allExpanded && allCollapsed ? checked : unchecked);
    m_pTreeMenu->popup(QCursor::pos());
}

void CElectronicMap::OnMenuTriggered(QAction* pAction)
{
    const bool expand = pAction == m_pActExpand;
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        m_pGroupsTree->setExpanded(m_pModel->index(row, 0), expand);
}

// ---- editing ----

void CElectronicMap::DropHotspot(int groupRow, int cameraRow, int x, int y)
{
    if (!CheckEmapConfigRight())
        return;
    const QModelIndex group = m_pModel->index(groupRow, 0);
    if (!group.isValid())
        return;
    // A map shows its own group's cameras only: a camera of another group would get its
    // hot spot on that group's map, away from where it was dropped.
    if (group != m_curGroupIndex) {
        if (CBusinessInterfaceMgr* pBusiness = m_context.Business())
            pBusiness->ShowInformation(
                tr("Only the cameras of this map's group can be placed on it."), this);
        return;
    }
    const QModelIndex camera = m_pModel->index(cameraRow, 0, group);
    const QString name = camera.data().toString();
    if (!m_pModel->AddHotSpot(camera, name, x, y, m_defaultColor, 0))
        qDebug("tno---CreateHotspot.%s,%d", __FILE__, __LINE__);
    // Only the items changed, so the picture is kept and the user's zoom and position with it.
    m_bReloadPicture = false;
    RefreshMap();
    // The refresh has handed out the nodes anew, so the new hot spot is found again by its name.
    for (int i = 0; i < m_nHotspotCount; ++i) {
        if (m_hotspotNodes[i]->GetName() == name)
            HotspotClicked(i, false);
    }
}

void CElectronicMap::on_m_pBtnAddMap_clicked()
{
    if (!CheckEmapConfigRight() || !m_curGroupIndex.isValid())
        return;
    CEMapAddMap dialog(m_context, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pModel->AddMap(m_curGroupIndex, dialog.GetMapPath(), dialog.GetMapName());
    // A new map opens in edit mode. The flag is set before RefreshMap, which passes it on to the
    // nodes and the buttons.
    m_bEditMode = true;
    m_bReloadPicture = true;
    RefreshMap();
    m_pGroupsTree->expand(m_curGroupIndex);
}

void CElectronicMap::on_m_pBtnModifyMap_clicked()
{
    if (!CheckEmapConfigRight() || !m_curGroupIndex.isValid())
        return;
    tagEmapViewInfo info;
    if (!m_pModel->GetMapInfo(m_curGroupIndex, info))
        return;
    CEMapAddMap dialog(m_context, this);
    dialog.SetMapName(info.Name);
    dialog.SetMapPath(info.MapFilePath);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_pModel->ModifyMap(m_curGroupIndex, dialog.GetMapPath(), dialog.GetMapName());
    m_bReloadPicture = true;
    RefreshMap();
}

void CElectronicMap::on_m_pBtnRemoveMap_clicked()
{
    if (!CheckEmapConfigRight() || !m_curGroupIndex.isValid())
        return;
    if (ShowQuestionBox(tr("Warning"),
                        tr("It will delete the hotspots and hotregions on this map.Are you sure "
                           "you want to delete this map?"),
                        this)
        != QDialog::Accepted)
        return;
    m_pModel->DeleteMap(m_curGroupIndex);
    // Once the map is deleted, RefreshMap finds none for the group and shows the page with the add
    // button.
    m_bReloadPicture = true;
    RefreshMap();
}

// Gives the place for new items: the centre of the view in the map's own unscaled coordinates,
// moved left by 45 and up by 50.
QPoint CElectronicMap::PlacementPoint() const
{
    const QPointF map = m_pMapNode->pos();
    const double scale = m_dScale > 0 ? m_dScale : 1.0;
    // View 800 by 600, map at (-200, 0) and scale 0.5 give x = (400 + 200) / 0.5 - 45 = 1155 and y
    // = 300 / 0.5 - 50 = 550. A scale of zero is replaced by 1 above, which avoids the division by
    // zero.
    const int x = static_cast<int>((m_pUi->m_pViewMap->width() / 2 - map.x()) / scale - 45);
    const int y = static_cast<int>((m_pUi->m_pViewMap->height() / 2 - map.y()) / scale - 50);
    return QPoint(x, y);
}

CCameraNode* CElectronicMap::SelectedHotspotNode() const
{
    // The limit is the number of nodes in use, so a spare node is not returned. Callers have to
    // expect null.
    if (m_nSelHotspot < 0 || m_nSelHotspot >= m_nHotspotCount)
        return nullptr;
    return m_hotspotNodes[m_nSelHotspot];
}

CHotRegionNode* CElectronicMap::SelectedHotRegionNode() const
{
    if (m_nSelHotRegion < 0 || m_nSelHotRegion >= m_nHotRegionCount)
        return nullptr;
    return m_hotRegionNodes[m_nSelHotRegion];
}

QPoint CElectronicMap::CalcDialogPos(int width, int height, EditedItem item) const
{
    CEMapItemNode* pNode = item == EditedItem::Hotspot
                               ? static_cast<CEMapItemNode*>(SelectedHotspotNode())
                               : static_cast<CEMapItemNode*>(SelectedHotRegionNode());
    QPointF anchor;
    int itemWidth = 0;
    int itemHeight = 0;
    // Without a selected item there is nothing to place the dialog beside, and the result is (0,
    // 0).
    if (pNode == nullptr)
        return QPoint();
    pNode->GetAnchorAndSize(&anchor, &itemWidth, &itemHeight);
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QSize screen = pScreen ? pScreen->geometry().size() : QSize(width, height);
    return DialogPos(anchor.toPoint(), QSize(itemWidth, itemHeight), QSize(width, height), screen);
}

void CElectronicMap::on_m_pBtnAddCamera_clicked()
{
    if (!CheckEmapConfigRight())
        return;
    if (!m_pModel->HasCameras(m_curGroupIndex)) {
        m_context.Business()->ShowInformation(tr("There is no camera."), this);
        return;
    }
    CEMapAddHotspot dialog(m_context, this);
    dialog.SetTitle(tr("Add Hotspot"));
    // An invalid index as the last argument stands for adding; the modify slot passes the current
    // camera there. False means that there is no camera to offer.
    if (!dialog.InitCameraTable(m_pModel, m_curGroupIndex, QModelIndex())) {
        m_context.Business()->ShowInformation(
            tr("There is no camera, or all cameras connected with the hotspots."), this);
        return;
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPoint point = PlacementPoint();
    const QMap<uint, HotspotItemInfo> items = dialog.GetSelectedItems();
    QModelIndex last;
    for (const HotspotItemInfo& info : items) {
        if (!m_pModel->AddHotSpot(info.index, info.name, point.x(), point.y(), info.color,
                                  info.iconIndex))
            qDebug("[tno][CElectronicMap::on_m_pBtnAddCamera_clicked]Create fail!%s,%d", __FILE__,
                   __LINE__);
        last = info.index;
    }
    m_bReloadPicture = false;
    RefreshMap();
    // The last camera becomes the tree's current row, and ClickedGroup then selects the hot spot
    // that belongs to it. This has to follow RefreshMap, which creates the node.
    if (last.isValid()) {
        m_pGroupsTree->setCurrentIndex(last);
        ClickedGroup(last);
    }
    UpdateOperateButtons(0);
}

void CElectronicMap::on_m_pBtnModifyCamera_clicked()
{
    if (!CheckEmapConfigRight() || !m_pModel->HasCameras(m_curGroupIndex))
        return;
    const QModelIndex current = m_pGroupsTree->currentIndex();
    CEMapAddHotspot dialog(m_context, this);
    dialog.SetTitle(tr("Modify Hotspot"));
    if (!dialog.InitCameraTable(m_pModel, m_curGroupIndex, current)) {
        m_context.Business()->ShowInformation(
            tr("There is no camera, or all cameras connected with the hotspots."), this);
        return;
    }
    // Only a hot spot on show can be changed.
    CCameraNode* pNode = SelectedHotspotNode();
    if (pNode == nullptr)
        return;
    const QColor savedColor = pNode->GetColor();
    const int savedIcon = pNode->GetPicIndex();
    const QString savedName = pNode->GetName();
    // A move not yet saved is written now. If the hot spot is created again below for another
    // camera, it takes its position from the stored data and would otherwise jump back.
    if (pNode->IsSavePending())
        pNode->SavePos();
    dialog.SetHotspotColor(savedColor);
    dialog.SetModifyInfo(m_pModel, current, savedName);
    dialog.move(CalcDialogPos(dialog.width(), dialog.height(), EditedItem::Hotspot));
    // The node can already show a new colour or name while the dialog is open, through
    // OnHotspotColorChange and OnHotspotNameChange. This puts the old look back after a cancel or
    // a refused change.
    auto restore = [&] {
        pNode->SetColor(savedColor);
        pNode->SetPicIndex(savedIcon);
        pNode->SetName(savedName);
        pNode->update();
    };
    if (dialog.exec() != QDialog::Accepted || !dialog.IsModifyMode()) {
        restore();
        return;
    }
    const QString name = dialog.GetHotspotName();
    const QColor color = dialog.GetHotspotColor();
    const int icon = dialog.GetIconIndex();
    // The handle is locked after the dialog has closed, because the hot spot may have gone while
    // it was open.
    const std::shared_ptr<CHotSpot> pHotSpot = pNode->GetHotSpot().Lock();
    if (pHotSpot != nullptr) {
        pNode->ClearAlarm();
        // The old stream and the preview state are noted before the model changes; the preview
        // window and the log entry below need them.
        const CHandle<CStream> hOld = pNode->GetStream();
        const bool previewing = m_pPreviewMgr->IsPreviewing(pNode);
        const QMap<uint, HotspotItemInfo> items = dialog.GetSelectedItems();
        // No camera picked in the table means that the hot spot stays with its present one.
        const QModelIndex target = items.isEmpty() ? current : items.first().index;
        CHandle<CStream> hNew;
        bool changed = true;
        // Another camera means a new hot spot in the old one's place and then removal of the old.
        // With the same camera, name, colour and icon are changed on the existing hot spot.
        if (target != current && m_pModel->GetStreamOfCamera(target, hNew)) {
            // The new hot spot first: a refused one leaves the old as it was.
            const tagHotSpotData data = *pHotSpot->GetHotSpotInfo();
            if (!m_pModel->AddHotSpot(target, name, data.XPos, data.YPos, color, icon)) {
                qDebug("---ec---CreateHotspot.%s,%d", __FILE__, __LINE__);
                restore();
                changed = false;
            } else {
                if (!m_pModel->RemoveHotSpot(current)) {
                    qDebug("---ec---DeleteHotspot.%s,%d", __FILE__, __LINE__);
                    changed = false;
                }
                if (previewing)
                    m_pPreviewMgr->ReplaceStream(hOld, hNew, name);
            }
        } else {
            pHotSpot->SetName(ToStdString(name));
            pHotSpot->SetColor(int(color.rgb()));
            pHotSpot->SetPicIndex(icon);
            if (previewing)
                m_pPreviewMgr->SetPreviewTitle(hOld, name);
        }
        // The log entry is written only if the whole change went through, and it names the stream
        // the hot spot had before.
        if (changed)
            WriteHotspotOperationLog(m_context, kPageLogModifyHotspot, hOld);
    }
    m_bReloadPicture = false;
    RefreshMap();
    ClickedGroup(current);
}

void CElectronicMap::on_m_pRemoveHotspot_clicked()
{
    if (!CheckEmapConfigRight())
        return;
    const QModelIndex current = m_pGroupsTree->currentIndex();
    if (ShowQuestionBox(tr("Warning"), tr("Are you sure you want to delete this hotspot?"), this)
        != QDialog::Accepted)
        return;
    auto removeOne = [this](const QModelIndex& camera) {
        CHandle<CStream> hStream;
        // The stream is fetched before the removal, since it is needed afterwards to close the
        // preview. A hot spot that could not be removed keeps its preview.
        m_pModel->GetStreamOfCamera(camera, hStream);
        if (!m_pModel->RemoveHotSpot(camera)) {
            qDebug("tno---DeleteHotspot.%s,%d", __FILE__, __LINE__);
            return false;
        }
        m_pPreviewMgr->ClosePreview(hStream);
        return true;
    };
    if (!m_selHotspots.isEmpty()) {
        // In a multiple selection one failure does not stop the others, and the page is refreshed
        // in any case. A single failed removal returns without a refresh.
        for (const QModelIndex& camera : std::as_const(m_selHotspots))
            removeOne(camera);
    } else if (!removeOne(current)) {
        return;
    }
    // The keys are node indexes and the nodes are about to be handed out again, so the selection
    // is emptied before the refresh.
    m_selHotspots.clear();
    m_bReloadPicture = false;
    RefreshMap();
}

void CElectronicMap::OnClickAddHotRegion()
{
    if (!CheckEmapConfigRight())
        return;
    if (!m_pModel->HasOtherMaps(m_curGroupIndex)) {
        m_context.Business()->ShowInformation(tr("There is no map."), this);
        return;
    }
    CEMapAddRegion dialog(m_context, this);
    dialog.SetTitle(tr("Add HotRegion"));
    if (!dialog.InitMapTable(m_pModel, m_curGroupIndex, QString())) {
        m_context.Business()->ShowInformation(
            tr("There is no map, or all maps connected with the hotregions."), this);
        return;
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Stays at -1 if the dialog is cancelled or nothing was picked, and then no hot region is
    // selected at the end.
    int lastMapLsh = -1;
    if (accepted) {
        const QPoint point = PlacementPoint();
        const QMap<uint, HotRegionItemInfo> items = dialog.GetSelectedItems();
        for (auto it = items.cbegin(); it != items.cend(); ++it) {
            if (!m_pModel->AddHotZone(m_curGroupIndex, it->index, it->name, point.x(), point.y(),
                                      it->color, it->iconIndex))
                qDebug("[ec][CElectronicMap::OnClickAddHotRegion]Create fail!%s,%d", __FILE__,
                       __LINE__);
            // The key is the LSH of the linked map, by which SelectHotRegion finds the new node
            // after the refresh.
            lastMapLsh = int(it.key());
        }
    }
    m_bReloadPicture = false;
    RefreshMap();
    if (lastMapLsh >= 0)
        SelectHotRegion(uint(lastMapLsh));
}

void CElectronicMap::OnClickModHotRegion()
{
    if (!CheckEmapConfigRight())
        return;
    CHotRegionNode* pNode = SelectedHotRegionNode();
    if (pNode == nullptr)
        return;
    // Read before the dialog: it names the region's present target, which the comparison, the log
    // entry and the final selection below go by.
    const int oldTargetLsh = pNode->GetLinkedMapLsh();
    CEmapMgr* pEmaps = m_context.Module<CEmapMgr>();
    const std::shared_ptr<CEmap> pTarget =
        pEmaps ? pEmaps->GetEmapByLsh(oldTargetLsh).Lock() : nullptr;
    // The dialog is filled with the target's name, so a link to a map that is gone cannot be
    // edited here.
    if (pTarget == nullptr)
        return;
    const QString targetName = CharArrayToQString(pTarget->GetEmapInfo()->Name);
    CEMapAddRegion dialog(m_context, this);
    dialog.SetTitle(tr("Modify HotRegion"));
    if (!dialog.InitMapTable(m_pModel, m_curGroupIndex, targetName)) {
        m_context.Business()->ShowInformation(
            tr("There is no map, or all maps connected with the hotregions."), this);
        return;
    }
    const QColor savedColor = pNode->GetColor();
    const int savedIcon = pNode->GetPicIndex();
    const QString savedName = pNode->GetName();
    // As with hot spots, a pending move is saved first, because a region created again for another
    // target copies its position from the stored data.
    if (pNode->IsSavePending())
        pNode->SavePos();
    dialog.SetHotRegionColor(savedColor);
    dialog.SetModifyInfo(targetName, savedName);
    dialog.move(CalcDialogPos(dialog.width(), dialog.height(), EditedItem::HotRegion));
    auto restore = [&] {
        pNode->SetColor(savedColor);
        pNode->SetPicIndex(savedIcon);
        pNode->SetName(savedName);
        pNode->update();
    };
    if (dialog.exec() != QDialog::Accepted || !dialog.IsModifyMode()) {
        restore();
        return;
    }
    const QString name = dialog.GetHotRegionName();
    const QColor color = dialog.GetHotRegionColor();
    const int icon = dialog.GetIconIndex();
    const CHandle<CHotZone> hZone = pNode->GetHotZone();
    if (const std::shared_ptr<CHotZone> pZone = hZone.Lock()) {
        const QModelIndex oldTarget = m_pModel->GetMapIndexByLsh(oldTargetLsh);
        const QMap<uint, HotRegionItemInfo> items = dialog.GetSelectedItems();
        // No map picked in the table means that the region keeps its target, and the branch that
        // edits it in place is taken.
        const QModelIndex target = items.isEmpty() ? oldTarget : items.first().index;
        bool changed = true;
        if (target != oldTarget) {
            // The new hot zone first: a refused one leaves the old as it was.
            const tagHotZoneData data = *pZone->GetHotZoneInfo();
            if (!m_pModel->AddHotZone(m_curGroupIndex, target, name, data.XPos, data.YPos, color,
                                      icon)) {
                qDebug("---ec---CreateHotRegion.%s,%d", __FILE__, __LINE__);
                restore();
                changed = false;
            } else if (!m_pModel->RemoveHotZone(m_curGroupIndex, hZone)) {
                qDebug("---ec---DeleteHotRegion.%s,%d", __FILE__, __LINE__);
                changed = false;
            }
        } else {
            pZone->SetName(ToStdString(name));
            pZone->SetColor(int(color.rgb()));
            pZone->SetPicIndex(icon);
        }
        const CHandle<CGroup> hOldTargetGroup = m_pModel->GetGroupByMapLsh(oldTargetLsh);
        // The entry is written for the group of the old target map, and only after a complete
        // change.
        if (changed && !hOldTargetGroup.Empty())
            WriteMapOperationLog(m_context, kPageLogModifyHotZone, hOldTargetGroup);
    }
    m_bReloadPicture = false;
    RefreshMap();
    SelectHotRegion(uint(oldTargetLsh));
}

void CElectronicMap::OnHotspotColorChange(QColor color)
{
    // Changes only the node on the screen, not the model; the modify slot stores the colour when
    // its dialog is accepted or puts the old one back.
    if (CCameraNode* pNode = SelectedHotspotNode()) {
        pNode->SetColor(color);
        pNode->update();
    }
}

void CElectronicMap::OnHotspotNameChange(QString name)
{
    if (CCameraNode* pNode = SelectedHotspotNode())
        pNode->SetName(name);
}

void CElectronicMap::OnHotRegionNameChange(QString name)
{
    if (CHotRegionNode* pNode = SelectedHotRegionNode())
        pNode->SetName(name);
}

void CElectronicMap::OnHotRegionColorChange(QColor color)
{
    // The same for a hot region: the new colour is for show until OnClickModHotRegion stores it or
    // restores the old one.
    if (CHotRegionNode* pNode = SelectedHotRegionNode()) {
        pNode->SetColor(color);
        pNode->update();
    }
}

void CElectronicMap::OnClickDeleteHotRegion()
{
    if (!CheckEmapConfigRight())
        return;
    if (ShowQuestionBox(tr("Warning"), tr("Are you sure you want to delete the hotregions?"), this)
        != QDialog::Accepted)
        return;
    for (auto it = m_selHotRegions.cbegin(); it != m_selHotRegions.cend(); ++it) {
        CHandle<CHotZone> hZone;
        // The selection holds the linked map's LSH, while the model wants the hot zone's handle,
        // so the handle is fetched from the node with that link.
        for (int i = 0; i < m_nHotRegionCount; ++i) {
            if (m_hotRegionNodes[i]->GetLinkedMapLsh() == it.value()) {
                hZone = m_hotRegionNodes[i]->GetHotZone();
                break;
            }
        }
        if (!m_pModel->RemoveHotZone(m_curGroupIndex, hZone))
            qDebug("tno---DeleteHotRegion.%s,%d", __FILE__, __LINE__);
    }
    // Emptied before the refresh, which gives the node indexes a new meaning.
    m_selHotRegions.clear();
    m_bReloadPicture = false;
    RefreshMap();
}

void CElectronicMap::GroupDoubleClicked(const QModelIndex& index)
{
    // Only an unlocked (edit-mode) map opens its dialogs from the tree.
    const int kind = ItemKind(index);
    // A group row ends here too, so index has a parent below.
    if (kind != kPageKindCamera && kind != kPageKindMap)
        return;
    tagEmapViewInfo info;
    const QModelIndex group = index.parent();
    if (!m_pModel->GetMapInfo(group, info) || info.IsLockScale)
        return;
    if (kind == kPageKindMap)
        on_m_pBtnModifyMap_clicked();
    else if (m_pModel->HasHotSpot(index))
        on_m_pBtnModifyCamera_clicked();
    else
        on_m_pBtnAddCamera_clicked();
}

// ---- events ----

bool CElectronicMap::eventFilter(QObject* watched, QEvent* event)
{
    // The resize is handled but not swallowed, so the frame still gets the event through the base
    // class.
    if (watched == m_pUi->m_pFrameMap && event->type() == QEvent::Resize) {
        ResizeMapFrame();
    } else if (watched == m_pUi->m_pViewMap->viewport() && event->type() == QEvent::Wheel) {
        const auto* pWheel = static_cast<QWheelEvent*>(event);
        const int steps = pWheel->angleDelta().y() / 120;
        if (pWheel->angleDelta().y() != 0)
            StepZoom(steps > 0);
        // The event is consumed, so the view does not scroll with the wheel as well as zooming.
        return true;
    } else if (watched == m_pScene && event->type() == QEvent::GraphicsSceneMouseDoubleClick
               && m_bEditMode) {
        const auto* pMouse = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Double clicks with another button or with Ctrl alone are swallowed, so that they reach
        // neither the map nor its items.
        if (pMouse->button() != Qt::LeftButton || pMouse->modifiers() == Qt::ControlModifier)
            return true;
        // itemAt returns the topmost item. A double click on a hot spot or hot region therefore
        // does not match, and it passes on to that item.
        if (m_pScene->itemAt(pMouse->scenePos(), QTransform()) == m_pMapNode) {
            // The map shown is the tree's choice from now on (a camera row chosen in the
            // tree would otherwise keep another map's group current).
            m_pGroupsTree->setCurrentIndex(m_curGroupIndex);
            ClickedGroup(m_curGroupIndex);
            on_m_pBtnModifyMap_clicked();
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

void CElectronicMap::keyPressEvent(QKeyEvent* event)
{
    // Qt reports the keypad's Enter as a key of its own, so both are tested.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && m_pUi->m_pSearchLineEdit->EditHasFocus()) {
        OnClickSearch();
        return;
    }
    CBaseFrame::keyPressEvent(event);
}

void CElectronicMap::showEvent(QShowEvent* event)
{
    CBaseFrame::showEvent(event);
    // Picks the first group the first time the page is shown, before the previews are brought
    // back.
    SelectFirstGroup();
    m_pPreviewMgr->ShowAll();
}

void CElectronicMap::hideEvent(QHideEvent* event)
{
    // The previews are hidden, not closed, so that showEvent can bring them back. Closing them is
    // left to CanClose, OnUserLogout and ReleasePage.
    m_pPreviewMgr->HideAll();
    CBaseFrame::hideEvent(event);
}
