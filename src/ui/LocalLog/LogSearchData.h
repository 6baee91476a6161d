#pragma once

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

#include <cstdint>
#include <string>

// One entry of a client-log search result, with the names the search resolved for
// it. Entries live only while their batch is built.
class CLogSearchData
{
public:
    virtual ~CLogSearchData() = default;

    virtual int GetIndex() const = 0;
    virtual std::int64_t GetHappenTime() const = 0;
    virtual std::string GetContent() const = 0;
    virtual int GetUserLsh() const = 0;
    virtual int GetDeviceLsh() const { return m_nDeviceLsh; }
    virtual int GetChannelLsh() const = 0;
    virtual int GetStreamLsh() const { return m_nStreamLsh; }
    virtual int GetGroupLsh() const { return m_nGroupLsh; }
    virtual int GetClipFileLsh() const { return m_nClipFileLsh; }
    virtual int GetSnapshotFileLsh() const { return m_nSnapshotFileLsh; }
    virtual std::string GetUserName() const { return m_strUserName; }
    virtual std::string GetServerName() const { return m_strServerName; }
    virtual std::string GetChannelName() const { return m_strChannelName; }
    virtual std::string GetActionIcon() const { return m_strActionIcon; }
    virtual int GetLogType() const = 0;
    virtual std::string GetNotation() const = 0;

    void SetUserName(const std::string& name) { m_strUserName = name; }
    void SetServerName(const std::string& name) { m_strServerName = name; }
    void SetChannelName(const std::string& name) { m_strChannelName = name; }

protected:
    explicit CLogSearchData(int index)
        : m_nIndex(index)
    {
    }

    int m_nIndex = 0;
    int m_nDeviceLsh = -1;
    int m_nStreamLsh = -1;
    int m_nGroupLsh = -1;
    int m_nClipFileLsh = -1;
    int m_nSnapshotFileLsh = -1;
    std::string m_strUserName;
    std::string m_strServerName;
    std::string m_strChannelName;
    std::string m_strActionIcon;
};

// An alarm entry keeps its own copy of the row.
class CAlarmLogSearchData : public CLogSearchData
{
public:
    CAlarmLogSearchData(const Vantic::tagAlarmLogData& row, int index);

    int GetIndex() const override { return m_nIndex; }
    std::int64_t GetHappenTime() const override { return m_row.HappenTime; }
    std::string GetContent() const override;
    int GetUserLsh() const override { return m_row.CurrentUserLSH; }
    int GetChannelLsh() const override { return m_row.ChannelLSH; }
    int GetLogType() const override { return m_row.LogType; }
    std::string GetNotation() const override;
    const Vantic::tagAlarmLogData& Row() const { return m_row; }

private:
    Vantic::tagAlarmLogData m_row;
};

// Operation and system entries refer to the row of the search's page, which outlives them.
class COperatorLogSearchData : public CLogSearchData
{
public:
    COperatorLogSearchData(const Vantic::tagOperationLogData& row, int index);

    int GetIndex() const override { return m_nIndex; }
    std::int64_t GetHappenTime() const override { return m_row.HappenTime; }
    std::string GetContent() const override;
    int GetUserLsh() const override { return m_row.CurrentUserLSH; }
    int GetChannelLsh() const override { return -1; }
    int GetLogType() const override { return m_row.LogType; }
    std::string GetNotation() const override { return std::string(); }
    const Vantic::tagOperationLogData& Row() const { return m_row; }

private:
    const Vantic::tagOperationLogData& m_row;
};

class CSystemLogSearchData : public CLogSearchData
{
public:
    CSystemLogSearchData(const Vantic::tagSystemLogData& row, int index);

    int GetIndex() const override { return m_nIndex; }
    std::int64_t GetHappenTime() const override { return m_row.HappenTime; }
    std::string GetContent() const override;
    int GetUserLsh() const override { return m_row.CurrentUserLSH; }
    int GetChannelLsh() const override { return -1; }
    int GetLogType() const override { return m_row.LogType; }
    std::string GetNotation() const override { return std::string(); }

private:
    const Vantic::tagSystemLogData& m_row;
};
