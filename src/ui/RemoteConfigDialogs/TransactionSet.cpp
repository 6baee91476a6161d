/*
 * Shows one transaction rule at a time in a single set of widgets and moves it between them and
 * m_edit. ShowRule and ReadForm are the two directions, with tagRuleForm as the carrier, and
 * ApplyEnabled then disables what the current choices leave unused. m_nCurMainType and
 * m_nCurSubType name the rule on screen, so a change of rule is first checked and stored under the
 * old values and only then updates them. SetRules has to come before ShowTransactionInfo, which
 * fills the widgets. Confirm stores the rule on screen before the dialog is accepted.
 */
#include "ui/RemoteConfigDialogs/TransactionSet.h"

#include "ui_TransactionSet.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QButtonGroup>

#include <initializer_list>

namespace {

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void SetNumber(QLineEdit* edit, int bottom, int top, const QString& tip = QString())
{
    edit->setValidator(new CIntValidator(bottom, top, edit));
    if (!tip.isEmpty())
        edit->setToolTip(tip);
}

} // namespace

CTransactionSet::CTransactionSet(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CTransactionSetClass>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    ShowCloseBtn(true);
    setFixedSize(550, 700);
    Ui::CTransactionSetClass& f = *m_pForm;
    // The list positions are the type numbers handed to m_edit, and index 1, the trade action, is
    // tested for by number, so the order of the entries must not change. The lists are filled
    // before their signals are connected, so no slot runs on a half-built form.
    f.m_pcomboBoxMainType->addItems(
        {tr("Card NO."), tr("Trade Action"), tr("Trade amount"), tr("Serial NO.")});
    f.m_pcomboBoxSubType->addItems({tr("InCard"), tr("OutCard"), tr("Trigger Channel"), tr("SetTime"),
                                    tr("GetStatus"), tr("Query"), tr("WithDraw"), tr("Deposit"),
                                    tr("Change Password"), tr("Transfer")});

    // The ids are the values carried in tagRuleForm: ShowRule looks a button up by id and ReadForm
    // returns checkedId(), so renumbering a button changes what m_edit is given.
    m_pLocation = new QButtonGroup(this);
    m_pLocation->addButton(f.m_pradioTokenOffset, 0);
    m_pLocation->addButton(f.m_pradioFixedOffset, 1);
    m_pLength = new QButtonGroup(this);
    m_pLength->addButton(f.m_pradioVariable, 0);
    m_pLength->addButton(f.m_pradioFixed, 1);
    m_pLength->addButton(f.m_pradioAuto, 2);
    m_pOverlay = new QButtonGroup(this);
    m_pOverlay->addButton(f.m_pradioNone, 0);
    m_pOverlay->addButton(f.m_pradioCustom, 1);

    SetNumber(f.m_plineEditFixedOffset, 0, 99999);
    SetNumber(f.m_plineEditMultiplier, 0, 255, tr("Multiplier range is 0 to 255."));
    SetNumber(f.m_plineEditExtraLen, 0, 255, tr("Extra length range is 0 to 255."));
    SetNumber(f.m_plineEditFixed, 0, 32, tr("Fixed length range is 0 to 32."));
    SetNumber(f.m_plineEditMin, 0, 32, tr("Min value range is 0 to 32."));
    SetNumber(f.m_plineEditMax, 0, 32, tr("Max value range is 0 to 32."));
    SetNumber(f.m_plineEditLengthValue, 0, 99999);
    SetNumber(f.m_plineEditPosition, 0, 99999);
    SetNumber(f.m_plineEditX, 0, 704, tr("X-axis range is 0 to 704."));
    SetNumber(f.m_plineEditY, 0, 544, tr("Y-axis range is 0 to 544."));
    for (QLineEdit* edit : {f.m_plineEditTokenValue, f.m_plineEditTermination, f.m_plineEditDisplay,
                            f.m_plineEditActionCode})
        edit->setValidator(new CRegExpValidator(10, edit));

    // Confirm must not close the dialog by itself: its existing clicked connections are removed so
    // that OnSlotSettings alone decides, after its check, whether to accept.
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CTransactionSet::OnSlotSettings);
    connect(f.m_pcomboBoxMainType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnMainTypeChanged);
    connect(f.m_pcomboBoxSubType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CTransactionSet::OnSubTypeChanged);
    connect(m_pLocation, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLocation);
    connect(m_pLength, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickLength);
    connect(m_pOverlay, &QButtonGroup::idClicked, this, &CTransactionSet::OnClickOverlay);
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// forward-declares that class.
CTransactionSet::~CTransactionSet() = default;

void CTransactionSet::ShowTransactionInfo()
{
    m_pForm->m_pcomboBoxMainType->setCurrentIndex(0);
    ShowMainType(0);
}

