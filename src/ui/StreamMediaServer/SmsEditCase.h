// The checks of adding and changing a stream-media server, and its port settings: what
// the add dialog and the configuration dialog refuse before anything is stored. Reading
// and writing the port settings talk to the server, so the dialogs run them on the
// device-call pool.
#pragma once

#include "module/InfoMgr/SMSMgr/SMS.h"
#include "module/Public/Handle.h"
#include "module/Public/ModuleContext.h"

#include <cstdint>
#include <string>

class CSmsEditCase
{
public:
    struct Fields
    {
        std::string name;
        std::string address;
        unsigned int port = 0; // as typed; 0 when not a number
    };
    enum class Field { None, Name, Address, Port };
    struct Problem
    {
        Field field = Field::None;
        const char* text = nullptr; // untranslated, context "CAddSMSDlg"
    };
    // The first input error of an add (hSMS empty) or of a change of hSMS: a name or an
    // address left as it is is not checked against the other servers.
    static Problem Check(Vantic::CModuleContext& module, const Fields& fields,
                         const Vantic::CHandle<Vantic::CSMS>& hSMS);

    // The server's ports: its RTSP listen port and its pool of ports for streams.
    struct Ports
    {
        unsigned int listen = 0;
        unsigned int lower = 0;
        unsigned int upper = 0;
        unsigned int privatePort = 0; // the management port the client reaches it on
    };
    static constexpr unsigned int kMinPoolWidth = 200;
    static constexpr unsigned int kMinListenPort = 554;

    enum class PortProblem { None, PoolReversed, PoolTooNarrow, ListenTooLow, ListenIsPrivate };
    static PortProblem CheckPorts(const Ports& ports);

    struct ReadOutcome
    {
        bool read = false;
        Ports ports;              // 0 each when not read
        std::uint64_t error = 0;  // the server's error when not read
    };
    // Asks the server for its ports (on its state port).
    static ReadOutcome ReadPorts(const Vantic::CHandle<Vantic::CSMS>& hSMS);
    struct WriteOutcome
    {
        bool written = false;
        std::uint64_t error = 0;
    };
    // Sends the ports to the server; on success the listen port becomes the record's port.
    static WriteOutcome WritePorts(const Vantic::CHandle<Vantic::CSMS>& hSMS, const Ports& ports);
};
