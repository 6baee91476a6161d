// The panel's presets, pattern and patrol tabs.
#include "ui/PTZ/PTZControlWnd.h"
#include "ui_PTZControlWnd.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/PTZ/PTZAddPatrolPath.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/InputInfoDlg.h"
#include "ui/Public/IntSpinBox.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"


#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScreen>
#include <QVBoxLayout>

using namespace Vantic;

namespace {

constexpr int kPresetCount = 255;
constexpr int kPatrolRoutes = 16;
constexpr int kPatrolPoints = 32;
constexpr int kPresetRole = Qt::UserRole; // the point's preset number, on column 1

const char kRunIcon[] = ":/images/MainView/ButtonIcon/StartViewing.png";
const char kStopIcon[] = ":/images/MainView/ButtonIcon/StopViewing.png";
const char kEditIcon[] = ":/images/eMap/edit.png";
const char kAddIcon[] = ":/images/button/tool_btn_add.png";
const char kRemoveIcon[] = ":/images/button/Remove.png";

CPushButton* ToolButton(QWidget* parent, const char* name, const char* icon,
                        const QString& toolTip)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolTip(toolTip);
    button->setFixedSize(22, 22);
    return button;
}

// To the widget's right with a 2-pixel gap when it fits on its screen, else to its left.
void MoveBesideWidget(QWidget* dialog, QWidget* widget)
{
    const QRect frame = widget->frameGeometry();
    const QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
    QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int right = topLeft.x() + frame.width() + 2;
    const bool fits = !screen || right + dialog->width() <= screen->availableGeometry().right();
    dialog->move(fits ? right : topLeft.x() - dialog->width() - 2, topLeft.y());
}

} // namespace

QString CPTZControlWnd::DefaultPresetName(int presetNo)
{
    return tr("Preset ") + QStringLiteral("%1").arg(presetNo);
}

QFrame* CPTZControlWnd::BuildToolBar(QWidget* tab, const char* name, QWidget* leading,
                                     const QList<CPushButton*>& buttons)
{
    auto* frame = new QFrame(tab);
    frame->setObjectName(QString::fromLatin1(name));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    if (leading)
        row->addWidget(leading);
    row->addStretch();
    for (CPushButton* button : buttons)
        row->addWidget(button);
    return frame;
}

