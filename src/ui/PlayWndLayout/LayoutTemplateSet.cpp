/*
 * Keeps the templates by name and owns them, so a pointer from Find dies once its entry is
 * replaced or cleared.
 */
#include "ui/PlayWndLayout/LayoutTemplateSet.h"

void CLayoutTemplateSet::Add(std::unique_ptr<tagLayoutTemplate> layoutTemplate)
{
    // Null is ignored.
    if (!layoutTemplate)
        return;
    const std::string name = layoutTemplate->Name;
    m_templates[name] = std::move(layoutTemplate);
}

const tagLayoutTemplate* CLayoutTemplateSet::Find(const std::string& name) const
{
    const auto found = m_templates.find(name);
    return found == m_templates.end() ? nullptr : found->second.get();
}
