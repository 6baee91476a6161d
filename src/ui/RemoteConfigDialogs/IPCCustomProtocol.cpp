#include "ui/RemoteConfigDialogs/IPCCustomProtocol.h"

#include "ui_IPCCustomProtocol.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/Public/MessageBox.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

using Vantic::SelectChoice;

CIPCCustomProtocol::CIPCCustomProtocol(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::CIPCCustomProtocol>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(315, 465);
    ShowCloseBtn(true);
    m_pForm->m_pProNamelineEdit->setValidator(new CRegExpValidator(16, m_pForm->m_pProNamelineEdit));
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CIPCCustomProtocol::OnSlotSettings);
    InitialControls();
    connect(m_pForm->m_pCustomProcomboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CIPCCustomProtocol::OnCustomProChanged);
    connect(m_pForm->m_pEnableSScheckBox, &QCheckBox::stateChanged, this,
            &CIPCCustomProtocol::OnEnableSubStream);
}

CIPCCustomProtocol::~CIPCCustomProtocol() = default;

void CIPCCustomProtocol::InitialControls()
{
    Ui::CIPCCustomProtocol& f = *m_pForm;
    for (int i = 0; i < Vantic::CustomProtocol::kEntries; ++i)
        f.m_pCustomProcomboBox->addItem(tr("Custom ") + QString::number(i + 1), i);
    for (QComboBox* box : {static_cast<QComboBox*>(f.m_pMainTypecomboBox),
                           static_cast<QComboBox*>(f.m_pSubTypecomboBox)})
        box->addItem(QStringLiteral("RTSP"), 1);
    for (QComboBox* box : {static_cast<QComboBox*>(f.m_pMainTransTypeCB),
                           static_cast<QComboBox*>(f.m_pSubTransTypeCB)}) {
        box->addItem(tr("Auto"), 0);
        box->addItem(QStringLiteral("UDP"), 1);
        box->addItem(tr("RTP over RTSP"), 2);
    }
}

void CIPCCustomProtocol::SetBlock(const CCustomProtocolEdit::Block& block)
{
    m_edit = CCustomProtocolEdit(block);
}

void CIPCCustomProtocol::ShowFirstProtocol()
{
    ShowEntry(0);
    m_shown = 0;
}

void CIPCCustomProtocol::ShowEntry(int index)
{
    Ui::CIPCCustomProtocol& f = *m_pForm;
    const tagCustomProtocolForm form = m_edit.FormOf(index);
    f.m_pProNamelineEdit->setText(form.name);
    SelectChoice(f.m_pMainTypecomboBox, 1);
    SelectChoice(f.m_pMainTransTypeCB, form.mainTransfer);
    f.m_pMainPortlineEdit->setText(form.mainPort);
    f.m_pMainPathlineEdit->setText(form.mainPath);
    {
        const QSignalBlocker block(f.m_pEnableSScheckBox);
        f.m_pEnableSScheckBox->setChecked(form.subEnabled);
    }
    OnEnableSubStream(form.subEnabled ? Qt::Checked : Qt::Unchecked);
    SelectChoice(f.m_pSubTypecomboBox, 1);
    SelectChoice(f.m_pSubTransTypeCB, form.subTransfer);
    f.m_pSubPortlineEdit->setText(form.subPort);
    f.m_pSubPathlineEdit->setText(form.subPath);
}

bool CIPCCustomProtocol::StoreShown()
{
    Ui::CIPCCustomProtocol& f = *m_pForm;
    tagCustomProtocolForm form;
    form.name = f.m_pProNamelineEdit->text();
    form.mainTransfer = f.m_pMainTransTypeCB->currentData().toInt();
    form.mainPort = f.m_pMainPortlineEdit->text();
    form.mainPath = f.m_pMainPathlineEdit->text();
    form.subEnabled = f.m_pEnableSScheckBox->isChecked();
    form.subTransfer = f.m_pSubTransTypeCB->currentData().toInt();
    form.subPort = f.m_pSubPortlineEdit->text();
    form.subPath = f.m_pSubPathlineEdit->text();
    const QString refusal = m_edit.Store(m_shown, form);
    if (refusal.isEmpty())
        return true;
    ShowMessageBox(tr("Warning"), refusal, this);
    return false;
}

void CIPCCustomProtocol::OnEnableSubStream(int state)
{
    Ui::CIPCCustomProtocol& f = *m_pForm;
    for (QWidget* field : {static_cast<QWidget*>(f.m_pSubTypecomboBox),
                           static_cast<QWidget*>(f.m_pSubTransTypeCB),
                           static_cast<QWidget*>(f.m_pSubPortlineEdit),
                           static_cast<QWidget*>(f.m_pSubPathlineEdit)})
        field->setEnabled(state != 0);
}

void CIPCCustomProtocol::OnCustomProChanged(int index)
{
    // A refused entry keeps its stored values; the switch still happens.
    StoreShown();
    ShowEntry(index);
    m_shown = index;
}

void CIPCCustomProtocol::OnSlotSettings()
{
    if (StoreShown())
        accept();
}
