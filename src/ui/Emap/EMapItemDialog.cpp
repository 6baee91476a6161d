/*
 * Runs the table shared by the map's item dialogs, where a row is a tickable target with its own
 * name and colour. Build has to come first, since it stores the widgets and fills the colour lists
 * that AddRow reads. The model holds what is shown and m_result the choice for each row key; the
 * edit slots copy changes from the model to m_result. EnterModifyMode narrows the dialog to one
 * target edited in separate fields. Confirm checks the input, drops unticked keys and accepts.
 */
#include "EMapItemDialog.h"

#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/UiCommon.h"
#include "ui/Public/ValidateLineEdit.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QSize>
#include <QStandardItemModel>

namespace {

struct tagColorRow
{
    const char* icon;
    int red;
    int green;
    int blue;
};

// The position is the colour index used by the box, the icons and the texts given to Build, so a
// reordered row needs its text moved too. Index 0 is the fallback.
const tagColorRow kColors[CEMapItemDialog::kColorCount] = {
    {":/images/eMap/camera_bg.png", 146, 189, 86},
    {":/images/eMap/camera_white.png", 240, 240, 240},
    {":/images/eMap/camera_red.png", 240, 60, 60},
    {":/images/eMap/camera_yellow.png", 250, 250, 70},
    {":/images/eMap/camera_gray.png", 140, 140, 140},
    {":/images/eMap/camera_blue.png", 55, 85, 240},
    {":/images/eMap/camera_black.png", 50, 50, 50},
};

constexpr int kNameColumn = 1;
constexpr int kColorColumn = 2;
constexpr int kRowHeight = 22;

QRegularExpression ForbiddenNamePattern()
{
    // These are the characters Windows does not allow in file names.
    return CValidateLineEdit::ForbiddenPattern(QStringLiteral("\\/:*?\"<>|"));
}

} // namespace

QColor CEMapItemDialog::ColorOfIndex(int index)
{
    // An index out of range, such as the -1 of a combo box without a selection, is treated as 0.
    if (index < 0 || index >= kColorCount)
        index = 0;
    return QColor(kColors[index].red, kColors[index].green, kColors[index].blue, 255);
}

int CEMapItemDialog::IndexOfColor(const QColor& color)
{
    for (int i = 0; i < kColorCount; ++i) {
        // Alpha counts as well: opaque (240, 60, 60) gives 2, the same red half transparent gives
        // 0.
        if (ColorOfIndex(i).rgba() == color.rgba() && color.isValid())
            return i;
    }
    return 0;
}

QString CEMapItemDialog::IconOfIndex(int index)
{
    if (index < 0 || index >= kColorCount)
        index = 0;
    return QString::fromLatin1(kColors[index].icon);
}

CEMapItemDialog::CEMapItemDialog(CUiContext& context, QWidget* parent)
    : CBaseDialog(parent, true, true, true, false, true)
    , m_context(context)
    , m_pItemModel(new QStandardItemModel)
{
    RegisterUserDataInterfaceTypes();
    ShowCloseBtn(true);
}

CEMapItemDialog::~CEMapItemDialog()
{
    // The view lets go of the model before it goes.
    if (m_widgets.pTable)
        m_widgets.pTable->setModel(nullptr);
    // The model was created without a parent and a view does not own its model, so it is deleted
    // by hand.
    delete m_pItemModel;
}

