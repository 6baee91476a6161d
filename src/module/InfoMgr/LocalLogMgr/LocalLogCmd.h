#pragma once

namespace Vantic {

// One queued client-log write; the manager's worker executes it inside a batch
// and destroys it right after.
class CLocalLogCmd
{
public:
    CLocalLogCmd() = default;
    CLocalLogCmd(const CLocalLogCmd&) = delete;
    CLocalLogCmd& operator=(const CLocalLogCmd&) = delete;
    virtual ~CLocalLogCmd() = default;

    // True when the row was written.
    virtual bool Execute() = 0;
};

} // namespace Vantic
