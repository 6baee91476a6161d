#pragma once

#include "ui/PTZ/PTZControlTarget.h"
#include "ui/PTZ/PTZPanel.h"
#include "ui/Public/BaseDialog.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class CPTZControlClass;
}
namespace Vantic {
class CPreviewStream;
}
class CComboBox;
class CInputInfoDlg;
class CPushButton;
class CSlider;
class CTableView;
class QFrame;
class QTabWidget;
class QTimer;

// The PTZ panel: direction pad, lens buttons, speed, light, wiper, auto turn and 3D
// positioning for the camera of one live picture or TV-wall window. Every command goes
// through the panel's target; run states live on the camera's channel and reach every
// panel on it through the registry.
class CPTZControlWnd : public CBaseDialog, public CPTZPanel
{
    Q_OBJECT
public:
    CPTZControlWnd(CUiContext& context, QWidget* parent, CPTZControlTarget::Mode mode);
    ~CPTZControlWnd() override;

    bool SetPreview(Vantic::CPreviewStream* pPreview);
    // The TV-wall window's camera to steer (shared with the commands on their way); null
    // detaches the panel.
    void SetTvwallControl(std::shared_ptr<Vantic::CTvwallPTZControl> pControl);
    Vantic::CTvwallPTZControl* GetTvwallControl() const { return m_target.GetTvwallControl(); }
    Vantic::CHandle<Vantic::CStream> GetStream() const { return m_target.GetStream(); }
    // Whether the panel steers the camera of this preview object now.
    bool ServesPreview(const Vantic::CPreviewStream* pPreview) const
    {
        return pPreview != nullptr && pPreview == m_pLastPreview && !m_target.GetStream().Empty();
    }
    // Moves (11-16, 21-28; argument 0 start, else stop), light 2, wiper 3, auto turn 29.
    bool PTZControl(int command, int argument, int speed);
    bool SelZoomIn(const DLK_POINT_FRAME& record) { return m_target.SelZoomIn(record); }
    // Clears run states without a device command; gives the 3D flag as it was.
    bool ClearPTZStates(bool autoTurn, bool patternRunning, bool position3D);
    void SetPTZEnabled(bool enabled);
    bool IsPTZEnabled() const;
    void Show3DButton(bool show);
    void ClosePTZWnd();

    CPTZControlTarget* GetPTZTarget() override { return &m_target; }
    void UpdatePTZState(int type, int value) override;

    CSlider* GetSpeedSlider() const;
    CPushButton* GetButton(const char* objectName) const;
    QTabWidget* GetTabWidget() const;
    bool IsLightBlinking() const;
    bool IsWiperBlinking() const;
    CTableView* GetPresetTable() const { return m_pTreeViewPreset; }
    CTableView* GetPatrolTable() const { return m_pTreeViewPatrol; }
    CComboBox* GetPatrolCombo() const { return m_pComboPatrol; }
    // Calls preset n; clears auto turn and pattern running when the camera took it.
    bool GotoPreset(int presetNo);
    void UpdatePatternButtons();
    // The default name of preset n ("Preset n").
    static QString DefaultPresetName(int presetNo);

signals:
    void UpdateBtnsStateSig();
    void UpdateTableSig();
    void SetDefaultTableSig();
    void ClosePresetDlg();
    void SignalPTZWndClosed();
    void SignalOpen3DPos();

public slots:
    void OnUpdateBtnsState();
    void OnAutoTurn();
    void OnClickBtn3D();
    void OnClickBtnLight();
    void OnClickBtnWiper();
    void OnUpdateLightIcon();
    void OnUpdateWiperIcon();
    void OnClickedCloseBtn();
    void ClickBtnOneKeyFocus();
    void ClickBtnResetPosition();

    // Presets, pattern and patrols; in PTZControlWndTables.cpp.
    void OnUpdateTable();
    void OnSetTablesDefault();
    void OnTabChanged(int index);
    void OnClickBtnPresetRun();
    void OnDoubleClickedPreset(const QModelIndex& index);
    void OnClickBtnPresetEdit();
    void OnSavePresetData(const QString& name, const QPoint& point);
    void OnClickBtnPresetRemove();
    void OnClickBtnPatternStart();
    void OnClickBtnPatternEnd();
    void OnClickBtnPatternRun();
    void OnStopRunPattern();
    void OnClickBtnPatrolRun();
    void OnClickBtnPatrolStop();
    void OnChangePatrolRoute(int index);
    void OnPatrolTableClicked(const QModelIndex& index);
    void OnDoubleClickedPatrol(const QModelIndex& index);
    void OnClickBtnPatrolEdit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool MoveControl(int command, bool stop, int speed);
    bool ToggleSwitch(int command, bool on, int stateType);
    void ApplyActiveStyle(CPushButton* button, bool active);
    void ApplyBlink(CPushButton* button, QTimer* timer, bool on, const char* onIcon,
                    const char* offIcon);
    void Notify(int type, int value = 0);
    void Reattach(bool attached);
    static int ArrowCommand(int key);
    // One-touch focus or lens initialization on the camera's own device.

    void BuildTables();
    QFrame* BuildToolBar(QWidget* tab, const char* name, QWidget* leading,
                         const QList<CPushButton*>& buttons);
    int SelectedPresetRow() const;
    QString StoredPresetName(int presetNo) const;
    QString PresetName(int presetNo) const;
    void RefreshPresetName(int presetNo);
    // Asks the camera for the chosen route; the table shows it once answered.
    void ReadPatrolRoute();
    // The table of a route (nullptr: none could be read), then the add row.
    void ShowPatrolRoute(const DLK_CRUISE_RET* pRecord);
    int PatrolPointCount() const;
    void SetRemoveButton(int row, bool on);
    void AddPatrolPoint();
    void DeletePatrolPoint(int row);
    void ModifyPatrolPoint(int row);
    // A patrol point's preset, dwell and speed commands.
    static std::vector<std::array<int, 4>> PatrolPointSteps(int route, int point, int preset,
                                                            int time, int speed);

    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::CPTZControlClass> m_pUi;
    CTableView* m_pTreeViewPreset = nullptr; // child
    CTableView* m_pTreeViewPatrol = nullptr; // child
    CComboBox* m_pComboPatrol = nullptr;     // child
    CPushButton* m_pBtnPresetRun = nullptr;
    CPushButton* m_pBtnPresetEdit = nullptr;
    CPushButton* m_pBtnPresetRemove = nullptr;
    CPushButton* m_pBtnPatternRun = nullptr;
    CPushButton* m_pBtnPatternStop = nullptr;
    CPushButton* m_pBtnPatternStart = nullptr;
    CPushButton* m_pBtnPatternEnd = nullptr;
    CPushButton* m_pBtnPatrolRun = nullptr;
    CPushButton* m_pBtnPatrolStop = nullptr;
    CPushButton* m_pBtnPatrolEdit = nullptr;
    CPTZControlTarget m_target;
    int m_nRouteSerial = 0; // the route asked for last
    QTimer* m_pLightTimer = nullptr; // child
    QTimer* m_pWiperTimer = nullptr; // child
    Vantic::CPreviewStream* m_pLastPreview = nullptr; // not owned
    QHash<QObject*, int> m_moveCommands;               // button -> command
};
