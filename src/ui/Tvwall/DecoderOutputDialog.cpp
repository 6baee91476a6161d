/*
 * Fills a small form from one output's settings and lets the caller read the edited values back.
 * DecoderOutputChoices turns the output's type and supported lists into combo entries, and later
 * turns the chosen texts back into a number, so the entry texts link both directions. The copy
 * kept in m_output serves those lookups and does not change with the edits.
 */
#include "ui/Tvwall/DecoderOutputDialog.h"

#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include "ui_DlgTVWallDecOut.h"

namespace {
constexpr int kNameMaxBytes = 64;
}

CDecoderOutputDialog::CDecoderOutputDialog(const tagOutput& output, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pUi(std::make_unique<Ui::DlgTVWallDecOut>())
    , m_output(output)
{
    SetTitle(tr("Modify Decoder Output"));
    SetConfirmBtnText(tr("Modify"));
    ShowCloseBtn(true);
    m_pUi->setupUi(GetContentFrame());
    Ui::DlgTVWallDecOut& ui = *m_pUi;
    ui.m_pLineEditOutputName->setValidator(
        new CRegExpValidator(kNameMaxBytes, QRegularExpression(QStringLiteral("'")), this));
    ui.m_pLineEditOutputName->setText(output.name);
    ui.m_pLineEditOutputName->setFocus();

    const tagDecoderOutputForm form = DecoderOutputChoices::Fill(
        output.outputType, output.resolutions, output.interfaces, output.videoStandard,
        output.resolution);
    ui.m_pradioButtonPAL->setChecked(form.pal);
    ui.m_pradioButtonNTSC->setChecked(!form.pal);
    ui.m_pcomboBoxResolution->setEnabled(form.resolutionEnabled);
    if (form.showFormats) {
        ui.m_pcomboBoxDispFormat->addItems(form.formats);
        ui.m_pcomboBoxDispFormat->setCurrentIndex(form.formatIndex);
    } else {
        ui.m_pcomboBoxDispFormat->hide();
        ui.label_3->hide();
    }
    ui.m_pcomboBoxResolution->addItems(form.resolutions);
    ui.m_pcomboBoxResolution->setCurrentIndex(form.resolutionIndex);
    // Connected only after both combos are filled: an earlier setCurrentIndex on the format would
    // run the slot and replace the output's own resolution with the first entry.
    if (form.showFormats)
        connect(ui.m_pcomboBoxDispFormat, &QComboBox::currentIndexChanged, this,
                &CDecoderOutputDialog::DispFormatComboSelected);
    setFixedSize(354, 220);
    // OnModify calls accept() itself, which lets an empty name keep the dialog open.
    SetConfirmAccepts(false);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CDecoderOutputDialog::OnModify);
}

// Defined here because the header only forward-declares the form, and unique_ptr needs the
// complete type to delete it.
CDecoderOutputDialog::~CDecoderOutputDialog() = default;

void CDecoderOutputDialog::DispFormatComboSelected(int index)
{
    Ui::DlgTVWallDecOut& ui = *m_pUi;
    ui.m_pcomboBoxResolution->clear();
    ui.m_pcomboBoxResolution->addItems(DecoderOutputChoices::ResolutionsOf(
        m_output.resolutions, ui.m_pcomboBoxDispFormat->itemText(index)));
    // A new format starts at its first resolution; -1 leaves nothing chosen when the list is
    // empty.
    ui.m_pcomboBoxResolution->setCurrentIndex(ui.m_pcomboBoxResolution->count() > 0 ? 0 : -1);
}

QString CDecoderOutputDialog::GetName() const
{
    // Trimming makes a name of spaces count as empty in OnModify.
    return m_pUi->m_pLineEditOutputName->text().trimmed();
}

int CDecoderOutputDialog::GetVideoStandard() const
{
    if (m_pUi->m_pradioButtonPAL->isChecked())
        return DecoderOutputChoices::kPal;
    if (m_pUi->m_pradioButtonNTSC->isChecked())
        return DecoderOutputChoices::kNtsc;
    return DecoderOutputChoices::kPal;
}

int CDecoderOutputDialog::GetResolution() const
{
    // Other output types never fill the format combo, so they look up the resolution with an empty
    // format.
    const QString format = m_output.outputType == DecoderOutputChoices::kCombinedOutputType
                               ? m_pUi->m_pcomboBoxDispFormat->currentText()
                               : QString();
    return DecoderOutputChoices::ResolutionCode(m_output.outputType, format,
                                                m_pUi->m_pcomboBoxResolution->currentText());
}

void CDecoderOutputDialog::OnModify()
{
    QLineEdit* field = m_pUi->m_pLineEditOutputName;
    if (GetName().isEmpty()) {
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                           tr("The output name cannot be empty."), field);
        return;
    }
    accept();
}
