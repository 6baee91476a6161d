/*
 * Connects the SNMP form with CSNMPSettingsLogic, which owns the block. InitialControls fills the
 * level lists and hides unsupported versions, SetBlock and ShowSNMPInfo bring the values into the
 * widgets, and OnSlotSettings collects them with ReadInput and closes the dialog only if the logic
 * accepts them. The two v3 users are handled by the same loops through UserControls, with index 0
 * for read-write and 1 for read-only throughout. SetVersionState and ApplyLevel keep the editable
 * fields in step with the versions and levels chosen.
 */
#include "SNMPSettings.h"
#include "ui_DlgSNMPSettings.h"

#include "ui/Public/PushButton.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include <QKeyEvent>

using namespace Vantic;
using SnmpLogic = CSNMPSettingsLogic;

namespace {

// The widgets of one v3 user, gathered so that both users can share code. The pointers are
// borrowed from the form and own nothing.
struct tagUserControls
{
    QLineEdit* name;
    CComboBox* level;
    // The position in this array and the next is the algorithm value in the block: button 0 stands
    // for 0, button 1 for 1.
    QRadioButton* auth[2];
    QRadioButton* priv[2];
    QLineEdit* authPassword;
    QLineEdit* authConfirm;
    QLineEdit* privPassword;
    QLineEdit* privConfirm;
};

// User 0 is the read-write user; any other index gives the read-only one. The initialisers go by
// position, so their order must follow the members of tagUserControls.
tagUserControls UserControls(const Ui_DlgSNMPSettings& f, int user)
{
    if (user == 0)
        return {f.m_pRWUserName, f.m_pcomboBox_RWSecLevel,
                {f.radioButton_RWAuthtype1, f.radioButton_RWAuthtype2},
                {f.radioButton_RWPrivtype1, f.radioButton_RWPrivtype2},
                f.m_pRWLicensepw, f.m_pRWLicensepwConfirm, f.m_pRWPrivatepw, f.m_pRWPrivatepwConfirm};
    return {f.m_pRUserName, f.m_pcomboBox_ROSecLevel,
            {f.radioButton_ROAuthtype1, f.radioButton_ROAuthtype2},
            {f.radioButton_ROPrivtype1, f.radioButton_ROPrivtype2},
            f.m_pRLicensepw, f.m_pRLicensepwConfirm, f.m_pRPrivatepw, f.m_pRPrivatepwConfirm};
}

} // namespace

CSNMPSettings::CSNMPSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgSNMPSettings>())
{
    Ui_DlgSNMPSettings& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(391, 335);
    ShowCloseBtn(true);
    // Removes earlier connections of the click, so that only OnSlotSettings decides whether the
    // dialog closes. Connecting first would lose the new connection too.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CSNMPSettings::OnSlotSettings);

    // The validator only guides typing. The box can still be left empty, which is why the logic
    // tests the port again on Confirm.
    f.m_pSnmpPortEdit->setValidator(new CIntValidator(1, 65535, f.m_pSnmpPortEdit));
    f.m_pSnmpPortEdit->setToolTip(tr("SNMP port ranges from 1 to 65535."));
    f.m_plineEdit_Trap_Port->setValidator(new CIntValidator(1, 65535, f.m_plineEdit_Trap_Port));
    f.m_plineEdit_Trap_Port->setToolTip(tr("Trap port ranges from 1 to 65535."));
    for (QLineEdit* edit : {f.m_plineEdit_Community_Read, f.m_plineEdit_Community_Write,
                            f.m_pRWUserName, f.m_pRUserName})
        edit->setValidator(new CRegExpValidator(32, edit));
    f.m_plineEdit_Trap_IP->setValidator(new CRegExpValidator(64, f.m_plineEdit_Trap_IP));
    for (int user = 0; user < 2; ++user) {
        const tagUserControls c = UserControls(f, user);
        for (QLineEdit* edit : {c.authPassword, c.authConfirm, c.privPassword, c.privConfirm})
            edit->setMaxLength(16);
    }
    for (QCheckBox* box : {f.m_pcheckBox_EnableV1, f.m_pcheckBox_EnableV2, f.m_pcheckBox_EnableV3})
        connect(box, &QCheckBox::stateChanged, this, &CSNMPSettings::OnSetAllState);
    // Clearing or refilling a list also changes its index, so this slot runs outside user action
    // too, at times with no current item; ApplyLevel allows for that.
    connect(f.m_pcomboBox_RWSecLevel, &QComboBox::currentIndexChanged, this,
            &CSNMPSettings::OnRWSecLevelChanged);
    connect(f.m_pcomboBox_ROSecLevel, &QComboBox::currentIndexChanged, this,
            &CSNMPSettings::OnROSecLevelChanged);
}

