#include "HTTPSCfg.h"
#include "ui_HTTPSCfg.h"

#include "ui/Public/IntValidator.h"
#include "ui/Public/PushButton.h"

#include <QKeyEvent>

CHTTPSCfg::CHTTPSCfg(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui_CHTTPSCfg>())
{
    Ui_CHTTPSCfg& f = *m_pForm;
    auto* pContent = new QWidget(this);
    f.setupUi(pContent);
    AddContentWidget(pContent);
    setFixedSize(360, 340);
    ShowCloseBtn(true);

    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CHTTPSCfg::OnSlotSettings);
    connect(f.m_pcheckBox_HTTPS, &QCheckBox::stateChanged, this, &CHTTPSCfg::OnHTTPSStateChanged);
    connect(f.m_pbtnCreateSelfSigned, &QAbstractButton::clicked, this,
            &CHTTPSCfg::OnCreateSelfSignedClicked);
    f.m_plineEdit_HTTPSPort->setValidator(new CIntValidator(0, 65535, f.m_plineEdit_HTTPSPort));
    f.m_plineEdit_HTTPSPort->setToolTip(tr("Port ranges from 0 to 65535."));
}

CHTTPSCfg::~CHTTPSCfg() = default;

void CHTTPSCfg::OnHTTPSStateChanged(int state)
{
    if (state == Qt::Checked)
        m_pForm->m_plineEdit_HTTPSPort->setEnabled(true);
    else if (state == Qt::Unchecked)
        m_pForm->m_plineEdit_HTTPSPort->setEnabled(false);
}

// No record holds the HTTPS settings or the certificates: there is nothing to store.
void CHTTPSCfg::OnSlotSettings() {}
void CHTTPSCfg::OnCreateSelfSignedClicked() {}

void CHTTPSCfg::keyPressEvent(QKeyEvent* event)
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
