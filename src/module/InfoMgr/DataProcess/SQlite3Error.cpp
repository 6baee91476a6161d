#include "module/InfoMgr/DataProcess/SQlite3Error.h"

#include <QtGlobal>

namespace Vantic {

CSQlite3Error::CSQlite3Error(int code, const std::string& message)
    : m_iCode(code)
    , m_strMessage(message)
{
    qDebug(" ======= sqlite error, code[%d], message[%s] ======= ", code, message.c_str());
}

const char* CSQlite3Error::what() const noexcept
{
    return m_strMessage.c_str();
}

} // namespace Vantic