CSNMPSettings::~CSNMPSettings() = default;

// Has to run before ShowSNMPInfo, which selects from the lists filled here. Hiding a version box
// does more than change the look: ReadInput reports a hidden box as -1, and the logic then keeps
// that version's stored switch.
void CSNMPSettings::InitialControls(bool v1, bool v2, bool v3)
{
    Ui_DlgSNMPSettings& f = *m_pForm;
    const QString texts[3] = {tr("No check"), tr("No authorization check"), tr("Authorization check")};
    for (CComboBox* list : {f.m_pcomboBox_RWSecLevel, f.m_pcomboBox_ROSecLevel}) {
        list->clear();
        // The item data is the level as the block stores it, counted from 1, while the texts count
        // from 0: level 3 takes texts[2], "Authorization check".
        for (int level = 1; level <= 3; ++level)
            list->AddItemWithTip(texts[level - 1], texts[level - 1], level);
    }
    f.m_pcheckBox_EnableV1->setVisible(v1);
    f.m_pcheckBox_EnableV2->setVisible(v2);
    f.label_SnmpV1V2->setVisible(v1 || v2);
    f.label_SnmpV3->setVisible(v3);
    f.m_pcheckBox_EnableV3->setVisible(v3);
    f.tabWidget->setVisible(v3);
}

// Replaces the logic's copy only; the widgets show the new values after ShowSNMPInfo.
void CSNMPSettings::SetBlock(const ConfigBlock<SnmpRecord::kBytes>& block)
{
    m_logic.SetBlock(block);
}

// Fills the widgets from the logic's block. The change signals fire along the way with only part
// of the values in place, so the enabled states are settled once more at the end.
void CSNMPSettings::ShowSNMPInfo()
{
    Ui_DlgSNMPSettings& f = *m_pForm;
    const SnmpLogic::tagShown s = m_logic.Shown();
    f.m_pcheckBox_EnableV1->setChecked(s.v1);
    f.m_pcheckBox_EnableV2->setChecked(s.v2);
    f.m_pcheckBox_EnableV3->setChecked(s.v3);
    f.m_plineEdit_Community_Read->setText(s.readCommunity);
    f.m_plineEdit_Community_Write->setText(s.writeCommunity);
    f.m_plineEdit_Trap_IP->setText(s.trapAddress);
    f.m_plineEdit_Trap_Port->setText(QString::number(s.trapPort));
    f.m_pSnmpPortEdit->setText(QString::number(s.port));
    for (int user = 0; user < 2; ++user) {
        const tagUserControls c = UserControls(f, user);
        const SnmpLogic::tagShownUser& u = s.users[user];
        SelectChoice(c.level, u.level);
        for (int i = 0; i < 2; ++i) {
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted while the state is set. That allows both buttons to be off: a
            // stored algorithm 2 matches neither 0 nor 1, ReadInput then yields -1, and Confirm
            // keeps the byte.
            c.auth[i]->setAutoExclusive(false);
            c.auth[i]->setChecked(u.auth == i);
            c.auth[i]->setAutoExclusive(true);
            c.priv[i]->setAutoExclusive(false);
            c.priv[i]->setChecked(u.privacy == i);
            c.priv[i]->setAutoExclusive(true);
        }
        c.name->setText(u.name);
        c.authPassword->setText(u.authPassword);
        // The confirmation repeats the stored password, so an unedited user passes the match test.
        c.authConfirm->setText(u.authPassword);
        c.privPassword->setText(u.privPassword);
        c.privConfirm->setText(u.privPassword);
    }
    // Needed even though the boxes have signals: they stay silent if their state did not change,
    // and selecting a level above may have enabled password fields through ApplyLevel while v3 is
    // off. This call disables them again.
    SetVersionState(s.v1, s.v2, s.v3);
}

