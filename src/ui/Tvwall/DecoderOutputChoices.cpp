#include "ui/Tvwall/DecoderOutputChoices.h"

#include "module/InfoMgr/DecoderMgr/DecOutput.h"
#include "module/InfoMgr/DecoderMgr/DisplayResolutionTable.h"

using Vantic::CDecOutput;
using Vantic::DisplayResolutionTable;

namespace {

QString ResolutionName(int number)
{
    return QString::fromStdString(CDecOutput::GetResolutionName(number));
}

} // namespace

int DecoderOutputChoices::InterfaceOfOutputType(int outputType)
{
    switch (outputType) {
    case 0:
        return Vantic::DISPLAY_INTERFACE_BNC;
    case 1:
        return Vantic::DISPLAY_INTERFACE_VGA;
    case 2:
        return Vantic::DISPLAY_INTERFACE_HDMI;
    case 3:
        return Vantic::DISPLAY_INTERFACE_DVI;
    default:
        return Vantic::DISPLAY_INTERFACE_NONE;
    }
}

QStringList DecoderOutputChoices::ResolutionsOf(const std::vector<int>& supported,
                                                const QString& format)
{
    QStringList names;
    const int mask = CDecOutput::GetInterfaceMask(format.toStdString());
    for (int number : DisplayResolutionTable::FilterByInterface(supported, mask))
        names << ResolutionName(number);
    return names;
}

tagDecoderOutputForm DecoderOutputChoices::Fill(int outputType, const std::vector<int>& supported,
                                                const std::vector<int>& interfaces,
                                                int videoStandard, int resolution)
{
    tagDecoderOutputForm form;
    form.pal = videoStandard != kNtsc;
    form.resolutionEnabled = !supported.empty();
    std::vector<int> listed;
    if (outputType == kCombinedOutputType) {
        form.showFormats = true;
        for (int mask : interfaces)
            form.formats << QString::fromStdString(CDecOutput::GetInterfaceName(mask));
        const int current = CDecOutput::GetInterfaceOfResolution(resolution);
        if (current != 0)
            form.formatIndex =
                int(form.formats.indexOf(QString::fromStdString(CDecOutput::GetInterfaceName(current))));
        if (form.formatIndex < 0 && !form.formats.isEmpty())
            form.formatIndex = 0;
        if (form.formatIndex >= 0) {
            const int mask = CDecOutput::GetInterfaceMask(form.formats[form.formatIndex].toStdString());
            listed = DisplayResolutionTable::FilterByInterface(supported, mask);
        }
    } else {
        listed = supported;
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        form.resolutions << ResolutionName(listed[i]);
        if (listed[i] == resolution && form.resolutionIndex < 0)
            form.resolutionIndex = int(i);
    }
    if (form.resolutionIndex < 0 && !form.resolutions.isEmpty())
        form.resolutionIndex = 0;
    return form;
}

int DecoderOutputChoices::ResolutionCode(int outputType, const QString& format,
                                         const QString& resolution)
{
    const int mask = outputType == kCombinedOutputType
                         ? CDecOutput::GetInterfaceMask(format.toStdString())
                         : InterfaceOfOutputType(outputType);
    if (resolution.isEmpty() || mask == 0)
        return 0;
    return CDecOutput::GetResolutionIndex(resolution.toStdString(), mask);
}
