/*
 * Checks the fields typed for an NVR and turns them into manager calls. LoginType picks one of
 * three kinds of record, and Add and Modify both switch on it, so equal fields give the same kind
 * of record either way. Add lists, then logs in, then arms; Modify logs out, rewrites, then logs
 * in again; Remove disarms before it deletes. No state is kept here: the methods work from their
 * arguments and answer with a Problem, whose default means no error, or with an outcome that
 * starts out as failed.
 */
#include "NvrEditCase.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/NVRMgr/NVRMgr.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;

namespace {

bool HasApostrophe(const std::string& text)
{
    return text.find('\'') != std::string::npos;
}

// Gives -1 for a handle that no longer locks. Check gets the same -1 as ownLsh when adding, so an
// NVR that vanished between lookup and lock does not count as taken then.
int LshOf(const CHandle<CNVR>& hNVR)
{
    const std::shared_ptr<CNVR> pNVR = hNVR.Lock();
    return pNVR != nullptr ? pNVR->GetNVRInfo()->LSH : -1;
}

} // namespace

// The private domain flag wins over the address text. Without it, a text that IsValidIPv4 turns
// down is taken as a domain name; nothing is rejected here.
int CNvrEditCase::LoginType(const Fields& fields)
{
    if (fields.privateDomain)
        return NVR_LOGIN_IPSERVER;
    return IsValidIPv4(QString::fromStdString(fields.address)) ? NVR_LOGIN_ADDRESS
                                                               : NVR_LOGIN_DOMAIN;
}

// Stops at the first error, user name before password: the name a'b with an empty password reports
// the user name. QT_TRANSLATE_NOOP leaves a plain literal, so Problem::text stays valid after the
// return and the caller has to translate it.
CNvrEditCase::Problem CNvrEditCase::CheckAccount(const std::string& userName,
                                                 const std::string& password)
{
    if (userName.empty())
        return {Field::UserName, QT_TRANSLATE_NOOP("CAddNvrDialog", "User name cannot be empty.")};
    if (HasApostrophe(userName))
        return {Field::UserName, QT_TRANSLATE_NOOP("CAddNvrDialog",
                                                   "User name cannot contain the following "
                                                   "symbol (').")};
    if (password.empty())
        return {Field::Password, QT_TRANSLATE_NOOP("CAddNvrDialog", "Password cannot be empty.")};
    if (HasApostrophe(password))
        return {Field::Password, QT_TRANSLATE_NOOP("CAddNvrDialog",
                                                   "Password cannot contain the following "
                                                   "symbol (').")};
    return {};
}

CNvrEditCase::Problem CNvrEditCase::Check(CModuleContext& module, const Fields& fields,
                                          int ownLsh)
{
    CNVRMgr* pNVRs = module.Get<CNVRMgr>();
    if (fields.name.empty())
        return {Field::Name, QT_TRANSLATE_NOOP("CAddNvrDialog", "Nick name cannot be empty.")};
    const CHandle<CNVR> hNamed = pNVRs->GetNVRByName(fields.name);
    // A hit on the NVR being changed is no clash: with ownLsh 5, a found LSH of 5 passes and a
    // found LSH of 7 is reported.
    if (!hNamed.Empty() && LshOf(hNamed) != ownLsh)
        return {Field::Name, QT_TRANSLATE_NOOP("CAddNvrDialog", "This nick name already exist.")};
    if (fields.address.empty())
        return {Field::Address, QT_TRANSLATE_NOOP("CAddNvrDialog", "Address cannot be empty.")};
    if (HasApostrophe(fields.address))
        return {Field::Address, QT_TRANSLATE_NOOP("CAddNvrDialog",
                                                  "Address cannot contain the following "
                                                  "symbol (').")};
    // With privateDomain the address is that of the IP server, which several NVRs may share, so
    // address and port prove no duplicate; the identifier is required instead.
    if (!fields.privateDomain) {
        const CHandle<CNVR> hAt = pNVRs->GetNVRByAddress(fields.address, fields.port);
        if (!hAt.Empty() && LshOf(hAt) != ownLsh)
            return {Field::Address, QT_TRANSLATE_NOOP("CAddNvrDialog", "This NVR already exist.")};
    } else if (fields.identifier.empty()) {
        return {Field::Identifier, QT_TRANSLATE_NOOP("CAddNvrDialog",
                                                     "Device identification cannot be empty.")};
    }
    const Problem account = CheckAccount(fields.userName, fields.password);
    if (account.field != Field::None)
        return account;
    // The port is an unsigned short, so 0 is the one value outside 1 to 65535.
    if (fields.port == 0)
        return {Field::Port, QT_TRANSLATE_NOOP("CAddNvrDialog", "Port No. ranges from 1 to 65535.")};
    return {};
}

