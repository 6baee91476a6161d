#include "module/Alarm/Core/AlarmGuard.h"

#include <cstring>
#include <exception>

#include <QString>

#include <devlink/Devlink.h>

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/Log/Log.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "module/Public/HandleException.h"
#include "module/Public/Utilities/TextUtil.h"

namespace Vantic {

namespace {

constexpr int kDeviceFailureChars = 499;
constexpr int kServerFailureChars = 199;


} // namespace

void CObservableAlarmGuard::NotifyGuardState(int state)
{
    m_nGuardState.store(state);
    try {
        CObservable::Notify();
    } catch (const std::exception& e) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmGuard::NotifyGuardState]observer failed: %s",
                   e.what());
    } catch (...) {
        VANTIC_LOG(LOG_LEVEL_ERR, "[kd][CAlarmGuard::NotifyGuardState]observer failed");
    }
    m_nGuardState.store(GUARD_STATE_NONE);
}

template <class T>
CAlarmGuard<T>::CAlarmGuard(const CHandle<T>& hTarget, bool autoArm)
    : m_hTarget(hTarget)
    , m_bAutoArm(autoArm)
{
    // A decoder guard follows its decoder even without auto-arm.
    const bool observe = std::is_same_v<T, CDecoder> || m_bAutoArm;
    if (!m_hTarget.Empty() && observe) {
        Attach(m_hTarget.GetLink());
        m_bObserving = true;
    }
}

template <class T>
CAlarmGuard<T>::~CAlarmGuard()
{
    // No login notification may reach a guard that is going.
    if (m_bObserving)
        Detach(m_hTarget.GetLink());
    CloseGuard();
}

template <class T>
bool CAlarmGuard<T>::CanGuard()
{
    const std::shared_ptr<T> pTarget = m_hTarget.Lock();
    return pTarget != nullptr && pTarget->IsLogin();
}

template <class T>
bool CAlarmGuard<T>::IsGuarded()
{
    ZRT_Guard guard(m_mutex);
    return m_nAlarmHandle != -1;
}

template <class T>
bool CAlarmGuard<T>::OnGuard()
{
    ZRT_Guard armGuard(m_armMutex);
    // Pinned for the whole set-up: the target cannot go while its channel opens.
    const std::shared_ptr<T> pTarget = m_hTarget.Lock();
    if (pTarget == nullptr || !pTarget->IsLogin())
        return false;
    if (IsGuarded())
        return true;
    const int32_t alarmHandle = SetupChannel(*pTarget);
    if (alarmHandle != -1) {
        {
            ZRT_Guard guard(m_mutex);
            m_nAlarmHandle = alarmHandle;
        }
        armGuard.Release();
        NotifyGuardState(GUARD_STATE_ARMED);
        return true;
    }
    const uint32_t errorNumber = DLK_GetLastError();
    const std::string text = FailureText(*pTarget, errorNumber);
    VANTIC_LOG(LOG_LEVEL_DBG, FailureLogLine(), text.c_str());
    armGuard.Release();
    CAlarmMgr::GetInstance()->ReportMessage(text);
    return false;
}

template <class T>
int32_t CAlarmGuard<T>::TakeHandle()
{
    ZRT_Guard guard(m_mutex);
    const int32_t alarmHandle = m_nAlarmHandle;
    m_nAlarmHandle = -1;
    return alarmHandle;
}

template <class T>
void CAlarmGuard<T>::Update()
{
    const std::shared_ptr<T> pTarget = m_hTarget.Lock();
    if (pTarget == nullptr)
        return;
    const int state = pTarget->GetState();
    if (state == 1) {
        OnGuard();
        return;
    }
    if (state != 2)
        return;
    ZRT_Guard armGuard(m_armMutex);
    const int32_t alarmHandle = TakeHandle();
    if (alarmHandle == -1)
        return;
    DLK_CloseAlarmChan_V30(alarmHandle);
    armGuard.Release();
    NotifyGuardState(GUARD_STATE_DISARMED);
}

template <class T>
void CAlarmGuard<T>::CloseGuard()
{
    ZRT_Guard armGuard(m_armMutex);
    // A target that logged out took its channel with it.
    if (!IsGuarded() || !CanGuard())
        return;
    DLK_CloseAlarmChan_V30(TakeHandle());
    armGuard.Release();
    NotifyGuardState(GUARD_STATE_DISARMED);
}

