/*
 * Finds out which stored template a schedule equals and which caption a template button gets.
 * NameOf joins the two: it turns the schedule into spans, lets the store search the block of this
 * kind, and looks up the caption for the index found. A name from the store comes first and the
 * built-in captions are the fallback.
 */
#include "ui/Public/Schedule/ScheduleTemplateNames.h"

#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/UiCommon.h"

#include <string>

namespace {

// A new database names the eleven templates of each block "Template 1" to "Template 11".
// Such a name, never changed by the operator, is shown in the client's language; the
// caption only differs on screen, so saving still writes the names the operator changed.
QString StoredCaption(const QString& stored, int index)
{
    // Compared in its untranslated form; index 2 belongs to "Template 3".
    const QString seeded = QStringLiteral("Template %1").arg(index + 1);
    return stored == seeded ? ScheduleWidget::tr("Template %1").arg(index + 1) : stored;
}

} // namespace

ScheduleTemplateNames::ScheduleTemplateNames(IScheduleTemplateStore* store, int kind)
    : m_pStore(store), m_templateBase(TemplateBaseOf(kind))
{
}

// The order of the tests decides when several flags are set: record with motion gives 0. Blocks
// are 11 apart, one for each kind.
int ScheduleTemplateNames::TemplateBaseOf(int kind)
{
    if (kind & ScheduleWidget::RecordKind)
        return 0;
    if (kind & ScheduleWidget::MotionKind)
        return 11;
    if (kind & ScheduleWidget::TamperKind)
        return 22;
    if (kind & ScheduleWidget::VideoLossKind)
        return 33;
    if (kind & ScheduleWidget::AlarmKind)
        return 44;
    if (kind & ScheduleWidget::CaptureKind)
        return 55;
    return 0;
}

bool ScheduleTemplateNames::IsRecordLike() const
{
    return m_templateBase == 0 || m_templateBase == 55;
}

int ScheduleTemplateNames::FindTemplate(const ScheduleMap& schedule) const
{
    if (m_pStore == nullptr)
        return -1;
    return m_pStore->FindTemplate(ScheduleGrid::ScheduleToSpans(schedule),
                                  unsigned(m_templateBase), kTemplatesPerBlock,
                                  m_maxSegments == 8 ? 0 : m_maxSegments);
}

QString ScheduleTemplateNames::GetTemplateName(int id) const
{
    if (id < 0 || id >= kTemplatesPerBlock)
        return ScheduleWidget::tr("Custom");
    if (m_pStore != nullptr) {
        if (IScheduleTemplate* stored = m_pStore->GetTemplate(m_templateBase + id)) {
            const std::string name = stored->GetName();
            if (!name.empty())
                return StoredCaption(UiToolkit::ToQString(name.c_str()), id);
        }
    }
    if (id == 0)
        return ScheduleWidget::tr("Day Template");
    if (id == 1)
        return ScheduleWidget::tr("Business Day");
    // Numbering starts after the fixed captions: id 2 gives "Template01" here, while in
    // record-like blocks id 3 does.
    if (!IsRecordLike())
        return ScheduleWidget::tr("Template%1").arg(id - 1, 2, 10, QChar('0'));
    if (id == 2)
        return ScheduleWidget::tr("Alarm Template");
    return ScheduleWidget::tr("Template%1").arg(id - 2, 2, 10, QChar('0'));
}

QString ScheduleTemplateNames::NameOf(const ScheduleMap& schedule) const
{
    const int found = FindTemplate(schedule);
    // The index found counts over all blocks, and each base is a multiple of 11, so the remainder
    // is the button: 57 gives 2.
    return GetTemplateName(found < 0 ? -1 : found % kTemplatesPerBlock);
}
