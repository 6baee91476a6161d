// Shows every toolkit widget with sample data. With --screenshots <folder> it
// writes one picture per page and per dialog, and of the screens' forms whose texts run
// long, and quits. With --language XX (the XX of
// "Vantic_XX.qm") it runs as the client does in that language: the language's
// translations from the application folder, its locale and its font.
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "ui/VanticApplication/VanticApplication.h"
#include "ui/Public/BaseDialog.h"
#include "ui/Public/Calendar/CalendarLabel.h"
#include "ui/Public/Calendar/CalendarView.h"
#include "ui/Public/Calendar/CalendarWidget.h"
#include "ui/Public/Calendar/DateEdit.h"
#include "ui/Public/Calendar/DateTimeEdit.h"
#include "ui/Public/Calendar/ComplexCalendarTimePopup.h"
#include "ui/Public/ChaseDialog.h"
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/ComboBox/FilterComboBox.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/ComboBox/ScheduleComBoBox.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/InputInfoDlg.h"
#include "ui/Public/IntSpinBox.h"
#include "ui/Public/IntervalSlider.h"
#include "ui/Public/ListWidget.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/LogBackup.h"
#include "ui/Public/Pager.h"
#include "ui/Public/PasswordLineEdit.h"
#include "ui/Public/PicLabelList.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/Progress.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RadioEditComb.h"
#include "ui/Public/RankButton.h"
#include "ui/Public/Schedule/ScheduleTemplateStore.h"
#include "ui/Public/Schedule/ScheduleGrid.h"
#include "ui/Public/Schedule/ScheduleWidget.h"
#include "ui/Public/Slider.h"
#include "ui/Public/SpeedLabel.h"
#include "ui/Public/Table/ItemRoles.h"
#include "ui/Public/Table/TableView.h"
#include "ui/Public/Table/TreeView.h"
#include "ui/Public/Table/TreeViewDelegate.h"
#include "ui/Public/TextFrame.h"
#include "ui/Public/TitleBar.h"
#include "ui/Public/TitleWidget.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui/Public/VanticStyle.h"
#include "ui/Public/VideoSlider.h"
#include "ui/Public/VolumeButton.h"
#include "ui/Public/WarningDlg.h"

#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmRoles.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "ui/AlarmEvent/DeviceSetalarm.h"
#include "ui/DeviceConfig/DeviceConfig.h"
#include "ui/Public/Context/UiContext.h"
#include "ui/RemoteConfigDialogs/HolidayConfig.h"
#include "ui/RemoteConfigDialogs/HolidayTempModel.h"
#include "ui/UserManagement/UserLoginDialog.h"
#include "ui/UserManagement/UserPermissionText.h"

#include "module/InfoMgr/CapabilitySet/DeviceConfigRecords.h"
#include "module/InfoMgr/CapabilitySet/DeviceTypeAbility.h"
#include "module/Public/ModuleContext.h"
#include "module/Public/Utilities/TextUtil.h"

// The forms of the screens, generated from the screens' own .ui files.
#include "ui_AlarmEvent.h"
#include "ui/DeviceConfig/DeviceConfigForm.h"
#include "ui/Decoder/DecoderConfig.h"
#include "ui/Decoder/DecoderConfigForm.h"
#include "ui/NvrServer/NVRConfig.h"
#include "ui/NvrServer/NvrConfigForm.h"
#include "ui_DlgFTPSettings.h"
#include "ui_ElectronicMap.h"
#include "ui_EventSearch.h"
#include "ui_LocalLogWidget.h"
#include "ui_PlaybackDownLoad.h"
#include "ui_RaidConfigDlg.h"
#include "ui_SystemOptionWidget.h"
#include "ui_UserConfig.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QPainter>
#include <QHBoxLayout>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QRadioButton>
#include <QStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// The state word an alarm row's message form ("%1 Start") puts beside the alarm's name.
constexpr int kStateWordRole = Qt::UserRole + 77;
QString StateWord(QString form)
{
    form.remove(QStringLiteral("%1"));
    const QString punctuation = QStringLiteral(" :\u00A0\uFF1A");
    while (!form.isEmpty() && punctuation.contains(form.front()))
        form.remove(0, 1);
    while (!form.isEmpty() && punctuation.contains(form.back()))
        form.chop(1);
    return form;
}

class SampleTemplate : public IScheduleTemplate
{
public:
    std::string GetName() const override { return m_name; }
    bool SetName(const std::string& name) override
    {
        m_name = name;
        return true;
    }
    void GetDay(std::vector<tagScheduleTimeSpan>& spans, int day) const override
    {
        spans = m_days[size_t(day)];
    }
    bool SetDay(const std::vector<tagScheduleTimeSpan>& spans, int day) override
    {
        m_days[size_t(day)] = spans;
        return true;
    }
    std::string m_name;
    std::array<std::vector<tagScheduleTimeSpan>, 8> m_days;
};

class SampleStore : public IScheduleTemplateStore
{
public:
    SampleStore()
    {
        for (int index = 0; index < kTemplateCount; ++index) {
            for (int day = 0; day < 8; ++day) {
                auto& spans = m_templates[size_t(index)].m_days[size_t(day)];
                if (index % 11 == 0)
                    spans = {Span(QTime(0, 0), QTime(23, 59, 59), 1)};
                else if (index % 11 == 1 && day < 5)
                    spans = {Span(QTime(8, 0), QTime(12, 0), 1), Span(QTime(13, 0), QTime(18, 0), 2)};
            }
        }
    }
    IScheduleTemplate* GetTemplate(int index) override
    {
        return index >= 0 && index < kTemplateCount ? &m_templates[size_t(index)] : nullptr;
    }
    static tagScheduleTimeSpan Span(const QTime& start, const QTime& end, int type)
    {
        return ScheduleGrid::SegmentToSpan(ScheduleSegment(start, end, type));
    }
    std::array<SampleTemplate, kTemplateCount> m_templates;
};

