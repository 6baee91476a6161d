/*
 * Checks the fields typed for a decoder and carries out adding, modifying and removing one through
 * the decoder manager and the alarm manager. A check stops at the first problem and returns it as
 * a field with its message. Add and Modify do not run the checks themselves, so a caller has to
 * run the matching check first. The private-domain flag and the form of the address settle the
 * login type, which picks the call that stores the record. Add and Modify then try a login on the
 * stored decoder and hand back its error code if that fails.
 */
#include "DecoderEditCase.h"

#include "module/Alarm/Core/AlarmMgr.h"
#include "module/InfoMgr/DecoderMgr/DecoderMgr.h"
#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;

namespace {

using Field = CDecoderEditCase::Field;
using Refusal = CDecoderEditCase::Refusal;

Refusal Refuse(Field field, const QString& message)
{
    Refusal refusal;
    refusal.field = field;
    refusal.message = message;
    return refusal;
}

// Gives -1 when the handle no longer locks to a decoder, so the result can be passed on without a
// further null test.
int LSHOf(const CHandle<CDecoder>& hDecoder)
{
    const std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    return pDecoder != nullptr ? pDecoder->GetDecoderInfo()->LSH : -1;
}

} // namespace

// 0 stands for "no usable port": empty text, letters, a negative number and a value above 65535
// all end there. The range test comes before the cast because the cast would wrap: 70000 would
// turn into 4464.
unsigned short CDecoderEditCase::Fields::Port() const
{
    bool ok = false;
    const uint value = portText.toUInt(&ok, 10);
    return ok && value <= 65535 ? static_cast<unsigned short>(value) : 0;
}

// The private-domain flag wins over whatever the address looks like. Without it, text that is not
// a valid IPv4 address is taken as a domain name and not refused.
int CDecoderEditCase::Fields::LoginType() const
{
    if (privateDomain)
        return DECODER_LOGIN_IPSERVER;
    return IsValidIPv4(address) ? DECODER_LOGIN_ADDRESS : DECODER_LOGIN_DOMAIN;
}

namespace {

// Tests only for empty text and the quote character; the flag changes the wording, while the
// refused field stays Address in both cases.
Refusal CheckAddress(const CDecoderEditCase::Fields& fields)
{
    if (fields.address.isEmpty())
        return Refuse(Field::Address, fields.privateDomain
                                          ? CDecoderEditCase::tr("DNS address cannot be empty.")
                                          : CDecoderEditCase::tr("IP address cannot be empty."));
    if (fields.address.contains('\''))
        return Refuse(Field::Address,
                      fields.privateDomain
                          ? CDecoderEditCase::tr(
                              "DNS address cannot contain the following symbol (').")
                          : CDecoderEditCase::tr(
                              "IP address cannot contain the following symbol (')."));
    return Refusal();
}

} // namespace

// Shared by CheckAdd and CheckModify. The user name is tested before the password, so with both
// empty only the user name is reported.
Refusal CDecoderEditCase::CheckAccount(const QString& userName, const QString& password)
{
    if (userName.isEmpty())
        return Refuse(Field::UserName, tr("User name cannot be empty."));
    if (userName.contains('\''))
        return Refuse(Field::UserName, tr("User name cannot contain the following symbol (')."));
    if (password.isEmpty())
        return Refuse(Field::Password, tr("Password cannot be empty."));
    if (password.contains('\''))
        return Refuse(Field::Password, tr("Password cannot contain the following symbol (')."));
    return Refusal();
}

