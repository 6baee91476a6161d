#include "ui/RemoteConfigDialogs/CustomProtocolEdit.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;
namespace CP = Vantic::CustomProtocol;

namespace {

QString ProtocolTr(const char* text)
{
    return QCoreApplication::translate("CIPCCustomProtocol", text);
}

int ProtocolNumber(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 10);
    return ok && value <= 0xFFFF ? int(value) : 0;
}

} // namespace

tagCustomProtocolForm CCustomProtocolEdit::FormOf(int index) const
{
    tagCustomProtocolForm form;
    if (index < 0 || index >= CP::kEntries)
        return form;
    const std::uint8_t* e = m_block.data() + CP::Entry(index);
    form.name = Vantic::ToQString(Text(e, CP::kName, CP::kNameBytes).c_str());
    form.mainTransfer = U8(e, CP::kMainTransfer);
    form.mainPort = QString::number(U16(e, CP::kMainPort));
    form.mainPath = Vantic::ToQString(Text(e, CP::kMainPath, CP::kPathBytes).c_str());
    form.subEnabled = U32(e, CP::kSubEnabled) != 0;
    form.subTransfer = U8(e, CP::kSubTransfer);
    form.subPort = QString::number(U16(e, CP::kSubPort));
    form.subPath = Vantic::ToQString(Text(e, CP::kSubPath, CP::kPathBytes).c_str());
    return form;
}

QString CCustomProtocolEdit::Store(int index, const tagCustomProtocolForm& form)
{
    if (index < 0 || index >= CP::kEntries)
        return QString();
    // An entry only looked at keeps its bytes (and is not checked).
    const tagCustomProtocolForm shown = FormOf(index);
    if (form.name.trimmed() == shown.name && form.mainTransfer == shown.mainTransfer
        && form.mainPort.trimmed() == shown.mainPort && form.mainPath.trimmed() == shown.mainPath
        && form.subEnabled == shown.subEnabled && form.subTransfer == shown.subTransfer
        && form.subPort.trimmed() == shown.subPort && form.subPath.trimmed() == shown.subPath)
        return QString();
    const QString prefix = ProtocolTr(QT_TRANSLATE_NOOP("CIPCCustomProtocol", "Custom Protocol ")) + QString::number(index + 1) + QLatin1Char(':');
    const QString name = form.name.trimmed();
    const int mainPort = ProtocolNumber(form.mainPort);
    const int subPort = ProtocolNumber(form.subPort);
    if (name.isEmpty())
        return prefix + ProtocolTr(QT_TRANSLATE_NOOP("CIPCCustomProtocol", "Protocol name cannot be empty."));
    if (mainPort < 1)
        return prefix + ProtocolTr(QT_TRANSLATE_NOOP("CIPCCustomProtocol", "Main stream port ranges from 1 to 65535."));
    if (form.subEnabled) {
        if (subPort < 1)
            return prefix + ProtocolTr(QT_TRANSLATE_NOOP("CIPCCustomProtocol", "Sub stream port ranges from 1 to 65535."));
        const std::string typed = CutToByteLimit(Vantic::ToStdString(name), CP::kNameBytes);
        for (int other = 0; other < CP::kEntries; ++other) {
            if (other != index
                && Text(m_block.data() + CP::Entry(other), CP::kName, CP::kNameBytes) == typed)
                return prefix + ProtocolTr(QT_TRANSLATE_NOOP("CIPCCustomProtocol", "Protocol name already exist."));
        }
    }
    std::uint8_t* e = m_block.data() + CP::Entry(index);
    SetText(e, CP::kName, CP::kNameBytes, Vantic::ToStdString(name));
    SetU16(e, CP::kMainPort, std::uint16_t(mainPort));
    SetU8(e, CP::kMainType, 1);
    SetU8(e, CP::kMainTransfer, std::uint8_t(form.mainTransfer));
    SetText(e, CP::kMainPath, CP::kPathBytes, Vantic::ToStdString(form.mainPath.trimmed()));
    SetU32(e, CP::kSubEnabled, form.subEnabled ? 1 : 0);
    SetU16(e, CP::kSubPort, std::uint16_t(subPort));
    SetU8(e, CP::kSubType, 1);
    SetU8(e, CP::kSubTransfer, std::uint8_t(form.subTransfer));
    SetText(e, CP::kSubPath, CP::kPathBytes, Vantic::ToStdString(form.subPath.trimmed()));
    return QString();
}
