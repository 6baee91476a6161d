#pragma once

#include <QString>

namespace Vantic {

// The texts of a device-log entry's time, major type and minor type, as the log table shows
// them (translated in the generic context). Codes without a text give an empty text.
class CRemoteLogTrans
{
public:
    virtual ~CRemoteLogTrans() = default;

    QString GetTimeText(int year, int month, int day, int hour, int minute, int second) const;
    QString GetMajorTypeText(int majorType) const;
    QString GetMinorTypeText(int majorType, int minorType) const;

    QString GetAlarmMinorText(int minorType) const;
    QString GetExceptionMinorText(int minorType) const;
    QString GetOperationMinorText(int minorType) const;
    QString GetInformationMinorText(int minorType) const;
};

} // namespace Vantic
