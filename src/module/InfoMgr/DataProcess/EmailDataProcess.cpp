#include "module/InfoMgr/DataProcess/EmailDataProcess.h"

#include "module/InfoMgr/DataProcess/DataProcessUtil.h"
#include "module/Security/SecretWipe.h"

namespace Vantic {

bool CEmailDataProcess::Select(tagEmailData& data)
{
    CSQLite3Recordset recordset;
    if (!QueryNetSysSQL("SELECT * FROM TCFG_Email;", recordset) || recordset.IsEOF()) {
        data = tagEmailData();
        return false;
    }
    CopyTextToBuffer(data.SMTPAddr, recordset.GetString(0));
    data.SMTPPort = static_cast<unsigned short>(recordset.GetInt(1));
    CopyTextToBuffer(data.SMTPUserName, recordset.GetString(2));
    ReadPassword(data.SMTPPwd, recordset.GetString(3), "CEmailDataProcess::Select");
    CopyTextToBuffer(data.EmailFrom, recordset.GetString(4));
    CopyTextToBuffer(data.EmailTo, recordset.GetString(5));
    data.IsSSL = recordset.GetInt(6) != 0;
    return true;
}

bool CEmailDataProcess::Save(const tagEmailData& data)
{
    const CWipedText plain(StoredFieldText(data.SMTPPwd));
    std::string password;
    if (!ProtectPasswordOfRow(plain.Get(), "SELECT SMTPPwd FROM TCfg_Email;", {}, password,
                              "CEmailDataProcess::Save"))
        return false;
    const SqlParams params {StoredFieldText(data.SMTPAddr),  data.SMTPPort,
                            StoredFieldText(data.SMTPUserName), password,
                            StoredFieldText(data.EmailFrom), StoredFieldText(data.EmailTo),
                            data.IsSSL};
    tagEmailData current;
    if (Select(current)) {
        return ExecNetSysSQL("UPDATE TCfg_Email SET SMTPAddr = ?, SMTPPort = ?, "
                             "SMTPUserName = ?, SMTPPwd = ?, EmailFrom = ?, EmailTo = ?, "
                             "IsSSL = ?;",
                             params);
    }
    return ExecNetSysSQL("INSERT INTO TCfg_Email VALUES (?, ?, ?, ?, ?, ?, ?); ", params);
}

bool CEmailDataProcess::DeleteAll()
{
    return ExecNetSysSQL("DELETE FROM TCFG_Email;");
}

} // namespace Vantic
