#pragma once

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

// The checks of the camera network and password dialogs and the records they give back.
class CIPCCameraEdit
{
public:
    using NetRecord = Vantic::ConfigBlock<Vantic::IPCNetRecord::kBytes>;
    enum class Field { None, Address, Port, Old, New, Confirm };
    struct Refusal {
        Field field = Field::None;
        QString text;
        bool focus = true; // the field takes the focus
        bool Ok() const { return field == Field::None; }
    };

    // Address and port as typed against those handed in; unchanged values accept with
    // *changed false and leave record alone.
    static Refusal CheckNet(const QString& address, const QString& port, const QString& oldAddress,
                            const QString& oldPort, bool* changed, NetRecord* record);
    // The typed passwords, exactly as typed (never trimmed), against the current one.
    static Refusal CheckPassword(const QString& oldText, const QString& newText,
                                 const QString& confirm, const QString& current);
};
