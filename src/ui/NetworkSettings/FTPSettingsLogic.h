#pragma once

#include "module/InfoMgr/CapabilitySet/MailFtpUpnpRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

namespace Vantic {

// The FTP dialog's logic for one server's 108-byte block: what a page shows, the checks of
// Confirm and what it stores. With the server switched off only the switch is stored; a
// list the page does not offer keeps its stored value; the password is kept as typed.
class CFTPSettingsLogic
{
public:
    static constexpr std::size_t kBytes = FtpRecord::kBytes;
    using Block = ConfigBlock<kBytes>;
    enum Field
    {
        FIELD_NONE = 0,
        FIELD_SERVER,
        FIELD_USER,
        FIELD_PASSWORD,
        FIELD_PORT,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CFTPSettings"
        bool focus = true;          // the field takes the keyboard focus
    };
    // What one page holds on Confirm, texts as typed.
    struct tagPage
    {
        bool enabled = false;
        QString server;
        QString port;
        QString userName;
        QString password;
        int dirMode = -1;   // the list's index; -1: not offered, the stored value stays
        int topNaming = -1; // index (stored + 1)
        int subNaming = -1;
    };

    static bool Enabled(const Block& block);
    static QString Server(const Block& block);
    static int Port(const Block& block);
    static QString UserName(const Block& block);
    static QString Password(const Block& block);
    static int DirMode(const Block& block);
    // The list index of a stored naming: at least 0.
    static int TopIndex(const Block& block);
    static int SubIndex(const Block& block);

    static tagRefusal Check(const tagPage& page);
    // The block with the page stored; the page is not checked.
    static Block Store(const Block& block, const tagPage& page);
};

} // namespace Vantic
