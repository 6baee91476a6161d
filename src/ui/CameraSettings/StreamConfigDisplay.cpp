// The Display tab of the camera settings page and the draw tools under the preview: the
// camera name, date and text overlays placed on the picture, and the privacy zones
// drawn on it.
#include "ui/CameraSettings/StreamConfig.h"

#include "ui/CameraSettings/StreamConfigForm.h"

#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/CameraSettings/StreamPreviewWnd.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/Public/RegExpValidator.h"
#include "ui/Public/UiCommon.h"
#include "ui/RemoteConfigDialogs/ChoiceLists.h"

#include "module/Public/Utilities/TextUtil.h"

#include <QDebug>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <cstring>

using namespace Vantic;

namespace {

// The position is the format's code, so code 4 is DD-MM-YYYY. FillDateFormats indexes the table
// with the code, so entries must not be reordered. The texts are marked for translation here and
// translated when the combo is filled.
const char* const kDateFormats[] = {
    QT_TRANSLATE_NOOP("CStreamConfig", "YYYY-MM-DD"), QT_TRANSLATE_NOOP("CStreamConfig", "MM-DD-YYYY"),
    QT_TRANSLATE_NOOP("CStreamConfig", "YYYY MM DD"), QT_TRANSLATE_NOOP("CStreamConfig", "MM DD YYYY"),
    QT_TRANSLATE_NOOP("CStreamConfig", "DD-MM-YYYY"), QT_TRANSLATE_NOOP("CStreamConfig", "DD MM YYYY"),
};

// An area of the picture in window pixels: the preview shows the picture at half size.
QRect WindowArea(const tagPictureArea& area)
{
    // setCoords takes two corners, not a size. An area at x 100 with width 201 gets left 50 and
    // right 150, and PictureArea turns that back into x 100 and width 200: odd values lose one
    // pixel.
    QRect rect;
    rect.setCoords(area.x / 2, area.y / 2, (area.x + area.width) / 2,
                   (area.y + area.height) / 2);
    return rect;
}

// A window rectangle as an area of the picture.
tagPictureArea PictureArea(const QRect& r)
{
    // Uses right minus left because QRect::width() is one larger and would make a zone grow with
    // every show and save. An emptied slot must be the rectangle from (0,0) to (0,0), which gives
    // size 0; a default QRect has right -1 and would give -2.
    return {r.left() * 2, r.top() * 2, (r.right() - r.left()) * 2, (r.bottom() - r.top()) * 2};
}



} // namespace

void CStreamConfig::InitialDisplayControls()
{
    CStreamConfigForm& f = *m_pForm;
    // These start disabled because setChecked emits no stateChanged when the state stays the same:
    // with the date box unchecked and a camera that shows no date, SetDateState would not run.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             f.label_18, f.label_32, f.m_pcheckBox_DisplayWeek, f.m_pcomboBox_DateFormat,
             f.m_pcomboBox_TimeFormat})
        pWidget->setEnabled(false);
    // The empty list selects the built-in formats; a camera that reports its own replaces them in
    // ShowStreamInfo_Display.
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
        // The codes start at 1, so they differ from the item's index and have to travel as item
        // data.
        f.m_pcomboBox_OSDAttrib->addItem(tr(attribute.text), attribute.code);
        f.m_pcomboBox_OSDAttrib->setItemData(f.m_pcomboBox_OSDAttrib->count() - 1,
                                             tr(attribute.text), Qt::ToolTipRole);
    }
    f.m_pComboOSDFontSize->addItem(tr("small"), 0);
    f.m_pComboOSDFontSize->addItem(tr("middle"), 1);
    f.m_pComboOSDFontSize->addItem(tr("large"), 2);
    // The limit counts bytes, not characters. setValidator does not take ownership; the line edit
    // given as parent deletes the validator.
    f.m_lineEdit_CameraName->setValidator(
        new CRegExpValidator(CStreamConfigLogic::NameLimitBytes(), f.m_lineEdit_CameraName));
    f.m_ptableWidgetString->SetColumnCount(1);
    f.m_ptableWidgetString->header()->hide();
    f.m_ptableWidgetString->SetHandCursor(true);

    connect(f.m_pcheckBox_DisplayDate, &QCheckBox::stateChanged, this,
            &CStreamConfig::SetDateState);
    connect(f.m_pcheckBox_Tampering, &QCheckBox::stateChanged, this,
            &CStreamConfig::OnTamperingCheckStateChanged);
    connect(f.m_pbtnDisplaySave, &QPushButton::clicked, this, &CStreamConfig::OnBtnSaveDisplay);
    connect(m_pLogic, &CStreamConfigLogic::SignalDisplaySaved, this,
            &CStreamConfig::OnDisplaySaved);
}

