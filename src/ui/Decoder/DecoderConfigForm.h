// The form of the decoder's remote configuration: eight pages chosen from a list, and the
// Reboot, Default and Save bar. The dialog reaches each control by its object name.
#pragma once

#include "ui_DecodeWndConfig.h"
#include "ui_DecoderConfigAlarmPage.h"
#include "ui_DecoderConfigExceptionPage.h"
#include "ui_DecoderConfigGeneralPage.h"
#include "ui_DecoderConfigLogPage.h"
#include "ui_DecoderConfigNetworkPage.h"
#include "ui_DecoderConfigUserPage.h"

#include <memory>

class QWidget;

// The controls. The frame, the Status page and the Other page (whose controls the upkeep
// holds from the start) are built with the form; every other page's controls into its
// empty page when the page is first shown. Until then that page's pointers are null.
struct CDecoderConfigUi : Ui_DecodeWndConfig,
                          Ui_DecoderConfigGeneralPage,
                          Ui_DecoderConfigNetworkPage,
                          Ui_DecoderConfigAlarmPage,
                          Ui_DecoderConfigUserPage,
                          Ui_DecoderConfigExceptionPage,
                          Ui_DecoderConfigLogPage
{
};

// The form's pointers; the widgets belong to the root they were built on.
class CDecoderConfigForm
{
public:
    // Builds the frame on root (the dialog's content frame).
    explicit CDecoderConfigForm(QWidget* root);
    ~CDecoderConfigForm();
    CDecoderConfigForm(const CDecoderConfigForm&) = delete;
    CDecoderConfigForm& operator=(const CDecoderConfigForm&) = delete;

    CDecoderConfigUi& Form() const { return *m_pForm; }

private:
    std::unique_ptr<CDecoderConfigUi> m_pForm;
};
