/*
 * Runs a form with one switch and four DSCP fields that are editable only while the switch is on.
 * Changing the switch enables or disables the fields, and the Confirm button and the Enter keys
 * both close the dialog as accepted.
 */
#include "QosCfg.h"
#include "ui_CQosCfg.h"

#include "ui/Public/PushButton.h"

#include "ui/Public/IntValidator.h"

#include <QKeyEvent>

CQosCfg::CQosCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CQosCfg>())
{
    Ui_CQosCfg& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);
    // Must precede the connect below, since it removes every connection of this signal, whoever
    // made it.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CQosCfg::OnSlotSettings);
    connect(f.m_pcheckBox_Qos, &QCheckBox::stateChanged, this, &CQosCfg::OnQosStateChanged);
    for (QLineEdit* edit : {f.m_plineEdit_ManageDSCP, f.m_plineEdit_AlarmDSCP,
                            f.m_plineEdit_VideoDSCP, f.m_plineEdit_AudioDSCP}) {
        // DSCP is a 6-bit field, hence the upper limit 2^6 - 1 = 63. The same range is named in
        // the tooltip.
        edit->setValidator(new CIntValidator(0, 63, edit));
        edit->setToolTip(tr("DSCP ranges from 0 to 63."));
    }
}

CQosCfg::~CQosCfg() = default;

void CQosCfg::OnQosStateChanged(int state)
{
    // The half-checked state is neither on nor off, so the fields keep the state they had.
    if (state == Qt::PartiallyChecked)
        return;
    Ui_CQosCfg& f = *m_pForm;
    for (QLineEdit* edit : {f.m_plineEdit_ManageDSCP, f.m_plineEdit_AlarmDSCP,
                            f.m_plineEdit_VideoDSCP, f.m_plineEdit_AudioDSCP})
        edit->setEnabled(state == Qt::Checked);
}

void CQosCfg::OnSlotSettings()
{
    // Nothing to store: no device record holds these values in this client.
    accept();
}

// Handles the Enter keys like a click on Confirm; other keys keep the base dialog's behaviour.
void CQosCfg::keyPressEvent(QKeyEvent* event)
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
