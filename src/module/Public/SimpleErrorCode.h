#pragma once

namespace Vantic {

// Library and number of the last error of a stream or recorder; the owner folds
// them into its own CBaseErrorCode with its module number.
class CSimpleErrorCode
{
public:
    void SetErrorCode(int library, int number)
    {
        m_nLibrary = library;
        m_nErrorNumber = number;
    }
    int GetErrorLibrary() const { return m_nLibrary; }
    int GetErrorNumber() const { return m_nErrorNumber; }

private:
    int m_nLibrary = 0;
    int m_nErrorNumber = 0;
};

} // namespace Vantic
