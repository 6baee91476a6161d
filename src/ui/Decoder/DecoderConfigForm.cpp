#include "DecoderConfigForm.h"

CDecoderConfigForm::CDecoderConfigForm(QWidget* root)
    : m_pForm(std::make_unique<CDecoderConfigUi>())
{
    m_pForm->Ui_DecodeWndConfig::setupUi(root);
}

CDecoderConfigForm::~CDecoderConfigForm() = default;