// Makes a main type current and loads its rule into the widgets. It stores nothing, so a caller
// leaving a rule must call Store first, or the edits on screen are lost.
void CTransactionSet::ShowMainType(int type)
{
    m_nCurMainType = type;
    if (type == 1) {
        // Set before the list moves, so its own signal finds nothing to do.
        m_nCurSubType = 0;
        m_pForm->m_pcomboBoxSubType->setCurrentIndex(0);
    }
    // Fill gets the form as it stands on screen, so a field it does not write keeps its present
    // content instead of turning blank.
    tagRuleForm form = ReadForm();
    m_edit.Fill(type, m_nCurSubType, &form);
    ShowRule(form);
    // Comes last because it reads the conditions back from the widgets just filled.
    ApplyEnabled();
}

void CTransactionSet::ShowRule(const tagRuleForm& form)
{
    Ui::CTransactionSetClass& f = *m_pForm;
    // button() returns null for an id the group does not have, and then the earlier choice stays
    // checked. setChecked() does not emit idClicked, so the caller has to run ApplyEnabled
    // afterwards.
    if (QAbstractButton* button = m_pLocation->button(form.location))
        button->setChecked(true);
    f.m_plineEditFixedOffset->setText(form.fixedOffset);
    // ReadForm must read the edits filled through m_texts through it as well, since Show records
    // what each was given.
    m_texts.Show(f.m_plineEditTokenValue, form.token);
    (form.tokenHex ? f.m_pradioHEXToken : f.m_pradioASCIIToken)->setChecked(true);
    f.m_plineEditMultiplier->setText(form.multiplier);
    f.m_plineEditExtraLen->setText(form.extraLen);
    if (QAbstractButton* button = m_pLength->button(form.length))
        button->setChecked(true);
    f.m_plineEditFixed->setText(form.fixedLength);
    f.m_plineEditMin->setText(form.min);
    f.m_plineEditMax->setText(form.max);
    m_texts.Show(f.m_plineEditTermination, form.termination);
    (form.terminationHex ? f.m_pradioHEXTermination : f.m_pradioASCIITermination)->setChecked(true);
    f.m_plineEditLengthValue->setText(form.lengthValue);
    f.m_plineEditPosition->setText(form.position);
    if (QAbstractButton* button = m_pOverlay->button(form.overlay))
        button->setChecked(true);
    f.m_plineEditX->setText(form.x);
    f.m_plineEditY->setText(form.y);
    m_texts.Show(f.m_plineEditDisplay, form.display);
    m_texts.Show(f.m_plineEditActionCode, form.actionCode);
    (form.actionHex ? f.m_pradioHEXAction : f.m_pradioASCIIAction)->setChecked(true);
}

tagRuleForm CTransactionSet::ReadForm() const
{
    const Ui::CTransactionSetClass& f = *m_pForm;
    tagRuleForm form;
    form.location = m_pLocation->checkedId();
    form.fixedOffset = f.m_plineEditFixedOffset->text();
    form.token = m_texts.Text(f.m_plineEditTokenValue);
    form.tokenHex = f.m_pradioHEXToken->isChecked();
    form.multiplier = f.m_plineEditMultiplier->text();
    form.extraLen = f.m_plineEditExtraLen->text();
    form.length = m_pLength->checkedId();
    form.fixedLength = f.m_plineEditFixed->text();
    form.min = f.m_plineEditMin->text();
    form.max = f.m_plineEditMax->text();
    form.termination = m_texts.Text(f.m_plineEditTermination);
    form.terminationHex = f.m_pradioHEXTermination->isChecked();
    form.lengthValue = f.m_plineEditLengthValue->text();
    form.position = f.m_plineEditPosition->text();
    form.overlay = m_pOverlay->checkedId();
    form.x = f.m_plineEditX->text();
    form.y = f.m_plineEditY->text();
    form.display = m_texts.Text(f.m_plineEditDisplay);
    form.actionCode = m_texts.Text(f.m_plineEditActionCode);
    form.actionHex = f.m_pradioHEXAction->isChecked();
    return form;
}

// Derives the state from the widgets, not from a stored rule, so it must run after each change of
// main type or radio choice.
void CTransactionSet::ApplyEnabled()
{
    Ui::CTransactionSetClass& f = *m_pForm;
    const CTransactionSetEdit::Enabled on = CTransactionSetEdit::EnabledFor(m_nCurMainType, ReadForm());
    f.m_pcomboBoxSubType->setEnabled(on.subType);
    SetEnabled({f.m_pradioFixedOffset, f.m_pradioTokenOffset, f.m_pradioNone, f.m_pradioCustom,
                f.m_plineEditDisplay},
               true);
    f.m_plineEditFixedOffset->setEnabled(on.fixedOffset);
    SetEnabled({f.m_plabelTokenValue, f.m_plineEditTokenValue, f.m_pradioASCIIToken,
                f.m_pradioHEXToken, f.m_plabelMultiplier, f.m_plineEditMultiplier,
                f.m_plabelExtraLen, f.m_plineEditExtraLen},
               on.token);
    SetEnabled({f.m_pradioFixed, f.m_pradioVariable, f.m_pradioAuto}, on.lengthRadios);
    f.m_plineEditFixed->setEnabled(on.fixedLength);
    SetEnabled({f.m_plabelMin, f.m_plineEditMin, f.m_plabelMax, f.m_plineEditMax,
                f.m_plabelTermination, f.m_plineEditTermination, f.m_pradioASCIITermination,
                f.m_pradioHEXTermination},
               on.variable);
    SetEnabled({f.m_plabelLength, f.m_plineEditLengthValue, f.m_plabelPosition,
                f.m_plineEditPosition},
               on.autoLength);
    SetEnabled({f.m_plabelX, f.m_plineEditX, f.m_plabelY, f.m_plineEditY}, on.overlay);
    SetEnabled({f.m_plabelActionCode, f.m_plineEditActionCode, f.m_pradioASCIIAction,
                f.m_pradioHEXAction},
               on.action);
}