QWidget* Page(const QList<QPair<QString, QWidget*>>& rows)
{
    auto* page = new QWidget;
    auto* layout = new QFormLayout(page);
    for (const auto& row : rows)
        layout->addRow(row.first, row.second);
    return page;
}

QWidget* InputsPage()
{
    auto* validate = new CValidateLineEdit;
    validate->setText("Camera 01");
    auto* password = new CPasswordLineEdit;
    password->setText("secret");
    auto* filter = new CFilterLineEdit;
    filter->setText("gate");
    auto* spin = new CIntSpinBox;
    spin->setRange(0, 255);
    spin->setValue(42);
    auto* combo = new CComboBox;
    combo->addItems({"Main stream", "Sub stream", "Third stream"});
    auto* filterCombo = new CFilterComboBox;
    auto* filterModel = new QStandardItemModel(filterCombo);
    for (const char* name : {"DVR lobby", "NVR gate", "IP camera parking"})
        filterModel->appendRow(new QStandardItem(name));
    filterCombo->SetModel(filterModel);
    auto* path = new CPathComboBox;
    path->addItem("/var/lib/vantic/backup.xml");
    auto* schedule = new CScheduleComBoBox;
    schedule->addItem("Day Template");
    auto* radio = new CRadioEditComb;
    radio->SetMode(CRadioEditComb::ModeRadio);
    radio->SetText("Business Day");
    radio->SetSelected(true, true);
    auto* buttons = new QWidget;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->addWidget(new CPushButton("Confirm"));
    auto* disabled = new CPushButton("Disabled");
    disabled->setEnabled(false);
    buttonRow->addWidget(disabled);
    auto* rank = new CRankButton;
    rank->SetRank(2);
    buttonRow->addWidget(rank);
    // Labels and check boxes of a form part the current device does not offer.
    auto* unavailable = new QWidget;
    auto* unavailableRow = new QHBoxLayout(unavailable);
    auto* unavailableLabel = new QLabel("Sub stream:");
    unavailableLabel->setEnabled(false);
    unavailableRow->addWidget(unavailableLabel);
    auto* unavailableCheck = new QCheckBox("Record audio");
    unavailableCheck->setEnabled(false);
    unavailableRow->addWidget(unavailableCheck);
    auto* unavailableRadio = new QRadioButton("Event");
    unavailableRadio->setEnabled(false);
    unavailableRow->addWidget(unavailableRadio);
    auto* search = new CLocationViewWidget;
    auto* title = new CTitleWidget;
    title->setMinimumHeight(30);
    title->SetBackgroundColor(QColor(60, 63, 66));
    title->SetTitle("Title row of a dialog");
    return Page({{"Title widget", title},
                 {"Buttons", buttons},
                 {"Not offered", unavailable},
                 {"Name field", validate},
                 {"Password", password},
                 {"Filter", filter},
                 {"Search", search},
                 {"Spin box", spin},
                 {"Combo box", combo},
                 {"Filter combo", filterCombo},
                 {"Path chooser", path},
                 {"Schedule field", schedule},
                 {"Template item", radio}});
}

QWidget* ViewsPage()
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    auto* table = new CTableView;
    table->SetHeaderLabels({"  Device", "Address", "Action"});
    table->SetHeaderCheckState(0, false);
    const char* devices[][2] = {{"Lobby DVR", "192.168.1.10"},
                                {"Gate NVR", "192.168.1.11"},
                                {"Parking camera", "192.168.1.12"}};
    for (int row = 0; row < 3; ++row) {
        table->AppendRow();
        table->SetItemText(row, 0, devices[row][0]);
        table->SetItemText(row, 1, devices[row][1]);
        table->SetItemCheckState(row, 0, row != 1);
        table->SetItemButton(row, 2, "Login", QIcon(":/images/public/Schedule/Continuous.png"));
    }
    table->WidenColumnsToContents();
    table->selectionModel()->select(table->GetIndex(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The table takes the room its columns need, the tree the rest.
    layout->addWidget(table, 2);
    auto* tree = new CTreeView;
    tree->setItemDelegate(new CTreeViewDelegate(tree));
    tree->SetHeaderLabels({"Group"});
    for (int group = 0; group < 2; ++group) {
        const QModelIndex parent = tree->InsertRowAfter(
            group == 0 ? QModelIndex() : tree->model()->index(group - 1, 0));
        tree->SetItemText(parent, group == 0 ? "Entrance" : "Car park");
        tree->SetItemCheckState(parent, false);
        for (int camera = 0; camera < 3; ++camera) {
            tree->model()->insertRow(camera, parent);
            const QModelIndex child = tree->model()->index(camera, 0, parent);
            tree->SetItemText(child, QString("Camera %1").arg(camera + 1));
            tree->SetItemCheckState(child, camera == 0);
            tree->model()->setData(child, QPixmap(":/images/public/Schedule/Event.png"),
                                   ItemRole::RightPixmapRole);
        }
        tree->expand(parent);
    }
    layout->addWidget(tree, 1);
    return page;
}

QWidget* DatesPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* calendar = new CCalendarWidget;
    calendar->SetSelectedDate(QDate(2012, 5, 9));
    calendar->AddMarkedDate(QDate(2012, 5, 3), 0);
    calendar->AddMarkedDate(QDate(2012, 5, 17), 0);
    layout->addWidget(calendar, 0, 0, 3, 1);
    auto* range = new CCalendarWidget;
    range->SetSelectionMode(CCalendarWidget::MultiSelection);
    range->SetSelectedRange(QDate(2012, 5, 7), QDate(2012, 5, 11));
    layout->addWidget(range, 0, 1, 3, 1);
    auto* label = new CCalendarLabel;
    label->setDate(QDate(2012, 5, 9));
    layout->addWidget(label, 0, 2);
    auto* dateTime = new CDateTimeEdit;
    dateTime->setDateTime(QDateTime(QDate(2012, 5, 9), QTime(10, 16, 42)));
    layout->addWidget(dateTime, 1, 2);
    auto* date = new CDateEdit(QDate(2012, 5, 9));
    layout->addWidget(date, 2, 2);
    return page;
}

