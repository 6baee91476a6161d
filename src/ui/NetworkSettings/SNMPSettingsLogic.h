#pragma once

#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"
#include "module/InfoMgr/CapabilitySet/SnmpRecord.h"

#include <QString>

#include <array>

namespace Vantic {

// The SNMP dialog's logic: the block as the opener handed it, what the form shows of it,
// the checks of Confirm in their order and what Confirm stores. Fields the form greys out
// or hides (by the version switches and the security levels) are neither checked nor
// written; passwords are taken as typed.
class CSNMPSettingsLogic
{
public:
    static constexpr std::size_t kBytes = SnmpRecord::kBytes;

    enum Field
    {
        FIELD_NONE = 0,
        FIELD_READ_COMMUNITY,
        FIELD_WRITE_COMMUNITY,
        FIELD_TRAP_ADDRESS,
        FIELD_TRAP_PORT,
        FIELD_PORT,
        // Per user (read-write first, then read-only): name, and the four password fields.
        FIELD_RW_USER,
        FIELD_RW_AUTH,
        FIELD_RW_AUTH_CONFIRM,
        FIELD_RW_PRIV,
        FIELD_RW_PRIV_CONFIRM,
        FIELD_RO_USER,
        FIELD_RO_AUTH,
        FIELD_RO_AUTH_CONFIRM,
        FIELD_RO_PRIV,
        FIELD_RO_PRIV_CONFIRM,
    };
    struct tagRefusal
    {
        Field field = FIELD_NONE;
        const char* text = nullptr; // translated in the context "CSNMPSettings"
        int tab = -1;               // the SNMPv3 tab that holds the field, or -1
    };

    struct tagUser
    {
        QString name;
        int level = -1;     // the level list's current value; -1 none
        int auth = -1;      // 0 MD5, 1 SHA, -1 neither
        int privacy = -1;   // 0 DES, 1 AES, -1 neither
        QString authPassword;
        QString authConfirm;
        QString privPassword;
        QString privConfirm;
    };
    // What the form holds; texts as typed. A version switch of -1 is hidden.
    struct tagInput
    {
        int v1 = -1;
        int v2 = -1;
        int v3 = -1;
        bool communities = false; // the community and trap fields can be edited
        QString readCommunity;
        QString writeCommunity;
        QString trapAddress;
        QString trapPort;
        QString port;
        std::array<tagUser, 2> users; // read-write, read-only
    };
    struct tagShownUser
    {
        QString name;
        int level = 0;
        int auth = 0;
        int privacy = 0;
        QString authPassword;
        QString privPassword;
    };
    struct tagShown
    {
        bool v1 = false;
        bool v2 = false;
        bool v3 = false;
        QString readCommunity;
        QString writeCommunity;
        QString trapAddress;
        int trapPort = 0;
        int port = 0;
        std::array<tagShownUser, 2> users;
    };

    CSNMPSettingsLogic() = default;
    explicit CSNMPSettingsLogic(const ConfigBlock<kBytes>& block) : m_block(block) {}

    const ConfigBlock<kBytes>& Block() const { return m_block; }
    void SetBlock(const ConfigBlock<kBytes>& block) { m_block = block; }

    tagShown Shown() const;
    // The first refusal in the dialog's order; FIELD_NONE when the input may be stored.
    static tagRefusal Check(const tagInput& input);
    // Checks and, when nothing is refused, writes the input into the block.
    tagRefusal Confirm(const tagInput& input);

private:
    ConfigBlock<kBytes> m_block{};
};

} // namespace Vantic
