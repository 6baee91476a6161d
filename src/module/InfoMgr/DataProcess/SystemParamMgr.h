#pragma once

#include "module/InfoMgr/DataProcess/EmailParam.h"
#include "module/InfoMgr/DataProcess/SystemParam.h"
#include "module/Public/Singleton.h"

#include <memory>

namespace Vantic {

// Holds the system parameters and the mail settings from module start to finish.
class CSystemParamMgr : public CSingleton<CSystemParamMgr>
{
public:
    // Throws CError (level 4) when neither the operator's nor the default row exists.
    void Init();
    // Saves what changed and drops both objects.
    void Fini();
    CSystemParam* GetSystemParam() const { return m_pSystemParam.get(); }
    CEmailParam* GetEmailParam() const { return m_pEmailParam.get(); }

private:
    friend class CSingleton<CSystemParamMgr>;
    CSystemParamMgr() = default;
    ~CSystemParamMgr();

    std::unique_ptr<CSystemParam> m_pSystemParam;
    std::unique_ptr<CEmailParam> m_pEmailParam;
};

} // namespace Vantic
