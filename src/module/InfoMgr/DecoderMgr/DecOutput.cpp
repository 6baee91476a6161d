/*
 * Holds one output's row in memory and keeps it in step with the database. The setters for name,
 * division, position and size write a changed copy first and touch m_outputData only once the row
 * took it, so a refused write leaves the object as it was. SetLogin and SetLogout flip a flag and
 * notify observers on a change. Questions about resolutions and interfaces go to
 * DisplayResolutionTable.
 */
#include "module/InfoMgr/DecoderMgr/DecOutput.h"

#include "module/InfoMgr/DecoderMgr/DisplayResolutionTable.h"
#include "module/Public/Utilities/ResourceText.h"

#include <algorithm>

namespace Vantic {

CDecOutput::CDecOutput(const tagDecoderOutputData& data, const std::vector<int>& divisions,
                       bool loggedIn)
    : m_outputData(data)
    , m_divisions(divisions)
    , m_bLogin(loggedIn)
{
    // An output without stored divisions still offers one window, so the list is never empty.
    if (m_divisions.empty())
        m_divisions.push_back(1);
}

CDecOutput::~CDecOutput()
{
    try {
        // Observers hear of the logout even when the output goes away while logged in.
        SetLogout();
    } catch (...) {
        // An observer failing must not escape a destructor.
    }
}

void CDecOutput::SetLogin()
{
    if (m_bLogin)
        return;
    m_bLogin = true;
    NotifyState(DEC_OUTPUT_STATE_LOGIN);
}

void CDecOutput::SetLogout()
{
    if (!m_bLogin)
        return;
    m_bLogin = false;
    NotifyState(DEC_OUTPUT_STATE_LOGOUT);
}

bool CDecOutput::SetName(const std::string& name)
{
    if (name.empty())
        return false;
    if (EqualText(m_outputData.Name, name, 64))
        return true;
    tagDecoderOutputData data = m_outputData;
    CopyTextToBuffer(data.Name, name, 64);
    if (!CDecoderOutputDataProcess::Update(data))
        return false;
    m_outputData = data;
    return true;
}

bool CDecOutput::SetDivideType(int windowCount)
{
    // True from here does not mean that windowCount is in force; GetDecOutputInfo tells what is.
    if (windowCount == m_outputData.DivideType || !IsDivideSupported(windowCount))
        return true;
    tagDecoderOutputData data = m_outputData;
    data.DivideType = windowCount;
    if (!CDecoderOutputDataProcess::Update(data))
        return false;
    // Only the field that changed: a decoder's login reads the output's kind and number
    // on its own thread.
    m_outputData.DivideType = windowCount;
    return true;
}

bool CDecOutput::SetPosition(int x, int y)
{
    if (x == m_outputData.XPos && y == m_outputData.YPos)
        return true;
    tagDecoderOutputData data = m_outputData;
    data.XPos = x;
    data.YPos = y;
    // Both coordinates go into one row write, so they are stored together or not at all.
    if (!CDecoderOutputDataProcess::Update(data))
        return false;
    m_outputData.XPos = x;
    m_outputData.YPos = y;
    return true;
}

bool CDecOutput::SetSize(int width, int height)
{
    if (width == m_outputData.Width && height == m_outputData.Height)
        return true;
    tagDecoderOutputData data = m_outputData;
    data.Width = width;
    data.Height = height;
    if (!CDecoderOutputDataProcess::Update(data))
        return false;
    m_outputData.Width = width;
    m_outputData.Height = height;
    return true;
}

// Takes back what SetDivideType, SetPosition and SetSize put into the object after their row
// writes succeeded inside the batch. Name, kind and number keep their present values.
void CDecOutput::RestorePlacement(const tagDecoderOutputData& before)
{
    m_outputData.DivideType = before.DivideType;
    m_outputData.XPos = before.XPos;
    m_outputData.YPos = before.YPos;
    m_outputData.Width = before.Width;
    m_outputData.Height = before.Height;
}

bool CDecOutput::IsDivideSupported(int windowCount) const
{
    return std::find(m_divisions.begin(), m_divisions.end(), windowCount) != m_divisions.end();
}

std::string CDecOutput::GetResolutionName(int index)
{
    return DisplayResolutionTable::GetName(index);
}

std::string CDecOutput::GetInterfaceName(int mask)
{
    return DisplayResolutionTable::GetInterfaceName(mask);
}

int CDecOutput::GetInterfaceMask(const std::string& name)
{
    return DisplayResolutionTable::GetInterfaceType(name);
}

int CDecOutput::GetInterfaceOfResolution(int index)
{
    return DisplayResolutionTable::GetInterface(index);
}

int CDecOutput::GetResolutionIndex(const std::string& name, int mask)
{
    return DisplayResolutionTable::GetCode(name, mask);
}

std::vector<int> CDecOutput::GetResolutions(int mask) const
{
    return DisplayResolutionTable::FilterByInterface(m_resolutions, mask);
}

std::vector<int> CDecOutput::DivisionsFromBytes(const unsigned char* bytes, int count)
{
    std::vector<int> divisions;
    // Bytes 1, 4, 9, 0 give {1, 4, 9}. Without a 0 all count bytes are used, so the list needs no
    // terminator.
    for (int i = 0; i < count && bytes[i] != 0; ++i)
        divisions.push_back(bytes[i]);
    if (divisions.empty())
        divisions.push_back(1);
    return divisions;
}

} // namespace Vantic
