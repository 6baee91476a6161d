#include "NTPSettings.h"
#include "ui_DlgNTPSettings.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/ToolTip.h"

#include <QAbstractItemView>
#include <QKeyEvent>

using namespace Vantic;

const char* const CNTPSettings::kPresetServers[3] = {"time.vantic.net", "pool.ntp.org",
                                                     "time.nist.gov"};

CNTPSettings::CNTPSettings(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_DlgNTPSettings>())
    , m_form(*m_pForm)
{
    auto* pContent = new QWidget(this);
    m_form.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(510, 290);
    ShowCloseBtn(true);
    m_form.m_pcheckBox_Adjust->hide();

    // Confirm accepts only through the checks.
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CNTPSettings::SlotSettings);

    for (const tagNtpZone& zone : NtpZones())
        m_form.m_pcomboBox_Zone->addItem(tr(zone.text), zone.value);
    m_form.m_pcomboBox_Zone->view()->setMinimumWidth(400);
    m_form.m_pspinBox_Hour->setRange(-12, 13);
    m_form.m_pspinBox_Minutes->setRange(0, 59);
    m_form.m_pspinBox_Hour->setEnabled(false);
    m_form.m_pspinBox_Minutes->setEnabled(false);
    m_form.m_plineEdit_Server->setValidator(
        new CRegExpValidator(static_cast<int>(NtpRecord::kServerBytes), m_form.m_plineEdit_Server));
    m_form.m_plineEdit_Port->setValidator(new CIntValidator(1, 65535, m_form.m_plineEdit_Port));
    m_form.m_plineEdit_Port->setToolTip(tr("NTP port ranges from 1 to 65535."));
    m_form.m_plineEdit_Time->setValidator(new CIntValidator(1, 10080, m_form.m_plineEdit_Time));
    m_form.m_plineEdit_Time->setToolTip(tr("NTP synchronization interval ranges from 1 to 10080."));
    // A key the range refuses says why, instead of the field quietly keeping its old text.
    for (QLineEdit* pField : {m_form.m_plineEdit_Port, m_form.m_plineEdit_Time}) {
        connect(pField, &QLineEdit::inputRejected, this, [pField] {
            CToolTip::showText(pField->mapToGlobal(QPoint(0, 0)), pField->toolTip(), pField);
        });
    }

    connect(m_form.m_pcheckBox_Enable, &QCheckBox::stateChanged, this, &CNTPSettings::SetAllState);
    connect(m_form.m_pcomboBox_Zone, &QComboBox::currentIndexChanged, this,
            &CNTPSettings::GetZoneTime);

    for (int i = 0; i < 3; ++i)
        m_form.m_pcomboBox_Server->addItem(QString::fromLatin1(kPresetServers[i]), i);
    m_form.m_pcomboBox_Server->addItem(tr("Customize"), -1);
    m_form.m_pcomboBox_Server->setCurrentIndex(3);
    connect(m_form.m_pcomboBox_Server, &QComboBox::currentIndexChanged, this,
            &CNTPSettings::ServerChange);
}

CNTPSettings::~CNTPSettings() = default;

void CNTPSettings::SetBlock(const ConfigBlock<NtpRecord::kBytes>& block)
{
    m_logic.SetBlock(block);
}

