// The Display tab of the camera settings page and the draw tools under the preview: the
// camera name, date and text overlays placed on the picture, and the privacy zones
// drawn on it.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui_StreamConfig.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/UiCommon.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/Public/Utilities/TextUtil.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

using namespace Vantic;

namespace {

constexpr int kNameBytes = 32;

const char* const kDateFormats[] = {
    QT_TRANSLATE_NOOP("CStreamConfig", "YYYY-MM-DD"), QT_TRANSLATE_NOOP("CStreamConfig", "MM-DD-YYYY"),
    QT_TRANSLATE_NOOP("CStreamConfig", "YYYY MM DD"), QT_TRANSLATE_NOOP("CStreamConfig", "MM DD YYYY"),
    QT_TRANSLATE_NOOP("CStreamConfig", "DD-MM-YYYY"), QT_TRANSLATE_NOOP("CStreamConfig", "DD MM YYYY"),
};

std::uint8_t* OverlayEntry(ConfigBlock<420>& block, int entry)
{
    return block.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(entry);
}

// The area of a device (x, y, width, height) in window pixels.
QRect WindowArea(const std::array<std::uint8_t, 8>& area)
{
    const int x = ConfigRecord::U16(area.data(), 0);
    const int y = ConfigRecord::U16(area.data(), 2);
    const int w = ConfigRecord::U16(area.data(), 4);
    const int h = ConfigRecord::U16(area.data(), 6);
    QRect rect;
    rect.setCoords(x / 2, y / 2, (x + w) / 2, (y + h) / 2);
    return rect;
}

// A list with no current item keeps what the record holds.
std::uint8_t ComboCode(const QComboBox* pCombo, std::uint8_t stored)
{
    return pCombo->currentIndex() < 0 ? stored : std::uint8_t(pCombo->currentData().toInt());
}

} // namespace

void CStreamConfig::InitialDisplayControls()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             f.label_18, f.label_32, f.m_pcheckBox_DisplayWeek, f.m_pcomboBox_DateFormat,
             f.m_pcomboBox_TimeFormat})
        pWidget->setEnabled(false);
    FillDateFormats({});
    f.m_pcomboBox_TimeFormat->addItem(tr("24 hour"), 0);
    f.m_pcomboBox_TimeFormat->addItem(tr("12 hour"), 1);
    const struct {
        const char* text;
        int code;
    } attributes[] = {
        {QT_TRANSLATE_NOOP("CStreamConfig", "Transparent,Flash"), 1},
        {QT_TRANSLATE_NOOP("CStreamConfig", "Transparent,not Flash"), 2},
        {QT_TRANSLATE_NOOP("CStreamConfig", "Flash,not Transparent"), 3},
        {QT_TRANSLATE_NOOP("CStreamConfig", "not Transparent, not Flash"), 4},
    };
    for (const auto& attribute : attributes) {
        f.m_pcomboBox_OSDAttrib->addItem(tr(attribute.text), attribute.code);
        f.m_pcomboBox_OSDAttrib->setItemData(f.m_pcomboBox_OSDAttrib->count() - 1,
                                             tr(attribute.text), Qt::ToolTipRole);
    }
    f.m_pComboOSDFontSize->addItem(tr("small"), 0);
    f.m_pComboOSDFontSize->addItem(tr("middle"), 1);
    f.m_pComboOSDFontSize->addItem(tr("large"), 2);
    f.m_lineEdit_CameraName->setValidator(new CRegExpValidator(kNameBytes, f.m_lineEdit_CameraName));
    f.m_ptableWidgetString->SetColumnCount(1);
    f.m_ptableWidgetString->header()->hide();
    f.m_ptableWidgetString->SetHandCursor(true);
    f.m_pcomboBox_DrawMode->addItem(tr("Draw Privacy Zone"), 0);
    f.m_pcomboBox_DrawMode->addItem(tr("Draw OSD/Name/Text"), 1);

    connect(f.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetDateState);
    connect(f.m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnTamperingCheckStateChanged);
    connect(f.m_pbtnDisplaySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveDisplay);
    connect(f.m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStreamConfig::DrawModeCombChanged);
    connect(f.m_pbtnWhole, &QToolButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(f.m_pbtnDelete, &QToolButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(f.m_pbtnDeleteAll, &QToolButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
    connect(m_pLogic, &CStreamConfigLogic::SignalDisplaySaved, this,
            &CStreamConfig::OnDisplaySaved);
}

void CStreamConfig::FillDateFormats(const std::vector<std::string>& codes)
{
    QComboBox* pCombo = m_pForm->m_pcomboBox_DateFormat;
    pCombo->clear();
    if (!codes.empty()) {
        for (const std::string& code : codes) {
            if (code.size() == 1 && code[0] >= '0' && code[0] <= '5')
                pCombo->addItem(tr(kDateFormats[code[0] - '0']), code[0] - '0');
        }
        return;
    }
    // English shows the formats its readers use.
    const bool english = TranslatorSetting() == 0;
    for (int code = 0; code < 6; ++code) {
        if (!english || code == 0 || code == 1 || code == 4)
            pCombo->addItem(tr(kDateFormats[code]), code);
    }
}

void CStreamConfig::SetDateState()
{
    const bool on = m_pForm->m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pForm->label_18, m_pForm->label_32, m_pForm->m_pcheckBox_DisplayWeek,
             m_pForm->m_pcomboBox_DateFormat, m_pForm->m_pcomboBox_TimeFormat})
        pWidget->setEnabled(on);
}

