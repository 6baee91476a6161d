#include "DecoderConfigForm.h"

#include "ui_DecodeWndConfig.h"

CDecoderConfigForm::CDecoderConfigForm(QWidget* root)
    : m_pForm(std::make_unique<Ui::DecodeWndConfig>())
{
    m_pForm->setupUi(root);
}

CDecoderConfigForm::~CDecoderConfigForm() = default;
