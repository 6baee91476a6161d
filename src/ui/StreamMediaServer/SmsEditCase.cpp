#include "SmsEditCase.h"

#include "module/InfoMgr/SMSMgr/SMSMgr.h"
#include "module/Public/Utilities/ServerPorts.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;

CSmsEditCase::Problem CSmsEditCase::Check(CModuleContext& module, const Fields& fields,
                                          const CHandle<CSMS>& hSMS)
{
    CSMSMgr* pServers = module.Get<CSMSMgr>();
    const bool modify = !hSMS.Empty();
    std::string currentName;
    std::string currentAddress;
    if (const std::shared_ptr<CSMS> pSMS = hSMS.Lock()) {
        currentName = FieldText(pSMS->GetSMSInfo()->Name);
        currentAddress = FieldText(pSMS->GetSMSInfo()->Address);
    }
    if (fields.name.empty())
        return {Field::Name, modify ? QT_TRANSLATE_NOOP("CAddSMSDlg", "Name cannot be empty.")
                                    : QT_TRANSLATE_NOOP("CAddSMSDlg", "Nick name cannot be empty.")};
    if ((!modify || fields.name != currentName)
        && !pServers->GetSMSByName(fields.name).Empty())
        return {Field::Name, modify ? QT_TRANSLATE_NOOP("CAddSMSDlg", "This name already exist.")
                                    : QT_TRANSLATE_NOOP("CAddSMSDlg",
                                                        "This nick name already exist.")};
    if (fields.address.empty())
        return {Field::Address, QT_TRANSLATE_NOOP("CAddSMSDlg", "IP cannot be empty.")};
    if (!modify || fields.address != currentAddress) {
        if (!IsValidIPv4(QString::fromStdString(fields.address)))
            return {Field::Address, QT_TRANSLATE_NOOP("CAddSMSDlg", "IP Address is not correct.")};
        if (!pServers->GetSMSByAddress(fields.address).Empty())
            return {Field::Address, QT_TRANSLATE_NOOP("CAddSMSDlg", "This IP already exist.")};
    }
    if (fields.port < kMinListenPort || fields.port > 65535)
        return {Field::Port, QT_TRANSLATE_NOOP("CAddSMSDlg", "Port No. ranges from 554 to 65535.")};
    return {};
}

CSmsEditCase::PortProblem CSmsEditCase::CheckPorts(const Ports& ports)
{
    if (ports.lower >= ports.upper)
        return PortProblem::PoolReversed;
    if (ports.upper - ports.lower < kMinPoolWidth)
        return PortProblem::PoolTooNarrow;
    if (ports.listen < kMinListenPort || ports.listen > 65535)
        return PortProblem::ListenTooLow;
    if (ports.listen == ports.privatePort)
        return PortProblem::ListenIsPrivate;
    return PortProblem::None;
}

CSmsEditCase::ReadOutcome CSmsEditCase::ReadPorts(const CHandle<CSMS>& hSMS)
{
    ReadOutcome outcome;
    const std::shared_ptr<CSMS> pSMS = hSMS.Lock();
    if (pSMS == nullptr)
        return outcome;
    int lower = 0;
    int upper = 0;
    int listen = 0;
    outcome.read = pSMS->QueryState(lower, upper, listen);
    if (!outcome.read) {
        outcome.error = pSMS->GetErrorCode();
        return outcome;
    }
    // The server's ports are 16-bit; anything else is no port.
    const auto port = [](int value) {
        return value >= 0 && value <= 65535 ? static_cast<unsigned int>(value) : 0u;
    };
    outcome.ports.lower = port(lower);
    outcome.ports.upper = port(upper);
    outcome.ports.listen = port(listen);
    outcome.ports.privatePort = GetSMSStatePort();
    return outcome;
}

CSmsEditCase::WriteOutcome CSmsEditCase::WritePorts(const CHandle<CSMS>& hSMS,
                                                    const Ports& ports)
{
    WriteOutcome outcome;
    const std::shared_ptr<CSMS> pSMS = hSMS.Lock();
    if (pSMS == nullptr)
        return outcome;
    outcome.written = pSMS->RemoteConfig(static_cast<unsigned short>(ports.listen),
                                         static_cast<unsigned short>(ports.lower),
                                         static_cast<unsigned short>(ports.upper),
                                         static_cast<unsigned short>(ports.privatePort));
    if (!outcome.written)
        outcome.error = pSMS->GetErrorCode();
    return outcome;
}