void CEMapItemDialog::Build(QWidget* pForm, const tagWidgets& widgets, const QStringList& headers,
                            const QList<int>& widths, const QStringList& colorTexts)
{
    m_widgets = widgets;
    AddContentWidget(pForm);

    // The columns have to exist first; the model refuses header data for a section it does not
    // have.
    m_pItemModel->setColumnCount(headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        m_pItemModel->setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        m_pItemModel->setHeaderData(column, Qt::Horizontal,
                                    int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // The header draws its tick-all box where the check state is.
    m_pItemModel->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);

    CTableView* pTable = m_widgets.pTable;
    pTable->setModel(m_pItemModel);
    connect(pTable, &CTableView::SignalEditingFinished, this, &CEMapItemDialog::OnEditingFinished);
    connect(pTable, &CTableView::SignalComboBoxTextChanged, this,
            &CEMapItemDialog::OnComboBoxTextChanged);
    pTable->SetHandCursor(true);
    // The header has no sections to size until the model is set, so the widths come after
    // setModel.
    for (int column = 0; column < widths.size(); ++column)
        pTable->setColumnWidth(column, widths[column]);

    // Add mode shows the table alone.
    for (QWidget* pWidget : {static_cast<QWidget*>(m_widgets.pNameLabel),
                             static_cast<QWidget*>(m_widgets.pNameEdit),
                             static_cast<QWidget*>(m_widgets.pInfoLabel),
                             static_cast<QWidget*>(m_widgets.pColorLabel),
                             static_cast<QWidget*>(m_widgets.pColorBox)})
        pWidget->hide();
    resize(460, 450);

    m_widgets.pNameEdit->setValidator(new CRegExpValidator(kNameMaxBytes, m_widgets.pNameEdit));
    m_result.clear();
    m_colorTexts.clear();
    m_currentColor = ColorOfIndex(0);
    // The shorter of the two lists sets the end; a colour without a text is not offered.
    for (int i = 0; i < kColorCount && i < colorTexts.size(); ++i) {
        const QIcon icon(IconOfIndex(i));
        m_widgets.pColorBox->addItem(icon, colorTexts[i]);
        CUserDataInterface choice;
        choice.SetData(colorTexts[i], 0);
        choice.SetData(icon, 1);
        m_colorChoices.append(choice);
        m_colorTexts.append(colorTexts[i]);
    }
    m_widgets.pColorBox->setCurrentIndex(0);

    SetConfirmAccepts(false);
    connect(pTable, &CTableView::SignalClickRelease, this, &CEMapItemDialog::OnTableClicked);
    // Connected after the box is filled, so filling it does not run OnColorChanged; m_currentColor
    // is set by hand above for that reason.
    connect(m_widgets.pColorBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CEMapItemDialog::OnColorChanged);
}

void CEMapItemDialog::ClearRows()
{
    // Rows and results are emptied together. Confirm removes only keys that have a row, so a key
    // left behind would come back as a chosen item.
    m_pItemModel->removeRows(0, m_pItemModel->rowCount());
    m_result.clear();
}

// Needs Build to have run and a key not yet in use: a repeated key would add a second row but
// replace the first one's entry in m_result.
void CEMapItemDialog::AddRow(uint key, const QModelIndex& index, const QString& name)
{
    auto* pTarget = new QStandardItem(name);
    pTarget->setCheckable(true);
    pTarget->setCheckState(Qt::Unchecked);
    pTarget->setEditable(false);
    // The key lets the edit slots get from a table row to its entry in m_result.
    pTarget->setData(key, kKeyRole);
    pTarget->setToolTip(UiToolkit::PlainToolTip(name));
    // Rows keep their height when modify mode hides the taller cells beside.
    pTarget->setData(QSize(0, kRowHeight), Qt::SizeHintRole);

    auto* pName = new QStandardItem(name);
    pName->setEditable(true);
    pName->setData(ForbiddenNamePattern(), ItemRole::EditorPatternRole);
    pName->setData(kNameMaxBytes, ItemRole::EditorMaxBytesRole);

    // The cell's text is what OnComboBoxTextChanged later looks up in m_colorTexts, so it has to
    // come from that list.
    auto* pColor = new QStandardItem(QIcon(IconOfIndex(0)), m_colorTexts.value(0));
    pColor->setEditable(true);
    pColor->setData(QVariant::fromValue(m_colorChoices), ItemRole::ComboChoicesRole);
    // The hand cursor and the editor on the first press follow the toolkit's flags role.
    for (QStandardItem* pItem : {pName, pColor})
        pItem->setData(int(pItem->flags()), ItemRole::ItemFlagsRole);

    m_pItemModel->appendRow({pTarget, pName, pColor});
    // Starts with the same name and colour as the cells, so a row ticked but never edited still
    // gives a complete choice.
    m_result.insert(key, tagEMapItemChoice{index, name, ColorOfIndex(0), 0});
}

int CEMapItemDialog::RowCount() const
{
    return m_pItemModel->rowCount();
}

int CEMapItemDialog::FindRow(const std::function<bool(int row)>& matches) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (matches(row))
            return row;
    }
    return -1;
}

uint CEMapItemDialog::RowKey(int row) const
{
    return m_pItemModel->index(row, 0).data(kKeyRole).toUInt();
}

QString CEMapItemDialog::RowText(int row) const
{
    return m_pItemModel->index(row, 0).data(Qt::DisplayRole).toString();
}

