#pragma once

#include "ui/Public/BaseDialog.h"

#include <cstdint>
#include <memory>

class CUiContext;

namespace Ui {
class HDDAttribute;
}

// One disk's group and, where its page allows it, its attribute. The opener stores both
// into the disk's entry on Accepted and brings its group table in line.
class CHDDAttribute : public CBaseDialog
{
    Q_OBJECT
public:
    enum Attribute : std::uint32_t { Default = 0, Redundant = 1, ReadOnly = 2 };

    CHDDAttribute(CUiContext& context, QWidget* parent);
    ~CHDDAttribute() override;

    // disk: the disk number shown minus 1, negative for none.
    void SetDisk(int disk, std::uint32_t attribute, std::uint32_t group, bool hideAttribute);
    std::uint32_t Attribute() const { return m_attribute; }
    std::uint32_t Group() const { return m_group; }

    Ui::HDDAttribute& Form() { return *m_pForm; }

public slots:
    void ShowHDDAttribute();
    void SaveHDDAttribute();

private:
    CUiContext& m_context; // not owned
    std::unique_ptr<Ui::HDDAttribute> m_pForm;
    int m_disk = -1;
    std::uint32_t m_attribute = Default;
    std::uint32_t m_group = 0;
    bool m_hideAttribute = false;
};
