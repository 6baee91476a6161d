#pragma once

#include <vector>

namespace Vantic {

// TInfo_DecoderOutputWndDivide: the window divisions each output supports.
class CDecoderOutputWndDivideDataProcess
{
public:
    static void SelectByOutputLSH(std::vector<int>& result, int outputLSH);
    // One row per division; several rows are written as one batch.
    static bool InsertAll(const std::vector<int>& divisions, int outputLSH);
};

} // namespace Vantic
