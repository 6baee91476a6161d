/*
 * Copies both codes and the message, so the exception outlives the caller's string.
 */
#include "module/Public/Error.h"

namespace Vantic {

CError::CError(int level1, const std::string& message, int level2)
    : m_nLevel1(level1)
    , m_nLevel2(level2)
    , m_strMessage(message)
{
}

} // namespace Vantic