void CPTZControlWnd::BuildTables()
{
    // Presets.
    QWidget* presetTab = m_pUi->m_pTabPreset;
    m_pBtnPresetRun = ToolButton(presetTab, "m_pBtnPresetRun", kRunIcon, tr("Call Preset"));
    m_pBtnPresetEdit = ToolButton(presetTab, "m_pBtnPresetEdit", kEditIcon,
                                  tr("Add/Modify Preset"));
    m_pBtnPresetRemove = ToolButton(presetTab, "m_pBtnPresetRemove", ":/images/eMap/delete.png",
                                    tr("Remove Preset"));
    m_pTreeViewPreset = new CTableView(presetTab);
    m_pTreeViewPreset->setObjectName(QStringLiteral("m_pTreeViewPreset"));
    m_pTreeViewPreset->SetHeaderLabels({tr("No."), tr("Name")});
    for (int n = 1; n <= kPresetCount; ++n) {
        const int row = m_pTreeViewPreset->AppendRow();
        m_pTreeViewPreset->SetItemText(row, 0, QString::asprintf("%02d", n));
        m_pTreeViewPreset->SetItemText(row, 1, DefaultPresetName(n));
    }
    m_pTreeViewPreset->setColumnWidth(0, 30);
    m_pTreeViewPreset->setCurrentIndex(m_pTreeViewPreset->GetIndex(0, 0));
    auto* presetLayout = new QVBoxLayout(presetTab);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    presetLayout->setSpacing(0);
    presetLayout->addWidget(BuildToolBar(presetTab, "m_pFramePreset", nullptr,
                                         {m_pBtnPresetRun, m_pBtnPresetEdit, m_pBtnPresetRemove}));
    presetLayout->addWidget(m_pTreeViewPreset);

    // Pattern.
    QWidget* patternTab = m_pUi->tab_2;
    m_pBtnPatternRun = ToolButton(patternTab, "m_pBtnPatternRun", kRunIcon, tr("Call Pattern"));
    m_pBtnPatternStop = ToolButton(patternTab, "m_pBtnPatternStop", kStopIcon, tr("Stop Pattern"));
    m_pBtnPatternStart = ToolButton(patternTab, "m_pBtnPatternStart", kEditIcon,
                                    tr("Start Recording Pattern"));
    m_pBtnPatternEnd = ToolButton(patternTab, "m_pBtnPatternEnd",
                                  ":/images/MainView/ButtonIcon/snapshot_save.png",
                                  tr("Stop Recording Pattern"));
    auto* patternLayout = new QVBoxLayout(patternTab);
    patternLayout->setContentsMargins(0, 0, 0, 0);
    patternLayout->addWidget(BuildToolBar(
        patternTab, "m_pFramePattern", nullptr,
        {m_pBtnPatternRun, m_pBtnPatternStop, m_pBtnPatternStart, m_pBtnPatternEnd}));
    patternLayout->addStretch();

    // Patrols.
    QWidget* patrolTab = m_pUi->m_pTabCruise;
    m_pComboPatrol = new CComboBox(patrolTab);
    m_pComboPatrol->setObjectName(QStringLiteral("m_pComboPatrol"));
    m_pComboPatrol->setMaximumWidth(100);
    for (int route = 1; route <= kPatrolRoutes; ++route)
        m_pComboPatrol->addItem(tr("Track %1").arg(route));
    m_pBtnPatrolRun = ToolButton(patrolTab, "m_pBtnPatrolRun", kRunIcon, tr("Call Patrol"));
    m_pBtnPatrolStop = ToolButton(patrolTab, "m_pBtnPatrolStop", kStopIcon, tr("Stop Patrol"));
    m_pBtnPatrolEdit = ToolButton(patrolTab, "m_pBtnPatrolEdit", kEditIcon,
                                  tr("Modify patrol point"));
    m_pTreeViewPatrol = new CTableView(patrolTab);
    m_pTreeViewPatrol->setObjectName(QStringLiteral("m_pTreeViewPatrol"));
    m_pTreeViewPatrol->SetColumnCount(5);
    m_pTreeViewPatrol->setHeaderHidden(true);
    const int widths[] = {20, 20, 70, 30, 30};
    for (int column = 0; column < 5; ++column)
        m_pTreeViewPatrol->setColumnWidth(column, widths[column]);
    m_pTreeViewPatrol->AppendRow();
    m_pTreeViewPatrol->SetItemButton(0, 0, QString(), QIcon(QString::fromLatin1(kAddIcon)));
    auto* patrolLayout = new QVBoxLayout(patrolTab);
    patrolLayout->setContentsMargins(0, 0, 0, 0);
    patrolLayout->setSpacing(0);
    patrolLayout->addWidget(BuildToolBar(patrolTab, "m_pFramePatrol", m_pComboPatrol,
                                         {m_pBtnPatrolRun, m_pBtnPatrolStop, m_pBtnPatrolEdit}));
    patrolLayout->addWidget(m_pTreeViewPatrol);

    connect(this, &CPTZControlWnd::UpdateTableSig, this, &CPTZControlWnd::OnUpdateTable);
    connect(this, &CPTZControlWnd::SetDefaultTableSig, this, &CPTZControlWnd::OnSetTablesDefault);
    connect(m_pUi->m_pTabWidget, &QTabWidget::currentChanged, this, &CPTZControlWnd::OnTabChanged);
    connect(m_pBtnPresetRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetRun);
    connect(m_pTreeViewPreset, &QAbstractItemView::doubleClicked, this,
            &CPTZControlWnd::OnDoubleClickedPreset);
    connect(m_pBtnPresetEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPresetEdit);
    connect(m_pBtnPresetRemove, &QPushButton::clicked, this,
            &CPTZControlWnd::OnClickBtnPresetRemove);
    connect(m_pBtnPatternStart, &QPushButton::clicked, this,
            &CPTZControlWnd::OnClickBtnPatternStart);
    connect(m_pBtnPatternEnd, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternEnd);
    connect(m_pBtnPatternRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatternRun);
    connect(m_pBtnPatternStop, &QPushButton::clicked, this, &CPTZControlWnd::OnStopRunPattern);
    connect(m_pBtnPatrolRun, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolRun);
    connect(m_pBtnPatrolStop, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolStop);
    connect(m_pBtnPatrolEdit, &QPushButton::clicked, this, &CPTZControlWnd::OnClickBtnPatrolEdit);
    connect(m_pComboPatrol, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CPTZControlWnd::OnChangePatrolRoute);
    connect(m_pTreeViewPatrol, &CTableView::ClickedBtn, this,
            &CPTZControlWnd::OnPatrolTableClicked);
    connect(m_pTreeViewPatrol, &QAbstractItemView::doubleClicked, this,
            &CPTZControlWnd::OnDoubleClickedPatrol);
}

