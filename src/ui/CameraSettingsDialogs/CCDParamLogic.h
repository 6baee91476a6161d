#pragma once

// The image parameter panel without its widgets: the camera's image block as read and as
// edited, the capability entry of the camera's own channel, the flags behind the reboot
// signals, and the writes, each a call on the device-call runner.

#include "ui/CameraSettingsDialogs/CCDParamBlock.h"

#include "module/InfoMgr/CapabilitySet/CameraParamCapability.h"

#include <QObject>
#include <QString>

#include <cstdint>

class CDeviceCall;

class CCDParamLogic : public QObject
{
    Q_OBJECT
public:
    explicit CCDParamLogic(QObject* parent = nullptr);

    // False, changing nothing, for a negative user id or channel -1.
    bool Init(int userID, int channel, const QString& deviceName,
              const Vantic::tagCameraParamCapability& capability, const CCDParamBlock& block);

    int UserID() const { return m_nUserID; }
    int Channel() const { return m_nChannel; }
    const QString& DeviceName() const { return m_deviceName; }
    const Vantic::tagCameraParamCapability& Capability() const { return m_capability; }
    // The capability entry of the panel's channel; null when the set has none.
    const Vantic::CameraParamChannel* Entry() const;
    int EntryIndex() const { return m_nEntryIndex; }

    const CCDParamBlock& ReadBlock() const { return m_read; }
    CCDParamBlock& ReadBlock() { return m_read; }
    CCDParamBlock& EditBlock() { return m_edit; }
    bool IsModified() const { return m_read != m_edit; }

    // Change flags of the reboot signals, and the rows page 8 started from.
    bool m_bPowerLineChanged = false;
    bool m_bLocalOutputChanged = false;
    bool m_bLineEncodeChanged = false;
    int m_nPowerLineRow = 0;
    int m_nLocalOutputRow = 0;
    int m_nLineEncodeRow = 0;
    // Clears the flags when the read block still holds the opening values.
    void ForgetUnsavedRebootChanges();

    bool IsWriting() const { return m_bWriting; }

    // Writes the edit block. On success the read block follows and the capability set is
    // read again; SignalSaved follows in every case.
    void Save();
    // Writes the edit block without touching the read block (the defaults were put in
    // both); SignalDefaultWritten follows.
    void WriteDefault();
    // Confirmed at closing: the edit block becomes the read block, then is written;
    // SignalClosingWritten follows.
    void SaveOnClose();

signals:
    // written: the device took the block; powerLineChanged: its power line frequency
    // differs from before; capabilityRead: the set was read again (else error).
    void SignalSaved(bool written, bool powerLineChanged, bool capabilityRead,
                     int capabilityError);
    void SignalDefaultWritten(bool written);
    void SignalClosingWritten(bool written);

private:
    void FindEntry();

    int m_nUserID = -1;
    int m_nChannel = -1;
    QString m_deviceName;
    Vantic::tagCameraParamCapability m_capability;
    int m_nEntryIndex = -1;
    CCDParamBlock m_read{};
    CCDParamBlock m_edit{};
    std::uint8_t m_openingLocalOutput = 0;
    std::uint8_t m_openingLineEncode = 0;
    std::uint8_t m_openingPowerLine = 0;
    bool m_bWriting = false;
};
