#pragma once

#include "ui/PlayWndLayout/LayoutTemplate.h"

#include <map>
#include <memory>
#include <string>

// The templates of one layout engine, keyed by name; owns them.
class CLayoutTemplateSet
{
public:
    // A template with a name already present replaces the old one.
    void Add(std::unique_ptr<tagLayoutTemplate> layoutTemplate);
    // The template of exactly that name, or nullptr.
    const tagLayoutTemplate* Find(const std::string& name) const;
    void Clear() { m_templates.clear(); }
    int GetCount() const { return static_cast<int>(m_templates.size()); }

private:
    std::map<std::string, std::unique_ptr<tagLayoutTemplate>> m_templates; // owned
};