// Presets.

QString CPTZControlWnd::StoredPresetName(int presetNo) const
{
    if (const std::shared_ptr<CChannel> pChannel = m_target.GetChannel().Lock())
        return QString::fromStdString(pChannel->GetPresetName(presetNo));
    return QString();
}

QString CPTZControlWnd::PresetName(int presetNo) const
{
    const QString stored = StoredPresetName(presetNo);
    return stored.isEmpty() ? DefaultPresetName(presetNo) : stored;
}

int CPTZControlWnd::SelectedPresetRow() const
{
    const QModelIndex current = m_pTreeViewPreset->currentIndex();
    return current.isValid() && current.row() < kPresetCount ? current.row() : -1;
}

void CPTZControlWnd::OnUpdateTable()
{
    if (!m_target.IsValid() || m_target.GetChannel().Empty())
        return;
    for (int n = 1; n <= kPresetCount; ++n) {
        m_pTreeViewPreset->SetItemText(n - 1, 0, QString::asprintf("%02d", n));
        m_pTreeViewPreset->SetItemText(n - 1, 1, PresetName(n));
    }
}

void CPTZControlWnd::OnSetTablesDefault()
{
    for (int n = 1; n <= kPresetCount; ++n)
        m_pTreeViewPreset->SetItemText(n - 1, 1, DefaultPresetName(n));
    m_pTreeViewPreset->setCurrentIndex(m_pTreeViewPreset->GetIndex(0, 0));
    if (m_pTreeViewPatrol->RowCount() > 0)
        m_pTreeViewPatrol->ClearAll();
}

void CPTZControlWnd::OnTabChanged(int index)
{
    if (m_pUi->m_pTabWidget->widget(index) == m_pUi->m_pTabCruise)
        ReadPatrolRoute();
}

bool CPTZControlWnd::GotoPreset(int presetNo)
{
    return m_target.Preset(PTZ_PRESET_GOTO, presetNo, [this](bool ok) {
        if (ok)
            ClearPTZStates(true, true, false);
    });
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    const int row = SelectedPresetRow();
    if (m_target.IsValid() && row >= 0)
        GotoPreset(row + 1);
}

void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& index)
{
    if (m_target.IsValid() && index.isValid() && index.row() < kPresetCount)
        GotoPreset(index.row() + 1);
}

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    const int row = SelectedPresetRow();
    if (!m_target.IsValid() || row < 0 || m_target.GetChannel().Empty())
        return;
    const QString stored = StoredPresetName(row + 1);
    CInputInfoDlg dialog(this);
    dialog.SetTitle(stored.isEmpty() ? tr("Add Preset") : tr("Modify Preset"));
    dialog.SetName(stored);
    connect(&dialog, &CInputInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dialog, &QDialog::accept);
    MoveBesideWidget(&dialog, this);
    dialog.exec();
}

