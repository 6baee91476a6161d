#pragma once

#include "ui_StreamConfig.h"
#include "ui_StreamConfigConnectionPage.h"
#include "ui_StreamConfigCoverPage.h"
#include "ui_StreamConfigDisplayPage.h"
#include "ui_StreamConfigMotionPage.h"
#include "ui_StreamConfigPtzPage.h"
#include "ui_StreamConfigQualityPage.h"
#include "ui_StreamConfigSchedulePage.h"
#include "ui_StreamConfigVideoLossPage.h"

// The camera settings page's controls: the frame and the Picture tab are built with the
// page, every other tab's controls into its (empty) page when the tab is first shown. Until
// then that tab's pointers are null.
struct CStreamConfigForm : Ui::CStreamConfigClass,
                           Ui::CStreamConfigQualityPage,
                           Ui::CStreamConfigSchedulePage,
                           Ui::CStreamConfigDisplayPage,
                           Ui::CStreamConfigMotionPage,
                           Ui::CStreamConfigCoverPage,
                           Ui::CStreamConfigVideoLossPage,
                           Ui::CStreamConfigPtzPage,
                           Ui::CStreamConfigConnectionPage
{
};
