#pragma once

#include <string>
#include <vector>

namespace Vantic {

// Display interfaces as bit values, as decoders name them.
enum DisplayInterface
{
    DISPLAY_INTERFACE_NONE = 0,
    DISPLAY_INTERFACE_BNC = 1,
    DISPLAY_INTERFACE_DVI = 2,
    DISPLAY_INTERFACE_VGA = 4,
    DISPLAY_INTERFACE_HDMI = 8,
    DISPLAY_INTERFACE_YPBPR = 16,
};

// The decoders' display resolutions by number (0 to 39). The same picture format
// appears once per interface, so the number, not the text, tells the interface.
class DisplayResolutionTable
{
public:
    static constexpr int kCount = 40;

    // The empty text for 0 and for any number outside 0 to 39.
    static std::string GetName(int number);
    static int GetInterface(int number);
    // The number of a text within one interface; 0 when nothing matches.
    static int GetCode(const std::string& name, int interfaceMask);
    // The numbers of the list that belong to the interface, in list order.
    static std::vector<int> FilterByInterface(const std::vector<int>& numbers,
                                              int interfaceMask);

    static std::string GetInterfaceName(int interfaceMask);
    // 0 for the empty text or an unknown name.
    static int GetInterfaceType(const std::string& name);
};

} // namespace Vantic