void CStreamConfig::ShowStreamInfo_Display()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    tagDisplayBlocks& b = m_pLogic->Display();
    const DisplayConfigRecord& osd = b.nameOSD;
    if (m_pLogic->SupportsPrivacyMask()) {
        f.m_pcheckBox_Tampering->show();
        f.m_pcomboBox_DrawMode->setEnabled(true);
    } else {
        f.m_pcheckBox_Tampering->hide();
        SelectOSDDrawMode();
        f.m_pcomboBox_DrawMode->setEnabled(false);
    }
    f.m_pcheckBox_DisplayName->setChecked(osd.nameDisplay == 1);
    f.m_lineEdit_CameraName->setEnabled(true);
    char name[kNameBytes + 1] = {};
    std::copy(osd.name.begin(), osd.name.end(), name);
    f.m_lineEdit_CameraName->setText(ToQString(name, TEXT_ENCODING_LANGUAGE));
    f.m_pcheckBox_DisplayDate->setChecked(osd.osdDisplay != 0);
    f.m_pcheckBox_DisplayWeek->setChecked(osd.osdFields[OSD_WEEK] != 0);
    if (m_pLogic->HasDateTypes())
        FillDateFormats(m_pLogic->DateTypes());
    const int date = f.m_pcomboBox_DateFormat->findData(int(osd.osdFields[OSD_DATE_FORMAT]));
    if (date >= 0) {
        f.m_pcomboBox_DateFormat->setCurrentIndex(date);
    } else {
        // A format not offered shows the first one, and that is no edit of the operator's.
        f.m_pcomboBox_DateFormat->setCurrentIndex(0);
        m_pLogic->SetDisplayReadDateFormat(0);
    }
    f.m_pcomboBox_TimeFormat->setCurrentIndex(
        f.m_pcomboBox_TimeFormat->findData(int(osd.osdFields[OSD_HOUR_FORMAT])));
    const bool fontSize = m_pLogic->SupportsOsdFontSize();
    f.m_plabelOSDFontSize->setVisible(fontSize);
    f.m_pComboOSDFontSize->setVisible(fontSize);
    if (fontSize)
        f.m_pComboOSDFontSize->setCurrentIndex(
            f.m_pComboOSDFontSize->findData(int(osd.osdFields[OSD_FONT_SIZE])));
    f.m_pcomboBox_OSDAttrib->setCurrentIndex(
        f.m_pcomboBox_OSDAttrib->findData(int(osd.osdFields[OSD_ATTRIBUTE])));

    CTableView* pTable = f.m_ptableWidgetString;
    pTable->setEnabled(!m_pLogic->TextOverlayFailed());
    pTable->ClearAll();
    for (int j = 0; j < TextOverlay::kEntries; ++j) {
        const std::uint8_t* entry = OverlayEntry(b.showString, j);
        const int row = pTable->AppendRow();
        pTable->SetItemMaxBytes(row, 0, int(TextOverlay::kTextBytes));
        char text[TextOverlay::kTextBytes + 1] = {};
        std::memcpy(text, entry + TextOverlay::kText, TextOverlay::kTextBytes);
        const QString shown = ToQString(text, TEXT_ENCODING_LANGUAGE);
        pTable->SetItemText(row, 0, shown);
        pTable->SetItemData(row, 0, UiToolkit::PlainToolTip(shown), Qt::ToolTipRole);
        pTable->SetItemCheckState(row, 0, ConfigRecord::U16(entry, TextOverlay::kShow) != 0);
        pTable->SetItemFlags(row, 0,
                             Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                 | Qt::ItemIsUserCheckable);
    }
    if (m_pPreviewWnd->IsPreviewing() && IsOSDDrawMode() == 1)
        SetPreviewOSDItems();
    {
        // The shown switch is the record's: nothing to take back from the controls.
        const QScopedValueRollback<bool> showing(m_bShowingDisplay, true);
        f.m_pcheckBox_Tampering->setChecked(b.privacy.enabled != 0);
    }
    if (m_nCurPage == TAB_DISPLAY)
        ShowDrawArea(TAB_DISPLAY);
}

