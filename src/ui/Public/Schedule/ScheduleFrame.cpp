/*
 * Shows a week as one row per day, each with a button and a scene of time segments, and edits a
 * block of stored templates through copies held in memory. InitTemplates fills the copies from the
 * store and appends the custom schedule last. OnLoadTemp draws one copy into the scenes,
 * StoreCurrent reads the scenes back into it, and OnSave writes the changed copies to the store.
 * The scenes hold the edit in progress, so StoreCurrent or SaveIfModified has to run before
 * OnLoadTemp or OnSave(true) redraws them.
 */
#include "ui/Public/Schedule/ScheduleFrame.h"

#include "ui/Public/Repolish.h"
#include "ui/Public/Schedule/GraphicsView.h"
#include "ui/Public/Schedule/ScheduleDayScene.h"
#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"
#include "ui/Public/UiCommon.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

ScheduleFrame::ScheduleFrame(IScheduleTemplateStore* store, QWidget* parent)
    : QFrame(parent)
    , m_pStore(store)
{
    setMouseTracking(true);
    // AddDayRow takes the day names from this widget's locale, so it is set before the rows are
    // built.
    setLocale(UiToolkit::ClientLocale());
    m_pLayout = new QFormLayout(this);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(6);
    m_pLayout->setContentsMargins(8, 10, 10, 15);
    for (int row = 0; row < 7; ++row)
        AddDayRow(row);
    // The tip stays out of the layout, so TimeItemChangeInRow can move it freely.
    m_pTimeTip = new QLineEdit(this);
    m_pTimeTip->setReadOnly(true);
    m_pTimeTip->setFixedSize(80, 22);
    m_pTimeTip->hide();
}

// Appends to four parallel vectors, so one index finds a row's button, scene, view and widget. The
// argument just picks the caption: 0 to 6 are Monday to Sunday, as QLocale counts days from 1, and
// 7 is the holiday row. The signals carry the position in the vectors instead, so rows have to be
// added in order.
void ScheduleFrame::AddDayRow(int row)
{
    auto* button = new QPushButton(this);
    button->setObjectName("m_pDayButton");
    button->setText(row == 7 ? tr("Holiday") : locale().dayName(row + 1, QLocale::ShortFormat));
    // Wide enough for the longest day name of the language, with the buttons' padding.
    button->ensurePolished();
    const int textWidth = button->fontMetrics().horizontalAdvance(button->text()) + 16;
    button->setFixedSize(std::max(50, textWidth), 34);
    auto* rowWidget = new QWidget(this);
    rowWidget->setFixedSize(635, 44);
    rowWidget->setObjectName("m_pDayRow");
    auto* grid = new QGridLayout(rowWidget);
    // The margins leave exactly the size of the view: 635 - 10 - 49 = 576 wide and 44 - 26 - 4 =
    // 14 high.
    grid->setContentsMargins(10, 26, 49, 4);
    auto* scene = new ScheduleDayScene(0, 0, ScheduleGrid::kSceneWidth,
                                       ScheduleGrid::kSceneHeight, rowWidget);
    auto* view = new CGraphicsView(scene, nullptr);
    grid->addWidget(view);
    view->setFixedSize(ScheduleGrid::kSceneWidth, ScheduleGrid::kSceneHeight);
    view->setBackgroundBrush(QBrush(QPixmap(":/images/public/Schedule/ScheduleBackgroundScene.png")));
    // A row added after SetLocked or SetMaxSegmentCount takes over the values set there.
    view->SetLocked(m_locked);
    scene->SetMaxItemCount(m_maxSegments);
    m_pLayout->addRow(button, rowWidget);
    m_dayButtons.push_back(button);
    m_scenes.push_back(scene);
    m_views.push_back(view);
    m_rowWidgets.push_back(rowWidget);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this,
            &ScheduleFrame::SignalScenceSelected);
    // Taken after the push_back, so size - 1 is the index of this row.
    const int rowIndex = int(m_scenes.size()) - 1;
    connect(scene, qOverload<const QTime&, const QTime&, const QPoint&>(
                       &ScheduleDayScene::TimeItemChange),
            this, [this, rowIndex](const QTime& start, const QTime& end, const QPoint& pos) {
                TimeItemChangeInRow(rowIndex, start, end, pos);
            });
    // Just remembers the row. OnSceneSelectChaned has no argument and reads it from here.
    connect(scene, &ScheduleDayScene::SceneSelectChaned, this,
            [this, rowIndex]() { m_lastSceneSignalRow = rowIndex; });
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene,
            &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::TimeItemDeleteSelect, this,
            &ScheduleFrame::TimeItemDeleteSelect);
    connect(scene, &ScheduleDayScene::SetSaveBtnEnable, this, &ScheduleFrame::SetSaveBtnEnable);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);
    connect(button, &QPushButton::clicked, this, [this, rowIndex]() { ClickDay(rowIndex); });
}

