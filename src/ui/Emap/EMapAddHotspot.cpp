/*
 * Offers the cameras of one group as hot spots and hands back the chosen ones with name and
 * colour. The constructor gives the form's widgets to the base class, which keeps the rows, the
 * results and the OK checks; this code adds the camera filter, the texts and the signals to the
 * page. InitCameraTable has to run before SetModifyInfo, which searches the rows already added.
 */
#include "EMapAddHotspot.h"

#include "ElectronicMap.h"
#include "ui_EMapAddHotspot.h"

#include "ui/Tree/EmapModel.h"
#include "ui/Tree/ResourceModelUtil.h"

namespace {
constexpr int kKindCamera = 1;
} // namespace

CEMapAddHotspot::CEMapAddHotspot(CUiContext& context, QWidget* parent)
    : CEMapItemDialog(context, parent)
    , m_pUi(std::make_unique<Ui::CEMapAddHotspotClass>())
{
    auto* pForm = new QWidget(this);
    m_pUi->setupUi(pForm);
    tagWidgets widgets;
    widgets.pNameLabel = m_pUi->label;
    widgets.pNameEdit = m_pUi->m_pEditHotspotName;
    widgets.pInfoLabel = m_pUi->m_pLabelInfo;
    widgets.pTable = m_pUi->m_pTableCameras;
    widgets.pColorLabel = m_pUi->m_plabelHotspotColor;
    widgets.pColorBox = m_pUi->m_pcomboBoxColor;
    // Build pairs text and icon by position, so this order has to match the base class's colour
    // table: Red at index 2 goes with camera_red.png.
    const QStringList colors = {tr("Green"), tr("White"), tr("Red"),  tr("Yellow"),
                                tr("Gray"),  tr("Blue"),  tr("Black")};
    QStringList texts;
    for (const QString& color : colors)
        texts << QStringLiteral("  ") + color;
    Build(pForm, widgets, {tr("Associated Camera"), tr("Hotspot Name"), tr("Hotspot Color")},
          {175, 150, 85}, texts);
    connect(this, &CBaseDialog::ClickedOKBtnSig, this, &CEMapAddHotspot::OnClickedOKBtn);
    // With any other parent the cast gives null and the dialog works without the live preview.
    if (auto* pPage = qobject_cast<CElectronicMap*>(parent)) {
        connect(m_pUi->m_pEditHotspotName, &CValidateLineEdit::SignalTextChanged, pPage,
                &CElectronicMap::OnHotspotNameChange);
        connect(this, &CEMapAddHotspot::SingalHotspotColorChange, pPage,
                &CElectronicMap::OnHotspotColorChange);
    }
}

CEMapAddHotspot::~CEMapAddHotspot() = default;

bool CEMapAddHotspot::InitCameraTable(EmapModel* pModel, const QModelIndex& groupIndex,
                                      const QModelIndex& currentIndex)
{
    if (pModel == nullptr || !groupIndex.isValid())
        return false;
    ClearRows();
    for (int row = 0; row < pModel->rowCount(groupIndex); ++row) {
        const QModelIndex child = pModel->index(row, 0, groupIndex);
        if (pModel->itemFromIndex(child) == nullptr)
            return false;
        // A group's children are not all cameras; its map is a row there too.
        if (child.data(ResourceModel::ItemTypeRole).toInt() != kKindCamera)
            continue;
        // The edited hot spot's own camera stays on offer.
        if (pModel->HasHotSpot(child) && child != currentIndex)
            continue;
        // SetModifyInfo casts the stream LSH to uint in the same way, so its key compares equal to
        // the one stored here.
        AddRow(uint(pModel->GetStreamLsh(child)), child, child.data().toString());
    }
    return RowCount() != 0;
}

void CEMapAddHotspot::SetHotspotColor(const QColor& color)
{
    SetCurrentColor(color);
}

void CEMapAddHotspot::SetModifyInfo(EmapModel* pModel, const QModelIndex& cameraIndex,
                                    const QString& name)
{
    if (pModel == nullptr || cameraIndex.data(ResourceModel::ItemTypeRole).toInt() != kKindCamera)
        return;
    const uint key = uint(pModel->GetStreamLsh(cameraIndex));
    // A camera that got no row leaves the dialog in add mode.
    const int row = FindRow([this, key](int candidate) { return RowKey(candidate) == key; });
    if (row >= 0)
        EnterModifyMode(row, name);
}

QString CEMapAddHotspot::GetHotspotName() const
{
    return m_pUi->m_pEditHotspotName->text();
}

QMap<uint, HotspotItemInfo> CEMapAddHotspot::GetSelectedItems() const
{
    QMap<uint, HotspotItemInfo> items;
    const QMap<uint, tagEMapItemChoice> result = Result();
    // The keys are carried over unchanged, so callers can go from a result back to its stream.
    for (auto it = result.cbegin(); it != result.cend(); ++it)
        items.insert(it.key(), HotspotItemInfo(it.value()));
    return items;
}

void CEMapAddHotspot::OnClickedOKBtn()
{
    Confirm();
}

void CEMapAddHotspot::EmitColorChange(const QColor& color)
{
    // The base class calls this in modify mode only; colours picked per row in add mode stay in
    // the table.
    emit SingalHotspotColorChange(color);
}

QString CEMapAddHotspot::NothingTickedText() const
{
    // Confirm shows this at the table when modify mode has no ticked row.
    return tr("Please select a camera.");
}