void CStreamConfig::SetPreviewOSDItems()
{
    tagDisplayBlocks& b = m_pLogic->Display();
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    editor.ClearOSD();
    for (int j = 0; j < TextOverlay::kEntries; ++j) {
        const std::uint8_t* entry = OverlayEntry(b.showString, j);
        // Only a show flag of 1 is drawn.
        if (ConfigRecord::U16(entry, TextOverlay::kShow) != 1)
            continue;
        editor.OSDRect(j).moveTo(ConfigRecord::U16(entry, TextOverlay::kX) / 2,
                                 ConfigRecord::U16(entry, TextOverlay::kY) / 2);
        std::memcpy(editor.OSDTextOf(j).data(), entry + TextOverlay::kText,
                    TextOverlay::kTextBytes);
    }
    const DisplayConfigRecord& osd = b.nameOSD;
    if (osd.nameDisplay == 1) {
        std::copy(osd.name.begin(), osd.name.end(), editor.OSDTextOf(8).begin());
        editor.OSDRect(8).moveTo(osd.nameX / 2, osd.nameY / 2);
    }
    if (osd.osdDisplay == 1) {
        editor.OSDTextOf(9)[0] = 1;
        editor.OSDRect(9).moveTo(osd.osdX / 2, osd.osdY / 2);
    }
    editor.SetSelectedOSD(9);
}