// The order of the tests decides which message the user sees first when several fields are wrong.
Refusal CDecoderEditCase::CheckAdd(CModuleContext& module, const Fields& fields, int listed)
{
    CDecoderMgr* pDecoders = module.Get<CDecoderMgr>();
    if (fields.name.isEmpty())
        return Refuse(Field::Name, tr("Nick name cannot be empty."));
    if (!pDecoders->GetDecoderByName(ToStdString(fields.name)).Empty())
        return Refuse(Field::Name, tr("This nick name already exist."));
    Refusal refusal = CheckAddress(fields);
    if (!refusal.Passed())
        return refusal;
    // Address and port are compared as a pair, so a second decoder on the same address with
    // another port passes.
    if (!fields.privateDomain
        && !pDecoders->GetDecoderByAddress(ToStdString(fields.address), fields.Port()).Empty())
        return Refuse(Field::Address, tr("This decoder already exist."));
    // In a private domain the serial is what tells decoders apart, so the address is not looked
    // up. An empty serial skips the lookup.
    if (fields.privateDomain && !fields.deviceName.isEmpty()
        && !pDecoders->GetDecoderBySerial(ToStdString(fields.deviceName)).Empty())
        return Refuse(Field::DeviceName, tr("This decoder already exist."));
    refusal = CheckAccount(fields.userName, fields.password);
    if (!refusal.Passed())
        return refusal;
    // Port() has already folded unreadable and too large numbers into 0, so this one comparison
    // covers them all.
    if (fields.Port() == 0)
        return Refuse(Field::Port, tr("Port No. ranges from 1 to 65535."));
    // Here refusal is still the passed result of CheckAccount, so the limit is reported through
    // atLimit alone, with no field and no message to show. A count equal to kMaxDecoders is
    // already refused.
    if (listed >= kMaxDecoders) {
        refusal.atLimit = true;
        return refusal;
    }
    if (fields.privateDomain && fields.deviceName.contains('\''))
        return Refuse(Field::DeviceName,
                      tr("Decoder serial cannot contain the following symbol (')."));
    return Refusal();
}

// The lookups get the decoder's own key, so that its unchanged name, address or serial can be told
// from another decoder's. No limit is tested, since a change adds no entry.
Refusal CDecoderEditCase::CheckModify(CModuleContext& module, const Fields& fields,
                                      const CHandle<CDecoder>& hDecoder)
{
    CDecoderMgr* pDecoders = module.Get<CDecoderMgr>();
    const int ownLSH = LSHOf(hDecoder);
    if (fields.name.isEmpty())
        return Refuse(Field::Name, tr("Nick name cannot be empty."));
    if (pDecoders->IsNameUsed(ToStdString(fields.name), ownLSH))
        return Refuse(Field::Name, tr("This nick name already exist."));
    Refusal refusal = CheckAddress(fields);
    if (!refusal.Passed())
        return refusal;
    if (!fields.privateDomain
        && pDecoders->IsAddressUsed(ToStdString(fields.address), fields.Port(), ownLSH))
        return Refuse(Field::Address, tr("This decoder already exist."));
    refusal = CheckAccount(fields.userName, fields.password);
    if (!refusal.Passed())
        return refusal;
    if (fields.privateDomain && !fields.deviceName.isEmpty()) {
        if (fields.deviceName.contains('\''))
            return Refuse(Field::DeviceName,
                          tr("Decoder serial cannot contain the following symbol (')."));
        if (pDecoders->IsSerialUsed(ToStdString(fields.deviceName), ownLSH))
            return Refuse(Field::DeviceName, tr("This decoder already exist."));
    }
    if (fields.Port() == 0)
        return Refuse(Field::Port, tr("Port No. ranges from 1 to 65535."));
    return Refusal();
}

// Only the low 32 bits are compared; whatever the upper half of the code carries does not affect
// the answer.
bool CDecoderEditCase::IsReportedLoginError(std::uint64_t errorCode)
{
    const auto number = static_cast<std::uint32_t>(errorCode & 0xFFFFFFFFu);
    return number == DECODER_ERROR_NOT_DECODER || number == DECODER_ERROR_EXISTS;
}

