#pragma once

#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <QString>

// One custom stream protocol as the form shows it.
struct tagCustomProtocolForm {
    QString name;
    int mainTransfer = 0; // 0 auto, 1 UDP, 2 RTP over RTSP
    QString mainPort;
    QString mainPath;
    bool subEnabled = false;
    int subTransfer = 0;
    QString subPort;
    QString subPath;
};

// The 16 custom stream protocols of a recorder, edited entry by entry on a copy.
class CCustomProtocolEdit
{
public:
    using Block = Vantic::ConfigBlock<Vantic::CustomProtocol::kBytes>;

    explicit CCustomProtocolEdit(const Block& block) : m_block(block) {}
    const Block& Data() const { return m_block; }

    tagCustomProtocolForm FormOf(int index) const;
    // Checks the form and stores it as entry index; the refusal text (behind the entry's
    // prefix) when a check fails, and the entry keeps its bytes then.
    QString Store(int index, const tagCustomProtocolForm& form);

private:
    Block m_block;
};