void CStreamConfig::InitialDrawTools()
{
    CStreamConfigForm& f = *m_pForm;
    f.m_pcomboBox_DrawMode->addItem(tr("Draw Privacy Zone"), 0);
    f.m_pcomboBox_DrawMode->addItem(tr("Draw OSD/Name/Text"), 1);
    // Connected after the items are added: the first addItem moves the index from -1 to 0, which
    // would run DrawModeCombChanged and store half-built controls as the operator's edit.
    connect(f.m_pcomboBox_DrawMode, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CStreamConfig::DrawModeCombChanged);
    connect(f.m_pbtnWhole, &QToolButton::clicked, this, &CStreamConfig::OnBtnWholeArea);
    connect(f.m_pbtnDelete, &QToolButton::clicked, this, &CStreamConfig::OnBtnDelet);
    connect(f.m_pbtnDeleteAll, &QToolButton::clicked, this, &CStreamConfig::OnBtnDeletAll);
    connect(f.m_pSlider_Sensitivity, &QSlider::valueChanged, this,
            &CStreamConfig::OnSliderSensitivityValueChanged);
    connect(m_pLogic, &CStreamConfigLogic::SignalDetectionSaved, this,
            &CStreamConfig::OnDetectionSaved);
}

// Clearing drops the selection, so a caller that shows a camera has to select the format again
// afterwards.
void CStreamConfig::FillDateFormats(const std::vector<std::string>& codes)
{
    QComboBox* pCombo = m_pForm->m_pcomboBox_DateFormat;
    pCombo->clear();
    // The camera's order is kept, and codes other than a single digit from 0 to 5 are skipped. The
    // codes "4", "7", "0" give DD-MM-YYYY and then YYYY-MM-DD.
    if (!codes.empty()) {
        for (const std::string& code : codes) {
            if (code.size() == 1 && code[0] >= '0' && code[0] <= '5')
                pCombo->addItem(tr(kDateFormats[code[0] - '0']), code[0] - '0');
        }
        return;
    }
    // English shows the formats its readers use.
    const bool english = TranslatorSetting() == 0;
    // With the English setting codes 0, 1 and 4 are offered, otherwise all six.
    for (int code = 0; code < 6; ++code) {
        if (!english || code == 0 || code == 1 || code == 4)
            pCombo->addItem(tr(kDateFormats[code]), code);
    }
}

void CStreamConfig::SetDateState()
{
    // Runs for the operator's click and also when ShowStreamInfo_Display changes the box.
    const bool on = m_pForm->m_pcheckBox_DisplayDate->isChecked();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pForm->label_18, m_pForm->label_32, m_pForm->m_pcheckBox_DisplayWeek,
             m_pForm->m_pcomboBox_DateFormat, m_pForm->m_pcomboBox_TimeFormat})
        pWidget->setEnabled(on);
}