QWidget* PicturesPage(const QString& pictureFolder)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new CTitleBar("Entrance snapshots", 1);
    bar->AddButton(1, QString(), "Export", QIcon(":/images/public/Schedule/Copy.png"));
    bar->setFixedHeight(28);
    layout->addWidget(bar);
    auto* list = new CPicLabelList(96, 75);
    list->setMinimumSize(520, 170);
    QStringList paths;
    for (int i = 0; i < 14; ++i)
        paths << QString("%1/picture%2.png").arg(pictureFolder).arg(i % 4);
    list->AddPictures(paths);
    auto* pager = new CPageInfo;
    QObject::connect(list, &CPicLabelList::SignalSetPageInfo, pager,
                     [pager](uint count, uint current) {
                         pager->SetPageCount(count);
                         pager->ShowPage(current);
                     });
    QObject::connect(pager, &CPageInfo::SignalShowPage, list, &CPicLabelList::ShowPage);
    layout->addWidget(list);
    layout->addWidget(pager);
    QTimer::singleShot(0, list, [list]() {
        list->Refresh();
        list->SelectSerial(2);
        QList<CPicLabel*> tiles;
        list->GetTiles(&tiles);
        if (tiles.size() > 3)
            tiles.at(3)->SetAnimationStep(3);
    });
    return page;
}

QWidget* SlidersPage()
{
    auto* level = new CSlider(Qt::Horizontal);
    level->setRange(0, 100);
    level->SetLevels({"1", "2", "3"});
    level->SetShowLevelText(true);
    level->setValue(50);
    level->setMinimumHeight(30);
    auto* plain = new CSlider(Qt::Horizontal);
    plain->setRange(0, 100);
    plain->setValue(30);
    auto* video = new CVideoSlider;
    video->setRange(0, 100);
    video->setValue(60);
    auto* speed = new CIntervalSlider;
    speed->SetMiddle();
    auto* volume = new CVolumeButton;
    volume->setText("Volume");
    auto* progress = new QProgressBar;
    progress->setValue(65);
    auto* speedLabel = new CSpeedLabel;
    speedLabel->SetText("2x");
    return Page({{"Level slider", level},
                 {"Slider", plain},
                 {"Video slider", video},
                 {"Speed", speed},
                 {"Progress", progress},
                 {"Volume", volume},
                 {"Speed label", speedLabel}});
}

void WriteSamplePictures(const QString& folder)
{
    const QColor colours[] = {QColor(70, 110, 160), QColor(160, 90, 60), QColor(80, 140, 90),
                              QColor(130, 120, 150)};
    for (int i = 0; i < 4; ++i) {
        QImage image(192, 150, QImage::Format_RGB32);
        image.fill(colours[i]);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        painter.drawRect(20, 20, 150, 110);
        painter.end();
        image.save(QString("%1/picture%2.png").arg(folder).arg(i));
    }
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& first, const QColor& second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The colour most pixels of a picture have: what a widget's text is drawn on. Close shades
// count together, so that a gradient face (a button's) outweighs its one-colour border; the
// answer is their mean.
QColor DominantColour(const QImage& image)
{
    struct Shades
    {
        int count = 0;
        long red = 0;
        long green = 0;
        long blue = 0;
    };
    std::map<int, Shades> groups;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb pixel = image.pixel(x, y);
            Shades& shades =
                groups[(qRed(pixel) >> 5) << 6 | (qGreen(pixel) >> 5) << 3 | qBlue(pixel) >> 5];
            ++shades.count;
            shades.red += qRed(pixel);
            shades.green += qGreen(pixel);
            shades.blue += qBlue(pixel);
        }
    }
    const Shades* pBest = nullptr;
    for (const auto& [key, shades] : groups) {
        if (pBest == nullptr || shades.count > pBest->count)
            pBest = &shades;
    }
    if (pBest == nullptr)
        return QColor(Qt::black);
    return QColor(int(pBest->red / pBest->count), int(pBest->green / pBest->count),
                  int(pBest->blue / pBest->count));
}

// The text a widget shows and the palette role it is drawn in.
QString ShownText(const QWidget* widget, QPalette::ColorRole& role)
{
    role = widget->foregroundRole();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    role = QPalette::Text;
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable() ? QString() : combo->currentText();
    return QString();
}

// The size a widget's text needs: its size hint, except where hints carry deliberate
// slack: for radio buttons and check boxes the indicator, its spacing and the text; for
// push and tool buttons, which forms often give a fixed height, the text and its icon
// within a small border, one line high.
QSize NeededSize(const QWidget* widget, const QString& text)
{
    const QSize hint = widget->sizeHint();
    const QStyle* style = widget->style();
    const QSize textSize = widget->fontMetrics().size(Qt::TextShowMnemonic, text);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button != nullptr && qobject_cast<const QCheckBox*>(widget) == nullptr
        && qobject_cast<const QRadioButton*>(widget) == nullptr) {
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        int width = std::min(hint.width(), textSize.width() + icon + 6);
        // A push button of text alone draws it inside its contents' rectangle (the style
        // sheet's padding and the frame outside it): the text must fit there.
        if (qobject_cast<const QPushButton*>(widget) != nullptr && button->icon().isNull()) {
            QStyleOptionButton option;
            option.initFrom(widget);
            option.text = text;
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            const int inside =
                style->subElementRect(QStyle::SE_PushButtonContents, &option, widget).width();
            width = std::max(width, widget->width() - inside + textSize.width() + icon);
        }
        return QSize(width, std::min(hint.height(), textSize.height()));
    }
    QStyle::PixelMetric indicator = QStyle::PM_ExclusiveIndicatorWidth;
    QStyle::PixelMetric spacing = QStyle::PM_RadioButtonLabelSpacing;
    if (qobject_cast<const QCheckBox*>(widget) != nullptr) {
        indicator = QStyle::PM_IndicatorWidth;
        spacing = QStyle::PM_CheckBoxLabelSpacing;
    } else if (qobject_cast<const QRadioButton*>(widget) == nullptr) {
        return hint;
    }
    const int width = style->pixelMetric(indicator, nullptr, widget)
                      + style->pixelMetric(spacing, nullptr, widget)
                      + widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    return QSize(width, std::min(hint.height(), widget->fontMetrics().height()));
}