template <class T>
std::string CAlarmGuard<T>::FormatFailureText(const char* pszTemplate, const std::string& name,
                                              uint32_t errorNumber, int maxChars)
{
    // The stored templates carry printf markers; they are only substituted as plain
    // text in one pass, so neither a translation nor a name can act as a format.
    const QString text = QString::fromUtf8(pszTemplate == nullptr ? "" : pszTemplate);
    const QString nameText = QString::fromUtf8(name.c_str());
    const QString numberText = QString::number(errorNumber);
    int namePos = text.indexOf(QLatin1String("%s"));
    int numberPos = text.indexOf(QLatin1String("%d"));
    QString result;
    if (namePos < 0 && numberPos < 0) {
        result = text;
    } else if (namePos < 0 || numberPos < 0) {
        const int pos = namePos >= 0 ? namePos : numberPos;
        result = QStringLiteral("%1%2%3").arg(text.left(pos),
                                              namePos >= 0 ? nameText : numberText,
                                              text.mid(pos + 2));
    } else {
        const bool nameFirst = namePos < numberPos;
        const int firstPos = nameFirst ? namePos : numberPos;
        const int secondPos = nameFirst ? numberPos : namePos;
        result = QStringLiteral("%1%2%3%4%5")
                     .arg(text.left(firstPos), nameFirst ? nameText : numberText,
                          text.mid(firstPos + 2, secondPos - firstPos - 2),
                          nameFirst ? numberText : nameText, text.mid(secondPos + 2));
    }
    return result.left(maxChars).toUtf8().toStdString();
}

template <>
int32_t CAlarmGuard<CDevice>::SetupChannel(CDevice& target)
{
    DLK_ARMING_PARAM param;
    std::memset(&param, 0, sizeof(param));
    param.level = 3;
    return DLK_SetupAlarmChan_V41(target.GetUserID(), &param);
}

template <>
int32_t CAlarmGuard<CNVR>::SetupChannel(CNVR& target)
{
    return DLK_SetupAlarmChan_V30(target.GetUserID());
}

template <>
int32_t CAlarmGuard<CDecoder>::SetupChannel(CDecoder& target)
{
    return DLK_SetupAlarmChan_V30(target.GetUserID());
}

template <>
std::string CAlarmGuard<CDevice>::FailureText(CDevice& target, uint32_t errorNumber)
{
    return FormatFailureText(g_ModuleTextTable.szAlarmSetupFailedDevice,
                             FieldText(target.GetDeviceInfo()->Name,
                                       sizeof(target.GetDeviceInfo()->Name)),
                             errorNumber, kDeviceFailureChars);
}

template <>
std::string CAlarmGuard<CNVR>::FailureText(CNVR& target, uint32_t errorNumber)
{
    return FormatFailureText(g_ModuleTextTable.szAlarmSetupFailedNVR,
                             FieldText(target.GetNVRInfo()->Name,
                                       sizeof(target.GetNVRInfo()->Name)),
                             errorNumber, kServerFailureChars);
}

template <>
std::string CAlarmGuard<CDecoder>::FailureText(CDecoder& target, uint32_t errorNumber)
{
    return FormatFailureText(g_ModuleTextTable.szAlarmSetupFailedDecoder,
                             FieldText(target.GetDecoderInfo()->Name,
                                       sizeof(target.GetDecoderInfo()->Name)),
                             errorNumber, kServerFailureChars);
}

template <>
const char* CAlarmGuard<CDevice>::FailureLogLine()
{
    return "[kd][CDeviceGuard::OnGuard]%s";
}

template <>
const char* CAlarmGuard<CNVR>::FailureLogLine()
{
    return "[kd][CNVRGuard::OnGuard]%s";
}

template <>
const char* CAlarmGuard<CDecoder>::FailureLogLine()
{
    return "[kd][CDecoderGuard::OnGuard]%s";
}

template class CAlarmGuard<CDevice>;
template class CAlarmGuard<CNVR>;
template class CAlarmGuard<CDecoder>;

} // namespace Vantic
