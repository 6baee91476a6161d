// The camera order of the zero channel.
#include "ui/DeviceConfig/DeviceConfig.h"

#include "ui/DeviceConfig/DeviceConfigForm.h"

#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/ZeroOrder.h"

#include <cstring>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

void CDeviceConfig::ZeroChannelSet()
{
    tagDeviceConfigData& data = *m_pData;
    CZeroOrder dialog(m_context, this);
    dialog.SetTitle(tr("Channel sequence Settings"));
    dialog.SetAnalogCount(m_logic.AnalogChannelCount());
    if (data.ipParamsRead)
        dialog.SetIPParamsV40(data.ipParams.W());
    // The paging follows the mode chosen on the page, saved or not.
    const QVariant mode = m_form.m_pcomboBox_zero_mode->currentData();
    dialog.SetRecord(m_logic.ZeroSequence(mode.isValid() ? ChoiceCode(mode.toInt()) : ChoiceCode()));
    dialog.Init();
    if (dialog.exec() == QDialog::Accepted)
        m_logic.SetZeroSequence(dialog.Record());
}