void CPTZControlWnd::OnSavePresetData(const QString& name, const QPoint& point)
{
    const int row = SelectedPresetRow();
    if (row < 0)
        return;
    for (int other = 0; other < kPresetCount; ++other) {
        if (other != row && m_pTreeViewPreset->GetItemText(other, 1) == name) {
            CToolTip::showText(point, tr("This preset name already exist."));
            return;
        }
    }
    const int presetNo = row + 1;
    // The target writes the operation log once the camera took the position; the name
    // follows then.
    m_target.Preset(PTZ_PRESET_SET, presetNo, [this, row, name, presetNo](bool ok) {
        if (!ok)
            return;
        if (const std::shared_ptr<CChannel> pChannel = m_target.GetChannel().Lock())
            pChannel->SetPresetName(name.toStdString(), presetNo);
        m_pTreeViewPreset->SetItemText(row, 1, name);
        ClearPTZStates(true, true, false);
        Notify(StatePresetName, presetNo);
    });
    emit ClosePresetDlg();
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const int row = SelectedPresetRow();
    if (!m_target.IsValid() || row < 0)
        return;
    const int presetNo = row + 1;
    const QString name = PresetName(presetNo);
    if (ShowQuestionBox(tr("Information"), tr("Are you sure want to delete?"), this)
        != QDialog::Accepted)
        return;
    auto deleted = [this, presetNo, name](bool ok) {
        CBusinessInterfaceMgr* pMgr = m_context.Business();
        if (!ok) {
            if (pMgr)
                pMgr->ShowEventInformation(tr("Delete preset failed: ") + name, this);
            return;
        }
        if (const std::shared_ptr<CChannel> pChannel = m_target.GetChannel().Lock())
            pChannel->SetPresetName(std::string(), presetNo);
        ClearPTZStates(true, true, false);
        Notify(StatePresetName, presetNo);
        if (pMgr)
            pMgr->ShowInformation(tr("Delete preset success."), this);
    };
    if (!m_target.Preset(PTZ_PRESET_CLEAR, presetNo, deleted))
        deleted(false);
}

void CPTZControlWnd::RefreshPresetName(int presetNo)
{
    if (presetNo < 1 || presetNo > kPresetCount)
        return;
    m_pTreeViewPreset->SetItemText(presetNo - 1, 1, PresetName(presetNo));
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise)
        ReadPatrolRoute();
}

// Pattern.

void CPTZControlWnd::UpdatePatternButtons()
{
    const bool recording = m_target.IsValid() && m_target.GetPatternRecording();
    const bool running = m_target.IsValid() && m_target.GetPatternRunning();
    m_pBtnPatternRun->setEnabled(!recording && !running);
    m_pBtnPatternStop->setEnabled(!recording && running);
    m_pBtnPatternStart->setEnabled(!recording && !running);
    m_pBtnPatternEnd->setEnabled(recording);
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    if (!m_target.IsValid())
        return;
    m_target.Track(PTZ_PATTERN_START, [this](bool ok) {
        if (!ok)
            return;
        m_target.SetPatternRecording(true);
        UpdatePatternButtons();
        ClearPTZStates(true, true, false);
    });
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    if (!m_target.IsValid())
        return;
    m_target.Track(PTZ_PATTERN_STOP, [this](bool ok) {
        if (!ok)
            return;
        m_target.SetPatternRecording(false);
        UpdatePatternButtons();
    });
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!m_target.IsValid())
        return;
    if (m_target.GetPatternRecording()) {
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        return;
    }
    m_target.Track(PTZ_PATTERN_RUN, [this](bool ok) {
        if (!ok)
            return;
        m_target.SetPatternRunning(true);
        UpdatePatternButtons();
        ClearPTZStates(true, false, false);
    });
}