void CNTPSettings::ShowNTPInfo()
{
    Ui_DlgNTPSettings& f = m_form;
    const bool enabled = m_logic.Enabled();
    f.m_pcheckBox_Enable->setChecked(enabled);

    const QString server = m_logic.Server();
    int preset = -1;
    for (int i = 0; i < f.m_pcomboBox_Server->count(); ++i) {
        if (f.m_pcomboBox_Server->itemData(i).toInt() >= 0
            && f.m_pcomboBox_Server->itemText(i) == server) {
            preset = i;
            break;
        }
    }
    if (preset >= 0) {
        f.m_pcomboBox_Server->setCurrentIndex(preset);
        ServerChange(preset);
    } else {
        f.m_pcomboBox_Server->setCurrentIndex(f.m_pcomboBox_Server->count() - 1);
        f.m_plineEdit_Server->show();
        f.m_plineEdit_Server->setText(server);
    }

    f.m_plineEdit_Port->setText(QString::number(m_logic.Port()));
    f.m_plineEdit_Time->setText(QString::number(m_logic.Interval()));

    f.m_pcomboBox_Zone->setCurrentIndex(NtpZoneIndex(m_logic.ZoneHour(), m_logic.ZoneMinute()));
    // The spin boxes show what is stored, even when the list shows another zone.
    f.m_pspinBox_Hour->setValue(m_logic.ZoneHour());
    f.m_pspinBox_Minutes->setValue(m_logic.ZoneMinute());
    SetAllState();
}

void CNTPSettings::SetAllState()
{
    Ui_DlgNTPSettings& f = m_form;
    const bool on = f.m_pcheckBox_Enable->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBox_Server),
                            static_cast<QWidget*>(f.m_plineEdit_Server),
                            static_cast<QWidget*>(f.m_plineEdit_Port),
                            static_cast<QWidget*>(f.m_plineEdit_Time),
                            static_cast<QWidget*>(f.m_pcomboBox_Zone)})
        widget->setEnabled(on);
    if (!on)
        f.m_pspinBox_Minutes->setEnabled(false);
}

void CNTPSettings::GetCheckState()
{
    m_form.m_pspinBox_Minutes->setEnabled(m_form.m_pcheckBox_Adjust->isChecked());
}

void CNTPSettings::GetZoneTime()
{
    const QVariant value = m_form.m_pcomboBox_Zone->currentData();
    int hour = 0;
    int minute = 0;
    if (value.isValid())
        NtpZoneTime(value.toInt(), &hour, &minute);
    m_form.m_pspinBox_Hour->setValue(hour);
    m_form.m_pspinBox_Minutes->setValue(minute);
}

void CNTPSettings::ServerChange(int /*index*/)
{
    QComboBox* pList = m_form.m_pcomboBox_Server;
    if (pList->currentData().toInt() < 0) {
        m_form.m_plineEdit_Server->clear();
        m_form.m_plineEdit_Server->show();
    } else {
        m_form.m_plineEdit_Server->setText(pList->currentText());
        m_form.m_plineEdit_Server->hide();
    }
}

QWidget* CNTPSettings::FieldWidget(CNTPSettingsLogic::Field field) const
{
    switch (field) {
    case CNTPSettingsLogic::FIELD_SERVER: return m_form.m_plineEdit_Server;
    case CNTPSettingsLogic::FIELD_PORT: return m_form.m_plineEdit_Port;
    case CNTPSettingsLogic::FIELD_INTERVAL: return m_form.m_plineEdit_Time;
    default: return nullptr;
    }
}

void CNTPSettings::SlotSettings()
{
    Ui_DlgNTPSettings& f = m_form;
    CNTPSettingsLogic::tagInput input;
    input.enabled = f.m_pcheckBox_Enable->isChecked();
    input.server = f.m_plineEdit_Server->text();
    input.port = f.m_plineEdit_Port->text();
    input.interval = f.m_plineEdit_Time->text();
    input.zoneHour = f.m_pspinBox_Hour->value();
    input.zoneMinute = f.m_pspinBox_Minutes->value();
    const CNTPSettingsLogic::tagRefusal refusal = m_logic.Confirm(input);
    if (QWidget* pField = FieldWidget(refusal.field)) {
        pField->setFocus();
        CToolTip::showText(pField->mapTo(this, QPoint(0, 0)) + mapToGlobal(QPoint(0, 0)),
                           tr(refusal.text), nullptr);
        return;
    }
    accept();
}

void CNTPSettings::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        SlotSettings();
        return;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}
