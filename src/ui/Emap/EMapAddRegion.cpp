/*
 * Offers the maps of other groups as targets for hot regions and returns the chosen ones with name
 * and colour. InitMapTable decides which maps become rows, and SetModifyInfo, called after it,
 * selects one by the target map's name. The base class runs the table, the colour box and the OK
 * checks, while edits in modify mode are passed on to the e-map page.
 */
#include "EMapAddRegion.h"

#include "ElectronicMap.h"
#include "ui_EMapAddRegion.h"

#include "ui/Tree/EmapModel.h"
#include "ui/Tree/ResourceModelUtil.h"

namespace {
constexpr int kKindMap = 4;
} // namespace

CEMapAddRegion::CEMapAddRegion(CUiContext& context, QWidget* parent)
    : CEMapItemDialog(context, parent)
    , m_pUi(std::make_unique<Ui::CEMapAddRegionClass>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    tagWidgets widgets;
    widgets.pNameLabel = m_pUi->m_pLabelName;
    widgets.pNameEdit = m_pUi->m_pEditHotRegionName;
    widgets.pInfoLabel = m_pUi->m_pLabelInfo;
    widgets.pTable = m_pUi->m_pTableMaps;
    widgets.pColorLabel = m_pUi->m_pLabelHotspotColor;
    widgets.pColorBox = m_pUi->m_pComboBoxColor;
    // Text i names colour i of the base class's table, so Yellow has to stay at index 3.
    const QStringList colors = {tr("Green"), tr("White"), tr("Red"),  tr("Yellow"),
                                tr("Gray"),  tr("Blue"),  tr("Black")};
    QStringList texts;
    for (const QString& color : colors)
        texts << QStringLiteral("  ") + color;
    Build(pForm, widgets, {tr("Associated Map"), tr("HotRegion Name"), tr("HotRegion Color")},
          {175, 155, 80}, texts);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddRegion::ClickedOKBtn);
    if (auto* pPage = qobject_cast<CElectronicMap*>(parent)) {
        connect(m_pUi->m_pEditHotRegionName, &CValidateLineEdit::SignalTextChanged, pPage,
                &CElectronicMap::OnHotRegionNameChange);
        connect(this, &CEMapAddRegion::SignalHotRegionColorChange, pPage,
                &CElectronicMap::OnHotRegionColorChange);
    }
}

CEMapAddRegion::~CEMapAddRegion() = default;

// With maps A and B already linked and linkedMapName "B", A is left out and B gets a row, as does
// a map that no region leads to.
bool CEMapAddRegion::InitMapTable(EmapModel* pModel, const QModelIndex& groupIndex,
                                  const QString& linkedMapName)
{
    if (pModel == nullptr || !groupIndex.isValid())
        return false;
    ClearRows();
    for (int row = 0; row < pModel->GetGroupCount(); ++row) {
        // Groups are the model's top-level rows, so the row number alone identifies the current
        // group; skipping it keeps a map from leading to itself.
        if (row == groupIndex.row())
            continue;
        // The inner index is the group and the outer one its first child, the one place where a
        // map is looked for.
        const QModelIndex candidate = pModel->index(0, 0, pModel->index(row, 0));
        // A group without a map has no map row first.
        if (!candidate.isValid() || pModel->itemFromIndex(candidate) == nullptr
            || candidate.data(ResourceModel::ItemTypeRole).toInt() != kKindMap)
            continue;
        // This LSH becomes the row's key and so the key in GetSelectedItems.
        const uint lsh = candidate.data(Qt::UserRole).toUInt();
        const QString name = candidate.data().toString();
        // The edited region's target is known by its name only.
        if (pModel->IsMapLinked(int(lsh)) && name != linkedMapName)
            continue;
        AddRow(lsh, candidate, name);
    }
    return RowCount() > 0;
}

void CEMapAddRegion::SetHotRegionColor(const QColor& color)
{
    SetCurrentColor(color);
}

void CEMapAddRegion::SetModifyInfo(const QString& linkedMapName, const QString& name)
{
    // Matching is by displayed text, so of two rows with the same name the upper one is taken. No
    // match leaves the dialog in add mode.
    const int row =
        FindRow([this, &linkedMapName](int candidate) { return RowText(candidate) == linkedMapName; });
    if (row >= 0)
        EnterModifyMode(row, name);
}

QString CEMapAddRegion::GetHotRegionName() const
{
    // Returned as typed, outer spaces included; Confirm trims only for its test for emptiness.
    return m_pUi->m_pEditHotRegionName->text();
}

QMap<uint, HotRegionItemInfo> CEMapAddRegion::GetSelectedItems() const
{
    QMap<uint, HotRegionItemInfo> items;
    const QMap<uint, tagEMapItemChoice> result = Result();
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        items.insert(it.key(), HotRegionItemInfo(it.value()));
    return items;
}

void CEMapAddRegion::ClickedOKBtn()
{
    Confirm();
}

void CEMapAddRegion::EmitColorChange(const QColor& color)
{
    // Reached through the base class's OnColorChanged, and there in modify mode only.
    emit SignalHotRegionColorChange(color);
}

QString CEMapAddRegion::NothingTickedText() const
{
    return tr("Please select a map.");
}