// Whether some installed font has a glyph for the character: Qt falls back from the
// widget's font to any font that has one, and draws a box when none has.
bool Drawable(char32_t character, const QFont& font)
{
    static std::map<char32_t, bool> s_known;
    if (QChar::isSpace(character) || QChar::category(character) == QChar::Other_Control
        || QFontMetrics(font).inFontUcs4(character))
        return true;
    const auto known = s_known.find(character);
    if (known != s_known.end())
        return known->second;
    bool found = false;
    for (const QString& family : QFontDatabase::families()) {
        found = QFontMetrics(QFont(family)).inFontUcs4(character);
        if (found)
            break;
    }
    s_known[character] = found;
    return found;
}

// The characters of a text that no installed font can draw, as "U+0E01".
QStringList Undrawable(const QString& text, const QFont& font)
{
    QStringList missing;
    for (const char32_t character : text.toUcs4()) {
        if (!Drawable(character, font))
            missing << QString("U+%1").arg(uint(character), 4, 16, QChar('0')).toUpper();
    }
    missing.removeDuplicates();
    return missing;
}

// Text drawn in its background's colour, text whose widget is smaller than the text
// needs (its size hint), and text no installed font can draw, in every visible widget
// of a window.
enum class Checks { All, ClippingAndFonts };

QStringList CheckTexts(QWidget* window, Checks checks = Checks::All)
{
    QStringList problems;
    // What the window shows, so a widget without a background of its own is seen on its
    // parent's.
    const QImage shown = window->grab().toImage();
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        QPalette::ColorRole role = QPalette::WindowText;
        const QString text = ShownText(widget, role);
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(window) || widget->width() <= 0
            || (widget != window && !window->isAncestorOf(widget)))
            continue;
        const QString name = QString("%1 \"%2\"").arg(widget->metaObject()->className(), text);
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const QColor background = DominantColour(shown.copy(area));
        // A disabled widget draws its text in the palette's disabled colours.
        const QColor foreground = widget->palette().color(
            widget->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
        if (checks == Checks::All && Contrast(foreground, background) < 3.0)
            problems << QString("%1: text %2 on %3").arg(name, foreground.name(), background.name());
        const QStringList missing = Undrawable(text, widget->font());
        if (!missing.isEmpty())
            problems << QString("%1: no font draws %2").arg(name, missing.join(' '));
        // Labels and buttons take their size hint from their text; wrapped labels do not.
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool sizedByText = (label != nullptr && !label->wordWrap())
                                 || qobject_cast<QAbstractButton*>(widget) != nullptr;
        const QSize hint = NeededSize(widget, text);
        if (sizedByText && (widget->width() < hint.width() || widget->height() < hint.height()))
            problems << QString("%1: clipped, %2x%3 for %4x%5")
                            .arg(name)
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(hint.width())
                            .arg(hint.height());
    }
    // A drop-down list shows the entry chosen: each of its entries must fit the box.
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (combo->isEditable() || !combo->isVisibleTo(window))
            continue;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        for (int item = 0; item < combo->count(); ++item) {
            const QString text = combo->itemText(item);
            const int icon = combo->itemIcon(item).isNull() ? 0 : combo->iconSize().width() + 4;
            const QSize content(combo->fontMetrics().horizontalAdvance(text) + icon,
                                combo->fontMetrics().height());
            const int needed =
                combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo)
                    .width();
            if (!text.trimmed().isEmpty() && combo->width() < needed)
                problems << QString("QComboBox %1: entry \"%2\" clipped, %3 for %4")
                                .arg(combo->objectName(), text)
                                .arg(combo->width())
                                .arg(needed);
        }
    }
    // A date-and-time field shows its whole text, the seconds too: as wide as it asks.
    for (QDateTimeEdit* edit : window->findChildren<QDateTimeEdit*>()) {
        if (!edit->isVisibleTo(window))
            continue;
        const int needed = edit->sizeHint().width();
        if (edit->width() < needed)
            problems << QString("QDateTimeEdit %1: \"%2\" cut, %3 for %4")
                            .arg(edit->objectName(), edit->text())
                            .arg(edit->width())
                            .arg(needed);
    }
    // A tab bar shows every tab whole: none elided, none beyond its end behind the arrows.
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(window))
            continue;
        const int space = 2 * bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QString text = bar->tabText(tab);
            const QRect rect = bar->tabRect(tab);
            const int needed =
                bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() + space / 2;
            if (text.trimmed().isEmpty() || !bar->isTabVisible(tab))
                continue;
            if (rect.width() < needed || rect.right() > bar->width())
                problems << QString("QTabBar %1: tab \"%2\" clipped, %3 for %4")
                                .arg(bar->objectName(), text)
                                .arg(std::min(rect.width(), bar->width() - rect.left()))
                                .arg(needed);
        }
    }
    // The selected rows of item views and drop-down lists: some pixel of the row must stand
    // out from the row's own colour, or its text cannot be seen.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (!view->isVisibleTo(window) || view->selectionModel() == nullptr
            || (view != window && !window->isAncestorOf(view)))
            continue;
        for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
            const QString text = index.data().toString();
            const QRect row = view->visualRect(index).intersected(view->viewport()->rect());
            if (text.trimmed().isEmpty() || row.isEmpty())
                continue;
            const QImage rowImage = shown.copy(
                QRect(view->viewport()->mapTo(window, row.topLeft()), row.size()));
            const QColor rowColour = DominantColour(rowImage);
            bool textSeen = false;
            for (int y = 0; y < rowImage.height() && !textSeen; ++y) {
                for (int x = 0; x < rowImage.width() && !textSeen; ++x)
                    textSeen = Contrast(QColor::fromRgb(rowImage.pixel(x, y)), rowColour) >= 3.0;
            }
            if (!textSeen)
                problems << QString("%1 \"%2\": selected text on %3 cannot be seen")
                                .arg(view->metaObject()->className(), text, rowColour.name());
        }
    }
    return problems;
}

