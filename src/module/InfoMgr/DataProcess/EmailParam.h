#pragma once

#include "module/InfoMgr/DataProcess/EmailDataProcess.h"
#include "module/Public/BaseErrorCode.h"

#include <string>

namespace Vantic {

// The mail-server settings in memory.
class CEmailParam : public CBaseErrorCode
{
public:
    explicit CEmailParam(const tagEmailData& data);
    ~CEmailParam();

    const tagEmailData* GetEmailInfo() const { return &m_data; }
    bool SetSMTPAddr(const std::string& value);
    void SetSMTPPort(unsigned short value);
    bool SetSMTPUserName(const std::string& value);
    bool SetSMTPPwd(const std::string& value);
    bool SetEmailFrom(const std::string& value);
    bool SetEmailTo(const std::string& value);
    void SetIsSSL(bool value);

    // A failed write keeps the changes marked.
    bool Save();
    bool RestoreDefaults();
    bool IsDirty() const { return m_bDirty; }

private:
    template <size_t N>
    bool SetText(char (&field)[N], const std::string& value);

    tagEmailData m_data;
    bool m_bDirty = false;
};

} // namespace Vantic
