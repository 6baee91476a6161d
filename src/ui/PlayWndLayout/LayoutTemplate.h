#pragma once

#include <string>
#include <vector>

// One cell of a split template: a play-window cell (empty name) or a spacer
// ("QSpacerItem") that only takes room in the grid.
struct tagLayoutElement
{
    std::string name;
    int id = 0;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
};

// A split template of ":/template/Default.xml", keyed by Name ("4x4-16").
struct tagLayoutTemplate
{
    std::string Name;
    int Type = -1;
    std::string rowStretch;    // "1,1,1", parsed when applied
    std::string columnStretch;
    std::vector<tagLayoutElement> elements;

    // The cell at a position in file order, or nullptr outside the list.
    const tagLayoutElement* GetElement(int index) const
    {
        if (index < 0 || index >= static_cast<int>(elements.size()))
            return nullptr;
        return &elements[static_cast<size_t>(index)];
    }
    int GetElementCount() const { return static_cast<int>(elements.size()); }
};
