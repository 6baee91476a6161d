/*
 * Carries an SQLite failure as an exception and writes its code and message to the debug output as
 * soon as it is constructed.
 */
#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <zrt/ZRT_Debug.h>

namespace Vantic {

CSQlite3Error::CSQlite3Error(int code, const std::string& message)
    : m_iCode(code)
    , m_strMessage(message)
{
    ZRT_OutputDebug(" ======= sqlite error, code[%d], message[%s] ======= ", code,
                    message.c_str());
}

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

} // namespace Vantic