void CPTZControlWnd::OnStopRunPattern()
{
    if (!m_target.IsValid())
        return;
    m_target.Track(PTZ_PATTERN_STOP, [this](bool ok) {
        if (!ok)
            return;
        m_target.SetPatternRunning(false);
        UpdatePatternButtons();
    });
}

// Patrols: the table lists the route's points, then the add row.

int CPTZControlWnd::PatrolPointCount() const
{
    return std::max(0, m_pTreeViewPatrol->RowCount() - 1);
}

void CPTZControlWnd::SetRemoveButton(int row, bool on)
{
    if (on)
        m_pTreeViewPatrol->SetItemButton(row, 0, QString(), QIcon(QString::fromLatin1(kRemoveIcon)));
    else
        m_pTreeViewPatrol->SetItemIsButton(row, 0, false);
}

void CPTZControlWnd::ReadPatrolRoute()
{
    if (!m_target.IsValid())
        return;
    m_pTreeViewPatrol->ClearAll();
    m_pTreeViewPatrol->SetColumnCount(5);
    // The route comes from the camera on the pool; a route asked for since replaces it.
    const int serial = ++m_nRouteSerial;
    const bool asked = m_target.GetCruise(
        m_pComboPatrol->currentIndex() + 1, [this, serial](bool ok, const DLK_CRUISE_RET& record) {
            if (serial == m_nRouteSerial)
                ShowPatrolRoute(ok ? &record : nullptr);
        });
    if (!asked)
        ShowPatrolRoute(nullptr);
}

void CPTZControlWnd::ShowPatrolRoute(const DLK_CRUISE_RET* pRecord)
{
    m_pTreeViewPatrol->ClearAll();
    m_pTreeViewPatrol->SetColumnCount(5);
    if (pRecord != nullptr) {
        const DLK_CRUISE_RET& record = *pRecord;
        for (const DLK_CRUISE_POINT& point : record.points) {
            if (point.presetNumber == 0)
                break;
            const int row = m_pTreeViewPatrol->AppendRow();
            m_pTreeViewPatrol->SetItemText(row, 1, QString::number(row + 1));
            m_pTreeViewPatrol->SetItemData(row, 1, point.presetNumber, kPresetRole);
            m_pTreeViewPatrol->SetItemText(
                row, 2, m_pTreeViewPreset->GetItemText(point.presetNumber - 1, 1));
            m_pTreeViewPatrol->SetItemText(row, 3, QStringLiteral("%1s").arg(point.dwell));
            m_pTreeViewPatrol->SetItemText(row, 4, QString::number(point.speed));
        }
        if (m_pTreeViewPatrol->RowCount() > 0)
            SetRemoveButton(m_pTreeViewPatrol->RowCount() - 1, true);
    }
    const int addRow = m_pTreeViewPatrol->AppendRow();
    m_pTreeViewPatrol->SetItemButton(addRow, 0, QString(), QIcon(QString::fromLatin1(kAddIcon)));
    m_pTreeViewPatrol->setCurrentIndex(m_pTreeViewPatrol->GetIndex(0, 0));
    m_pTreeViewPatrol->viewport()->update();
}

void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_target.IsValid())
        return;
    ClearPTZStates(true, true, false);
    m_target.Cruise(PTZ_CRUISE_RUN, m_pComboPatrol->currentIndex() + 1, 0, 0);
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    if (!m_target.IsValid())
        return;
    m_target.Cruise(PTZ_CRUISE_STOP, m_pComboPatrol->currentIndex() + 1, 0, 0, [this](bool ok) {
        if (ok)
            ClearPTZStates(true, true, false);
    });
}

void CPTZControlWnd::OnChangePatrolRoute(int index)
{
    Q_UNUSED(index);
    ReadPatrolRoute();
}

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!m_target.IsValid() || !index.isValid())
        return;
    if (index.row() == m_pTreeViewPatrol->RowCount() - 1)
        AddPatrolPoint();
    else
        DeletePatrolPoint(index.row());
}

