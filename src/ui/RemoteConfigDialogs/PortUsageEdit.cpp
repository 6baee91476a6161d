#include "ui/RemoteConfigDialogs/PortUsageEdit.h"

int CPortUsageEdit::Offset(Port kind, int port)
{
    if (kind == Port::ESata)
        return port >= 0 && port < kESataPorts ? 4 + port : -1;
    return port >= 0 && port < kMiniSasPorts ? 20 + port : -1;
}

bool CPortUsageEdit::IsRecord(Port kind, int port) const
{
    const int at = Offset(kind, port);
    return at >= 0 && m_record[std::size_t(at)] != 0;
}

void CPortUsageEdit::SetRecord(Port kind, int port, bool record)
{
    const int at = Offset(kind, port);
    if (at < 0 || IsRecord(kind, port) == record)
        return;
    m_record[std::size_t(at)] = record ? 1 : 0;
}