bool CStreamConfig::SavePageDisplay()
{
    Ui::CStreamConfigClass& f = *m_pForm;
    tagDisplayBlocks& b = m_pLogic->Display();
    const tagDisplayBlocks& read = m_pLogic->DisplayRead();
    DisplayConfigRecord& osd = b.nameOSD;
    osd.nameDisplay = f.m_pcheckBox_DisplayName->isChecked() ? 1 : 0;
    // The field need not be terminated; a longer name is cut at a character boundary.
    CopyTextToBuffer(osd.name.data(), osd.name.size(),
                     ToStdString(f.m_lineEdit_CameraName->text(), TEXT_ENCODING_LANGUAGE),
                     osd.name.size());
    osd.osdDisplay = f.m_pcheckBox_DisplayDate->isChecked() ? 1 : 0;
    osd.osdFields[OSD_WEEK] = f.m_pcheckBox_DisplayWeek->isChecked() ? 1 : 0;
    b.privacy.enabled = f.m_pcheckBox_Tampering->isChecked() ? 1 : 0;
    for (const auto& [pCombo, field] : {std::pair<QComboBox*, OsdField>{f.m_pcomboBox_OSDAttrib, OSD_ATTRIBUTE},
                                        {f.m_pcomboBox_DateFormat, OSD_DATE_FORMAT},
                                        {f.m_pcomboBox_TimeFormat, OSD_HOUR_FORMAT}})
        osd.osdFields[field] = ComboCode(pCombo, osd.osdFields[field]);
    if (m_pLogic->SupportsOsdFontSize())
        osd.osdFields[OSD_FONT_SIZE] =
            ComboCode(f.m_pComboOSDFontSize, osd.osdFields[OSD_FONT_SIZE]);

    CTableView* pTable = f.m_ptableWidgetString;
    {
        std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
        CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
        for (int j = 0; j < TextOverlay::kEntries && j < pTable->RowCount(); ++j) {
            std::uint8_t* entry = OverlayEntry(b.showString, j);
            char* text = reinterpret_cast<char*>(entry + TextOverlay::kText);
            CopyTextToBuffer(text, TextOverlay::kTextBytes,
                             ToStdString(pTable->GetItemText(j, 0), TEXT_ENCODING_LANGUAGE),
                             TextOverlay::kTextBytes);
            const std::size_t length = strnlen(text, TextOverlay::kTextBytes);
            const bool checked =
                pTable->GetItemData(j, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
            ConfigRecord::SetU16(entry, TextOverlay::kShow, checked ? 1 : 0);
            ConfigRecord::SetU16(entry, TextOverlay::kLength, std::uint16_t(length));
            const std::uint8_t* readEntry =
                read.showString.data() + TextOverlay::kFirst + TextOverlay::kEntryBytes * std::size_t(j);
            if (length == 0 && ConfigRecord::U16(readEntry, TextOverlay::kLength) != 0) {
                // A text removed since the read goes back without a position.
                ConfigRecord::SetU16(entry, TextOverlay::kX, 0);
                ConfigRecord::SetU16(entry, TextOverlay::kY, 0);
                editor.OSDRect(j) = QRect(QPoint(0, 0), QPoint(0, 0));
                editor.SetSelectedOSD(-1);
            } else if (length != 0) {
                ConfigRecord::SetU16(entry, TextOverlay::kX, std::uint16_t(editor.OSDRect(j).left() * 2));
                ConfigRecord::SetU16(entry, TextOverlay::kY, std::uint16_t(editor.OSDRect(j).top() * 2));
            }
        }
        if (osd.nameDisplay == 1) {
            osd.nameX = std::uint16_t(editor.OSDRect(8).left() * 2);
            osd.nameY = std::uint16_t(editor.OSDRect(8).top() * 2);
        }
        if (osd.osdDisplay == 1) {
            osd.osdX = std::uint16_t(editor.OSDRect(9).left() * 2);
            osd.osdY = std::uint16_t(editor.OSDRect(9).top() * 2);
        }
    }
    if (IsOSDDrawMode() == 1)
        SetPreviewOSDItems();
    {
        std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
        CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
        for (int z = 0; z < 4; ++z) {
            const QRect& r = editor.Area(z);
            std::array<std::uint8_t, 8>& area = b.privacy.areas[std::size_t(z)];
            ConfigRecord::SetU16(area.data(), 0, std::uint16_t(r.left() * 2));
            ConfigRecord::SetU16(area.data(), 2, std::uint16_t(r.top() * 2));
            ConfigRecord::SetU16(area.data(), 4, std::uint16_t((r.right() - r.left()) * 2));
            ConfigRecord::SetU16(area.data(), 6, std::uint16_t((r.bottom() - r.top()) * 2));
        }
    }
    return true;
}

void CStreamConfig::OnBtnSaveDisplay()
{
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_DISPLAY))
        return;
    RecheckCopyTargets(TAB_DISPLAY);
    SavePageDisplay();
    m_pForm->m_pbtnDisplaySave->setEnabled(false);
    m_pLogic->SaveDisplay();
}

void CStreamConfig::OnDisplaySaved(const tagSaveOutcome& outcome)
{
    ReportTabSaved(m_pForm->m_pbtnDisplaySave, outcome, QString());
}

void CStreamConfig::ReportTabSaved(QPushButton* pSave, const tagSaveOutcome& outcome,
                                   const QString& what)
{
    pSave->setEnabled(true);
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    if (pMessages == nullptr)
        return;
    if (outcome.ok) {
        pMessages->ShowInformation(tr("Save successful."), this);
        return;
    }
    const QString prefix = what.isEmpty() ? QString() : what + " ";
    pMessages->ShowEventInformation(prefix + tr("Save failed! Failed Camera:")
                                        + outcome.failedCameras,
                                    this, false);
}

void CStreamConfig::OnTamperingCheckStateChanged()
{
    // The preview is refilled from the records: what was placed on it is taken back first.
    if (m_nCurPage == TAB_DISPLAY && !m_bShowingDisplay)
        SavePageDisplay();
    ShowDrawArea(m_nCurPage);
}

// ---- Draw tools ----

int CStreamConfig::IsOSDDrawMode() const
{
    return m_pForm->m_pcomboBox_DrawMode->currentData().toInt() != 0 ? 1 : 0;
}

void CStreamConfig::SelectOSDDrawMode()
{
    QComboBox* pCombo = m_pForm->m_pcomboBox_DrawMode;
    QSignalBlocker blocker(pCombo);
    pCombo->setCurrentIndex(pCombo->findData(1));
}

