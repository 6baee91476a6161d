#pragma once

#include "module/InfoMgr/GroupMgr/Group.h"
#include "module/Public/Handle.h"

#include <QStandardItem>

// The item of a group row. Rows placed before the camera rows (the e-map row)
// are counted here, so camera p stands at child row leading rows + p.
class CGroupItem : public QStandardItem
{
public:
    explicit CGroupItem(const Vantic::CHandle<Vantic::CGroup>& hGroup);

    Vantic::CHandle<Vantic::CGroup> GetGroup() const { return m_hGroup; }
    int GetLeadingRows() const { return m_nLeadingRows; }
    void IncLeadingRows() { ++m_nLeadingRows; }
    void DecLeadingRows() { --m_nLeadingRows; }

private:
    Vantic::CHandle<Vantic::CGroup> m_hGroup;
    int m_nLeadingRows = 0;
};
