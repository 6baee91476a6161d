#include "module/InfoMgr/DataProcess/EmailParam.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"

namespace Vantic {

CEmailParam::CEmailParam(const tagEmailData& data)
    : m_data(data)
{
}

CEmailParam::~CEmailParam()
{
    Save();
}

template <size_t N>
bool CEmailParam::SetText(char (&field)[N], const std::string& value)
{
    if (StoredFieldText(field) != value.substr(0, N - 1)) {
        CopyTextToBuffer(field, value);
        m_bDirty = true;
    }
    return true;
}

bool CEmailParam::SetSMTPAddr(const std::string& value) { return SetText(m_data.SMTPAddr, value); }
bool CEmailParam::SetSMTPUserName(const std::string& value)
{
    return SetText(m_data.SMTPUserName, value);
}
bool CEmailParam::SetSMTPPwd(const std::string& value) { return SetText(m_data.SMTPPwd, value); }
bool CEmailParam::SetEmailFrom(const std::string& value)
{
    return SetText(m_data.EmailFrom, value);
}
bool CEmailParam::SetEmailTo(const std::string& value) { return SetText(m_data.EmailTo, value); }

void CEmailParam::SetSMTPPort(unsigned short value)
{
    if (m_data.SMTPPort != value) {
        m_data.SMTPPort = value;
        m_bDirty = true;
    }
}

void CEmailParam::SetIsSSL(bool value)
{
    if (m_data.IsSSL != value) {
        m_data.IsSSL = value;
        m_bDirty = true;
    }
}

bool CEmailParam::Save()
{
    if (!m_bDirty)
        return true;
    bool saved = false;
    try {
        saved = CEmailDataProcess::Save(m_data);
    } catch (...) {
        saved = false;
    }
    if (saved)
        m_bDirty = false;
    return saved;
}

bool CEmailParam::RestoreDefaults()
{
    const bool deleted = CEmailDataProcess::DeleteAll();
    m_data = tagEmailData();
    m_bDirty = false;
    return deleted;
}

} // namespace Vantic
