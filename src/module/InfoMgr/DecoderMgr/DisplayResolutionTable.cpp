#include "module/InfoMgr/DecoderMgr/DisplayResolutionTable.h"

namespace Vantic {

namespace {

const char* const g_resolutionNames[DisplayResolutionTable::kCount] = {
    "",
    "SVGA(800*600)60HZ",
    "SVGA(800*600)75HZ",
    "XGA(1024*768)60HZ",
    "XGA(1024*768)70HZ",
    "SXGA(1280*1024)60HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "1080P(1920*1080)30HZ",
    "UXGA(1600*1200)30HZ",
    // HDMI
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    // DVI
    "XGA(1024*768)60HZ",
    "SXGA(1280*1024)60HZ",
    "SXGA2(1280*960)60HZ",
    "720P(1280*720)60HZ",
    "720P(1280*720)50HZ",
    "1080I(1920*1080)60HZ",
    "1080I(1920*1080)50HZ",
    "1080P(1920*1080)25HZ",
    "1080P(1920*1080)30HZ",
    "1080P(1920*1080)50HZ",
    "1080P(1920*1080)60HZ",
    "UXGA(1600*1200)30HZ",
    // Added later, one per interface, after the main ranges.
    "SXGA2(1280*960)60HZ",
    "1080P(1920*1080)24HZ",
    "1080P(1920*1080)24HZ",
    "720P(1280*720)60HZ",
    "1080I(1920*1080)60HZ",
    "D1(704*576)",
};

struct tagInterfaceRange
{
    int mask = 0;
    int first = 0;
    int last = 0;
    int extra = 0;
};

const tagInterfaceRange g_mainRanges[] = {
    {DISPLAY_INTERFACE_VGA, 1, 9, 34},
    {DISPLAY_INTERFACE_HDMI, 10, 21, 35},
    {DISPLAY_INTERFACE_DVI, 22, 33, 36},
};

} // namespace

std::string DisplayResolutionTable::GetName(int number)
{
    if (number < 0 || number >= kCount)
        return std::string();
    return g_resolutionNames[number];
}

int DisplayResolutionTable::GetInterface(int number)
{
    for (const tagInterfaceRange& range : g_mainRanges) {
        if ((number >= range.first && number <= range.last) || number == range.extra)
            return range.mask;
    }
    if (number == 37 || number == 38)
        return DISPLAY_INTERFACE_YPBPR;
    if (number == 39)
        return DISPLAY_INTERFACE_BNC;
    return DISPLAY_INTERFACE_NONE;
}

int DisplayResolutionTable::GetCode(const std::string& name, int interfaceMask)
{
    if (name.empty())
        return 0;
    switch (interfaceMask) {
    case DISPLAY_INTERFACE_BNC:
        return name == g_resolutionNames[39] ? 39 : 0;
    case DISPLAY_INTERFACE_YPBPR:
        if (name == g_resolutionNames[37])
            return 37;
        return name == g_resolutionNames[38] ? 38 : 0;
    default:
        break;
    }
    for (const tagInterfaceRange& range : g_mainRanges) {
        if (range.mask != interfaceMask)
            continue;
        int code = 0;
        for (int number = range.first; number <= range.last && code == 0; ++number) {
            if (name == g_resolutionNames[number])
                code = number;
        }
        if (name == g_resolutionNames[range.extra])
            code = range.extra;
        return code;
    }
    return 0;
}

std::vector<int> DisplayResolutionTable::FilterByInterface(const std::vector<int>& numbers,
                                                           int interfaceMask)
{
    std::vector<int> result;
    if (interfaceMask == DISPLAY_INTERFACE_NONE)
        return result;
    for (int number : numbers) {
        if (GetInterface(number) == interfaceMask)
            result.push_back(number);
    }
    return result;
}

std::string DisplayResolutionTable::GetInterfaceName(int interfaceMask)
{
    switch (interfaceMask) {
    case DISPLAY_INTERFACE_BNC:
        return "BNC";
    case DISPLAY_INTERFACE_DVI:
        return "DVI";
    case DISPLAY_INTERFACE_VGA:
        return "VGA";
    case DISPLAY_INTERFACE_HDMI:
        return "HDMI";
    case DISPLAY_INTERFACE_YPBPR:
        return "YPbPr";
    default:
        return std::string();
    }
}

int DisplayResolutionTable::GetInterfaceType(const std::string& name)
{
    for (int mask : {1, 2, 4, 8, 16}) {
        if (!name.empty() && name == GetInterfaceName(mask))
            return mask;
    }
    return DISPLAY_INTERFACE_NONE;
}

} // namespace Vantic