// Gives null for a row out of range, including the -1 of "no row selected"; View and DayButton do
// the same.
ScheduleDayScene* ScheduleFrame::Scene(int row) const
{
    return row >= 0 && row < RowCount() ? m_scenes[size_t(row)] : nullptr;
}

CGraphicsView* ScheduleFrame::View(int row) const
{
    return row >= 0 && row < RowCount() ? m_views[size_t(row)] : nullptr;
}

QPushButton* ScheduleFrame::DayButton(int row) const
{
    return row >= 0 && row < RowCount() ? m_dayButtons[size_t(row)] : nullptr;
}

// Does not check the row; the callers pass the counter of a loop over RowCount.
void ScheduleFrame::StyleRow(int row, bool selected)
{
    QPushButton* button = m_dayButtons[size_t(row)];
    QFont font = button->font();
    font.setUnderline(selected);
    button->setFont(font);
    UiToolkit::SetStyleProperty(button, "selectedDay", selected);
}

// Takes the selected row as the source of the change. With no row selected, all rows are
// deselected and the tip is placed as if the row were at y = 0.
void ScheduleFrame::OnTimeItemChange(const QTime& start, const QTime& end, const QPoint& globalPos)
{
    TimeItemChangeInRow(m_selectedRow, start, end, globalPos);
}

// Makes sourceRow the one selected row and shows the segment's times beneath it. It runs on each
// press and drag step of a segment, so the tip follows the mouse.
void ScheduleFrame::TimeItemChangeInRow(int sourceRow, const QTime& start, const QTime& end,
                                        const QPoint& globalPos)
{
    int senderRow = -1;
    for (int row = 0; row < RowCount(); ++row) {
        if (row == sourceRow) {
            senderRow = row;
            StyleRow(row, true);
            m_scenes[size_t(row)]->SetSceneSelected(true);
            emit SignalScenceSelected(true);
            m_selectedRow = row;
        } else {
            StyleRow(row, false);
            m_scenes[size_t(row)]->SetSceneSelected(false);
        }
    }
    const int rowY = senderRow >= 0 ? m_rowWidgets[size_t(senderRow)]->y() : 0;
    // A row is 44 high, so 45 below its top is just under it: a row at y = 60 puts the tip at y =
    // 105.
    m_pTimeTip->move(mapFromGlobal(globalPos).x() - 10, rowY + 45);
    m_pTimeTip->setText(start.toString("hh:mm") + "-" + end.toString("hh:mm"));
    // A holiday row added after construction is a later sibling and would otherwise be stacked
    // above the tip.
    m_pTimeTip->raise();
    m_pTimeTip->show();
    update();
}

void ScheduleFrame::OnBtnClickedDay()
{
    ClickDay(m_selectedRow);
}

// Selects the row together with all its segments, while a drag selects just the row. An empty day
// reports false, as there is no segment to act on.
void ScheduleFrame::ClickDay(int clickedRow)
{
    for (int row = 0; row < RowCount(); ++row) {
        ScheduleDayScene* scene = m_scenes[size_t(row)];
        if (row == clickedRow) {
            m_selectedRow = row;
            StyleRow(row, true);
            const QList<ScheduleTimeItem*> items = scene->TimeItems();
            for (ScheduleTimeItem* item : items)
                item->setSelected(true);
            scene->SetSceneSelected(true);
            emit SignalScenceSelected(!items.isEmpty());
        } else {
            StyleRow(row, false);
            scene->SetSceneSelected(false);
        }
    }
    m_pTimeTip->hide();
}

