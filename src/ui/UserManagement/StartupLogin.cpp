#include "ui/UserManagement/StartupLogin.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/UiCommon.h"
#include "ui/UserManagement/UserLoginDialog.h"

#include <QDateTime>

using namespace Vantic;

namespace {

constexpr int kSystemLogLogin = 0;

bool AutoLogin(CUiContext& context)
{
    CUserMgr* pUsers = context.Module<CUserMgr>();
    const CSystemParam* pParam = context.Module<CSystemParamMgr>()->GetSystemParam();
    CUser* pLast = pUsers->GetLastLoginUser();
    if (pParam == nullptr || !pParam->GetParamInfo()->IsAutoLogin || pLast == nullptr)
        return false;
    if (!pUsers->LoginLastUser(pLast))
        return false;
    context.Module<CLocalLogMgr>()->InsertSystemLog(
        QDateTime::currentSecsSinceEpoch(), kSystemLogLogin,
        UiToolkit::ToStdString(QObject::tr("User Login")), pLast->GetUserInfo()->LSH);
    return true;
}

} // namespace

bool LoginAtStartup(CUiContext& context)
{
    if (AutoLogin(context))
        return true;
    CUserLoginDialog dialog(context, CUserLoginDialog::MODE_LOGIN, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