// Header titles and cells of item views narrower than their text, or cut by the view's
// edge: a header that elides a title with a tool tip shows the whole text on the mouse, and
// so does a cell with a tool tip under such a title (a column whose width is fixed), so only
// a text without that counts as clipped.
QStringList CheckItemTexts(QWidget* window)
{
    QStringList problems;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        // A calendar's day numbers are laid out by Qt's calendar, centred in their cells.
        if (model == nullptr || !view->isVisibleTo(window)
            || dynamic_cast<CCalendarView*>(view) != nullptr)
            continue;
        const QString viewName = QString("%1 %2").arg(view->metaObject()->className(),
                                                       view->objectName());
        QHeaderView* header = nullptr;
        if (auto* tree = qobject_cast<QTreeView*>(view))
            header = tree->header();
        else if (auto* table = qobject_cast<QTableView*>(view))
            header = table->horizontalHeader();
        // A column whose title elides with a tool tip: its cells elide with theirs.
        const auto elides = [&](int section) {
            return header != nullptr && header->textElideMode() != Qt::ElideNone
                   && !model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).isNull();
        };
        if (header != nullptr && header->isVisibleTo(window)) {
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr,
                                                                header);
            const int shown = header->viewport()->width();
            for (int section = 0; section < header->count(); ++section) {
                const QString title = model->headerData(section, Qt::Horizontal).toString();
                if (header->isSectionHidden(section) || title.trimmed().isEmpty()
                    || elides(section))
                    continue;
                const int needed = header->fontMetrics().horizontalAdvance(title) + margin;
                const int left = header->sectionViewportPosition(section);
                const int right = left + header->sectionSize(section);
                // What the view shows of the section: all of it, or up to the view's edge
                // (a column beyond it is seen only by scrolling sideways).
                const int visible = std::max(0, std::min(right, shown) - std::max(left, 0));
                if (header->sectionSize(section) < needed || visible < needed)
                    problems << QString("%1: header \"%2\" clipped, %3 for %4")
                                    .arg(viewName, title)
                                    .arg(std::min(header->sectionSize(section), visible))
                                    .arg(needed);
            }
        }
        const QRect viewport = view->viewport()->rect();
        for (int row = 0; row < std::min(model->rowCount(), 40); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                const QRect cell = view->visualRect(index);
                if (text.trimmed().isEmpty() || cell.isEmpty()
                    || (!index.data(Qt::ToolTipRole).isNull() && elides(column)))
                    continue;
                QStyleOptionViewItem option;
                option.initFrom(view);
                option.rect = cell;
                option.font = view->font();
                option.fontMetrics = view->fontMetrics();
                const int needed = view->itemDelegateForIndex(index)->sizeHint(option, index).width();
                const QRect visible = cell.intersected(viewport);
                if (cell.width() + 1 < needed
                    || (!visible.isEmpty() && visible.width() + 1 < needed))
                    problems << QString("%1: cell \"%2\" clipped, %3 for %4")
                                    .arg(viewName, text)
                                    .arg(std::min(cell.width(), visible.width()))
                                    .arg(needed);
            }
        }
    }
    return problems;
}

// The alarm panel's content column elides (its width is fixed), but the state word of an
// alarm row must show whole: the operator tells a start from a stop by it.
QStringList CheckAlarmStateWords(QWidget* window)
{
    QStringList problems;
    auto* view = window->findChild<CTableView*>("pAlarmView");
    if (view == nullptr || view->model() == nullptr || !view->isVisibleTo(window))
        return problems;
    const QAbstractItemModel* model = view->model();
    const QFontMetrics metrics = view->fontMetrics();
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr,
                                                      view)
                            + 1);
    const QRect viewport = view->viewport()->rect();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, ALARM_COL_CONTENT);
        const QString text = index.data().toString();
        const QString word = index.data(kStateWordRole).toString();
        if (word.isEmpty())
            continue;
        // The text up to the end of its state word, with the ellipsis after it when more
        // follows: that much must fit.
        const int at = text.indexOf(word);
        const int end = at < 0 ? int(text.size()) : at + int(word.size());
        const QString shown = text.left(end);
        const int needed = metrics.horizontalAdvance(shown)
                           + (end < text.size() ? metrics.horizontalAdvance(QChar(0x2026)) : 0)
                           + margin;
        const QRect cell = view->visualRect(index);
        const QRect visible = cell.intersected(viewport);
        const int width = visible.isEmpty() ? cell.width() : std::min(cell.width(),
                                                                      visible.width());
        if (width < needed)
            problems << QString("alarm state word \"%1\" cut in \"%2\", %3 for %4")
                            .arg(word, text)
                            .arg(width)
                            .arg(needed);
    }
    return problems;
}

enum class Sizing { Adjust, AsShown };

bool Save(QWidget* widget, const QString& folder, const QString& name,
          Sizing sizing = Sizing::Adjust, Checks checks = Checks::All)
{
    if (sizing == Sizing::Adjust)
        widget->adjustSize();
    QApplication::processEvents();
    const bool saved = widget->grab().save(folder + "/" + name + ".png");
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(name));
    const QStringList problems =
        CheckTexts(widget, checks) + CheckItemTexts(widget) + CheckAlarmStateWords(widget);
    for (const QString& problem : problems)
        std::printf("  %s: %s\n", qPrintable(name), qPrintable(problem));
    return saved && problems.isEmpty();
}

