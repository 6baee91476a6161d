#pragma once

#include "ui/Public/Schedule/ScheduleTypes.h"

#include <QString>

class IScheduleTemplateStore;

// The names the schedule editor of one kind gives its templates, and the template a
// schedule is, by the editor's own rules but without building the editor: a page that only
// shows which template its schedule is asks this, and builds the editor when the operator
// opens it. store: the stored templates (not owned; may be null: no stored template then).
class ScheduleTemplateNames
{
public:
    static constexpr int kTemplatesPerBlock = 11;
    static constexpr int kCustomId = 1000;

    // kind: the editor's kind flags (ScheduleWidget::KindFlag).
    ScheduleTemplateNames(IScheduleTemplateStore* store, int kind);

    // The block's first template: the first of the record, motion, tamper, video-loss,
    // alarm and capture flags counts.
    static int TemplateBaseOf(int kind);
    int TemplateBase() const { return m_templateBase; }
    // Record and capture blocks have three fixed templates, the others two.
    bool IsRecordLike() const;

    // Most segments per day the schedules have (8, or 4 for IP cameras): with fewer, a
    // template matches on the first segments of each day.
    void SetMaxSegmentCount(int count) { m_maxSegments = count; }
    // The stored template's index (base + button) that the schedule is, or -1.
    int FindTemplate(const ScheduleMap& schedule) const;
    // The caption of template button id (0 to 10): the operator's name for a stored template
    // when it has one, else the editor's own; any other id is the custom schedule's.
    QString GetTemplateName(int id) const;
    // What the editor names the schedule: its template's caption, or the custom one.
    QString NameOf(const ScheduleMap& schedule) const;

private:
    IScheduleTemplateStore* m_pStore = nullptr; // not owned
    int m_templateBase = 0;
    int m_maxSegments = 8;
};
