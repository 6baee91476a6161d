#include "CreateCertificateDlg.h"
#include "ui_CreateCertificateDlg.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RegExpValidator.h"

CCreateCertificateDlg::CCreateCertificateDlg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CCreateCertificateDlg>())
{
    auto* pContent = new QWidget(this);
    m_pForm->setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this,
            &CCreateCertificateDlg::OnSlotSettings);
    InitControls();
}

CCreateCertificateDlg::~CCreateCertificateDlg() = default;

void CCreateCertificateDlg::InitControls()
{
    Ui_CCreateCertificateDlg& f = *m_pForm;
    f.m_pcomboBox_Encryption->clear();
    f.m_pcomboBox_Encryption->addItem(tr("RSA"), 0);
    f.m_pcomboBox_Encryption->addItem(tr("DSA"), 1);
    f.m_plineEdit_Password->setValidator(new CRegExpValidator(31, f.m_plineEdit_Password));
    for (QLineEdit* pEdit : {f.m_plineEdit_Country, f.m_plineEdit_State, f.m_plineEdit_Locality,
                             f.m_plineEdit_Organization, f.m_lineEdit_Unit,
                             f.m_plineEdit_CommonName})
        pEdit->setValidator(new CRegExpValidator(63, pEdit));
    f.m_plineEdit_Validity->setValidator(new CIntValidator(1, 10000, f.m_plineEdit_Validity));
    f.m_plineEdit_Validity->setToolTip(tr("Validity ranges from 1 to 10000."));
}

// Nothing creates certificates yet: the parameters are not taken anywhere.
void CCreateCertificateDlg::OnSlotSettings() {}