// What the screens' code puts into their forms: the alarm panel's titles at its fixed
// column widths, the rights of a new user.
void FillForm(QWidget* form)
{
    if (auto* alarms = form->findChild<CTableView*>("pAlarmView")) {
        auto* model = new QStandardItemModel(alarms);
        CAlarmModel::SetHeaderTexts(*model);
        // A row of every alarm name, started and stopped, as the panel writes them.
        for (int i = 0; i < Vantic::ModuleTextTable::ALARM_NAME_COUNT; ++i) {
            const QString name = QCoreApplication::translate(
                "CVanticApplication",
                Vantic::ModuleTextTable::AlarmNameSource(static_cast<Vantic::ModuleTextTable::AlarmName>(i)));
            for (const char* state : {QT_TRANSLATE_NOOP("CAlarmModel", "%1 Start"),
                                      QT_TRANSLATE_NOOP("CAlarmModel", "%1 Stop")}) {
                const QString form = QCoreApplication::translate("CAlarmModel", state);
                QList<QStandardItem*> cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << new QStandardItem;
                QStandardItem* content = cells[ALARM_COL_CONTENT];
                content->setText(form.arg(name));
                content->setToolTip(content->text());
                // The source's own form (English) is the layout's, with the state last.
                if (form != QLatin1String(state))
                    content->setData(StateWord(form), kStateWordRole);
                model->appendRow(cells);
            }
        }
        alarms->setModel(model);
        CAlarmEvent::SetAlarmColumns(*alarms);
    }
    if (auto* rights = form->findChild<CTreeView*>("m_pLeftTreeView")) {
        auto* model = new QStandardItemModel(rights);
        model->setHorizontalHeaderLabels({QCoreApplication::translate("CUserPerModel", "All")});
        for (const int type : {0, 1, 2}) {
            for (const int id : PermissionsOfType(type)) {
                const QString text = PermissionToText(id);
                if (!text.isEmpty() && model->findItems(text).isEmpty()) {
                    auto* item = new QStandardItem(text);
                    item->setCheckable(true);
                    model->appendRow(item);
                }
            }
        }
        rights->setModel(model);
    }
}

// A screen's form as its screen sets it up: texts translated through the catalogue under
// the form's name, at the sizes the form gives.
template <typename Form, typename Widget = QWidget>
std::unique_ptr<QWidget> MakeForm(CUiContext&)
{
    auto widget = std::make_unique<Widget>();
    Form form;
    form.setupUi(widget.get());
    return widget;
}

// A disk table with a disk in each state the HDD page names, each kind and each attribute.
Vantic::ConfigBlock<Vantic::DiskTable::kBytes> SampleDisks()
{
    using namespace Vantic;
    using namespace Vantic::ConfigRecord;
    ConfigBlock<DiskTable::kBytes> disks{};
    const std::uint32_t states[] = {0, 1, 2, 3, 4, 5, 6, 7, 14};
    SetU32(disks.data(), DiskTable::kCount, std::uint32_t(std::size(states)));
    for (int disk = 0; disk < int(std::size(states)); ++disk) {
        const std::size_t at = DiskTable::Entry(disk);
        SetU32(disks.data(), at + DiskTable::kNumber, std::uint32_t(disk));
        SetU32(disks.data(), at + DiskTable::kCapacity, 4000000);
        SetU32(disks.data(), at + DiskTable::kFree, 2000000);
        SetU32(disks.data(), at + DiskTable::kStatus, states[disk]);
        SetU8(disks.data(), at + DiskTable::kAttribute, std::uint8_t(disk % 3));
        SetU8(disks.data(), at + DiskTable::kKind, std::uint8_t(disk % 5));
        SetU32(disks.data(), at + DiskTable::kGroup, std::uint32_t(disk + 1));
    }
    return disks;
}

// Holidays of each kind: by month and day, by week (the longest week texts: the fourth and
// the last week), by date; enabled and not.
CHolidayTempModel::Table SampleHolidays()
{
    using namespace Vantic;
    using namespace Vantic::ConfigRecord;
    struct Holiday
    {
        bool enabled;
        std::uint8_t mode;
        std::array<std::uint8_t, 8> date;
        const char* name;
    };
    const Holiday holidays[] = {
        {true, 0, {1, 1, 1, 2}, "New Year"},
        {false, 2, {0xE8, 0x07, 12, 24, 0xE8, 0x07, 12, 26}, "Christmas"},
        {true, 1, {9, 4, 3, 9, 4, 4}, "Harvest Festival"},
        {false, 1, {11, 5, 6, 12, 1, 7}, "Winter Break"},
    };
    CHolidayTempModel::Table table{};
    for (int row = 0; row < int(std::size(holidays)); ++row) {
        std::uint8_t* entry = table.data() + HolidayTable::Entry(row);
        SetU8(entry, HolidayTable::kEnable, holidays[row].enabled ? 1 : 0);
        SetU8(entry, HolidayTable::kMode, holidays[row].mode);
        for (std::size_t i = 0; i < holidays[row].date.size(); ++i)
            SetU8(entry, HolidayTable::kDate + i, holidays[row].date[i]);
        SetText(entry, HolidayTable::kName, HolidayTable::kNameBytes, holidays[row].name);
    }
    return table;
}

// The holiday editor on a holiday of the samples (0 by month and day, 2 by week).
template <int Row>
std::unique_ptr<QWidget> MakeHolidayDialog(CUiContext& context)
{
    auto* pHolidays = new CHolidayTempModel(context, -1, nullptr);
    pHolidays->SetTable(SampleHolidays(), true);
    auto dialog = std::make_unique<CHolidayConfig>(context, pHolidays, Row, nullptr);
    pHolidays->setParent(dialog.get());
    return dialog;
}

// "Device Setalarm" with its three tabs, at its fixed size.
std::unique_ptr<QWidget> MakeDeviceSetalarm(CUiContext& context)
{
    return std::make_unique<CDeviceSetalarm>(context, nullptr);
}

// The RAID dialog's form with its four tabs, at the dialog's size.
std::unique_ptr<QWidget> MakeRaidConfigForm(CUiContext&)
{
    auto dialog = std::make_unique<CBaseDialog>(nullptr, true, true, true, false, true);
    Ui_CRaidConfigDlgClass f;
    f.setupUi(dialog->GetContentFrame());
    dialog->setFixedSize(650, 535);
    return dialog;
}