std::vector<std::array<int, 4>> CPTZControlWnd::PatrolPointSteps(int route, int point,
                                                                 int preset, int time,
                                                                 int speed)
{
    return {{PTZ_CRUISE_PRESET, route, point, preset},
            {PTZ_CRUISE_DWELL, route, point, time},
            {PTZ_CRUISE_SPEED, route, point, speed}};
}

namespace {

// The patrol point dialog with its form; the form's fields are filled by the caller.
struct PatrolPointDialog {
    PatrolPointDialog(CUiContext& uiContext, QWidget* parent, const QString& title,
                      QAbstractItemModel* presets)
        : context(uiContext)
        , dialog(parent, true, true, true, false, true)
    {
        dialog.setObjectName(QStringLiteral("PatrolPointDialog"));
        dialog.SetTitle(title);
        dialog.ShowCloseBtn(true);
        dialog.setFixedSize(300, 225);
        form = new CPTZAddPatrolPath(&dialog);
        form->SetPresetModel(presets);
        dialog.AddContentWidget(form);
        form->m_pEditTime->setFocus();
        // Hiding the dialog puts a cleared spin box's value back: the fields are read
        // while Confirm is handled.
        dialog.SetConfirmAccepts(false);
        QObject::connect(&dialog, &CBaseDialog::ClickedOKBtnSig, &dialog, [this] {
            time = form->GetTime();
            speed = form->GetSpeed();
            presetNo = form->GetPresetNo();
            presetName = form->GetPresetName();
            timeText = form->GetTimeText();
            speedText = form->GetSpeedText();
            dialog.accept();
        });
    }
    // Confirmed with both fields given; shows which one is missing otherwise.
    bool Confirmed(bool* complete)
    {
        *complete = false;
        if (dialog.exec() != QDialog::Accepted)
            return false;
        CBusinessInterfaceMgr* pMgr = context.Business();
        // The notice belongs to the panel: as a child of this dialog, which goes when
        // the caller is done with it, it would vanish before it could be read.
        QWidget* pNoticeParent = dialog.parentWidget();
        if (time < 0) {
            if (pMgr)
                pMgr->ShowInformation(CPTZControlWnd::tr("Time can't be empty."), pNoticeParent);
        } else if (speed < 0) {
            if (pMgr)
                pMgr->ShowInformation(CPTZControlWnd::tr("Speed can't be empty."),
                                      pNoticeParent);
        } else {
            *complete = true;
        }
        return true;
    }

    CUiContext& context; // not owned
    CBaseDialog dialog;
    CPTZAddPatrolPath* form = nullptr; // child of the dialog
    int time = -1;
    int speed = -1;
    int presetNo = -1;
    QString presetName;
    QString timeText;
    QString speedText;
};

} // namespace

