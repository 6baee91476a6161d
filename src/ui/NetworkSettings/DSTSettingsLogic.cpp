#include "DSTSettingsLogic.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"

#include <algorithm>

namespace Vantic {

using namespace ConfigRecord;

namespace {

int InList(std::uint32_t value, std::uint32_t count)
{
    return value < count ? static_cast<int>(value) : -1;
}

CDSTSettingsLogic::tagPoint ReadPoint(const std::uint8_t* block, std::size_t point)
{
    CDSTSettingsLogic::tagPoint p;
    p.month = InList(U32(block, point + DstRecord::kMonth), 12);
    p.week = InList(U32(block, point + DstRecord::kWeek), 5);
    p.weekday = InList(U32(block, point + DstRecord::kWeekday), 7);
    p.hour = static_cast<int>(std::min<std::uint32_t>(U32(block, point + DstRecord::kHour), 23));
    return p;
}

void StoreListValue(std::uint8_t* block, std::size_t offset, int value)
{
    if (value >= 0)
        SetU32(block, offset, static_cast<std::uint32_t>(value));
}

void StorePoint(std::uint8_t* block, std::size_t point, const CDSTSettingsLogic::tagPoint& p)
{
    StoreListValue(block, point + DstRecord::kMonth, p.month);
    StoreListValue(block, point + DstRecord::kWeek, p.week);
    StoreListValue(block, point + DstRecord::kWeekday, p.weekday);
    SetU32(block, point + DstRecord::kHour, static_cast<std::uint32_t>(std::clamp(p.hour, 0, 23)));
}

} // namespace

CDSTSettingsLogic::tagRule CDSTSettingsLogic::Rule() const
{
    const std::uint8_t* block = m_block.data();
    tagRule rule;
    rule.enabled = U32(block, DstRecord::kEnable) != 0;
    rule.start = ReadPoint(block, DstRecord::kStart);
    rule.end = ReadPoint(block, DstRecord::kEnd);
    const int bias = U8(block, DstRecord::kBias);
    rule.bias = std::count(std::begin(kBiasValues), std::end(kBiasValues), bias) > 0 ? bias : 0;
    return rule;
}

void CDSTSettingsLogic::Confirm(const tagRule& rule)
{
    std::uint8_t* block = m_block.data();
    SetU32(block, DstRecord::kEnable, rule.enabled ? 1 : 0);
    StorePoint(block, DstRecord::kStart, rule.start);
    StorePoint(block, DstRecord::kEnd, rule.end);
    if (rule.bias > 0)
        SetU8(block, DstRecord::kBias, static_cast<std::uint8_t>(rule.bias & 0xFF));
}

} // namespace Vantic
