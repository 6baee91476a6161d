#include "ui/RemoteConfigDialogs/ESATASASUsage.h"

#include "ui_ESATASASUsage.h"

#include "ui/Public/PushButton.h"

using Port = CPortUsageEdit::Port;

ESATASASUsage::ESATASASUsage(QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_pForm(std::make_unique<Ui::ESATASASUsage>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(290, 250);
    ShowCloseBtn(true);
    for (int i = 0; i < CPortUsageEdit::kESataPorts; ++i)
        m_pForm->m_pcomboBoxESATA->addItem(tr("eSATA ") + QString::asprintf("%02d", i + 1));
    for (int j = 0; j < CPortUsageEdit::kMiniSasPorts; ++j)
        m_pForm->m_pcomboBoxminiSAS->addItem(tr("miniSAS ") + QString::asprintf("%02d", j + 1));
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &ESATASASUsage::OnSlotSettings);
    connect(m_pForm->m_pcomboBoxESATA, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowESATA);
    connect(m_pForm->m_pcomboBoxminiSAS, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ESATASASUsage::OnShowminiSAS);
}

ESATASASUsage::~ESATASASUsage() = default;

void ESATASASUsage::ShowPortUsage(const CPortUsageEdit::Record& record, bool eSata, bool miniSas)
{
    m_edit = CPortUsageEdit(record);
    Ui::ESATASASUsage& f = *m_pForm;
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBoxESATA),
                            static_cast<QWidget*>(f.m_pradioButtonRecord),
                            static_cast<QWidget*>(f.m_pradioButtonBackup)})
        widget->setEnabled(eSata);
    for (QWidget* widget : {static_cast<QWidget*>(f.m_pcomboBoxminiSAS),
                            static_cast<QWidget*>(f.m_pradioButtonMRecord),
                            static_cast<QWidget*>(f.m_pradioButtonMBackup)})
        widget->setEnabled(miniSas);
    const bool eSataRecord = m_edit.IsRecord(Port::ESata, m_shownESata);
    (eSataRecord ? f.m_pradioButtonRecord : f.m_pradioButtonBackup)->setChecked(true);
    const bool miniSasRecord = m_edit.IsRecord(Port::MiniSas, m_shownMiniSas);
    (miniSasRecord ? f.m_pradioButtonMRecord : f.m_pradioButtonMBackup)->setChecked(true);
}

void ESATASASUsage::OnShowESATA(int index)
{
    Ui::ESATASASUsage& f = *m_pForm;
    m_edit.SetRecord(Port::ESata, m_shownESata, f.m_pradioButtonRecord->isChecked());
    (m_edit.IsRecord(Port::ESata, index) ? f.m_pradioButtonRecord : f.m_pradioButtonBackup)
        ->setChecked(true);
    m_shownESata = index;
}

void ESATASASUsage::OnShowminiSAS(int index)
{
    Ui::ESATASASUsage& f = *m_pForm;
    m_edit.SetRecord(Port::MiniSas, m_shownMiniSas, f.m_pradioButtonMRecord->isChecked());
    (m_edit.IsRecord(Port::MiniSas, index) ? f.m_pradioButtonMRecord : f.m_pradioButtonMBackup)
        ->setChecked(true);
    m_shownMiniSas = index;
}

void ESATASASUsage::OnSlotSettings()
{
    Ui::ESATASASUsage& f = *m_pForm;
    m_edit.SetRecord(Port::ESata, f.m_pcomboBoxESATA->currentIndex(),
                     f.m_pradioButtonRecord->isChecked());
    m_edit.SetRecord(Port::MiniSas, f.m_pcomboBoxminiSAS->currentIndex(),
                     f.m_pradioButtonMRecord->isChecked());
    accept();
}