// The device configuration dialog's form as the dialog fills it: its page list, the HDD
// page's disks and storage modes, the holiday table, in the dialog's frame and size.
std::unique_ptr<QWidget> MakeDeviceConfigForm(CUiContext& context)
{
    auto dialog = std::make_unique<CBaseDialog>(nullptr, false, false, false, false, false);
    CDeviceConfigForm f{};
    f.Ui_DeviceWndConfig::setupUi(dialog->GetContentFrame());
    CDeviceConfig::PrepareForm(f);
    for (int page = 0; page < Vantic::DEVICE_PAGE_COUNT; ++page)
        CDeviceConfig::SetupPage(f, Vantic::DeviceConfigPage(page));
    dialog->setFixedSize(900, 660);
    CDeviceConfig::SetupHDDTable(*f.m_pHDDTreeView);
    Vantic::tagDeviceConfigData data(*context.Module<Vantic::CDeviceTypeAbility>());
    data.disks.work = SampleDisks();
    CDeviceConfig::ShowDisks(*f.m_pHDDTreeView, Vantic::CDeviceConfigLogic(data).Disks(), 0);
    CDeviceConfig::FillStorageModes(*f.m_pcomboBox_StorageMode, true, true, true);
    auto* pHolidays = new CHolidayTempModel(context, -1, dialog.get());
    f.m_pHolidayTreeView->setModel(pHolidays);
    pHolidays->SetTable(SampleHolidays(), true);
    CDeviceConfig::SetHolidayColumns(*f.m_pHolidayTreeView);
    return dialog;
}

// The NVR configuration dialog's form with every page, in the dialog's frame and size.
std::unique_ptr<QWidget> MakeNvrConfigForm(CUiContext&)
{
    auto dialog = std::make_unique<CBaseDialog>(nullptr, false, false, false, false, false);
    CNvrConfigForm f{};
    f.Ui_NVRWndConfig::setupUi(dialog->GetContentFrame());
    for (int page = 0; page < Vantic::NVR_PAGE_COUNT; ++page)
        CNVRConfig::SetupPage(f, Vantic::NvrConfigPage(page));
    dialog->setFixedSize(868, 660);
    return dialog;
}

// The decoder configuration dialog's form with every page, in the dialog's frame and size.
std::unique_ptr<QWidget> MakeDecoderConfigForm(CUiContext&)
{
    auto dialog = std::make_unique<CBaseDialog>(nullptr, false, false, false, false, true);
    const CDecoderConfigForm form(dialog->GetContentFrame());
    for (int page = 0; page < CDecoderConfigLogic::DECODER_PAGE_COUNT; ++page)
        CDecoderConfig::SetupPage(form.Form(), CDecoderConfigLogic::Page(page));
    dialog->setFixedSize(868, 660);
    return dialog;
}

// Each form of the screens whose texts run long in some language, each page of a form
// with pages, as the operator sees it.
bool SaveForms(CUiContext& context, const QString& screenshots)
{
    using Maker = std::unique_ptr<QWidget> (*)(CUiContext&);
    static const std::pair<const char*, Maker> kForms[] = {
        {"deviceconfig", &MakeDeviceConfigForm},
        {"nvrconfig", &MakeNvrConfigForm},
        {"decoderconfig", &MakeDecoderConfigForm},
        {"alarmevent", &MakeForm<Ui::CAlarmEventClass>},
        {"devicesetalarm", &MakeDeviceSetalarm},
        {"eventsearch", &MakeForm<Ui::CEventSearchClass>},
        {"ftpsettings", &MakeForm<Ui::DlgFTPSettings>},
        {"raidconfig", &MakeRaidConfigForm},
        {"holidayconfig-month", &MakeHolidayDialog<0>},
        {"holidayconfig-week", &MakeHolidayDialog<2>},
        {"electronicmap", &MakeForm<Ui::CElectronicMapClass, QFrame>},
        {"localog", &MakeForm<Ui::CLocalLogWidgetClass>},
        {"playbackdownload", &MakeForm<Ui::CPlaybackDownloadClass>},
        {"systemoption", &MakeForm<Ui::CSystemOptionWidget>},
        {"userconfig", &MakeForm<Ui::CUserConfigWidget>},
    };
    bool ok = true;
    for (const auto& [file, make] : kForms) {
        std::unique_ptr<QWidget> form = make(context);
        const QString name = QString("form-%1").arg(file);
        FillForm(form.get());
        // A screen's page fills the main window's page area, which may be as small as its
        // layout allows: the form at its own size, or at its layout's minimum where larger.
        // The style sheet's padding counts in the sizes, so they are taken polished.
        form->ensurePolished();
        form->resize(form->size().expandedTo(form->minimumSizeHint()));
        form->show();
        QApplication::processEvents();
        // The form's pages: its stack with the most of them.
        QStackedWidget* pages = nullptr;
        for (QStackedWidget* stack : form->findChildren<QStackedWidget*>()) {
            if (pages == nullptr || stack->count() > pages->count())
                pages = stack;
        }
        const int count = pages != nullptr && pages->count() > 0 ? pages->count() : 1;
        for (int page = 0; page < count; ++page) {
            if (pages != nullptr && pages->count() > 0)
                pages->setCurrentIndex(page);
            // The screens' colours come from style rules on the screens' own classes, which
            // a bare form does not have: the screens' tests look at those.
            ok = Save(form.get(), screenshots,
                      count > 1 ? QString("%1-%2").arg(name).arg(page + 1) : name, Sizing::AsShown,
                      Checks::ClippingAndFonts)
                 && ok;
        }
    }
    return ok;
}

QString Option(const QStringList& args, const QString& name)
{
    const int flag = int(args.indexOf(name));
    return flag >= 0 && flag + 1 < args.size() ? args.at(flag + 1) : QString();
}

