#include "ui/RemoteConfigDialogs/NFSEdit.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QCoreApplication>

using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

const QString kNfsNoServer = QStringLiteral("0.0.0.0");

} // namespace

CNFSEdit::CNFSEdit(const Table& table, bool ipSan)
    : m_table(table)
    , m_ipSan(ipSan)
{
    for (int r = 0; r < kRows; ++r) {
        const std::size_t at = NetDiskTable::Entry(r);
        Row row;
        row.ip = QString::fromLatin1(Text(m_table.data(), at + NetDiskTable::kAddress, NetDiskTable::kAddressBytes).c_str());
        row.path = ToQString(Text(m_table.data(), at + NetDiskTable::kPath, NetDiskTable::kPathBytes).c_str(),
                             TEXT_ENCODING_LANGUAGE);
        row.type = ipSan && U8(m_table.data(), at + NetDiskTable::kType) == 1 ? 1 : 0;
        m_shown.push_back(row);
    }
}

CNFSEdit::Refusal CNFSEdit::Check(const std::vector<Row>& rows) const
{
    int ipSanRows = 0;
    int lastIpSan = -1;
    for (int r = 0; r < kRows; ++r) {
        const Row& row = rows[std::size_t(r)];
        if (!row.ip.isEmpty()) {
            if (row.ip != kNfsNoServer && !IsValidUnicastIPv4(row.ip))
                return {Field::Ip, r, QCoreApplication::translate("CNFSSettings", "IP Address is not correct.")};
            if (row.ip != kNfsNoServer && row.path.isEmpty())
                return {Field::Path, r, QCoreApplication::translate("CNFSSettings", "Please input file path.")};
            for (int s = r + 1; s < kRows && !row.path.isEmpty(); ++s) {
                if (rows[std::size_t(s)].ip == row.ip && rows[std::size_t(s)].path == row.path)
                    return {Field::Path, s, QCoreApplication::translate("CNFSSettings", "NFS already exists.")};
            }
        }
        if (!row.path.isEmpty()) {
            if (row.ip.isEmpty() || row.ip == kNfsNoServer)
                return {Field::Ip, r, QCoreApplication::translate("CNFSSettings", "Please input the IP address")};
            if (row.path.contains(QLatin1Char('\'')))
                return {Field::Path, r,
                        QCoreApplication::translate("CNFSSettings",
                                                    "File Path cannot contain the following symbol (').")};
        }
        if (row.type != 0) {
            ++ipSanRows;
            lastIpSan = r;
        }
    }
    if (ipSanRows >= 2)
        return {Field::Type, lastIpSan, QCoreApplication::translate("CNFSSettings", "Only support 1 IP SAN.")};
    return {};
}

CNFSEdit::Refusal CNFSEdit::Apply(std::vector<Row> rows)
{
    rows.resize(kRows);
    for (Row& row : rows) {
        row.ip = row.ip.trimmed();
        row.path = row.path.trimmed();
        row.type = m_ipSan && row.type == 1 ? 1 : 0;
    }
    const Refusal refusal = Check(rows);
    if (!refusal.Ok())
        return refusal;
    for (int r = 0; r < kRows; ++r) {
        const Row& row = rows[std::size_t(r)];
        const Row& shown = m_shown[std::size_t(r)];
        if (row == Row{shown.ip.trimmed(), shown.path.trimmed(), shown.type})
            continue;
        const std::size_t at = NetDiskTable::Entry(r);
        SetText(m_table.data(), at + NetDiskTable::kAddress, NetDiskTable::kAddressBytes, row.ip.toLatin1().toStdString());
        SetText(m_table.data(), at + NetDiskTable::kPath, NetDiskTable::kPathBytes, ToStdString(row.path, TEXT_ENCODING_LANGUAGE));
        SetU8(m_table.data(), at + NetDiskTable::kType, std::uint8_t(row.type));
    }
    m_shown = rows;
    return {};
}
