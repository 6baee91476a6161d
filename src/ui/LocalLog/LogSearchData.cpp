#include "ui/LocalLog/LogSearchData.h"

#include "ui/LocalLog/LocalLogServices.h"

#include "module/Public/Utilities/TextUtil.h"

using namespace Vantic;

CAlarmLogSearchData::CAlarmLogSearchData(const tagAlarmLogData& row, int index)
    : CLogSearchData(index)
    , m_row(row)
{
    if (m_row.SnapShotFileLSH != -1) {
        m_nSnapshotFileLsh = m_row.SnapShotFileLSH;
        m_strActionIcon = kSnapshotIconPath;
    }
}

std::string CAlarmLogSearchData::GetContent() const
{
    return FieldText(m_row.Content);
}

std::string CAlarmLogSearchData::GetNotation() const
{
    return FieldText(m_row.Comment);
}

COperatorLogSearchData::COperatorLogSearchData(const tagOperationLogData& row, int index)
    : CLogSearchData(index)
    , m_row(row)
{
    m_nDeviceLsh = m_row.DeviceLSH;
    m_nGroupLsh = m_row.GroupLSH;
    m_nStreamLsh = m_row.StreamLSH;
    m_nClipFileLsh = m_row.ClipFileLSH;
    m_nSnapshotFileLsh = m_row.SnapShotFileLSH;
    if (m_row.IsClip)
        m_strActionIcon = kClipIconPath;
    else if (m_row.IsSnapshot)
        m_strActionIcon = kSnapshotIconPath;
}

std::string COperatorLogSearchData::GetContent() const
{
    return FieldText(m_row.Content);
}

CSystemLogSearchData::CSystemLogSearchData(const tagSystemLogData& row, int index)
    : CLogSearchData(index)
    , m_row(row)
{
}

std::string CSystemLogSearchData::GetContent() const
{
    return FieldText(m_row.Content);
}