// The month and day names the calendars paint in the current locale, where no installed
// font draws them.
QStringList CheckLocaleNames()
{
    const QLocale locale;
    QString names;
    for (int month = 1; month <= 12; ++month)
        names += locale.monthName(month) + locale.standaloneMonthName(month, QLocale::ShortFormat);
    for (int day = 1; day <= 7; ++day)
        names += locale.dayName(day) + locale.standaloneDayName(day, QLocale::NarrowFormat);
    const QStringList missing = Undrawable(names, QApplication::font());
    if (missing.isEmpty())
        return {};
    return {QString("%1: no font draws %2").arg(locale.name(), missing.join(' '))};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setStyle(new CVanticStyle);
    QFile qss(":/qss/Vantic.qss");
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
    SampleStore store;
    // The module and UI services the screens' models ask for, without a device or a database.
    Vantic::CModuleContext module;
    CUiContext context(module);

    const QStringList args = app.arguments();
    const QString screenshots = Option(args, "--screenshots");
    // The client's own font, as the client sets it before its language's.
    app.setFont(CVanticApplication::DefaultFont());
    // Owns the installed translators; built before any widget takes the locale.
    std::unique_ptr<ClientLanguageMgr> languages;
    const QString language = Option(args, "--language");
    if (!language.isEmpty()) {
        const int row = ClientLanguageMgr::RowOfLanguage(language);
        languages = std::make_unique<ClientLanguageMgr>(Vantic::GetAppDir());
        const ClientLanguageProperty* pEntry = row < 0 ? nullptr : languages->FindEntry(row);
        if (pEntry == nullptr) {
            std::fprintf(stderr, "no language \"%s\": %stranslations/Vantic_%s.qm did not load\n",
                         qPrintable(language), qPrintable(Vantic::GetAppDir()),
                         qPrintable(language));
            return 2;
        }
        ClientLanguageMgr::InstallTranslators(*pEntry);
        app.setFont(CVanticApplication::LanguageFont(row, CVanticApplication::DefaultFont()));
        std::printf("language %s: entry %d, locale %s\n", qPrintable(language), row,
                    qPrintable(pEntry->GetLocale().name()));
    }
    const QString pictureFolder = QDir::temp().filePath("vantic-gallery-pictures");
    QDir().mkpath(pictureFolder);
    WriteSamplePictures(pictureFolder);

    QTabWidget tabs;
    tabs.setWindowTitle("Vantic widget gallery");
    tabs.addTab(InputsPage(), "Inputs");
    tabs.addTab(ViewsPage(), "Views");
    tabs.addTab(DatesPage(), "Dates");
    tabs.addTab(PicturesPage(pictureFolder), "Pictures");
    tabs.addTab(SlidersPage(), "Sliders");
    tabs.resize(900, 560);
    tabs.show();

    if (screenshots.isEmpty())
        return app.exec();

    QDir().mkpath(screenshots);
    bool ok = true;
    for (const QString& problem : CheckLocaleNames()) {
        std::printf("  %s\n", qPrintable(problem));
        ok = false;
    }
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QApplication::processEvents();
        ok = Save(&tabs, screenshots, "page-" + tabs.tabText(i).toLower()) && ok;
    }
    // A drop-down list open on its second item, as the operator sees it while choosing.
    tabs.setCurrentIndex(0);
    if (auto* combo = tabs.widget(0)->findChild<CComboBox*>()) {
        combo->setCurrentIndex(1);
        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = combo->view();
        ok = Save(list->window(), screenshots, "popup-combo", Sizing::AsShown) && ok;
        combo->hidePopup();
        combo->setCurrentIndex(0);
    }
    CWarningDlg message;
    message.SetTitle("Vantic");
    message.SetText("The device \"Lobby DVR\" is offline.");
    message.ShowCloseBtn(true);
    message.ShowBottomBar(false);
    message.show();
    ok = Save(&message, screenshots, "dialog-message") && ok;
    CWarningDlg question;
    question.SetTitle("Vantic");
    question.SetText("Delete the selected devices?");
    question.ShowCloseBtn(true);
    question.show();
    ok = Save(&question, screenshots, "dialog-question") && ok;
    ChaseDialog busy(nullptr, ":/images/Loading.gif", "Please wait...", true);
    busy.show();
    ok = Save(&busy, screenshots, "dialog-busy") && ok;
    CProgress progress;
    progress.SetProgressText("Downloading 3 of 7");
    progress.show();
    progress.OnProgressChanged(3, 7);
    ok = Save(&progress, screenshots, "dialog-progress") && ok;
    CInputInfoDlg name;
    name.SetTitle("Preset Name");
    name.SetName("Preset 1");
    name.ShowCloseBtn(true);
    name.show();
    ok = Save(&name, screenshots, "dialog-name") && ok;
    CLogBackup backup;
    backup.show();
    ok = Save(&backup, screenshots, "dialog-logbackup") && ok;
    // No user yet: the first start's registration, at the dialog's fixed size.
    CUserLoginDialog registration(context, CUserLoginDialog::MODE_LOGIN, nullptr);
    registration.show();
    ok = Save(&registration, screenshots, "dialog-register", Sizing::AsShown) && ok;
    ScheduleWidget editor(&store, ScheduleWidget::RecordKind | ScheduleWidget::ConfirmEnabled,
                          true, nullptr, true);
    editor.TemplateButtons()[1]->OnSetSelected();
    editor.show();
    ok = Save(&editor, screenshots, "dialog-schedule") && ok;
    CCalendarWidget popupCalendar;
    popupCalendar.SetSelectedDate(QDate(2012, 5, 9));
    popupCalendar.show();
    CDateTimeEdit dateTime;
    dateTime.setDateTime(QDateTime(QDate(2012, 5, 9), QTime(10, 16, 42)));
    dateTime.show();
    dateTime.ShowPopup();
    ok = Save(dateTime.Popup(), screenshots, "popup-datetime") && ok;
    ok = SaveForms(context, screenshots) && ok;
    CTextFrame textFrame;
    textFrame.SetText("Entrance 01");
    textFrame.resize(120, 30);
    textFrame.show();
    ok = Save(&textFrame, screenshots, "text-frame") && ok;
    return ok ? 0 : 1;
}