void CStreamConfig::ShowStreamInfo_Display()
{
    if (!IsTabBuilt(TAB_DISPLAY))
        return;
    CStreamConfigForm& f = *m_pForm;
    // A copy, so the rest of the method works from one state even though it calls setters of the
    // logic on the way.
    const tagDisplayValues values = m_pLogic->Display();
    if (m_pLogic->SupportsPrivacyMask()) {
        f.m_pcheckBox_Tampering->show();
        f.m_pcomboBox_DrawMode->setEnabled(true);
    } else {
        f.m_pcheckBox_Tampering->hide();
        // Without privacy masks the overlays are all that can be placed, so the mode is set to
        // them and the combo locked.
        SelectOSDDrawMode();
        f.m_pcomboBox_DrawMode->setEnabled(false);
    }
    f.m_pcheckBox_DisplayName->setChecked(values.showName);
    f.m_lineEdit_CameraName->setEnabled(true);
    f.m_lineEdit_CameraName->setText(values.name);
    f.m_pcheckBox_DisplayDate->setChecked(values.showDate);
    f.m_pcheckBox_DisplayWeek->setChecked(values.showWeek);
    if (m_pLogic->HasDateTypes())
        FillDateFormats(m_pLogic->DateTypes());
    // A missing format becomes -1, which matches no item because the codes run from 0 to 5, and so
    // ends in the fallback below.
    const int date = f.m_pcomboBox_DateFormat->findData(values.dateFormat.value_or(-1));
    if (date >= 0) {
        f.m_pcomboBox_DateFormat->setCurrentIndex(date);
    } else {
        // A format not offered shows the first one, and that is no edit of the operator's.
        f.m_pcomboBox_DateFormat->setCurrentIndex(0);
        m_pLogic->SetDisplayReadDateFormat(0);
    }
    SelectChoice(f.m_pcomboBox_TimeFormat, values.hourFormat);
    const bool fontSize = m_pLogic->SupportsOsdFontSize();
    f.m_plabelOSDFontSize->setVisible(fontSize);
    f.m_pComboOSDFontSize->setVisible(fontSize);
    if (fontSize)
        SelectChoice(f.m_pComboOSDFontSize, values.fontSize);
    SelectChoice(f.m_pcomboBox_OSDAttrib, values.attribute);

    CTableView* pTable = f.m_ptableWidgetString;
    // If the text overlays could not be read, the table is locked.
    pTable->setEnabled(!m_pLogic->TextOverlayFailed());
    pTable->ClearAll();
    // Row number and overlay index are the same here. SavePageDisplay relies on it when it pairs
    // row j with the preview's slot j.
    for (const tagTextOverlayValues& overlay : values.overlays) {
        const int row = pTable->AppendRow();
        pTable->SetItemMaxBytes(row, 0, CStreamConfigLogic::OverlayTextLimitBytes());
        pTable->SetItemText(row, 0, overlay.text);
        pTable->SetItemData(row, 0, UiToolkit::PlainToolTip(overlay.text), Qt::ToolTipRole);
        pTable->SetItemCheckState(row, 0, overlay.checked);
        pTable->SetItemFlags(row, 0,
                             Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                 | Qt::ItemIsUserCheckable);
    }
    if (m_pPreviewWnd->IsPreviewing() && IsOSDDrawMode() == 1)
        SetPreviewOSDItems();
    {
        // The shown switch is the record's: nothing to take back from the controls.
        const QScopedValueRollback<bool> showing(m_bShowingDisplay, true);
        f.m_pcheckBox_Tampering->setChecked(values.privacy);
    }
    // Needed as well as the handler: when the switch already had the right state no signal came,
    // and the preview would still show the previous picture's zones and texts.
    if (m_nCurPage == TAB_DISPLAY)
        ShowDrawArea(TAB_DISPLAY);
}