// Maps a refused field to its edit. The switch has no default, so a compiler can warn when a new
// Field value is not handled here.
QLineEdit* CTransactionSet::FieldEdit(CTransactionSetEdit::Field field) const
{
    using Field = CTransactionSetEdit::Field;
    const Ui::CTransactionSetClass& f = *m_pForm;
    switch (field) {
    case Field::FixedOffset: return f.m_plineEditFixedOffset;
    case Field::Token: return f.m_plineEditTokenValue;
    case Field::Multiplier: return f.m_plineEditMultiplier;
    case Field::ExtraLen: return f.m_plineEditExtraLen;
    case Field::Fixed: return f.m_plineEditFixed;
    case Field::Min: return f.m_plineEditMin;
    case Field::Max: return f.m_plineEditMax;
    case Field::Termination: return f.m_plineEditTermination;
    case Field::LengthValue: return f.m_plineEditLengthValue;
    case Field::Position: return f.m_plineEditPosition;
    case Field::X: return f.m_plineEditX;
    case Field::Y: return f.m_plineEditY;
    case Field::ActionCode: return f.m_plineEditActionCode;
    case Field::None: break;
    }
    return nullptr;
}

// Checks only the rule on screen, under the current main type. On a refusal it focuses the edit
// concerned and shows the reason at its top left corner; the caller must then keep that rule
// current.
bool CTransactionSet::CheckInput()
{
    const CTransactionSetEdit::Refusal refusal =
        CTransactionSetEdit::Check(m_nCurMainType, ReadForm());
    if (refusal.Ok())
        return true;
    if (QLineEdit* field = FieldEdit(refusal.field)) {
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text);
    }
    return false;
}

// When this runs the list already shows the new type while m_nCurMainType still names the old one,
// which makes both storing and going back possible. Moving from 0 to 2 checks and stores the form
// as type 0, then ShowMainType(2) loads type 2.
void CTransactionSet::OnMainTypeChanged(int type)
{
    if (type == m_nCurMainType)
        return;
    if (!CheckInput()) {
        // Back to the rule being edited; that change stops at the test above.
        m_pForm->m_pcomboBoxMainType->setCurrentIndex(m_nCurMainType);
        return;
    }
    m_edit.Store(m_nCurMainType, m_nCurSubType, ReadForm());
    ShowMainType(type);
}

void CTransactionSet::OnSubTypeChanged(int type)
{
    // The first test ends the calls caused by setCurrentIndex in ShowMainType and in the refusal
    // below, where m_nCurSubType already equals the new index. A list without a selection reports
    // -1.
    if (type == m_nCurSubType || type < 0)
        return;
    if (m_nCurMainType != 1) {
        // Only a trade action has sub types; showing them starts at the first.
        m_nCurSubType = type;
        return;
    }
    if (!CheckInput()) {
        m_pForm->m_pcomboBoxSubType->setCurrentIndex(m_nCurSubType);
        return;
    }
    // Still into the action being left.
    m_edit.Store(m_nCurMainType, m_nCurSubType, ReadForm());
    // Going from action 2 to 5, the form has just been stored under 2, and the index moves to 5
    // before Fill loads that action. ShowMainType would not do here, since for type 1 it resets
    // the sub type to 0.
    m_nCurSubType = type;
    tagRuleForm form = ReadForm();
    m_edit.Fill(1, type, &form);
    ShowRule(form);
    ApplyEnabled();
}

// After a real click the button is already checked; checking it by id makes the slot work when
// called directly too.
void CTransactionSet::OnClickLocation(int id)
{
    if (QAbstractButton* button = m_pLocation->button(id))
        button->setChecked(true);
    ApplyEnabled();
}

void CTransactionSet::OnClickLength(int id)
{
    if (QAbstractButton* button = m_pLength->button(id))
        button->setChecked(true);
    ApplyEnabled();
}

void CTransactionSet::OnClickOverlay(int id)
{
    if (QAbstractButton* button = m_pOverlay->button(id))
        button->setChecked(true);
    ApplyEnabled();
}

void CTransactionSet::OnSlotSettings()
{
    if (!CheckInput())
        return;
    // Rules visited earlier were stored when the selection left them, so only the one on screen is
    // still pending.
    m_edit.Store(m_nCurMainType, m_nCurSubType, ReadForm());
    accept();
}
