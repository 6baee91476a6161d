#include "ui/UserManagement/StartupLogin.h"

#include "module/InfoMgr/DataProcess/SystemParamMgr.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/UserMgr.h"
#include "ui/Public/UiCommon.h"
#include "ui/UserManagement/UserLoginDialog.h"

#include <QDateTime>

using namespace Vantic;

namespace {

constexpr int kSystemLogLogin = 0;

bool AutoLogin()
{
    const CSystemParam* pParam = CSystemParamMgr::GetInstance()->GetSystemParam();
    CUser* pLast = CUserMgr::GetInstance()->GetLastLoginUser();
    if (pParam == nullptr || !pParam->GetParamInfo()->IsAutoLogin || pLast == nullptr)
        return false;
    if (!CUserMgr::GetInstance()->LoginLastUser(pLast))
        return false;
    CLocalLogMgr::GetInstance()->InsertSystemLog(
        QDateTime::currentSecsSinceEpoch(), kSystemLogLogin,
        UiToolkit::ToStdString(QObject::tr("User Login")), pLast->GetUserInfo()->LSH);
    return true;
}

} // namespace

bool LoginAtStartup()
{
    if (AutoLogin())
        return true;
    CUserLoginDialog dialog(CUserLoginDialog::MODE_LOGIN, nullptr);
    return dialog.exec() == QDialog::Accepted;
}