// Serves all three version boxes, so it reads them all again instead of relying on which one sent
// the signal.
void CSNMPSettings::OnSetAllState()
{
    const Ui_DlgSNMPSettings& f = *m_pForm;
    SetVersionState(f.m_pcheckBox_EnableV1->isChecked(), f.m_pcheckBox_EnableV2->isChecked(),
                    f.m_pcheckBox_EnableV3->isChecked());
}

// The communities and the trap receiver belong to v1 and v2 together, so either one enables them.
// The user fields depend on v3 and, with v3 on, also on the level of each user.
void CSNMPSettings::SetVersionState(bool v1, bool v2, bool v3)
{
    Ui_DlgSNMPSettings& f = *m_pForm;
    for (QWidget* w : {static_cast<QWidget*>(f.m_plineEdit_Community_Read),
                       static_cast<QWidget*>(f.m_plineEdit_Community_Write),
                       static_cast<QWidget*>(f.m_plineEdit_Trap_IP),
                       static_cast<QWidget*>(f.m_plineEdit_Trap_Port)})
        w->setEnabled(v1 || v2);
    // The port stays editable with every version off, because the logic requires a valid port in
    // each case.
    f.m_pSnmpPortEdit->setEnabled(true);
    for (int user = 0; user < 2; ++user) {
        const tagUserControls c = UserControls(f, user);
        c.name->setEnabled(v3);
        c.level->setEnabled(v3);
        if (v3) {
            // With v3 on, the level decides about the algorithms and passwords, so ApplyLevel
            // takes over from here.
            ApplyLevel(user);
            continue;
        }
        // The casts give radio buttons and edit boxes one common type, which the braced list needs
        // for its element type to be deduced.
        for (QWidget* w : {static_cast<QWidget*>(c.auth[0]), static_cast<QWidget*>(c.auth[1]),
                           static_cast<QWidget*>(c.priv[0]), static_cast<QWidget*>(c.priv[1]),
                           static_cast<QWidget*>(c.authPassword), static_cast<QWidget*>(c.authConfirm),
                           static_cast<QWidget*>(c.privPassword), static_cast<QWidget*>(c.privConfirm)})
            w->setEnabled(false);
    }
}

// Level 1 enables neither password pair, level 2 the authentication pair, level 3 both. The logic
// decides by the same rule what to check and store, so the two must change together; otherwise an
// editable field would not be saved. It does not look at v3 itself, which SetVersionState handles.
void CSNMPSettings::ApplyLevel(int user)
{
    const tagUserControls c = UserControls(*m_pForm, user);
    const QVariant data = c.level->currentData();
    // No level chosen: nothing of the passwords can be edited (nor is stored).
    const int level = data.isValid() ? data.toInt() : 1;
    const bool auth = level == 2 || level == 3;
    const bool priv = level == 3;
    for (QWidget* w : {static_cast<QWidget*>(c.auth[0]), static_cast<QWidget*>(c.auth[1]),
                       static_cast<QWidget*>(c.authPassword), static_cast<QWidget*>(c.authConfirm)})
        w->setEnabled(auth);
    for (QWidget* w : {static_cast<QWidget*>(c.priv[0]), static_cast<QWidget*>(c.priv[1]),
                       static_cast<QWidget*>(c.privPassword), static_cast<QWidget*>(c.privConfirm)})
        w->setEnabled(priv);
}

void CSNMPSettings::OnRWSecLevelChanged()
{
    ApplyLevel(0);
}

void CSNMPSettings::OnROSecLevelChanged()
{
    ApplyLevel(1);
}