void CStreamConfig::ShowDrawArea(int tab)
{
    if (m_pPreviewWnd == nullptr)
        return;
    Ui::CStreamConfigClass& f = *m_pForm;
    bool enabled = false;
    if (tab == TAB_DISPLAY)
        enabled = f.m_pcheckBox_Tampering->isChecked();
    else if (tab == TAB_MOTION)
        enabled = f.m_pcheckBox_Motion->isChecked();
    else if (tab == TAB_TAMPER)
        enabled = f.m_pcheckBox_Cover->isChecked();
    const bool osd = IsOSDDrawMode() == 1;
    bool slider = false;
    bool whole = false;
    bool remove = false;
    bool removeAll = false;
    bool drawMode = false;
    if (tab == TAB_DISPLAY && enabled) {
        remove = !osd;
        removeAll = !osd;
        drawMode = true;
    } else if (tab == TAB_DISPLAY) {
        SelectOSDDrawMode();
    } else if ((tab == TAB_MOTION || tab == TAB_TAMPER) && enabled) {
        slider = true;
        whole = true;
        remove = true;
        removeAll = tab == TAB_MOTION;
    }
    if (tab == TAB_MOTION)
        f.m_pSlider_Sensitivity->setRange(-1, 5);
    else if (tab == TAB_TAMPER)
        f.m_pSlider_Sensitivity->setRange(1, 3);
    f.m_plabel_Sensitivity->setVisible(slider);
    f.m_pSlider_Sensitivity->setVisible(slider);
    f.m_pbtnWhole->setVisible(whole);
    f.m_pbtnDelete->setVisible(remove);
    f.m_pbtnDeleteAll->setVisible(removeAll);
    f.m_pcomboBox_DrawMode->setVisible(drawMode);
    if (tab == TAB_DISPLAY)
        ShowDrawAreaDisplay(enabled);
    else if (tab == TAB_MOTION)
        ShowDrawAreaMotion();
    else if (tab == TAB_TAMPER)
        ShowDrawAreaTamper();
    SetDrawAreaType(tab);
    m_pPreviewWnd->SetEditEnabled(tab == TAB_DISPLAY ? true : enabled);
}

void CStreamConfig::ShowDrawAreaDisplay(bool enabled)
{
    tagDisplayBlocks& b = m_pLogic->Display();
    // Zones switched off are saved empty.
    if (!enabled)
        for (auto& area : b.privacy.areas)
            area.fill(0);
    {
        std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
        CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
        editor.ClearAreas();
        for (int z = 0; z < 4; ++z) {
            const QRect area = WindowArea(b.privacy.areas[std::size_t(z)]);
            if (area.left() < area.right() && area.top() < area.bottom())
                editor.Area(z) = area;
        }
    }
    SetPreviewOSDItems();
}

void CStreamConfig::SetDrawAreaType(int tab)
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    int mode = CPreviewAreaEditor::DRAW_NONE;
    if (tab == TAB_DISPLAY)
        mode = IsOSDDrawMode() == 1 ? CPreviewAreaEditor::DRAW_OSD : CPreviewAreaEditor::DRAW_PRIVACY;
    else if (tab == TAB_MOTION)
        mode = CPreviewAreaEditor::DRAW_MOTION;
    else if (tab == TAB_TAMPER)
        mode = CPreviewAreaEditor::DRAW_TAMPER;
    m_pPreviewWnd->SetDrawMode(mode);
}

void CStreamConfig::DrawModeCombChanged()
{
    SavePageDisplay();
    ShowDrawArea(m_nCurPage);
}

void CStreamConfig::OnBtnWholeArea()
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    editor.ClearAreas();
    editor.Area(0).setCoords(0, 0, CStreamPreviewWnd::kPicWidth, CStreamPreviewWnd::kPalHeight);
    editor.SetSelectedArea(0);
}

void CStreamConfig::OnBtnDelet()
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    const int selected = editor.SelectedArea();
    if (selected < 0 || selected >= CPreviewAreaEditor::kSlots)
        return;
    editor.Area(selected) = QRect(QPoint(0, 0), QPoint(0, 0));
    editor.SetSelectedArea(-1);
}

void CStreamConfig::OnBtnDeletAll()
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    m_pPreviewWnd->Editor().ClearAreas();
    m_pPreviewWnd->Editor().SetSelectedArea(-1);
}