CDecoderEditCase::AddOutcome CDecoderEditCase::Add(CModuleContext& module, const Fields& fields)
{
    CDecoderMgr* pDecoders = module.Get<CDecoderMgr>();
    const std::string name = ToStdString(fields.name);
    const std::string address = ToStdString(fields.address);
    const std::string userName = ToStdString(fields.userName);
    // Passwords go to the device as typed, byte for byte.
    const std::string password = fields.password.toStdString();
    AddOutcome outcome;
    switch (fields.LoginType()) {
    case DECODER_LOGIN_IPSERVER:
        outcome.hDecoder = pDecoders->AddDecoderByIPServer(name, fields.Port(), userName, password,
                                                           address,
                                                           ToStdString(fields.deviceName));
        break;
    case DECODER_LOGIN_ADDRESS:
        outcome.hDecoder =
            pDecoders->AddDecoder(name, address, fields.Port(), userName, password);
        break;
    default:
        outcome.hDecoder =
            pDecoders->AddDecoderByDomain(name, address, fields.Port(), userName, password);
        break;
    }
    // Without a decoder behind the handle there is nothing to log in or arm, and the outcome goes
    // back with its login fields untouched.
    std::shared_ptr<CDecoder> pDecoder = outcome.hDecoder.Lock();
    if (pDecoder == nullptr)
        return outcome;
    // A failed login does not undo the add: the decoder stays with the manager, and the caller
    // gets both the handle and the error code.
    outcome.loggedIn = pDecoder->Login();
    if (!outcome.loggedIn)
        outcome.loginError = pDecoder->GetErrorCode();
    pDecoder.reset();
    // A decoder that is not logged in yet is armed once its login thread reaches it.
    module.Get<CAlarmMgr>()->ArmDecoder(outcome.hDecoder);
    return outcome;
}

CDecoderEditCase::ModifyOutcome CDecoderEditCase::Modify(CModuleContext& module,
                                                         const CHandle<CDecoder>& hDecoder,
                                                         const Fields& fields)
{
    ModifyOutcome outcome;
    std::shared_ptr<CDecoder> pDecoder = hDecoder.Lock();
    if (pDecoder == nullptr)
        return outcome;
    // The session is ended before the address and account it was opened with are replaced.
    pDecoder->Logout();
    // The reference is given up so that this function does not keep the decoder alive during the
    // manager's call; it is locked again afterwards.
    pDecoder.reset();
    const std::string name = ToStdString(fields.name);
    const std::string address = ToStdString(fields.address);
    const std::string userName = ToStdString(fields.userName);
    const std::string password = fields.password.toStdString();
    const int loginType = fields.LoginType();
    const std::string serial = ToStdString(fields.deviceName);
    // The lambda holds the locals by reference, so it may run only while this call lasts.
    outcome.rewritten = module.Get<CDecoderMgr>()->ChangeDecoder(
        hDecoder, [&](CDecoder& decoder) {
            switch (loginType) {
            case DECODER_LOGIN_IPSERVER:
                return decoder.ModifyByIPServer(name, fields.Port(), userName, password,
                                                address, serial);
            case DECODER_LOGIN_ADDRESS:
                return decoder.ModifyByAddress(name, address, fields.Port(), userName,
                                               password);
            default:
                return decoder.ModifyByDomain(name, address, fields.Port(), userName, password);
            }
        });
    // The decoder may be gone by now. Then the change counts as not made, whatever ChangeDecoder
    // returned, and no login is tried.
    pDecoder = hDecoder.Lock();
    if (pDecoder == nullptr) {
        outcome.rewritten = false;
        return outcome;
    }
    // Refused or not, the decoder goes back online: with the old record or the new one.
    outcome.loggedIn = pDecoder->Login();
    if (!outcome.loggedIn)
        outcome.loginError = pDecoder->GetErrorCode();
    return outcome;
}

bool CDecoderEditCase::Remove(CModuleContext& module, const CHandle<CDecoder>& hDecoder)
{
    if (hDecoder.Empty())
        return false;
    // Disarming comes before the delete, while the handle can still lead to the decoder. It also
    // happens when the manager turns out not to list the decoder and the result is false.
    module.Get<CAlarmMgr>()->DisarmDecoder(hDecoder);
    CDecoderMgr* pDecoders = module.Get<CDecoderMgr>();
    if (pDecoders->IndexOfDecoder(hDecoder) < 0)
        return false;
    pDecoders->DeleteDecoder(hDecoder);
    return true;
}
