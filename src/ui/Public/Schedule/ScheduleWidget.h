/*
 * Holds the state and child widgets of a weekly schedule dialog and the calls through which other
 * code drives it. A caller passes a schedule in with SetSchedule and takes the result from
 * GetSchedule as a copy of its own. In between, input arrives at the public slots, while item type
 * changes, deletions and template loads go out as signals. The current and original template ids
 * and the edit flags are members, read through inline getters. Child widgets are handed out as
 * plain pointers, which are null until they are built.
 */
#pragma once

#include "ui/Public/BaseDialog.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleTimeItem.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include <QStringList>

#include <vector>

class CPushButton;
class CRadioEditComb;
class QPushButton;
class ScheduleDaySelect;
class IScheduleTemplateStore;
class ScheduleFrame;

// The modal weekly schedule editor with the stored templates of one kind. store: the
// stored templates (not owned; may be null: none then).
class ScheduleWidget : public CBaseDialog
{
    Q_OBJECT
public:
    // Each value is a bit of its own, so a schedule kind and the options combine in the one int
    // given to the constructor: ManageOnly with RecordKind is 4 + 16 = 20. Test with &, not ==,
    // and give a new flag an unused power of two.
    enum KindFlag {
        ConfirmEnabled = 2,
        ManageOnly = 4,
        RecordKind = 16,
        MotionKind = 32,
        TamperKind = 64,
        VideoLossKind = 128,
        AlarmKind = 256,
        CaptureKind = 512
    };

    ScheduleWidget(IScheduleTemplateStore* store, int kind, QWidget* parent = nullptr);
    // Without default arguments, so a caller that sets withHoliday must pass all five; calls with
    // two or three arguments take the constructor above.
    ScheduleWidget(IScheduleTemplateStore* store, int kind, bool withHoliday, QWidget* parent,
                   bool showOther);

    void SetSchedule(const ScheduleMap& schedule);
    ScheduleMap GetSchedule() const;
    int FindTemplate(const ScheduleMap& schedule) const;
    QString GetTemplateName(int id) const;
    QString GetCheckedTemplateName() const;
    void SetMaxSegmentCount(int count);
    void ShowContinuousAndEventOnly();

    ScheduleFrame* Frame() const { return m_pScheduleFrame; }
    // A reference to the member itself: it must not outlive the dialog, and iterators into it end
    // when the list is refilled.
    const std::vector<CRadioEditComb*>& TemplateButtons() const { return m_templateButtons; }
    CPushButton* TypeButton(int type) const;
    CPushButton* RemoveButton() const { return m_pBtnRemove; }
    CPushButton* EmptyButton() const { return m_pBtnEmpty; }
    CPushButton* CopyButton() const { return m_pBtnCopy; }
    CPushButton* EditTemplateButton() const { return m_pBtnEditTemp; }
    ScheduleDaySelect* DaySelect() const { return m_pDaySelect; }
    int CurrentTemplate() const { return m_currentTemplate; }
    int OriginalTemplate() const { return m_originalTemplate; }
    int TemplateBase() const { return m_templateBase; }
    bool IsEditMode() const { return m_editMode; }
    bool IsEditable() const { return m_editable; }

signals:
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void LoadTempByType(int number);
    void SaveScheduleTemp(bool save);
    void SetSaveBtnEnable(bool enable);

public slots:
    void OnBtnContinue();
    void OnBtnEvent();
    void OnBtnDelete();
    void OnBtnEmpty();
    void OnBtnCopy();
    void OnTempChanged(int id);
    void OnBtnCommand();
    void OnBtnEventCommand();
    void OnBtnOther();
    void OnBtnMotion();
    void OnBtnAlarm();
    void OnScenceSelected(bool selected);
    void OnEditTemplate();
    void OnConfirm();
    void OnCancleClicked();
    void OnCloseClicked();

private:
    void BuildForm();
    void InitUI();
    void TemplateSelected(CRadioEditComb* sender, int id);
    void UpdateEditState(int id);
    void LeaveEditMode();
    bool NamesChanged() const;
    bool ValidateTemplateNames();
    void RestoreTemplateNames();
    bool IsRecordLike() const;
    bool IsFixed(int id) const;
    CRadioEditComb* SelectedButton() const;
    // Takes the base class QPushButton because m_pBtnMotion and m_pBtnAlarm are plain ones. A
    // QList<CPushButton*> does not convert to the type of plain, so build the list with
    // QPushButton* elements.
    void HighlightTypeButtons(QPushButton* highlighted, const QList<QPushButton*>& plain);

    IScheduleTemplateStore* m_pStore = nullptr; // not owned
    ScheduleTemplateNames m_names;
    ScheduleFrame* m_pScheduleFrame = nullptr;
    std::vector<CRadioEditComb*> m_templateButtons;
    CPushButton* m_pBtnContinuous = nullptr;
    CPushButton* m_pBtnEvent = nullptr;
    CPushButton* m_pBtnCommand = nullptr;
    CPushButton* m_pBtnEventCommand = nullptr;
    CPushButton* m_pBtnOther = nullptr;
    QPushButton* m_pBtnMotion = nullptr;
    QPushButton* m_pBtnAlarm = nullptr;
    CPushButton* m_pBtnRemove = nullptr;
    CPushButton* m_pBtnEmpty = nullptr;
    CPushButton* m_pBtnCopy = nullptr;
    CPushButton* m_pBtnEditTemp = nullptr;
    // -1 stands for no template, here and in the original id below, since 0 could be an id.
    int m_currentTemplate = -1;
    int m_originalTemplate = -1;
    ScheduleDaySelect* m_pDaySelect = nullptr;
    int m_kind = 0;
    int m_templateBase = 0;
    bool m_withHoliday = false;
    bool m_editable = false;
    int m_currentType = 1;
    bool m_editMode = false;
    QStringList m_savedNames;
    bool m_dirty = false;
    bool m_showOther = false;
};
