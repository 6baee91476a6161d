#pragma once

#include "ui/AlarmEvent/AlarmPreview.h"
#include "ui/AlarmEvent/PendingCommentStore.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Shell/BaseFrame.h"

#include <QItemSelection>
#include <QPointer>

#include <functional>
#include <memory>

namespace Ui {
class CAlarmEventClass;
}

class CAlarmModel;
class CStatusStrip;
class CTableView;
class QLabel;
class QCheckBox;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTimer;
class QToolButton;

// How the alarm panels of a UI context send a built alarm text by e-mail: the context
// holds one, and the shell's wiring installs the sender (`ui.Get<CAlarmEmailHook>()`).
struct CAlarmEmailHook
{
    std::function<void(const QString& subject, const QString& body, QWidget* parent)> send;
};

// The alarm and event panel: docked as a 30-pixel strip along the bottom of
// the main window, unfolding upwards to a table of alarms or of events, or
// maximised into a tab of the page area.
class CAlarmEvent : public CBaseFrame
{
    Q_OBJECT
public:
    enum { PageType = 16, FoldedHeight = 30, UnfoldedHeight = 215 };
    explicit CAlarmEvent(CUiContext& context, QWidget* parent = nullptr);
    ~CAlarmEvent() override;

    // The alarm table's columns: the first seven at their fixed widths, titles too long
    // for them elided (the model gives each its whole title as a tool tip), the TV wall's
    // hidden.
    static void SetAlarmColumns(CTableView& view);

    int GetPageType() const override { return PageType; }
    void OnUserLogout() override;
    void UpdateRight() override;
    bool IsContentShown() const { return m_bContentShown; }
    bool IsMaximized() const { return m_bMaximized; }
    bool IsAutoHide() const { return m_bAutoHide; }
    bool IsAlarmTab() const { return m_bAlarmTab; }

    CAlarmModel* GetAlarmModel() const { return m_pAlarmModel; }
    QSortFilterProxyModel* GetAlarmProxy() const { return m_pAlarmProxy; }
    QSortFilterProxyModel* GetEventProxy() const { return m_pEventProxy; }
    CStatusStrip* GetStatusStrip() const { return m_pStrip; }
    CTableView* GetView() const;
    QLabel* GetInformationLabel() const;
    CAlarmPreview* GetPreviewDialog() const { return m_pPreview.data(); }
    QCheckBox* GetFilterBox(int group) const;
    QToolButton* GetVoiceButton() const;
    QToolButton* GetAutoPreviewButton() const;
    // The filter pattern of the ticked boxes.
    QString FilterPattern() const;

signals:
    void Raise(bool raise);
    void ShowMaxSize();
    void ShowAlarmToTab(int pageType);

public slots:
    void on_btnShowHideContent_clicked();
    void OnVoiceBtnClicked();
    void on_btnMaxsize_clicked();
    void OnMaxsizeState();
    void OnCloseTab();
    void OnStateChanged(int state);
    void OnClickAction(const QModelIndex& index);
    void RightMouseResponse(const QPoint& position);
    void OnClear();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnAlarmRowInserted(const QModelIndex& parent, int first, int last);
    void OnEventRowInserted(const QModelIndex& parent, int first, int last);
    void OnEditingFinished(const QModelIndex& index);
    void OnAutoPreviewBtnClicked();
    void OnAutoPreview();
    void OnSortTable(int section);
    void OnDoubleClicked(const QModelIndex& index);
    void OnLock();
    void OnAutoHide();
    void OnEventBtnClicked();
    void OnAlarmbtnClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BuildForm();
    void InitView();
    void SwitchTab(bool alarmTab);
    void CollapseContent();
    void ExpandContent();
    void SetInformationText(const QString& text);
    void OpenPreview(int alarmId);
    void ClosePreview();
    void SendAlarmEmail(const QModelIndex& index);
    void ShowAlarmPicture(const QModelIndex& index);
    void ApplyMaximized();
    static tagAlarmCommentKey KeyOf(const QModelIndex& previewCell);

    CUiContext& m_context; // not owned
    bool m_bContentShown = false;
    bool m_bAlarmTab = true;
    // While a filter box changes what the table shows: rows that come back are not new.
    bool m_bRefiltering = false;
    bool m_bMaximized = false;
    bool m_bAutoHide = false;
    bool m_bPreviewWaiting = false; // an automatic preview held back by the lock
    CAlarmModel* m_pAlarmModel = nullptr;          // child
    QStandardItemModel* m_pEventModel = nullptr;   // shared, not owned
    QSortFilterProxyModel* m_pAlarmProxy = nullptr; // child
    QSortFilterProxyModel* m_pEventProxy = nullptr; // child
    QTimer* m_pAutoHideTimer = nullptr;            // child
    CStatusStrip* m_pStrip = nullptr;              // child
    CPendingCommentStore m_pendingComments;
    QPointer<CAlarmPreview> m_pPreview;            // child while open

    std::unique_ptr<Ui::CAlarmEventClass> m_pForm; // its widgets: the panel's
    // The filter boxes, in the order of their groups.
    QList<QCheckBox*> m_filterBoxes;
};
