#pragma once

#include "ui/Emap/EMapAlarmInfo.h"
#include "ui/Shell/BaseFrame.h"
#include "ui/Tree/EmapModel.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QImage>
#include <QModelIndex>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSize>

#include <memory>

namespace Ui {
class CElectronicMapClass;
}

class CCameraNode;
class CDeviceCall;
class CEMapAlarm;
class CEMapGroupView;
class CEMapNode;
class CEMapPreviewMgr;
class CEMapRect;
class CEMapStreamAlarm;
class CHotRegionNode;
class CUiContext;
class QAction;
class QGraphicsScene;
class QMenu;
class QToolButton;

// The e-map page: for the camera group chosen in its tree, the group's map picture with
// the group's cameras as hot spots and links to other maps as hot regions. View mode
// shows alarms, previews cameras and follows links; edit mode (right 402) changes maps,
// hot spots and hot regions and lets the operator drag them.
class CElectronicMap : public CBaseFrame
{
    Q_OBJECT
public:
    explicit CElectronicMap(CUiContext& context, QWidget* parent = nullptr);
    ~CElectronicMap() override;

    int GetPageType() const override { return 3; }
    bool CanClose() override;
    void OnUserLogout() override;
    void UpdateRight() override;
    void ReleasePage() override;

    // Called by the scene items.
    void ClearGroupAlarm(int mapLsh);
    void MoveMapToRatio(bool report, double xRatio, double yRatio);

    // What tests and the benchmark look at.
    Ui::CElectronicMapClass* Form() const { return m_pUi.get(); }
    CEMapGroupView* GroupsTree() const { return m_pGroupsTree; }
    EmapModel* Model() const { return m_pModel; }
    CEMapNode* MapNode() const { return m_pMapNode; }
    CEMapRect* NavRect() const { return m_pNavRect; }
    QGraphicsScene* Scene() const { return m_pScene; }
    CEMapPreviewMgr* PreviewMgr() const { return m_pPreviewMgr; }
    CEMapStreamAlarm* StreamAlarm() const { return m_pStreamAlarm; }
    CEMapAlarm* AlarmIntake() const { return m_pEmapAlarm; }
    QList<CCameraNode*> HotspotNodes() const { return m_hotspotNodes.mid(0, m_nHotspotCount); }
    QList<CHotRegionNode*> HotRegionNodes() const
    {
        return m_hotRegionNodes.mid(0, m_nHotRegionCount);
    }
    bool IsEditMode() const { return m_bEditMode; }
    // The map on show waits for its picture, which decodes on a worker.
    bool IsMapPicturePending() const { return !m_pPictureDecode.isNull(); }
    double MapScale() const { return m_dScale; }
    QModelIndex CurrentGroupIndex() const { return m_curGroupIndex; }
    QMap<int, QModelIndex> SelectedHotspots() const { return m_selHotspots; }
    int ParentMapLsh() const { return m_nParentMapLsh; }
    QList<QToolButton*> EditButtons() const;

    enum class EditedItem { Hotspot, HotRegion };
    // The screen point where an editor of that size opens beside the selected item.
    QPoint CalcDialogPos(int width, int height, EditedItem item) const;

public slots:
    void MapPosChanged(double x, double y);
    void WriteMapPosToDB(double x, double y);
    void WriteHotspotPosToDB(int index, double x, double y);
    void WriteHotRegionPosToDB(int index, double x, double y);
    void ShowOrHideOperate();
    void DropHotspot(int groupRow, int cameraRow, int x, int y);
    void HotspotClicked(int index, bool ctrl);
    void ClearHotspotAlarm();
    void OnClearAllHotspotAlarm();
    void ClickMiddleBtn();
    void ControlMap(int dx, int dy);
    void ClickResizeMapBtn();
    void MapSizeChanged(int value);
    void on_m_pBtnViewMap_clicked();
    void on_m_pBtnEditEMap_clicked();
    void on_m_pBtnAddMap_clicked();
    void on_m_pBtnRemoveMap_clicked();
    void on_m_pBtnModifyMap_clicked();
    void on_m_pBtnAddCamera_clicked();
    void on_m_pRemoveHotspot_clicked();
    void on_m_pBtnModifyCamera_clicked();
    void OnClickAddHotRegion();
    void OnClickModHotRegion();
    void OnClickDeleteHotRegion();
    void OnGotoLinkMap();
    void OnGotoParentMap();
    void HotRegionClicked(int index, bool ctrl);
    void GotoSelectMap();
    void ClickedGroup(const QModelIndex& index);
    void rowsRemoved(const QModelIndex& parent, int first, int last);
    void GroupDoubleClicked(const QModelIndex& index);
    void on_m_pBtnShrink_clicked();
    void ShowSnapshotWndInfo(QString path);
    void OnClickSearch();
    bool CheckSearchString(const QString& keywords, const QString& name) const;
    void OnCameraSearch(const QModelIndex& index);
    void SelectHotRegion(uint mapLsh);
    void ItemRightClicked(QModelIndex& index);
    void OnMenuTriggered(QAction* pAction);
    void OnCleanHotspotAlarm(EMAP_AlARM_INFO info);
    // Live preview of an open hot-spot or hot-region dialog on the selected item.
    void OnHotspotColorChange(QColor color);
    void OnHotspotNameChange(QString name);
    void OnHotRegionNameChange(QString name);
    void OnHotRegionColorChange(QColor color);

