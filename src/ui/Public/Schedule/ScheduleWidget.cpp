/*
 * Runs a dialog in which the user picks one of twelve week schedules, eleven stored templates and
 * one custom schedule, or edits the templates. Each template button has a small id; adding
 * m_templateBase to it gives the template number that the frame and the store work with. Changes
 * of template go through OnTempChanged, which saves the outgoing rows, refreshes the controls and
 * makes the frame load the new template. m_editMode switches the same widgets between choosing and
 * editing, and OK, Cancel and Close each act differently in the two modes. A caller hands in a
 * schedule with SetSchedule, which also fixes the template that Cancel returns to, and reads the
 * result with GetSchedule.
 */
#include "ui/Public/Schedule/ScheduleWidget.h"

#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RadioEditComb.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Schedule/ScheduleDaySelect.h"
#include "ui/Public/Schedule/ScheduleFrame.h"
#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleTemplateNames.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"
#include "ui/Public/UiCommon.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The type buttons are also the legend of the colours: locked, they stay readable.
// A type button shows its type as chosen through this property (see the style sheet).
void SetHighlighted(QPushButton* pButton, bool highlighted)
{
    // Qt does not re-evaluate style sheet selectors when a dynamic property changes, so the button
    // has to be unpolished and polished again before the new look appears.
    pButton->setProperty("highlighted", highlighted);
    pButton->style()->unpolish(pButton);
    pButton->style()->polish(pButton);
}

// The type's colour swatch, the same whether the button can be pressed or not.
QIcon LegendIcon(const char* path)
{
    QIcon icon;
    const QPixmap pixmap(QString::fromLatin1(path));
    icon.addPixmap(pixmap, QIcon::Normal);
    // Without a pixmap of its own for the disabled state, QIcon would derive a greyed one from the
    // normal pixmap and the colour would be lost.
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}
// Id of the last template button; the other buttons use their position in m_templateButtons as id.
constexpr int kCustomId = ScheduleTemplateNames::kCustomId;
} // namespace

