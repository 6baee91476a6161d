#pragma once

#include "module/InfoMgr/CapabilitySet/DstRecord.h"
#include "module/InfoMgr/CapabilitySet/RemoteCfgCommands.h"

#include <array>

namespace Vantic {

// The DST dialog's logic: the block as the opener handed it, what the form shows of it and
// what Confirm stores. Nothing is refused; the bytes the form has no control for keep what
// the device sent.
class CDSTSettingsLogic
{
public:
    static constexpr std::size_t kBytes = DstRecord::kBytes;
    static constexpr int kBiasValues[4] = {30, 60, 90, 120};

    // One end of the rule; -1 in a list field: a stored value the list does not have.
    struct tagPoint
    {
        int month = 0;   // 0 January to 11 December
        int week = 0;    // 0 first to 4 the last
        int weekday = 0; // 0 Sunday to 6 Saturday
        int hour = 0;    // 0 to 23
    };
    struct tagRule
    {
        bool enabled = false;
        tagPoint start;
        tagPoint end;
        int bias = 0; // minutes; 0 when the stored bias is not one of kBiasValues
    };

    CDSTSettingsLogic() = default;
    explicit CDSTSettingsLogic(const ConfigBlock<kBytes>& block) : m_block(block) {}

    const ConfigBlock<kBytes>& Block() const { return m_block; }
    void SetBlock(const ConfigBlock<kBytes>& block) { m_block = block; }

    // The rule as the form shows it: list fields out of range are -1, hours above 23 are 23.
    tagRule Rule() const;
    // Stores the form's rule. A list field of -1 (no selection) or a bias of 0 keeps the
    // stored value.
    void Confirm(const tagRule& rule);

private:
    ConfigBlock<kBytes> m_block{};
};

} // namespace Vantic