    void StepZoom(bool enlarge);
    void UpdateOperateButtons(int type);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QModelIndex GetCurrentGroupIndex() const;
    int ItemKind(const QModelIndex& index) const;
    bool CheckEmapConfigRight();
    void InitScene();
    void InitTreeMenu();
    void RefreshMap();
    // A map picture decoded, with its overview; the last few stay decoded, since the
    // operator goes back and forth between maps. A file changed on disk is read again.
    struct tagMapPicture
    {
        QString path;
        QDateTime modified;
        qint64 sizeBytes = 0;
        QPixmap picture;
        QPixmap overview;
    };
    // What a worker hands back: the picture (null when unreadable) and its overview.
    struct tagDecodedPicture
    {
        QImage picture;
        QImage overview;
    };
    static constexpr int kKeptMapPictures = 4;
    static constexpr qint64 kKeptMapPictureBytes = 128LL * 1024 * 1024;
    const tagMapPicture* FindMapPicture(const tagMapPicture& key, const QSize& overviewSize);
    void KeepMapPicture(const tagMapPicture& loaded);
    void ReleaseMapPictures(QList<tagMapPicture> dropped);
    // The picture's header gives its size, so the scene is laid out at once; the picture
    // itself is shown from the kept ones or once a worker has decoded it.
    void LoadMapPicture(const tagEmapViewInfo& info, const QSize& pictureSize);
    void ShowMapPicture(const tagMapPicture& shown);
    void StartPictureDecode(const tagMapPicture& key, const QSize& overviewSize);
    void CancelPictureDecode();
    void OnMapPictureDecoded(const tagMapPicture& key, tagDecodedPicture decoded);
    void ShowPictureUnreadable();
    void ApplyMapScale();
    void MoveMapTo(bool report, double x, double y);
    void CreateHotspotItems(const QList<tagHotSpotViewInfo>& hotSpots);
    void CreateHotRegionItems(const QList<tagHotZoneViewInfo>& hotZones);
    void SetItemsEditMode(bool edit);
    void SetModeLooks();
    void SelectHotspotOfCamera(const QModelIndex& index);
    void SelectOnlyHotspot(int index);
    void DeselectHotRegions();
    void UpdateParentMapButtons();
    void SelectFirstGroup();
    void ResizeMapFrame();
    void ShowAddMapPage(bool pictureMissing, bool noMap);
    // Where new items go: the view's centre on the picture, less half an item.
    QPoint PlacementPoint() const;
    CCameraNode* SelectedHotspotNode() const;
    CHotRegionNode* SelectedHotRegionNode() const;

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CElectronicMapClass> m_pUi;
    CEMapGroupView* m_pGroupsTree = nullptr; // child
    QGraphicsScene* m_pScene = nullptr;      // child of the view
    int m_nMapWidth = 0;
    int m_nMapHeight = 0;
    CEMapNode* m_pMapNode = nullptr; // the scene's
    double m_dScale = 1.0;
    int m_nSliderRange = 90;
    double m_dXRatio = 0.0;
    double m_dYRatio = 0.0;
    bool m_bEditMode = true;
    bool m_bTreeHidden = false;
    QList<CCameraNode*> m_hotspotNodes; // the scene's; pooled across maps
    int m_nHotspotCount = 0;
    int m_nSelHotspot = -1;
    QList<CHotRegionNode*> m_hotRegionNodes; // the scene's; pooled across maps
    int m_nHotRegionCount = 0;
    int m_nSelHotRegion = -1;
    int m_nParentMapLsh = 0;
    QGraphicsScene* m_pNavScene = nullptr; // child of the navigation view
    CEMapNode* m_pNavNode = nullptr;       // the navigation scene's
    CEMapRect* m_pNavRect = nullptr;       // the navigation scene's
    int m_nNavWidth = 206;
    int m_nNavHeight = 170;
    QString m_strMapFile;
    bool m_bNavShown = true;
    EmapModel* m_pModel = nullptr; // not owned: the shared model
    QModelIndex m_curGroupIndex;
    CEMapAlarm* m_pEmapAlarm = nullptr;          // owned
    CEMapStreamAlarm* m_pStreamAlarm = nullptr;  // owned
    CEMapPreviewMgr* m_pPreviewMgr = nullptr;    // child
    bool m_bReloadPicture = true;
    QMap<int, QModelIndex> m_selHotspots;
    QColor m_defaultColor{146, 189, 86, 255};
    QMap<int, int> m_selHotRegions;
    QList<tagMapPicture> m_pictures; // newest first
    QPointer<CDeviceCall> m_pPictureDecode; // owned by the page (child) while it runs
    QMenu* m_pTreeMenu = nullptr;       // child
    QAction* m_pActExpand = nullptr;    // the menu's
    QAction* m_pActShrink = nullptr;    // the menu's
};