// A refused listing returns with hNVR empty and no error number. A failed login still leaves the
// NVR listed and armed, with loginError filled in.
CNvrEditCase::AddOutcome CNvrEditCase::Add(CModuleContext& module, const Fields& fields)
{
    CNVRMgr* pNVRs = module.Get<CNVRMgr>();
    AddOutcome outcome;
    switch (LoginType(fields)) {
    case NVR_LOGIN_IPSERVER:
        outcome.hNVR = pNVRs->AddNVRByIPServer(fields.name, fields.port, fields.userName,
                                               fields.password, fields.address, fields.identifier);
        break;
    case NVR_LOGIN_ADDRESS:
        outcome.hNVR = pNVRs->AddNVR(fields.name, fields.address, fields.port, fields.userName,
                                     fields.password);
        break;
    default:
        outcome.hNVR = pNVRs->AddNVRByDomain(fields.name, fields.address, fields.port,
                                             fields.userName, fields.password);
        break;
    }
    if (const std::shared_ptr<CNVR> pNVR = outcome.hNVR.Lock()) {
        outcome.loggedIn = pNVR->Login();
        if (!outcome.loggedIn)
            outcome.loginError = pNVR->GetErrorCode();
    } else {
        return outcome;
    }
    // Whatever the login gave: the background login keeps trying, and the NVR's alarms
    // reach the panel once it answers.
    module.Get<CAlarmMgr>()->ArmNVR(outcome.hNVR);
    return outcome;
}

CNvrEditCase::ModifyOutcome CNvrEditCase::Modify(CModuleContext& module,
                                                 const CHandle<CNVR>& hNVR, const Fields& fields)
{
    ModifyOutcome outcome;
    // pNVR lives only as long as this if statement, so no strong reference is held here while
    // ChangeNVR runs.
    if (const std::shared_ptr<CNVR> pNVR = hNVR.Lock())
        pNVR->Logout();
    else
        return outcome;
    // The lambda holds fields by reference, so it must run before ChangeNVR returns. Its branches
    // must all return the same type, because the lambda's return type is deduced from them.
    outcome.rewritten = module.Get<CNVRMgr>()->ChangeNVR(hNVR, [&fields](CNVR& nvr) {
        switch (LoginType(fields)) {
        case NVR_LOGIN_IPSERVER:
            return nvr.ModifyByIPServer(fields.name, fields.port, fields.userName,
                                        fields.password, fields.address, fields.identifier);
        case NVR_LOGIN_ADDRESS:
            return nvr.ModifyByAddress(fields.name, fields.address, fields.port,
                                       fields.userName, fields.password);
        default:
            return nvr.ModifyByDomain(fields.name, fields.address, fields.port,
                                      fields.userName, fields.password);
        }
    });
    if (!outcome.rewritten)
        return outcome;
    // Locked anew, since the NVR may have been deleted meanwhile; the outcome then says rewritten
    // but not logged in, with error 0.
    if (const std::shared_ptr<CNVR> pNVR = hNVR.Lock()) {
        outcome.loggedIn = pNVR->Login();
        if (!outcome.loggedIn)
            outcome.loginError = pNVR->GetErrorCode();
    }
    return outcome;
}

bool CNvrEditCase::Remove(CModuleContext& module, const CHandle<CNVR>& hNVR)
{
    if (hNVR.Empty())
        return false;
    // Disarming comes first, while the handle still leads to a listed NVR.
    module.Get<CAlarmMgr>()->DisarmNVR(hNVR);
    CNVRMgr* pNVRs = module.Get<CNVRMgr>();
    // The NVR can have left the list by now; false tells the caller that this call deleted
    // nothing.
    if (pNVRs->IndexOf(hNVR) < 0)
        return false;
    pNVRs->DeleteNVR(hNVR);
    return true;
}

bool CNvrEditCase::IsReportedLoginError(std::uint64_t errorCode)
{
    // Only the low 32 bits hold the error number; the upper half is dropped, so 0x700000005 is
    // compared as 5.
    const auto number = static_cast<std::uint32_t>(errorCode & 0xFFFFFFFFu);
    return number == NVR_ERROR_NOT_NVR || number == NVR_ERROR_EXISTS;
}