void CEMapItemDialog::EnterModifyMode(int row, const QString& name)
{
    // Set before the call below, as OnTableClicked returns at once in add mode.
    m_bModifyMode = true;
    OnTableClicked(m_pItemModel->index(row, 0));
    CTableView* pTable = m_widgets.pTable;
    pTable->header()->hide();
    pTable->setColumnHidden(kNameColumn, true);
    pTable->setColumnHidden(kColorColumn, true);
    for (QWidget* pWidget : {static_cast<QWidget*>(m_widgets.pColorLabel),
                             static_cast<QWidget*>(m_widgets.pColorBox),
                             static_cast<QWidget*>(m_widgets.pNameLabel),
                             static_cast<QWidget*>(m_widgets.pInfoLabel),
                             static_cast<QWidget*>(m_widgets.pNameEdit)})
        pWidget->show();
    // Comes after OnTableClicked, which writes the target's own name into this field; the other
    // way round the given name would be lost.
    m_widgets.pNameEdit->setText(name);
}

void CEMapItemDialog::SetCurrentColor(const QColor& color)
{
    // The box shows Green for a colour outside the table; the colour itself stays
    // until the operator picks one.
    m_widgets.pColorBox->setCurrentIndex(IndexOfColor(color));
    // Comes after setCurrentIndex, whose change signal makes OnColorChanged store a table colour.
    // For (1, 2, 3) with the box on Red, the slot stores Green and this line then puts (1, 2, 3)
    // back.
    m_currentColor = color;
}

void CEMapItemDialog::OnTableClicked(const QModelIndex& index)
{
    if (!index.isValid() || !m_bModifyMode)
        return;
    // Works like radio buttons: the clicked row is ticked and the others are cleared, so modify
    // mode has one target at a time.
    for (int row = 0; row < RowCount(); ++row) {
        m_pItemModel->item(row, 0)->setCheckState(row == index.row() ? Qt::Checked
                                                                     : Qt::Unchecked);
    }
    // A newly picked target replaces whatever name was typed before.
    m_widgets.pNameEdit->setText(RowText(index.row()));
}

void CEMapItemDialog::OnColorChanged(int index)
{
    m_currentColor = ColorOfIndex(index);
    // In add mode the box is hidden and the rows carry their own colours, so there is nothing to
    // preview.
    if (m_bModifyMode)
        EmitColorChange(m_currentColor);
}

void CEMapItemDialog::OnEditingFinished(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    const QString text = m_pItemModel->index(row, kNameColumn).data().toString();
    const uint key = RowKey(row);
    auto entry = m_result.find(key);
    if (entry == m_result.end())
        return;
    // A blank name is undone from m_result, which holds the last accepted one: "Gate" changed to
    // spaces shows "Gate" again. Other text is stored untrimmed.
    if (text.trimmed().isEmpty())
        m_pItemModel->setData(m_pItemModel->index(row, kNameColumn), entry->name, Qt::EditRole);
    else
        entry->name = text;
}

void CEMapItemDialog::OnComboBoxTextChanged(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The cell gives only a text, and its position in m_colorTexts is the colour index: the second
    // text gives index 1, (240, 240, 240). An unknown text gives -1 and leaves the colour as it
    // was.
    const int colorIndex =
        int(m_colorTexts.indexOf(m_pItemModel->index(index.row(), kColorColumn).data().toString()));
    auto entry = m_result.find(RowKey(index.row()));
    if (colorIndex < 0 || entry == m_result.end())
        return;
    entry->color = ColorOfIndex(colorIndex);
}

// Only modify mode can be refused here. Add mode accepts with nothing ticked and then leaves
// m_result empty.
void CEMapItemDialog::Confirm()
{
    auto tipAt = [](QWidget* pWidget, const QString& text) {
        CToolTip::showText(pWidget->mapToGlobal(QPoint(0, 0)), text, pWidget);
    };
    auto ticked = [this](int row) {
        return m_pItemModel->index(row, 0).data(Qt::CheckStateRole).toInt() != Qt::Unchecked;
    };
    if (m_bModifyMode) {
        if (m_widgets.pNameEdit->text().trimmed().isEmpty()) {
            tipAt(m_widgets.pNameEdit, tr("Name cannot be empty."));
            return;
        }
        // The page needs the one ticked camera or map; an unticked list is no choice.
        if (FindRow(ticked) < 0) {
            tipAt(m_widgets.pTable, NothingTickedText());
            return;
        }
    }
    // Runs after the last refusal, so a rejected OK leaves m_result whole for the next try. With
    // keys 7, 9 and 12 and only 9 ticked, just the entry for 9 remains.
    for (int row = 0; row < RowCount(); ++row) {
        if (!ticked(row))
            m_result.remove(RowKey(row));
    }
    accept();
}
