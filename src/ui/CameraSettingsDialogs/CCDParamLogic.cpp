#include "ui/CameraSettingsDialogs/CCDParamLogic.h"

#include "ui/Public/Async/DeviceCallQueue.h"

#include "module/InfoMgr/CapabilitySet/CapabilityApp.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgApi.h"

#include <memory>

using namespace Vantic;

namespace {

// What a save brings back from the pool.
struct tagCCDSave
{
    bool written = false;
    bool capabilityRead = false;
    int capabilityError = 0;
    std::shared_ptr<tagCameraParamCapability> pCapability;
};

} // namespace

CCDParamLogic::CCDParamLogic(QObject* parent)
    : QObject(parent)
{
}

bool CCDParamLogic::Init(int userID, int channel, const QString& deviceName,
                         const tagCameraParamCapability& capability, const CCDParamBlock& block)
{
    if (userID < 0 || channel == -1)
        return false;
    m_nUserID = userID;
    m_nChannel = channel;
    m_deviceName = deviceName;
    m_capability = capability;
    m_read = block;
    m_edit = block;
    m_openingLocalOutput = block[CCDField::LocalOutput];
    m_openingLineEncode = block[CCDField::LineEncode];
    m_openingPowerLine = block[CCDField::PowerLineFrequencyMode];
    FindEntry();
    return true;
}

void CCDParamLogic::FindEntry()
{
    m_nEntryIndex = -1;
    for (std::size_t i = 0; i < m_capability.channels.size(); ++i) {
        if (int(m_capability.channels[i].ChannelNumber) == m_nChannel) {
            m_nEntryIndex = int(i);
            return;
        }
    }
}

const CameraParamChannel* CCDParamLogic::Entry() const
{
    if (m_nEntryIndex < 0 || std::size_t(m_nEntryIndex) >= m_capability.channels.size())
        return nullptr;
    return &m_capability.channels[std::size_t(m_nEntryIndex)];
}

void CCDParamLogic::ForgetUnsavedRebootChanges()
{
    if (m_read[CCDField::PowerLineFrequencyMode] == m_openingPowerLine
        && m_read[CCDField::LocalOutput] == m_openingLocalOutput
        && m_read[CCDField::LineEncode] == m_openingLineEncode) {
        m_bPowerLineChanged = false;
        m_bLocalOutputChanged = false;
        m_bLineEncodeChanged = false;
    }
}

void CCDParamLogic::Save()
{
    if (m_bWriting || m_nUserID < 0)
        return;
    m_bWriting = true;
    const int userID = m_nUserID;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    const bool powerLineChanged =
        m_edit[CCDField::PowerLineFrequencyMode] != m_read[CCDField::PowerLineFrequencyMode];
    CDeviceCallQueue::Of(this).Call(
            [userID, channel, pBlock](const CDeviceCallToken&) {
                tagCCDSave save;
                save.written = CRemoteCfgApi::SetCCDParam(userID, channel, *pBlock) >= 0;
                if (!save.written)
                    return save;
                save.pCapability = std::make_shared<tagCameraParamCapability>();
                save.capabilityRead = CCapabilityApp::GetCameraParam(
                    *save.pCapability, {channel}, &save.capabilityError, userID);
                return save;
            })
        .OnResult([this, pBlock, powerLineChanged](tagCCDSave save) {
            m_bWriting = false;
            if (save.written) {
                m_read = *pBlock;
                if (save.capabilityRead) {
                    m_capability = *save.pCapability;
                    FindEntry();
                }
            }
            emit SignalSaved(save.written, powerLineChanged, save.capabilityRead,
                             save.capabilityError);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalSaved(false, false, false, 0);
        })
        .Start();
}

void CCDParamLogic::WriteDefault()
{
    if (m_bWriting || m_nUserID < 0)
        return;
    m_bWriting = true;
    const int userID = m_nUserID;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_edit);
    CDeviceCallQueue::Of(this).Call(
            [userID, channel, pBlock](const CDeviceCallToken&) {
                return CRemoteCfgApi::SetCCDParam(userID, channel, *pBlock) >= 0;
            })
        .OnResult([this](bool written) {
            m_bWriting = false;
            emit SignalDefaultWritten(written);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalDefaultWritten(false);
        })
        .Start();
}

void CCDParamLogic::SaveOnClose()
{
    if (m_bWriting || m_nUserID < 0)
        return;
    m_bWriting = true;
    m_read = m_edit;
    const int userID = m_nUserID;
    const int channel = m_nChannel;
    auto pBlock = std::make_shared<CCDParamBlock>(m_read);
    CDeviceCallQueue::Of(this).Call(
            [userID, channel, pBlock](const CDeviceCallToken&) {
                return CRemoteCfgApi::SetCCDParam(userID, channel, *pBlock) >= 0;
            })
        .OnResult([this](bool written) {
            m_bWriting = false;
            emit SignalClosingWritten(written);
        })
        .OnEnd([this](DeviceCallEnd) {
            m_bWriting = false;
            emit SignalClosingWritten(false);
        })
        .Start();
}