// Follows a selection made inside a scene. The scene that signalled is left as it is; the others
// are deselected so that one row stays selected.
void ScheduleFrame::OnSceneSelectChaned()
{
    for (int row = 0; row < RowCount(); ++row) {
        if (row == m_lastSceneSignalRow) {
            m_selectedRow = row;
            StyleRow(row, true);
        } else {
            StyleRow(row, false);
            m_scenes[size_t(row)]->SetSceneSelected(false);
        }
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::OnCheckdDay(int id)
{
    OnCopy(m_selectedRow, id);
}

// Replaces a day with the segments of another. The source is a row counted from 0 and id a day
// counted from 1, so OnCopy(0, 3) copies row 0 to row 2.
void ScheduleFrame::OnCopy(int source, int id)
{
    // Copying a row to itself has to stop here, since the clear below would empty the source
    // before it is read.
    if (source == -1 || source == id - 1)
        return;
    const int destination = id - 1;
    if (destination < 0 || destination >= RowCount() || source >= RowCount())
        return;
    ScheduleDayScene* target = m_scenes[size_t(destination)];
    target->clear();
    for (ScheduleTimeItem* item : m_scenes[size_t(source)]->TimeItems()) {
        QTime start;
        QTime end;
        item->GetTimes(start, end);
        target->AddTimeItem(start, end, item->GetType());
    }
    // SaveIfModified looks at this flag to decide whether the week has to be stored.
    target->SetModified(true);
}

// Empties the scenes but not the working copy, which keeps its segments until StoreCurrent. The
// modified flag lets SaveIfModified store the emptied week.
void ScheduleFrame::ClearAll()
{
    for (ScheduleDayScene* scene : m_scenes) {
        scene->SetModified(true);
        scene->clear();
    }
    m_pTimeTip->hide();
}

void ScheduleFrame::TimeItemDeleteSelect()
{
    m_pTimeTip->hide();
}

// Takes the store index of the block's first template. A holiday row has to exist by now, because
// LoadTemplate reads as many days as there are rows. Loading draws into the scenes, so call
// OnLoadTemp afterwards to show the wanted template.
void ScheduleFrame::InitTemplates(int base)
{
    m_templateBase = base;
    m_templates.clear();
    m_templateModified.clear();
    for (int id = 0; id <= 10; ++id) {
        LoadTemplate(id);
        m_templateModified.append(false);
    }
    // The custom schedule goes last; the other methods rely on this and take last() for it.
    m_templates.append(m_customSchedule);
}

void ScheduleFrame::LoadTemplate(int id)
{
    IScheduleTemplateStore* store = m_pStore;
    IScheduleTemplate* stored = store != nullptr ? store->GetTemplate(m_templateBase + id) : nullptr;
    if (stored == nullptr)
        return;
    for (int row = 0; row < RowCount(); ++row) {
        ScheduleDayScene* scene = m_scenes[size_t(row)];
        scene->SetModified(false);
        scene->clear();
        std::vector<tagScheduleTimeSpan> spans;
        stored->GetDay(spans, row);
        for (const tagScheduleTimeSpan& span : spans) {
            const ScheduleSegment segment = ScheduleGrid::SpanToSegment(span);
            scene->AddTimeItem(segment.GetStartTime(), segment.GetEndTime(), segment.GetType());
        }
    }
    // Read back from the scenes, so the copy holds the times the pixel grid gives, in the same
    // form as StoreCurrent leaves them.
    m_templates.append(GetSchedule());
}

// A day missing from the map leaves its row empty, and segments beyond m_maxSegments are not
// drawn. With setEditable false the scenes keep the editable state they had.
void ScheduleFrame::ShowSchedule(const ScheduleMap& schedule, bool setEditable)
{
    for (int row = 0; row < RowCount(); ++row) {
        ScheduleDayScene* scene = m_scenes[size_t(row)];
        scene->SetModified(false);
        scene->clear();
        if (setEditable)
            scene->SetEditable(m_templateEditable);
        const auto day = schedule.find(row);
        if (day == schedule.end())
            continue;
        const size_t count = std::min(day->second.size(), size_t(m_maxSegments));
        for (size_t i = 0; i < count; ++i) {
            const ScheduleSegment& segment = day->second[i];
            scene->AddTimeItem(segment.GetStartTime(), segment.GetEndTime(), segment.GetType());
        }
    }
}

void ScheduleFrame::OnLoadTemp(int number)
{
    m_currentTemplate = number;
    m_pTimeTip->hide();
    if (m_templates.isEmpty())
        return;
    // The number includes the base: with base 11, number 13 shows copy 2. Numbers outside the
    // block, such as those of the custom schedule from base + 1000, fall through to the last
    // entry.
    const int index = number - m_templateBase;
    const ScheduleMap& schedule =
        index < 1000 && index >= 0 && index < m_templates.size() - 1 ? m_templates.at(index)
                                                                     : m_templates.last();
    ShowSchedule(schedule, true);
}

ScheduleMap ScheduleFrame::GetSchedule() const
{
    ScheduleMap schedule;
    for (int row = 0; row < RowCount(); ++row) {
        // Creates the entry even for a day without segments, so a cleared day is an empty list and
        // not a missing key.
        std::vector<ScheduleSegment>& day = schedule[row];
        for (ScheduleTimeItem* item : m_scenes[size_t(row)]->TimeItems()) {
            QTime start;
            QTime end;
            item->GetTimes(start, end);
            day.emplace_back(start, end, item->GetType());
        }
    }
    return schedule;
}

// One modified scene is enough to store the whole week. This reaches the working copy; the store
// is written by OnSave.
bool ScheduleFrame::SaveIfModified()
{
    for (ScheduleDayScene* scene : m_scenes) {
        if (scene->IsModified()) {
            StoreCurrent();
            return true;
        }
    }
    return false;
}

void ScheduleFrame::StoreCurrent()
{
    if (m_templates.isEmpty())
        return;
    const int index = m_currentTemplate - m_templateBase;
    if (index < 1000 && index >= 0 && index < m_templates.size() - 1) {
        m_templates[index] = GetSchedule();
        m_templateModified[index] = true;
    } else {
        // The custom schedule has no stored template, so there is no flag to set for OnSave.
        m_templates.last() = GetSchedule();
    }
}

// Does not redraw; ReloadCustom or OnLoadTemp shows the new schedule. Before InitTemplates it is
// just kept, and InitTemplates appends it.
void ScheduleFrame::SetSchedule(const ScheduleMap& schedule)
{
    m_customSchedule = schedule;
    if (!m_templates.isEmpty())
        m_templates.last() = schedule;
}

void ScheduleFrame::ReloadCustom()
{
    ShowSchedule(m_customSchedule, false);
}

// With save true, writes the flagged templates and redraws. With save false nothing is written,
// but the last working copy becomes the custom schedule if that is the current one, for example
// number 1011 with base 11.
void ScheduleFrame::OnSave(bool save)
{
    emit SetSaveBtnEnable(false);
    if (m_templates.isEmpty())
        return;
    if (!save) {
        if (m_currentTemplate - m_templateBase >= 1000)
            m_customSchedule = m_templates.last();
        return;
    }
    IScheduleTemplateStore* store = m_pStore;
    // The last entry is the custom schedule, so twelve entries give the ids 0 to 10.
    for (int id = 0; id <= int(m_templates.size()) - 2; ++id) {
        if (!m_templateModified.value(id, false))
            continue;
        IScheduleTemplate* stored =
            store != nullptr ? store->GetTemplate(m_templateBase + id) : nullptr;
        if (stored == nullptr)
            return;
        const ScheduleMap& copy = m_templates.at(id);
        bool written = true;
        for (int row = 0; row < RowCount(); ++row) {
            std::vector<tagScheduleTimeSpan> spans;
            const auto day = copy.find(row);
            if (day != copy.end()) {
                for (const ScheduleSegment& segment : day->second)
                    spans.push_back(ScheduleGrid::SegmentToSpan(segment));
            }
            // SetDay stands before the && so that the remaining days are still written after one
            // has failed.
            written = stored->SetDay(spans, row) && written;
        }
        // A copy that could not be written stays modified, so it is not lost.
        m_templateModified[id] = !written;
    }
    // Redraws from the working copy, which also resets the modified flags of the scenes.
    OnLoadTemp(m_currentTemplate);
}

void ScheduleFrame::SetMaxSegmentCount(int count)
{
    if (count == m_maxSegments)
        return;
    m_maxSegments = count;
    for (ScheduleDayScene* scene : m_scenes)
        scene->SetMaxItemCount(count);
}

void ScheduleFrame::SetLocked(bool locked)
{
    for (CGraphicsView* view : m_views)
        view->SetLocked(locked);
    m_locked = locked;
}

#include "moc_ScheduleFrame.cpp"