ScheduleWidget::ScheduleWidget(IScheduleTemplateStore* store, int kind, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pStore(store),
      m_names(store, kind),
      m_kind(kind)
{
    // InitUI has to come first: it creates the widgets and sets m_currentTemplate to -1, so that
    // choosing id 0 counts as a change (with a base of 0, number 0 differs from -1) and
    // UpdateEditState runs once.
    InitUI();
    OnTempChanged(0);
    setFixedSize(885, 555);
    m_pBtnMotion->hide();
    m_pBtnAlarm->hide();
}

ScheduleWidget::ScheduleWidget(IScheduleTemplateStore* store, int kind, bool withHoliday,
                               QWidget* parent, bool showOther)
    : CBaseDialog(parent, true, true, true, false, true),
      m_pStore(store),
      m_names(store, kind),
      m_kind(kind),
      m_withHoliday(withHoliday),
      m_showOther(showOther)
{
    InitUI();
    OnTempChanged(0);
    if (withHoliday) {
        // The dialog is 15 pixels taller with the holiday row; without it the frame is pinned to a
        // fixed size instead.
        setFixedSize(885, 570);
    } else {
        m_pScheduleFrame->setFixedSize(721, 400);
        setFixedSize(885, 555);
    }
    m_pBtnMotion->hide();
    m_pBtnAlarm->hide();
}

bool ScheduleWidget::IsRecordLike() const
{
    return m_names.IsRecordLike();
}

// Templates that can be viewed and chosen but never edited: ids 0 to 2 for record-like schedules,
// 0 and 1 otherwise. The firstEditable values 3 and 2 in other methods express the same limit and
// must change together with it.
bool ScheduleWidget::IsFixed(int id) const
{
    return IsRecordLike() ? id <= 2 : id < 2;
}

// Creates and lays out the widgets only; InitUI gives them ids, captions and connections
// afterwards. The template buttons fill the left column across both rows, with the tool bar above
// the frame on the right.
void ScheduleWidget::BuildForm()
{
    QWidget* content = GetContentFrame();
    content->resize(927, 490);
    auto* grid = new QGridLayout(content);
    grid->setObjectName("gridLayout");
    auto* templates = new QVBoxLayout();
    templates->setObjectName("verticalLayout_2");
    const char* names[12] = {"pDayFrame",    "pWorkDayFrame", "pAlarmFrame",  "pTemp01Frame",
                             "pTemp02Frame", "pTemp03Frame",  "pTemp04Frame", "pTemp05Frame",
                             "pTemp06Frame", "pTemp07Frame",  "pTemp08Frame", "pCustomFrame"};
    // The order matters: InitUI turns the position into the template id and treats the last button
    // as the custom one, so a name inserted in the middle shifts the ids behind it.
    for (const char* name : names) {
        auto* button = new CRadioEditComb(content);
        button->setObjectName(name);
        button->setMinimumSize(120, 30);
        button->setMaximumSize(16777215, 30);
        button->setFrameShape(QFrame::StyledPanel);
        button->setFrameShadow(QFrame::Raised);
        templates->addWidget(button);
        m_templateButtons.push_back(button);
    }
    grid->addLayout(templates, 0, 0, 2, 1);

    auto* tools = new QHBoxLayout();
    tools->setObjectName("horizontalLayout_2");
    tools->setSpacing(3);
    // The caption decides what kind of button results: with text it is a type button with a legend
    // icon and the highlighted property, without text a plain icon button. A minimumWidth of 0
    // leaves the width to the layout.
    auto makeButton = [content, tools](const char* name, const char* icon, const QString& text,
                                       int minimumWidth) {
        auto* button = new CPushButton(text.isEmpty() ? QIcon(icon) : LegendIcon(icon), text,
                                       content);
        button->setObjectName(name);
        if (!text.isEmpty())
            SetHighlighted(button, false);
        if (minimumWidth > 0)
            button->setMinimumWidth(minimumWidth);
        tools->addWidget(button);
        return button;
    };
    m_pBtnContinuous = makeButton("m_pBtnContinuous", ":/images/public/Schedule/Continuous.png",
                                  tr("Continuous"), 110);
    m_pBtnEvent = makeButton("m_pBtnEvent", ":/images/public/Schedule/Event.png", tr("Event"), 110);
    m_pBtnEvent->setIconSize(QSize(16, 16));
    m_pBtnCommand = makeButton("m_pBtnCommand", ":/images/public/Schedule/Command.png",
                               tr("Command"), 110);
    m_pBtnEventCommand = makeButton("m_pBtnEventCommand",
                                    ":/images/public/Schedule/EventCommand.png", tr("EventCommand"),
                                    110);
    m_pBtnOther = makeButton("m_pBtnOther", ":/images/public/Schedule/IPCOtherEvent.png",
                             tr("Other"), 110);
    // Motion and Alarm are plain QPushButton objects, while makeButton creates CPushButton ones,
    // so they are set up by hand with the same steps.
    m_pBtnMotion = new QPushButton(LegendIcon(":/images/public/Schedule/Motion.png"), tr("Motion"),
                                   content);
    SetHighlighted(m_pBtnMotion, false);
    m_pBtnMotion->setObjectName("m_pBtnMotion");
    m_pBtnMotion->setMinimumWidth(110);
    tools->addWidget(m_pBtnMotion);
    m_pBtnAlarm = new QPushButton(LegendIcon(":/images/public/Schedule/Alarm.png"), tr("Alarm"),
                                  content);
    SetHighlighted(m_pBtnAlarm, false);
    m_pBtnAlarm->setObjectName("m_pBtnAlarm");
    m_pBtnAlarm->setMinimumWidth(110);
    tools->addWidget(m_pBtnAlarm);
    m_pBtnRemove = makeButton("m_pBtnRemove", ":/images/public/Schedule/Remove.png", QString(), 0);
    m_pBtnEmpty = makeButton("m_pBtnEmpty", ":/images/button/Remove.png", QString(), 0);
    m_pBtnEmpty->setIconSize(QSize(20, 20));
    m_pBtnCopy = makeButton("m_pBtnCopy", ":/images/public/Schedule/Copy.png", QString(), 0);
    // The expanding spacer takes up the free width and so keeps the Edit button at the right end
    // of the row.
    tools->addItem(new QSpacerItem(10, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnEditTemp = new CPushButton(tr("Edit"), content);
    m_pBtnEditTemp->setObjectName("m_pBtnEditTemp");
    m_pBtnEditTemp->setMinimumWidth(90);
    m_pBtnEditTemp->setMaximumWidth(90);
    tools->addWidget(m_pBtnEditTemp);
    grid->addLayout(tools, 0, 1);

    m_pScheduleFrame = new ScheduleFrame(m_pStore, content);
    m_pScheduleFrame->setObjectName("m_pScheduleFrame");
    m_pScheduleFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_pScheduleFrame->setFrameShape(QFrame::StyledPanel);
    m_pScheduleFrame->setFrameShadow(QFrame::Raised);
    grid->addWidget(m_pScheduleFrame, 1, 1);
}

// Brings the dialog into its select mode. It runs once from each constructor, after m_kind,
// m_withHoliday and m_showOther have their values, because these decide which rows and buttons are
// visible.
void ScheduleWidget::InitUI()
{
    ShowCloseBtn(true);
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    // The handlers connected below call accept() and reject() themselves, since OK may be refused
    // because of a bad name and Cancel may just leave edit mode.
    SetConfirmAccepts(false);
    SetCancelRejects(false);
    SetCloseBtnCloses(false);
    m_dirty = false;
    // -1 stands for no template yet; OnTempChanged and SetSchedule put real numbers here.
    m_currentTemplate = -1;
    m_originalTemplate = -1;
    m_templateBase = 0;
    // The day popup is created on the first use of the copy button.
    m_pDaySelect = nullptr;
    BuildForm();

    m_pBtnEventCommand->hide();
    if (m_withHoliday)
        m_pScheduleFrame->AddHolidayRow();
    m_pBtnOther->setVisible(m_showOther);
    // This connection must exist before the kind is examined below, because those branches emit
    // SignalTypeChange at once and the frame would otherwise miss the type.
    connect(this, &ScheduleWidget::SignalTypeChange, m_pScheduleFrame,
            &ScheduleFrame::SignalTypeChange);

    m_templateBase = m_names.TemplateBase();
    // The first kind flag decides, as it decides the block: a record schedule keeps its
    // items' type.
    if (m_kind & RecordKind) {
    } else if (m_kind & MotionKind) {
        emit SignalTypeChange(ScheduleTimeItem::Motion);
    } else if (m_kind & TamperKind) {
        emit SignalTypeChange(ScheduleTimeItem::Tamper);
    } else if (m_kind & VideoLossKind) {
        emit SignalTypeChange(ScheduleTimeItem::VideoLoss);
    } else if (m_kind & AlarmKind) {
        emit SignalTypeChange(ScheduleTimeItem::Alarm);
    } else if (m_kind & CaptureKind) {
        // A capture schedule reuses the Continuous and Event types and changes just their
        // captions.
        m_pBtnContinuous->setText(tr("Schedule Capture"));
        m_pBtnEvent->setText(tr("Event Capture"));
        emit SignalTypeChange(ScheduleTimeItem::Continuous);
    }

    if (IsRecordLike()) {
        // A record-like schedule mixes types, so its type buttons stay apart from Command; the
        // other schedules offer no choice of type and lose all five buttons below.
        m_pBtnCommand->hide();
    } else {
        for (QPushButton* button : {static_cast<QPushButton*>(m_pBtnContinuous),
                                    static_cast<QPushButton*>(m_pBtnEvent),
                                    static_cast<QPushButton*>(m_pBtnCommand),
                                    static_cast<QPushButton*>(m_pBtnEventCommand),
                                    static_cast<QPushButton*>(m_pBtnOther)})
            button->hide();
    }

    // The captions are the ones the pages show for a schedule without building this dialog.
    for (size_t i = 0; i < m_templateButtons.size(); ++i) {
        CRadioEditComb* button = m_templateButtons[i];
        button->SetMode(CRadioEditComb::ModeRadio);
        button->SetValidator(new CRegExpValidator(32, button));
        const bool isCustom = i + 1 == m_templateButtons.size();
        // With twelve buttons, positions 0 to 10 become ids 0 to 10 and position 11 gets
        // kCustomId. Code that walks the buttons by position must not take that position for the
        // id of the last one.
        button->SetId(isCustom ? kCustomId : int(i));
        button->SetText(m_names.GetTemplateName(isCustom ? kCustomId : int(i)));
        // The lambda passes the button along with the id so that TemplateSelected can clear the
        // selection of the others.
        connect(button, &CRadioEditComb::SignalSelected, this,
                [this, button](int id) { TemplateSelected(button, id); });
    }
    m_pScheduleFrame->InitTemplates(m_templateBase);

    m_pBtnRemove->setToolTip(tr("Remove"));
    m_pBtnEmpty->setToolTip(tr("Delete All"));
    m_pBtnCopy->setToolTip(tr("Copy to"));

    connect(m_pBtnContinuous, &QPushButton::clicked, this, &ScheduleWidget::OnBtnContinue);
    connect(m_pBtnEvent, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEvent);
    connect(m_pBtnCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCommand);
    connect(m_pBtnEventCommand, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEventCommand);
    connect(m_pBtnOther, &QPushButton::clicked, this, &ScheduleWidget::OnBtnOther);
    connect(m_pBtnRemove, &QPushButton::clicked, this, &ScheduleWidget::OnBtnDelete);
    connect(m_pBtnEmpty, &QPushButton::clicked, this, &ScheduleWidget::OnBtnEmpty);
    connect(m_pBtnCopy, &QPushButton::clicked, this, &ScheduleWidget::OnBtnCopy);
    connect(m_pBtnEditTemp, &QPushButton::clicked, this, &ScheduleWidget::OnEditTemplate);
    connect(m_pBtnMotion, &QPushButton::clicked, this, &ScheduleWidget::OnBtnMotion);
    connect(m_pBtnAlarm, &QPushButton::clicked, this, &ScheduleWidget::OnBtnAlarm);
    connect(this, &ScheduleWidget::SaveScheduleTemp, m_pScheduleFrame, &ScheduleFrame::OnSave);
    connect(this, &ScheduleWidget::SignalDeleteSelectItem, m_pScheduleFrame,
            &ScheduleFrame::SignalDeleteSelectItem);
    // Sender and receiver live in the GUI thread, so the slot runs inside the emit and the frame
    // has loaded the template when OnTempChanged returns. The constructors rely on this connection
    // for their first OnTempChanged(0).
    connect(this, &ScheduleWidget::LoadTempByType, m_pScheduleFrame, &ScheduleFrame::OnLoadTemp);
    // The way back from the frame: its selection state drives the Remove and Copy buttons.
    connect(m_pScheduleFrame, &ScheduleFrame::SignalScenceSelected, this,
            &ScheduleWidget::OnScenceSelected);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &ScheduleWidget::OnConfirm);
    connect(this, &CBaseDialog::ClickedCancleBtnSig, this, &ScheduleWidget::OnCancleClicked);
    connect(this, &CBaseDialog::ClickedCloseBtnSig, this, &ScheduleWidget::OnCloseClicked);
    ConfirmButton()->setFocus();
}

// Returns null for Motion, Tamper, VideoLoss, Alarm and unknown values, so the result needs a
// check before use.
CPushButton* ScheduleWidget::TypeButton(int type) const
{
    switch (type) {
    case ScheduleTimeItem::Continuous:
        return m_pBtnContinuous;
    case ScheduleTimeItem::Event:
        return m_pBtnEvent;
    case ScheduleTimeItem::Command:
        return m_pBtnCommand;
    case ScheduleTimeItem::EventCommand:
        return m_pBtnEventCommand;
    case ScheduleTimeItem::IPCOtherEvent:
        return m_pBtnOther;
    default:
        return nullptr;
    }
}

// Null when no button is selected; otherwise the first selected one in button order.
CRadioEditComb* ScheduleWidget::SelectedButton() const
{
    for (CRadioEditComb* button : m_templateButtons) {
        if (button->IsSelected())
            return button;
    }
    return nullptr;
}

// Makes the separate buttons behave as one exclusive group: the sender is selected and the rest
// are cleared before the template is switched.
void ScheduleWidget::TemplateSelected(CRadioEditComb* sender, int id)
{
    for (CRadioEditComb* button : m_templateButtons)
        button->SetSelected(button == sender, m_editMode);
    OnTempChanged(id);
}

// Takes an id, not a template number, and may be called with the current id to force a reload.
void ScheduleWidget::OnTempChanged(int id)
{
    // The outgoing template must be saved before the frame loads another one over it. m_dirty
    // remembers that something was saved, because the frame itself reports only its latest
    // changes.
    if (m_pScheduleFrame->SaveIfModified())
        m_dirty = true;
    const int number = id + m_templateBase;
    // With a base of 20, id 3 gives number 23. If that is already current, the controls are left
    // alone, which is why OnEditTemplate and LeaveEditMode call UpdateEditState themselves after
    // changing the mode.
    if (number != m_currentTemplate) {
        m_currentTemplate = number;
        UpdateEditState(id);
    }
    emit LoadTempByType(m_currentTemplate);
}

// Derives the state of all controls from id, m_editMode and m_currentType. It first locks and
// disables everything and then reopens what the id allows, so nothing stays enabled from the
// previous template.
void ScheduleWidget::UpdateEditState(int id)
{
    m_pScheduleFrame->SetLocked(true);
    // Whether OK can be pressed depends on a flag of the kind, not on the chosen template.
    SetOkBtnEnable((m_kind & ConfirmEnabled) != 0);
    const QList<QPushButton*> typeButtons = {m_pBtnContinuous, m_pBtnEvent, m_pBtnCommand,
                                             m_pBtnEventCommand, m_pBtnOther, m_pBtnEmpty,
                                             m_pBtnRemove, m_pBtnCopy, m_pBtnAlarm, m_pBtnMotion};
    for (QPushButton* button : typeButtons)
        button->setEnabled(false);
    for (QPushButton* button : {static_cast<QPushButton*>(m_pBtnContinuous),
                                static_cast<QPushButton*>(m_pBtnCommand),
                                static_cast<QPushButton*>(m_pBtnEvent),
                                static_cast<QPushButton*>(m_pBtnEventCommand)})
        SetHighlighted(button, false);
    m_editable = false;
    for (CRadioEditComb* button : m_templateButtons)
        button->SetSelected(button->GetId() == id, false);
    m_pBtnEditTemp->show();
    if (m_editMode) {
        m_pBtnEditTemp->hide();
        // In edit mode the fixed templates stay locked: a record-like schedule opens ids from 3 up
        // to and including the custom one, the others start at 2.
        const int firstEditable = IsRecordLike() ? 3 : 2;
        m_editable = id >= firstEditable && id <= kCustomId;
    } else if (id == kCustomId) {
        // Outside edit mode the custom schedule is the one that can be changed directly, so it
        // needs no Edit button.
        m_editable = true;
        m_pBtnEditTemp->hide();
    } else if (IsFixed(id)) {
        // A fixed template has nothing to edit. For the remaining stored templates the Edit button
        // stays visible and the rows stay locked until it is pressed.
        m_pBtnEditTemp->hide();
    }
    if (m_editable) {
        // Remove and Copy are not enabled here: they need a selection and are handled by
        // OnScenceSelected.
        for (QPushButton* button : {static_cast<QPushButton*>(m_pBtnContinuous),
                                    static_cast<QPushButton*>(m_pBtnEvent),
                                    static_cast<QPushButton*>(m_pBtnCommand),
                                    static_cast<QPushButton*>(m_pBtnEventCommand),
                                    static_cast<QPushButton*>(m_pBtnOther),
                                    static_cast<QPushButton*>(m_pBtnEmpty)})
            button->setEnabled(true);
        m_pScheduleFrame->SetLocked(false);
        m_pBtnAlarm->setEnabled(true);
        m_pBtnMotion->setEnabled(true);
        QPushButton* highlighted = nullptr;
        // Puts back the highlight that was cleared above, so the chosen type survives a change of
        // template. Types not listed here get no highlight.
        switch (m_currentType) {
        case ScheduleTimeItem::Continuous:
            highlighted = m_pBtnContinuous;
            break;
        case ScheduleTimeItem::Event:
            highlighted = m_pBtnEvent;
            break;
        case ScheduleTimeItem::Command:
            highlighted = m_pBtnCommand;
            break;
        case ScheduleTimeItem::Motion:
            highlighted = m_pBtnMotion;
            break;
        case ScheduleTimeItem::Alarm:
            highlighted = m_pBtnAlarm;
            break;
        case ScheduleTimeItem::EventCommand:
            highlighted = m_pBtnEventCommand;
            break;
        default:
            break;
        }
        if (highlighted != nullptr)
            SetHighlighted(highlighted, true);
    }
    m_pScheduleFrame->SetTemplateEditable(m_editable);
}

// At most one type should look chosen, so a caller passes in plain the buttons that could still
// carry the highlight from an earlier choice.
void ScheduleWidget::HighlightTypeButtons(QPushButton* highlighted,
                                          const QList<QPushButton*>& plain)
{
    SetHighlighted(highlighted, true);
    for (QPushButton* button : plain)
        SetHighlighted(button, false);
}

void ScheduleWidget::OnBtnContinue()
{
    emit SignalTypeChange(ScheduleTimeItem::Continuous);
    // Kept so that UpdateEditState can highlight the same button again after the template or the
    // mode changes.
    m_currentType = ScheduleTimeItem::Continuous;
    HighlightTypeButtons(m_pBtnContinuous, {m_pBtnCommand, m_pBtnEvent, m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEvent()
{
    emit SignalTypeChange(ScheduleTimeItem::Event);
    m_currentType = ScheduleTimeItem::Event;
    HighlightTypeButtons(m_pBtnEvent, {m_pBtnContinuous, m_pBtnCommand, m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnCommand()
{
    emit SignalTypeChange(ScheduleTimeItem::Command);
    m_currentType = ScheduleTimeItem::Command;
    HighlightTypeButtons(m_pBtnCommand, {m_pBtnContinuous, m_pBtnEvent, m_pBtnEventCommand});
}

void ScheduleWidget::OnBtnEventCommand()
{
    emit SignalTypeChange(ScheduleTimeItem::EventCommand);
    m_currentType = ScheduleTimeItem::EventCommand;
    HighlightTypeButtons(m_pBtnEventCommand, {m_pBtnContinuous, m_pBtnCommand, m_pBtnEvent});
}

void ScheduleWidget::OnBtnOther()
{
    emit SignalTypeChange(ScheduleTimeItem::IPCOtherEvent);
}

void ScheduleWidget::OnBtnMotion()
{
    emit SignalTypeChange(ScheduleTimeItem::Motion);
    m_currentType = ScheduleTimeItem::Motion;
    HighlightTypeButtons(m_pBtnMotion, {m_pBtnContinuous, m_pBtnAlarm});
}

void ScheduleWidget::OnBtnAlarm()
{
    emit SignalTypeChange(ScheduleTimeItem::Alarm);
    m_currentType = ScheduleTimeItem::Alarm;
    HighlightTypeButtons(m_pBtnAlarm, {m_pBtnContinuous, m_pBtnMotion});
}

// Removes just the selected item, in contrast to OnBtnEmpty, which clears the whole schedule.
void ScheduleWidget::OnBtnDelete()
{
    emit SignalDeleteSelectItem();
    update();
}

void ScheduleWidget::OnBtnEmpty()
{
    m_pScheduleFrame->ClearAll();
    update();
}

void ScheduleWidget::OnBtnCopy()
{
    if (m_pDaySelect == nullptr) {
        // Created and connected once. Connecting on each click would make the frame copy several
        // times for one choice of days.
        m_pDaySelect = new ScheduleDaySelect(this, m_withHoliday);
        connect(m_pDaySelect, &ScheduleDaySelect::CheckedDay, m_pScheduleFrame,
                &ScheduleFrame::OnCheckdDay);
    }
    // The popup is placed in global coordinates at the lower left corner of the Copy button.
    // show() does not wait for an answer; the chosen days arrive later through CheckedDay.
    m_pDaySelect->move(m_pBtnCopy->mapToGlobal(m_pBtnCopy->rect().bottomLeft()));
    m_pDaySelect->show();
}

// Called by the frame when its selection changes. Both buttons need a selection and an editable
// template.
void ScheduleWidget::OnScenceSelected(bool selected)
{
    m_pBtnRemove->setEnabled(selected && m_editable);
    // Subtracting the base turns the number back into an id; ids below kCustomId are stored
    // templates. Those allow copying in edit mode only, while the custom schedule allows it in
    // both modes.
    const bool storedTemplate = m_currentTemplate - m_templateBase < kCustomId;
    m_pBtnCopy->setEnabled(selected && m_editable && (!storedTemplate || m_editMode));
}

// Switches from choosing to editing without closing the dialog; LeaveEditMode is the way back.
void ScheduleWidget::OnEditTemplate()
{
    // Set before UpdateEditState is called below, which reads it to decide what to unlock.
    m_editMode = true;
    m_pBtnEditTemp->hide();
    m_savedNames.clear();
    for (size_t i = 0; i < m_templateButtons.size(); ++i) {
        CRadioEditComb* button = m_templateButtons[i];
        // The captions are kept by button position, so that later changes can be detected, checked
        // and undone against them.
        m_savedNames << button->GetText();
        const bool isLast = i + 1 == m_templateButtons.size();
        // Fixed templates and the custom entry become labels, since their names cannot be changed;
        // the others become text fields.
        button->SetMode(IsFixed(int(i)) || isLast ? CRadioEditComb::ModeLabel
                                                   : CRadioEditComb::ModeEdit);
    }
    if (CRadioEditComb* selected = SelectedButton()) {
        selected->SetSelected(true, true);
        const int id = selected->GetId();
        // The template number is the same as before, so OnTempChanged would skip this refresh and
        // the rows would stay locked.
        UpdateEditState(id);
        OnTempChanged(id);
    }
    SetTitle(tr("Templates Edit"));
    SetConfirmBtnText(tr("Save"));
}

// Shared end of edit mode for saving and cancelling. Names must be written or restored before the
// call, because the captions are left as they are.
void ScheduleWidget::LeaveEditMode()
{
    SetTitle(tr("Templates Select"));
    SetConfirmBtnText(tr("OK"));
    m_pBtnEditTemp->show();
    // Must be cleared before UpdateEditState, which would otherwise keep the stored template
    // unlocked.
    m_editMode = false;
    for (CRadioEditComb* button : m_templateButtons)
        button->SetMode(CRadioEditComb::ModeRadio);
    if (CRadioEditComb* selected = SelectedButton()) {
        selected->SetSelected(true, false);
        const int id = selected->GetId();
        UpdateEditState(id);
        OnTempChanged(id);
    }
    // Reset last, because OnTempChanged above can set it again when it saves the frame.
    m_dirty = false;
}

bool ScheduleWidget::NamesChanged() const
{
    for (size_t i = 0; i < m_templateButtons.size(); ++i) {
        if (m_templateButtons[i]->GetText() != m_savedNames.value(int(i)))
            return true;
    }
    return false;
}

// Checks all changed names first and writes them in a second pass, so one bad name leaves the
// store untouched. Returns false after showing a tip at the offending button; the callers then
// stay in edit mode.
bool ScheduleWidget::ValidateTemplateNames()
{
    // Working copy that takes over each accepted name, so a caption is compared with the new names
    // before it and the saved names from its position on. With saved names A and B, renaming the
    // first to C frees A for the second, but the first cannot take B even if the second gives it
    // up.
    QStringList names = m_savedNames;
    bool anyChanged = false;
    for (size_t i = 0; i < m_templateButtons.size(); ++i) {
        CRadioEditComb* button = m_templateButtons[i];
        const QString caption = button->GetText();
        if (caption == m_savedNames.value(int(i)))
            continue;
        // Trimming serves this test only; a name with outer spaces is stored as typed.
        if (caption.trimmed().isEmpty()) {
            button->ShowErrorTip(tr("Template name cannot be empty."));
            return false;
        }
        if (names.contains(caption)) {
            button->ShowErrorTip(tr("Template name already exist."));
            return false;
        }
        names[int(i)] = caption;
        anyChanged = true;
    }
    if (!anyChanged)
        return true;
    IScheduleTemplateStore* store = m_pStore;
    const int firstEditable = IsRecordLike() ? 3 : 2;
    // The bounds leave out the fixed templates at the front and the custom entry at the end.
    for (size_t i = size_t(firstEditable); i + 1 < m_templateButtons.size(); ++i) {
        CRadioEditComb* button = m_templateButtons[i];
        if (button->GetText() == m_savedNames.value(int(i)) || store == nullptr)
            continue;
        // The store is addressed by template number, and a number without a template is skipped.
        if (IScheduleTemplate* stored = store->GetTemplate(m_templateBase + button->GetId()))
            stored->SetName(UiToolkit::ToStdString(button->GetText()));
    }
    // The written names are the saved ones from now on.
    for (size_t i = 0; i < m_templateButtons.size(); ++i)
        m_savedNames[int(i)] = m_templateButtons[i]->GetText();
    // The saved list now matches the buttons, so NamesChanged reports false until the next edit.
    return true;
}

// Undoes the names typed in edit mode, using the captions taken in OnEditTemplate. It relies on
// m_savedNames still holding them, so it has no effect on names that ValidateTemplateNames has
// already written.
void ScheduleWidget::RestoreTemplateNames()
{
    m_pScheduleFrame->InitTemplates(m_templateBase);
    const int firstEditable = IsRecordLike() ? 3 : 2;
    for (size_t i = size_t(firstEditable); i + 1 < m_templateButtons.size(); ++i) {
        CRadioEditComb* button = m_templateButtons[i];
        if (button->GetText() != m_savedNames.value(int(i)))
            button->SetText(m_savedNames.value(int(i)));
    }
}

// In edit mode OK means save and go back to choosing, with the dialog still open; in select mode
// it accepts the dialog.
void ScheduleWidget::OnConfirm()
{
    if (m_editMode) {
        m_pScheduleFrame->SaveIfModified();
        // A refused name ends here: nothing is sent to the frame's OnSave and the user can correct
        // the caption.
        if (!ValidateTemplateNames())
            return;
        emit SaveScheduleTemp(true);
        LeaveEditMode();
        return;
    }
    // Stored templates are locked in select mode, so just the custom schedule can hold changes at
    // this point.
    if (m_currentTemplate - m_templateBase == kCustomId)
        m_pScheduleFrame->SaveIfModified();
    emit SaveScheduleTemp(false);
    accept();
}

// Cancel steps back one level: from edit mode to select mode, and from select mode out of the
// dialog.
void ScheduleWidget::OnCancleClicked()
{
    if (m_editMode) {
        RestoreTemplateNames();
        LeaveEditMode();
        return;
    }
    // Goes back to the template found by SetSchedule, so the frame holds the caller's schedule
    // again. With a base of 20, original 24 and current 27, the id passed is 4.
    if (m_currentTemplate != m_originalTemplate)
        OnTempChanged(m_originalTemplate - m_templateBase);
    reject();
}

// Closing asks about unsaved changes first and ends in accept() whatever the answers are; a
// refusal takes effect by going back to the original state before that. A rejected template name
// is the one case that keeps the dialog open.
void ScheduleWidget::OnCloseClicked()
{
    const QString caption = tr("Information");
    const QString saveQuestion = tr("Schedule template was modified, do you want to save now?");
    const QString changeQuestion = tr("Do you want to change template?");
    if (m_editMode) {
        // Called outside the condition below because it also saves; inside a chain of || it could
        // be skipped.
        const bool frameModified = m_pScheduleFrame->SaveIfModified();
        const bool namesChanged = NamesChanged();
        if (frameModified || m_dirty || namesChanged) {
            if (ShowQuestionBox(caption, saveQuestion, this) == QDialog::Accepted) {
                // A bad name cancels the closing, so the typed names are not lost.
                if (namesChanged && !ValidateTemplateNames())
                    return;
                emit SaveScheduleTemp(true);
            } else {
                RestoreTemplateNames();
                OnTempChanged(m_originalTemplate - m_templateBase);
            }
        } else if (m_currentTemplate != m_originalTemplate) {
            // Nothing was edited, but another template is selected. Declining selects the original
            // one again before the dialog is accepted.
            if (ShowQuestionBox(caption, changeQuestion, this) != QDialog::Accepted)
                OnTempChanged(m_originalTemplate - m_templateBase);
        }
        accept();
        return;
    }
    if (m_currentTemplate != m_originalTemplate) {
        // A confirmed change of template closes at once, without the question about the custom
        // schedule below.
        if (ShowQuestionBox(caption, changeQuestion, this) == QDialog::Accepted) {
            accept();
            return;
        }
        OnTempChanged(m_originalTemplate - m_templateBase);
    }
    // The && keeps SaveIfModified from running for stored templates. m_dirty covers changes to the
    // custom schedule that an earlier OnTempChanged has already saved.
    if (m_currentTemplate - m_templateBase == kCustomId
        && (m_pScheduleFrame->SaveIfModified() || m_dirty)) {
        // SaveIfModified may have run by now, so declining takes an active step back through
        // ReloadCustom.
        if (ShowQuestionBox(caption, saveQuestion, this) != QDialog::Accepted)
            m_pScheduleFrame->ReloadCustom();
    }
    accept();
}

// Shows the caller's schedule as the template it equals or, failing that, as the custom one, and
// makes that choice the original for Cancel and Close.
void ScheduleWidget::SetSchedule(const ScheduleMap& schedule)
{
    const int number = FindTemplate(schedule);
    int id = 0;
    if (number == -1) {
        // The frame needs the custom rows before OnTempChanged below asks it to load the custom
        // number.
        m_pScheduleFrame->SetSchedule(schedule);
        id = kCustomId;
        m_originalTemplate = m_templateBase + kCustomId;
    } else {
        m_originalTemplate = number;
        // FindTemplate returns a full template number, while OnTempChanged expects an id: with a
        // base of 20, a match of 23 becomes 3.
        id = number - m_templateBase;
    }
    OnTempChanged(id);
}

int ScheduleWidget::FindTemplate(const ScheduleMap& schedule) const
{
    return m_names.FindTemplate(schedule);
}

ScheduleMap ScheduleWidget::GetSchedule() const
{
    return m_pScheduleFrame->GetSchedule();
}

QString ScheduleWidget::GetTemplateName(int id) const
{
    // The caption of the custom button is the fallback for an id that no button has. The text
    // comes from the buttons, so in edit mode it includes names not yet saved.
    QString name = m_templateButtons.back()->GetText();
    for (CRadioEditComb* button : m_templateButtons) {
        if (button->GetId() == id)
            name = button->GetText();
    }
    return name;
}

// Gives an empty string when no template is selected.
QString ScheduleWidget::GetCheckedTemplateName() const
{
    CRadioEditComb* selected = SelectedButton();
    return selected != nullptr ? selected->GetText() : QString();
}

void ScheduleWidget::SetMaxSegmentCount(int count)
{
    // Template matching and the frame must use the same limit, so both get the count here.
    m_names.SetMaxSegmentCount(count);
    m_pScheduleFrame->SetMaxSegmentCount(count);
}

// Must be called after construction, since InitUI decides on the same buttons. The Continuous
// button keeps the visibility it got there.
void ScheduleWidget::ShowContinuousAndEventOnly()
{
    m_pBtnEvent->show();
    m_pBtnCommand->hide();
    m_pBtnEventCommand->hide();
    m_pBtnOther->hide();
    m_pBtnMotion->hide();
    m_pBtnAlarm->hide();
}

#include "moc_ScheduleWidget.cpp"
