#include "ui/RemoteConfigDialogs/HDDAttribute.h"

#include "ui_HDDAttribute.h"

#include "ui/Public/PushButton.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

namespace {
constexpr int kHDDGroupCount = 16;
}

CHDDAttribute::CHDDAttribute(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pForm(std::make_unique<Ui::HDDAttribute>())
{
    auto* content = new QWidget(this);
    m_pForm->setupUi(content);
    AddContentWidget(content);
    setFixedSize(440, 230);
    ShowCloseBtn(true);
    SetConfirmAccepts(false);
    disconnect(ConfirmButton(), &QAbstractButton::clicked, nullptr, nullptr);
    connect(ConfirmButton(), &QAbstractButton::clicked, this, &CHDDAttribute::SaveHDDAttribute);
}

CHDDAttribute::~CHDDAttribute() = default;

void CHDDAttribute::SetDisk(int disk, std::uint32_t attribute, std::uint32_t group, bool hideAttribute)
{
    m_disk = disk;
    m_attribute = attribute;
    m_group = group;
    m_hideAttribute = hideAttribute;
}

void CHDDAttribute::ShowHDDAttribute()
{
    if (m_disk < 0)
        return;
    Ui::HDDAttribute& f = *m_pForm;
    f.m_pcomboBoxHDD->addItem(QString::number(m_disk + 1));
    f.m_pcomboBoxHDD->setEnabled(false);
    for (int number = 1; number <= kHDDGroupCount; ++number)
        f.m_pcomboBoxGroup->addItem(QString::number(number), number);
    // A disk outside every group opens with none chosen.
    Vantic::SelectChoice(f.m_pcomboBoxGroup, int(m_group));
    f.m_plabelAttribute->setVisible(!m_hideAttribute);
    f.m_pAttributeRow->setVisible(!m_hideAttribute);
    if (m_hideAttribute)
        return;
    QRadioButton* radio = m_attribute == Default     ? f.radioButton_Default
                          : m_attribute == Redundant ? f.radioButton_Redundant
                          : m_attribute == ReadOnly  ? f.radioButton_ReadOnly
                                                     : nullptr;
    if (radio != nullptr)
        radio->setChecked(true);
}

void CHDDAttribute::SaveHDDAttribute()
{
    Ui::HDDAttribute& f = *m_pForm;
    m_group = f.m_pcomboBoxGroup->currentIndex() < 0
                  ? 0
                  : f.m_pcomboBoxGroup->currentData().toUInt();
    if (!m_hideAttribute) {
        if (f.radioButton_Default->isChecked())
            m_attribute = Default;
        else if (f.radioButton_Redundant->isChecked())
            m_attribute = Redundant;
        else if (f.radioButton_ReadOnly->isChecked())
            m_attribute = ReadOnly;
    }
    accept();
}