void CPTZControlWnd::AddPatrolPoint()
{
    const int points = PatrolPointCount();
    if (points >= kPatrolPoints) {
        if (CBusinessInterfaceMgr* pMgr = m_context.Business())
            pMgr->ShowInformation(
                tr("The total patrol path number has already achieved maximum."), this);
        return;
    }
    PatrolPointDialog dlg(m_context, this, tr("Add patrol point"), m_pTreeViewPreset->model());
    bool complete = false;
    if (!dlg.Confirmed(&complete) || !complete)
        return;
    const int route = m_pComboPatrol->currentIndex() + 1;
    const int point = points + 1;
    const int preset = dlg.presetNo;
    std::vector<std::array<int, 4>> steps{{PTZ_CRUISE_ADD_BEGIN, route, point, preset}};
    for (const std::array<int, 4>& step :
         PatrolPointSteps(route, point, preset, dlg.time, dlg.speed))
        steps.push_back(step);
    // The point is closed once its preset, dwell and speed went; the row shows once the
    // camera took them.
    const int pointSteps = int(steps.size());
    steps.push_back({PTZ_CRUISE_ADD_END, route, point, preset});
    const QString presetName = dlg.presetName;
    const QString timeText = dlg.timeText;
    const QString speedText = dlg.speedText;
    m_target.CruiseSteps(steps, [this, point, preset, presetName, timeText, speedText,
                                 pointSteps](int answered) {
        if (answered < pointSteps)
            return;
        const int row = point - 1; // the old add row
        if (row > 0)
            SetRemoveButton(row - 1, false);
        SetRemoveButton(row, true);
        m_pTreeViewPatrol->SetItemText(row, 1, QString::number(point));
        m_pTreeViewPatrol->SetItemData(row, 1, preset, kPresetRole);
        m_pTreeViewPatrol->SetItemText(row, 2, presetName);
        m_pTreeViewPatrol->SetItemText(row, 3, timeText + QStringLiteral("s"));
        m_pTreeViewPatrol->SetItemText(row, 4, speedText);
        const int addRow = m_pTreeViewPatrol->AppendRow();
        m_pTreeViewPatrol->SetItemButton(addRow, 0, QString(),
                                         QIcon(QString::fromLatin1(kAddIcon)));
        ClearPTZStates(true, true, false);
    });
}

void CPTZControlWnd::DeletePatrolPoint(int row)
{
    const int points = PatrolPointCount();
    if (points == 0 || row != points - 1)
        return;
    // The row goes only once the camera removed the point, so the table keeps showing
    // what the camera holds.
    m_target.Cruise(PTZ_CRUISE_DELETE, m_pComboPatrol->currentIndex() + 1, row + 1, 1,
                    [this, row](bool ok) {
                        if (!ok || row >= m_pTreeViewPatrol->RowCount() - 1)
                            return;
                        m_pTreeViewPatrol->RemoveRow(row);
                        if (row > 0)
                            SetRemoveButton(row - 1, true);
                        ClearPTZStates(true, true, false);
                    });
}

void CPTZControlWnd::ModifyPatrolPoint(int row)
{
    if (row < 0 || row >= PatrolPointCount())
        return;
    const int route = m_pComboPatrol->currentIndex() + 1;
    for (;;) {
        PatrolPointDialog dlg(m_context, this, tr("Modify patrol point"), m_pTreeViewPreset->model());
        dlg.form->SelectPresetName(m_pTreeViewPatrol->GetItemText(row, 2));
        QString time = m_pTreeViewPatrol->GetItemText(row, 3);
        time.chop(1);
        dlg.form->SetValues(time.toInt(), m_pTreeViewPatrol->GetItemText(row, 4).toInt());
        bool complete = false;
        if (!dlg.Confirmed(&complete))
            return;
        if (!complete)
            continue;
        const int preset = dlg.presetNo;
        const QString presetName = dlg.presetName;
        const QString timeText = dlg.timeText;
        const QString speedText = dlg.speedText;
        const std::vector<std::array<int, 4>> steps =
            PatrolPointSteps(route, row + 1, preset, dlg.time, dlg.speed);
        m_target.CruiseSteps(steps,
                    [this, row, preset, presetName, timeText, speedText,
                     total = int(steps.size())](int answered) {
                        if (answered < total || row >= PatrolPointCount())
                            return;
                        m_pTreeViewPatrol->SetItemText(row, 2, presetName);
                        m_pTreeViewPatrol->SetItemData(row, 1, preset, kPresetRole);
                        m_pTreeViewPatrol->SetItemText(row, 3, timeText + QStringLiteral("s"));
                        m_pTreeViewPatrol->SetItemText(row, 4, speedText);
                        ClearPTZStates(true, true, false);
                    });
        return;
    }
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    if (m_target.IsValid() && index.isValid())
        ModifyPatrolPoint(index.row());
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    if (m_target.IsValid())
        ModifyPatrolPoint(m_pTreeViewPatrol->currentIndex().row());
}
