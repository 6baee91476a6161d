/*
 * Keeps a schedule in two forms: the segments in the day scenes, which the user edits, and a list
 * of working copies, which can be switched and saved. The public methods move data between the two
 * and the template store, while the signals pass commands to the scenes and report their state to
 * the owner. Rows count from 0, and template numbers include the base given to InitTemplates.
 */
#pragma once

#include "ui/Public/Schedule/ScheduleTimeItem.h"
#include "ui/Public/Schedule/ScheduleTypes.h"

#include <QFrame>
#include <QList>

#include <vector>

class CGraphicsView;
class IScheduleTemplateStore;
class QFormLayout;
class QLineEdit;
class QPushButton;
class ScheduleDayScene;

// The week grid of the schedule editor with the working copies of one block
// of stored templates and the custom schedule.
class ScheduleFrame : public QFrame
{
    Q_OBJECT
public:
    // store: the stored templates (not owned; may be null: none then).
    explicit ScheduleFrame(IScheduleTemplateStore* store, QWidget* parent = nullptr);

    void AddDayRow(int row);
    // The constructor adds rows 0 to 6; call this before InitTemplates so that the holiday is
    // loaded too.
    void AddHolidayRow() { AddDayRow(7); }
    void InitTemplates(int base);
    ScheduleMap GetSchedule() const;
    void SetSchedule(const ScheduleMap& schedule);
    void ReloadCustom();
    bool SaveIfModified();
    void StoreCurrent();
    void ClearAll();
    void SetMaxSegmentCount(int count);
    // Reaches the scenes at the next OnLoadTemp.
    void SetTemplateEditable(bool editable) { m_templateEditable = editable; }
    void SetLocked(bool locked);

    int RowCount() const { return int(m_scenes.size()); }
    ScheduleDayScene* Scene(int row) const;
    CGraphicsView* View(int row) const;
    QPushButton* DayButton(int row) const;
    QLineEdit* TimeTip() const { return m_pTimeTip; }
    int SelectedRow() const { return m_selectedRow; }
    bool IsLocked() const { return m_locked; }
    int CurrentTemplate() const { return m_currentTemplate; }
    // Counts the custom schedule as well as the templates.
    int WorkingCopyCount() const { return int(m_templates.size()); }
    // An index out of range gives an empty schedule.
    ScheduleMap WorkingCopy(int index) const { return m_templates.value(index); }
    bool IsTemplateModified(int id) const { return m_templateModified.value(id, false); }

signals:
    // Goes to the scenes of all rows, as does SignalDeleteSelectItem.
    void SignalTypeChange(ScheduleTimeItem::ScheduleItemType type);
    void SignalDeleteSelectItem();
    void SetSaveBtnEnable(bool enable);
    void SignalScenceSelected(bool selected);

public slots:
    void OnTimeItemChange(const QTime& start, const QTime& end, const QPoint& globalPos);
    // source counts from 0, id from 1.
    void OnCopy(int source, int id);
    void OnSave(bool save);
    void OnSceneSelectChaned();
    void OnCheckdDay(int id);
    void TimeItemDeleteSelect();
    void OnBtnClickedDay();
    void OnLoadTemp(int number);

private:
    void LoadTemplate(int id);
    void TimeItemChangeInRow(int sourceRow, const QTime& start, const QTime& end,
                             const QPoint& globalPos);
    void ClickDay(int clickedRow);
    void ShowSchedule(const ScheduleMap& schedule, bool setEditable);
    void SelectRow(int row, bool selectSegments);
    void StyleRow(int row, bool selected);

    // These four vectors run in parallel, indexed by row.
    std::vector<QPushButton*> m_dayButtons;
    std::vector<ScheduleDayScene*> m_scenes;
    std::vector<CGraphicsView*> m_views;
    std::vector<QWidget*> m_rowWidgets;
    IScheduleTemplateStore* m_pStore = nullptr; // not owned
    QLineEdit* m_pTimeTip = nullptr;
    // -1 until a row is selected; OnCopy does nothing then.
    int m_selectedRow = -1;
    int m_lastSceneSignalRow = -1;
    int m_templateBase = -1;
    // Has to stay non-negative, since ShowSchedule casts it to size_t.
    int m_maxSegments = 8;
    bool m_locked = false;
    bool m_templateEditable = false;
    // The number last given to OnLoadTemp, base included.
    int m_currentTemplate = 0;
    QFormLayout* m_pLayout = nullptr;
    ScheduleMap m_customSchedule;
    // The templates of the block, then the custom schedule as the last entry.
    QList<ScheduleMap> m_templates;
    // One flag per template, set by StoreCurrent and cleared by OnSave once all days are written.
    QList<bool> m_templateModified;
};