// Takes the overlay mutex itself. It is a std::mutex and not recursive, so a caller that still
// holds it would deadlock; SavePageDisplay and ShowDrawAreaDisplay therefore end their locked
// blocks first.
void CStreamConfig::SetPreviewOSDItems()
{
    const tagDisplayValues values = m_pLogic->Display();
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    // drawText writes just the bytes of the text and leaves the rest of the slot as it is, so it
    // depends on the slots being cleared first. A text longer than the slot is cut.
    editor.ClearOSD();
    const auto drawText = [&editor](int item, const std::string& text) {
        CPreviewAreaEditor::OSDText& shown = editor.OSDTextOf(item);
        std::copy_n(text.begin(), std::min(text.size(), shown.size()), shown.begin());
    };
    // Overlay j uses slot j, the camera name slot 8 and the date slot 9, so the overlays have to
    // stay below 8.
    for (int j = 0; j < int(values.overlays.size()); ++j) {
        const tagTextOverlayValues& overlay = values.overlays[std::size_t(j)];
        if (!overlay.drawn)
            continue;
        // moveTo shifts the rectangle and keeps its size. Picture coordinates are halved for the
        // window, so x 200 is drawn at 100.
        editor.OSDRect(j).moveTo(overlay.x / 2, overlay.y / 2);
        drawText(j, overlay.drawnText);
    }
    if (values.showName) {
        drawText(8, values.drawnName);
        editor.OSDRect(8).moveTo(values.nameX / 2, values.nameY / 2);
    }
    if (values.dateDrawn) {
        // The date slot gets a nonzero first byte instead of a text, which marks it as in use.
        editor.OSDTextOf(9)[0] = 1;
        editor.OSDRect(9).moveTo(values.dateX / 2, values.dateY / 2);
    }
    editor.SetSelectedOSD(9);
}