// Takes the texts as typed; trimming and parsing are left to the logic. A value of -1 means "not
// known" for a version, level or algorithm, and Confirm then keeps what the block holds.
SnmpLogic::tagInput CSNMPSettings::ReadInput() const
{
    const Ui_DlgSNMPSettings& f = *m_pForm;
    SnmpLogic::tagInput in;
    const auto box = [](const QCheckBox* pBox) {
        // isHidden() is true only for a box that was itself hidden, whereas isVisible() would also
        // be false while the dialog is not on screen.
        return pBox->isHidden() ? -1 : (pBox->isChecked() ? 1 : 0);
    };
    in.v1 = box(f.m_pcheckBox_EnableV1);
    in.v2 = box(f.m_pcheckBox_EnableV2);
    in.v3 = box(f.m_pcheckBox_EnableV3);
    // Goes by the check marks even if a box is hidden, the same condition by which OnSetAllState
    // enables these fields.
    in.communities = f.m_pcheckBox_EnableV1->isChecked() || f.m_pcheckBox_EnableV2->isChecked();
    in.readCommunity = f.m_plineEdit_Community_Read->text();
    in.writeCommunity = f.m_plineEdit_Community_Write->text();
    in.trapAddress = f.m_plineEdit_Trap_IP->text();
    in.trapPort = f.m_plineEdit_Trap_Port->text();
    in.port = f.m_pSnmpPortEdit->text();
    for (int user = 0; user < 2; ++user) {
        const tagUserControls c = UserControls(f, user);
        SnmpLogic::tagUser& u = in.users[user];
        u.name = c.name->text();
        const QVariant level = c.level->currentData();
        u.level = level.isValid() ? level.toInt() : -1;
        // No button checked gives -1, which happens when the stored algorithm has no button.
        u.auth = c.auth[0]->isChecked() ? 0 : c.auth[1]->isChecked() ? 1 : -1;
        u.privacy = c.priv[0]->isChecked() ? 0 : c.priv[1]->isChecked() ? 1 : -1;
        u.authPassword = c.authPassword->text();
        u.authConfirm = c.authConfirm->text();
        u.privPassword = c.privPassword->text();
        u.privConfirm = c.privConfirm->text();
    }
    return in;
}

// Returns null for FIELD_NONE, which OnSlotSettings takes as "accepted". A new Field value
// therefore needs a case here, or its refusal would close the dialog.
QWidget* CSNMPSettings::FieldWidget(SnmpLogic::Field field) const
{
    const Ui_DlgSNMPSettings& f = *m_pForm;
    switch (field) {
    case SnmpLogic::FIELD_READ_COMMUNITY: return f.m_plineEdit_Community_Read;
    case SnmpLogic::FIELD_WRITE_COMMUNITY: return f.m_plineEdit_Community_Write;
    case SnmpLogic::FIELD_TRAP_ADDRESS: return f.m_plineEdit_Trap_IP;
    case SnmpLogic::FIELD_TRAP_PORT: return f.m_plineEdit_Trap_Port;
    case SnmpLogic::FIELD_PORT: return f.m_pSnmpPortEdit;
    case SnmpLogic::FIELD_RW_USER: return f.m_pRWUserName;
    case SnmpLogic::FIELD_RW_AUTH: return f.m_pRWLicensepw;
    case SnmpLogic::FIELD_RW_AUTH_CONFIRM: return f.m_pRWLicensepwConfirm;
    case SnmpLogic::FIELD_RW_PRIV: return f.m_pRWPrivatepw;
    case SnmpLogic::FIELD_RW_PRIV_CONFIRM: return f.m_pRWPrivatepwConfirm;
    case SnmpLogic::FIELD_RO_USER: return f.m_pRUserName;
    case SnmpLogic::FIELD_RO_AUTH: return f.m_pRLicensepw;
    case SnmpLogic::FIELD_RO_AUTH_CONFIRM: return f.m_pRLicensepwConfirm;
    case SnmpLogic::FIELD_RO_PRIV: return f.m_pRPrivatepw;
    case SnmpLogic::FIELD_RO_PRIV_CONFIRM: return f.m_pRPrivatepwConfirm;
    default: return nullptr;
    }
}

void CSNMPSettings::OnSlotSettings()
{
    const SnmpLogic::tagRefusal refusal = m_logic.Confirm(ReadInput());
    if (QWidget* pField = FieldWidget(refusal.field)) {
        // A refusal about a v3 user carries the user's index, 0 or 1, as its tab. The page is
        // switched first, since a field on a hidden page could not be seen or take the focus.
        if (refusal.tab >= 0)
            m_pForm->tabWidget->setCurrentIndex(refusal.tab);
        pField->setFocus();
        CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), tr(refusal.text), nullptr);
        return;
    }
    accept();
}

// The Enter keys go through the same checks as the Confirm button instead of the base dialog's own
// handling.
void CSNMPSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnSlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
