#pragma once

namespace Vantic {

struct tagEmailData
{
    char SMTPAddr[257] = {};
    unsigned short SMTPPort = 25;
    char SMTPUserName[65] = {};
    char SMTPPwd[65] = {};     // plain in memory only; protected in the table
    char EmailFrom[257] = {};
    char EmailTo[257] = {};
    bool IsSSL = false;
};

// TCfg_Email: the outgoing mail server, one row.
class CEmailDataProcess
{
public:
    static bool Select(tagEmailData& data);
    // False, and nothing written, when the password cannot be protected.
    static bool Save(const tagEmailData& data);
    static bool DeleteAll();
};

} // namespace Vantic
