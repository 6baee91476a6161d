// The abstract alarm object: one alarm of a device, an NVR server or a decoder.
#pragma once

#include <cstdint>
#include <string>

namespace Vantic {

enum AlarmSourceKind
{
    ALARM_SOURCE_DEVICE = 0,
    ALARM_SOURCE_NVR = 1,
    ALARM_SOURCE_DECODER = 2,
};

// Objects never change after construction and come only from their class's pool:
// the destructor is protected so that nobody deletes one through the heap.
class CAlarmInfo
{
public:
    virtual int GetAlarmType() const = 0;
    virtual int GetSourceLSH() const { return m_nSourceLSH; }
    virtual int GetChannelLSH() const { return -1; }
    virtual int64_t GetAlarmTime() const { return m_nAlarmTimeSec; }
    virtual const char* GetAlarmName() const = 0;
    virtual CAlarmInfo* Clone() const = 0;

    int GetSourceKind() const { return m_nSourceKind; }
    const std::string& GetDescription() const { return m_strDescription; }

    // Same alarm: source kind, type, source, channel and description; not the time.
    bool IsSameAlarm(const CAlarmInfo& other) const;

protected:
    // Time is the PC's current time.
    CAlarmInfo(int sourceKind, int sourceLSH, const std::string& description);
    CAlarmInfo(int sourceKind, int sourceLSH, const std::string& description,
               int64_t alarmTimeSec);
    CAlarmInfo(const CAlarmInfo&) = default;
    CAlarmInfo& operator=(const CAlarmInfo&) = delete;
    virtual ~CAlarmInfo();

private:
    int m_nSourceKind = ALARM_SOURCE_DEVICE;
    int m_nSourceLSH = -1;
    int64_t m_nAlarmTimeSec = 0;
    std::string m_strDescription;
};

// Alarms tied to one channel (-1 when none).
class CChannelAlarmInfo : public CAlarmInfo
{
public:
    int GetChannelLSH() const override { return m_nChannelLSH; }

protected:
    CChannelAlarmInfo(int sourceKind, int sourceLSH, int channelLSH,
                      const std::string& description);
    CChannelAlarmInfo(int sourceKind, int sourceLSH, int channelLSH,
                      const std::string& description, int64_t alarmTimeSec);
    CChannelAlarmInfo(const CChannelAlarmInfo&) = default;
    ~CChannelAlarmInfo() override;

private:
    int m_nChannelLSH = -1;
};

// Gives the object back to the pool of the class its type names; false for null
// or a type without a class.
bool FreeAlarmInfo(CAlarmInfo* pAlarmInfo);

// Video-analysis types 901 to 909.
bool IsVCAAlarmType(int alarmType);

// The English name text of a type (for translation at start-up); null for none.
const char* GetAlarmTypeEnglishName(int alarmType);

// Fills the static name text of a type's class (at most 256 bytes are kept);
// false for a type without a class.
bool SetAlarmTypeName(int alarmType, const char* pszName);

} // namespace Vantic
