// The form of the decoder's remote configuration: eight pages chosen from a list, and the
// Reboot, Default and Save bar. The dialog reaches each control by its object name.
#pragma once

#include <memory>

class QWidget;

namespace Ui {
class DecodeWndConfig;
}

// The form's pointers; the widgets belong to the root they were built on.
class CDecoderConfigForm
{
public:
    // Builds the form on root (the dialog's content frame).
    explicit CDecoderConfigForm(QWidget* root);
    ~CDecoderConfigForm();
    CDecoderConfigForm(const CDecoderConfigForm&) = delete;
    CDecoderConfigForm& operator=(const CDecoderConfigForm&) = delete;

    Ui::DecodeWndConfig& Form() const { return *m_pForm; }

private:
    std::unique_ptr<Ui::DecodeWndConfig> m_pForm;
};
