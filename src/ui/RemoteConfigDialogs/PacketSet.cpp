#include "ui/RemoteConfigDialogs/PacketSet.h"

#include "ui_PacketSet.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

CPacketSet::CPacketSet(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CPacketSetClass>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    ShowCloseBtn(true);
    setFixedSize(450, 350);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CPacketSet::OnSlotSettings);
    Ui::CPacketSetClass& f = *m_pForm;
    for (QLineEdit* edit : {f.m_plineEdit_Start_ID, f.m_plineEdit_Stop_ID, f.m_plineEdit_Filter})
        edit->setValidator(new CRegExpValidator(10, edit));
    f.m_plineEdit_Position->setValidator(new CIntValidator(0, 255, f.m_plineEdit_Position));
    f.m_plineEdit_Position->setToolTip(tr("Position range is 0 to 255."));
    connect(f.m_pcheckBox_Filter, &QCheckBox::stateChanged, this, &CPacketSet::OnEnableFilter);
}

CPacketSet::~CPacketSet() = default;

void CPacketSet::ShowPacketInfo()
{
    Ui::CPacketSetClass& f = *m_pForm;
    const tagPacketForm form = m_edit.Form();
    m_texts.Show(f.m_plineEdit_Start_ID, form.start);
    (form.startHex ? f.m_pradio_HEX_StartID : f.m_pradio_ASCII_StartID)->setChecked(true);
    m_texts.Show(f.m_plineEdit_Stop_ID, form.stop);
    (form.stopHex ? f.m_pradio_HEX_StopID : f.m_pradio_ASCII_StopID)->setChecked(true);
    OnEnableFilter(form.filterOn ? Qt::Checked : Qt::Unchecked);
    m_texts.Show(f.m_plineEdit_Filter, form.filter);
    f.m_plineEdit_Position->setText(form.position);
    (form.filterHex ? f.m_pradio_HEX_Filter : f.m_pradio_ASCII_Filter)->setChecked(true);
}

void CPacketSet::OnEnableFilter(int state)
{
    Ui::CPacketSetClass& f = *m_pForm;
    const bool on = state == Qt::Checked;
    for (QWidget* widget : {static_cast<QWidget*>(f.m_plineEdit_Filter),
                            static_cast<QWidget*>(f.m_plineEdit_Position),
                            static_cast<QWidget*>(f.m_pradio_ASCII_Filter),
                            static_cast<QWidget*>(f.m_pradio_HEX_Filter)})
        widget->setEnabled(on);
    const QSignalBlocker block(f.m_pcheckBox_Filter);
    f.m_pcheckBox_Filter->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

tagPacketForm CPacketSet::ReadForm() const
{
    const Ui::CPacketSetClass& f = *m_pForm;
    tagPacketForm form;
    form.start = m_texts.Text(f.m_plineEdit_Start_ID);
    form.startHex = f.m_pradio_HEX_StartID->isChecked();
    form.stop = m_texts.Text(f.m_plineEdit_Stop_ID);
    form.stopHex = f.m_pradio_HEX_StopID->isChecked();
    form.filterOn = f.m_pcheckBox_Filter->isChecked();
    form.filter = m_texts.Text(f.m_plineEdit_Filter);
    form.filterHex = f.m_pradio_HEX_Filter->isChecked();
    form.position = f.m_plineEdit_Position->text();
    return form;
}

void CPacketSet::OnSlotSettings()
{
    const tagPacketForm form = ReadForm();
    const CPacketSetEdit::Refusal refusal = m_edit.Check(form);
    if (!refusal.Ok()) {
        Ui::CPacketSetClass& f = *m_pForm;
        QLineEdit* field = refusal.field == CPacketSetEdit::Field::Start  ? f.m_plineEdit_Start_ID
                           : refusal.field == CPacketSetEdit::Field::Stop ? f.m_plineEdit_Stop_ID
                           : refusal.field == CPacketSetEdit::Field::Filter
                               ? f.m_plineEdit_Filter
                               : f.m_plineEdit_Position;
        field->setFocus();
        CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), refusal.text);
        return;
    }
    m_edit.Store(form);
    accept();
}