// Moves the tab's controls and the places on the preview into the logic and writes nothing to the
// camera; SaveDisplay does that. The switch and draw mode handlers call it too, so that unsaved
// edits survive a refill of the preview. It returns true in every case.
bool CStreamConfig::SavePageDisplay()
{
    CStreamConfigForm& f = *m_pForm;
    tagDisplayEdit edit;
    edit.showName = f.m_pcheckBox_DisplayName->isChecked();
    edit.name = f.m_lineEdit_CameraName->text();
    edit.showDate = f.m_pcheckBox_DisplayDate->isChecked();
    edit.showWeek = f.m_pcheckBox_DisplayWeek->isChecked();
    edit.privacy = f.m_pcheckBox_Tampering->isChecked();
    edit.attribute = CurrentChoice(f.m_pcomboBox_OSDAttrib);
    edit.dateFormat = CurrentChoice(f.m_pcomboBox_DateFormat);
    edit.hourFormat = CurrentChoice(f.m_pcomboBox_TimeFormat);
    edit.fontSize = CurrentChoice(f.m_pComboOSDFontSize);

    CTableView* pTable = f.m_ptableWidgetString;
    std::vector<int> cleared;
    {
        // Held while places and zones are read and while removed texts are reset, so the edit is
        // taken from one state of the preview.
        std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
        CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
        // The logic takes the table's rows up to the overlays the camera has.
        for (int j = 0; j < pTable->RowCount(); ++j) {
            tagTextOverlayEdit overlay;
            overlay.text = pTable->GetItemText(j, 0);
            overlay.checked = pTable->GetItemData(j, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
            // Window places are doubled back to picture coordinates. An overlay read at x 101 is
            // drawn at 50 and comes back as 100.
            overlay.x = editor.OSDRect(j).left() * 2;
            overlay.y = editor.OSDRect(j).top() * 2;
            edit.overlays.push_back(overlay);
        }
        edit.nameX = editor.OSDRect(8).left() * 2;
        edit.nameY = editor.OSDRect(8).top() * 2;
        edit.dateX = editor.OSDRect(9).left() * 2;
        edit.dateY = editor.OSDRect(9).top() * 2;
        // Each slot is stored under its own number; an empty one becomes an area of size 0.
        for (int z = 0; z < int(edit.privacyAreas.size()); ++z)
            edit.privacyAreas[std::size_t(z)] = PictureArea(editor.Area(z));
        // Returns the indexes of the overlays whose text was removed.
        cleared = m_pLogic->SetDisplay(edit);
        // A text removed since the read loses its place on the preview too.
        for (int j : cleared) {
            editor.OSDRect(j) = QRect(QPoint(0, 0), QPoint(0, 0));
            editor.SetSelectedOSD(-1);
        }
    }
    // Outside the locked block, because SetPreviewOSDItems locks the same mutex.
    if (IsOSDDrawMode() == 1)
        SetPreviewOSDItems();
    return true;
}

void CStreamConfig::OnBtnSaveDisplay()
{
    // The locked pointer keeps the stream alive until this method returns.
    const std::shared_ptr<CStream> pStream = m_pLogic->Stream().Lock();
    // A tab whose records never came writes nothing.
    if (pStream == nullptr || !pStream->IsOnline() || m_pLogic->UserID() < 0
        || !m_pLogic->TabWasRead(TAB_DISPLAY))
        return;
    // The order matters: refused copy targets are dropped first, then the controls go into the
    // logic, and SaveDisplay works from both.
    RecheckCopyTargets(TAB_DISPLAY);
    SavePageDisplay();
    // Switched off before the save starts, so that an answer which comes back during the call is
    // not undone by this line. OnDisplaySaved or OnTabSaveEnded switches it on again.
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
    // Comes before the check for the message service, so the button is usable again even if no
    // message can be shown.
    pSave->setEnabled(true);
    CBusinessInterfaceMgr* pMessages = m_context.Business();
    if (pMessages == nullptr)
        return;
    if (outcome.ok) {
        pMessages->ShowInformation(tr("Save successful."), this);
        return;
    }
    // The space is added with the prefix, so a tab without one gets a message with no leading
    // blank.
    const QString prefix = what.isEmpty() ? QString() : what + " ";
    pMessages->ShowEventInformation(prefix + tr("Save failed! Failed Camera:")
                                        + outcome.failedCameras,
                                    this, false);
}

QPushButton* CStreamConfig::TabSaveButton(int tab) const
{
    // The buttons of a tab that is not built are not looked up; callers have to expect null.
    if (!IsTabBuilt(tab))
        return nullptr;
    const CStreamConfigForm& f = *m_pForm;
    switch (tab) {
    case TAB_QUALITY: return f.m_pbtnQalitySave;
    case TAB_SCHEDULE: return f.m_pbtnScheduleSave;
    case TAB_DISPLAY: return f.m_pbtnDisplaySave;
    case TAB_PTZ: return f.m_pbtnPTZSave;
    // Other tabs have a save button if they have a detection layout, so DetectionUi is asked only
    // after that check.
    default: return Detection::Layout(tab) != nullptr ? DetectionUi(tab).save : nullptr;
    }
}

// For a save that ends with a text instead of an outcome. A tab without a button still gets its
// message.
void CStreamConfig::OnTabSaveEnded(int tab, const QString& text)
{
    if (QPushButton* pSave = TabSaveButton(tab))
        pSave->setEnabled(true);
    OnWriteEnded(text);
}

void CStreamConfig::OnWriteEnded(const QString& text)
{
    if (CBusinessInterfaceMgr* pMessages = m_context.Business())
        pMessages->ShowEventInformation(text, this, false);
}

void CStreamConfig::OnTamperingCheckStateChanged()
{
    // The preview is refilled from the records: what was placed on it is taken back first.
    if (m_nCurPage == TAB_DISPLAY && !m_bShowingDisplay)
        SavePageDisplay();
    // Also runs while a record is being shown, so tools and zones follow the switch.
    ShowDrawArea(m_nCurPage);
}

// ---- Draw tools ----

int CStreamConfig::IsOSDDrawMode() const
{
    // An empty choice counts as drawing privacy zones.
    return CurrentChoice(m_pForm->m_pcomboBox_DrawMode).value_or(0) != 0 ? 1 : 0;
}

void CStreamConfig::SelectOSDDrawMode()
{
    QComboBox* pCombo = m_pForm->m_pcomboBox_DrawMode;
    // Without the blocker a change here would run DrawModeCombChanged, which stores the page into
    // the logic and enters ShowDrawArea again in the middle of a refresh.
    QSignalBlocker blocker(pCombo);
    SelectChoice(pCombo, 1);
}

// Works out which tools fit the tab and its switch, shows them, loads the tab's areas into the
// preview, and last sets the draw mode and whether editing is allowed. A tab other than display,
// motion and tamper hides all the tools.
void CStreamConfig::ShowDrawArea(int tab)
{
    if (m_pPreviewWnd == nullptr)
        return;
    CStreamConfigForm& f = *m_pForm;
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
    // Delete tools act on zones, so they appear in privacy mode only; the mode combo stays visible
    // to switch back.
    if (tab == TAB_DISPLAY && enabled) {
        remove = !osd;
        removeAll = !osd;
        drawMode = true;
    } else if (tab == TAB_DISPLAY) {
        // With zones switched off the combo is hidden, so the mode is forced to the overlays and
        // cannot stay on zones unseen.
        SelectOSDDrawMode();
    } else if ((tab == TAB_MOTION || tab == TAB_TAMPER) && enabled) {
        slider = true;
        whole = true;
        remove = true;
        // The tamper tab offers whole area and delete, but no delete-all.
        removeAll = tab == TAB_MOTION;
    }
    // Set before the tab's own part runs, because a slider holds its value within its range: under
    // the tamper range of 1 to 3 a value of 5 would end up as 3.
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
    // Comes after SelectOSDDrawMode may have changed the combo, since the display tab's mode is
    // read from it.
    SetDrawAreaType(tab);
    // On the display tab names, dates and texts can be moved even with the zones off, so editing
    // stays on there.
    m_pPreviewWnd->SetEditEnabled(tab == TAB_DISPLAY ? true : enabled);
}

void CStreamConfig::ShowDrawAreaDisplay(bool enabled)
{
    // Zones switched off are saved empty.
    if (!enabled)
        m_pLogic->ClearPrivacyAreas();
    // Read after the clearing above, so zones that are switched off do not reach the preview.
    const tagDisplayValues values = m_pLogic->Display();
    {
        std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
        CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
        // Old zones have to go first, because the loop leaves the slot of an empty zone untouched.
        editor.ClearAreas();
        for (int z = 0; z < int(values.privacyAreas.size()); ++z) {
            // Zones without extent in the window are skipped: x 10 with width 1 gives left 5 and
            // right 5. The others keep their slot number, under which SavePageDisplay stores them
            // again.
            const QRect area = WindowArea(values.privacyAreas[std::size_t(z)]);
            if (area.left() < area.right() && area.top() < area.bottom())
                editor.Area(z) = area;
        }
    }
    // Called after the block above has released the mutex, which this call takes again.
    SetPreviewOSDItems();
}

void CStreamConfig::SetDrawAreaType(int tab)
{
    // Without a running preview the mode is left as it was.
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
    // Must come first: ShowDrawArea refills the preview from the logic, and whatever was drawn or
    // moved since the last store would be lost.
    SavePageDisplay();
    ShowDrawArea(m_nCurPage);
}

void CStreamConfig::OnBtnWholeArea()
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    CPreviewAreaEditor& editor = m_pPreviewWnd->Editor();
    // One area in slot 0 replaces all the others. setCoords takes the far corner, so right minus
    // left equals the full kPicWidth.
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
    // The selection is -1 when nothing is selected; the check keeps it from being used as an
    // index.
    if (selected < 0 || selected >= CPreviewAreaEditor::kSlots)
        return;
    // Both corners at (0,0) make the slot an area of size 0 when it is converted. The selection is
    // dropped too, so a second press does nothing.
    editor.Area(selected) = QRect(QPoint(0, 0), QPoint(0, 0));
    editor.SetSelectedArea(-1);
}

void CStreamConfig::OnBtnDeletAll()
{
    if (!m_pPreviewWnd->IsPreviewing())
        return;
    // The mutex covers both steps, so the selection cannot be seen pointing at an area that is
    // already cleared.
    std::lock_guard<std::mutex> lock(m_pPreviewWnd->OverlayMutex());
    m_pPreviewWnd->Editor().ClearAreas();
    m_pPreviewWnd->Editor().SetSelectedArea(-1);
}
