#pragma once

#include "module/InfoMgr/DataProcess/DecoderOutputDataProcess.h"
#include "module/InfoMgr/DecoderMgr/ObservableDecOutput.h"

#include <string>
#include <vector>

namespace Vantic {

// OutputType of an output row.
enum DecOutputType
{
    DEC_OUTPUT_BNC = 0,
    DEC_OUTPUT_VGA = 1,
    DEC_OUTPUT_HDMI = 2,
    DEC_OUTPUT_DVI = 3,
    DEC_OUTPUT_MULTI = 4,
};

enum DecOutputState
{
    DEC_OUTPUT_STATE_LOGIN = 1,
    DEC_OUTPUT_STATE_LOGOUT = 2,
};

// One video output of a decoder, that is one monitor of the TV wall. Owned by its
// decoder. The setters and getters take no lock: the TV-wall pages call them on the
// GUI thread; the decoder's login builds outputs and sets their capabilities.
class CDecOutput : public CObservableDecOutput
{
public:
    CDecOutput(const tagDecoderOutputData& data, const std::vector<int>& divisions,
               bool loggedIn);
    ~CDecOutput() override;
    CDecOutput(const CDecOutput&) = delete;
    CDecOutput& operator=(const CDecOutput&) = delete;

    const tagDecoderOutputData* GetDecOutputInfo() const { return &m_outputData; }
    bool IsLogin() const { return m_bLogin; }
    void SetLogin();
    void SetLogout();

    bool SetName(const std::string& name);
    // Each writes its row and takes the value once the row took it; false when the
    // database refused (an unchanged value, or a division not offered, changes nothing).
    bool SetDivideType(int windowCount);
    bool SetPosition(int x, int y);
    bool SetSize(int width, int height);
    // The division, place and size of before, in the object only: a batch of writes that
    // the database rolled back leaves the rows as they were.
    void RestorePlacement(const tagDecoderOutputData& before);

    bool IsDivideSupported(int windowCount) const;
    std::vector<int> GetDivisions() const { return m_divisions; }
    const std::vector<int>& GetResolutionList() const { return m_resolutions; }
    const std::vector<int>& GetInterfaceList() const { return m_interfaces; }
    const std::vector<int>& GetDecChannelList() const { return m_decChannels; }
    void SetResolutionList(const std::vector<int>& resolutions) { m_resolutions = resolutions; }
    void SetInterfaceList(const std::vector<int>& interfaces) { m_interfaces = interfaces; }
    void SetDecChannelList(const std::vector<int>& channels) { m_decChannels = channels; }
    int GetPreferredDecChannel() const { return m_nPreferredDecChannel; }
    void SetPreferredDecChannel(int channel) { m_nPreferredDecChannel = channel; }

    // The display resolution table (DisplayResolutionTable) and this output's lists.
    static std::string GetResolutionName(int index);
    static std::string GetInterfaceName(int mask);
    static int GetInterfaceMask(const std::string& name);
    static int GetInterfaceOfResolution(int index);
    static int GetResolutionIndex(const std::string& name, int mask);
    // The supported resolutions of one interface, in list order.
    std::vector<int> GetResolutions(int mask) const;

    // The division list of an ability record's bytes: up to the first 0, else {1}.
    static std::vector<int> DivisionsFromBytes(const unsigned char* bytes, int count);

private:
    tagDecoderOutputData m_outputData;
    std::vector<int> m_divisions;
    std::vector<int> m_resolutions;
    std::vector<int> m_interfaces;
    std::vector<int> m_decChannels;
    bool m_bLogin = false;
    int m_nPreferredDecChannel = 0;
};

} // namespace Vantic
