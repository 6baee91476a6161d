/*
 * Turns stored rows into the two parameter objects at Init and destroys them at Fini, so the
 * getters give null before the first and after the second.
 */
#include "module/InfoMgr/DataProcess/SystemParamMgr.h"

#include "module/Public/Error.h"

namespace Vantic {

CSystemParamMgr::~CSystemParamMgr()
{
    // Without Fini the objects would save into a connection already closed.
    m_pSystemParam.release();
    m_pEmailParam.release();
}

void CSystemParamMgr::Init()
{
    SYSTEM_PARAM_DATA data;
    bool usingDefaults = false;
    // The User row wins. The Default row is read only when that fails, and with neither, Init
    // throws before it builds an object.
    if (!CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::User)) {
        usingDefaults = true;
        if (!CSystemParamDataProcess::Select(data, SYSTEM_PARAM_DATA::Default)) {
            throw CError(ERROR_LEVEL1_DATA,
                         "数据库数据异常，CSystemParamDataProcess::Select(struSysParamData, "
                         "SYSTEM_PARAM_DATA::Default)",
                         0);
        }
    }
    m_pSystemParam = std::make_unique<CSystemParam>(data, usingDefaults);

    tagEmailData email;
    // The outcome is not tested, so a mail object exists after Init whatever was found.
    CEmailDataProcess::Select(email);
    m_pEmailParam = std::make_unique<CEmailParam>(email);
}

void CSystemParamMgr::Fini()
{
    m_pSystemParam.reset();
    m_pEmailParam.reset();
}

} // namespace Vantic
