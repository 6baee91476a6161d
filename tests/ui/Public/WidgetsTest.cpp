// Pager, tile list paging and selection, title bar, path chooser, line edits,
// sliders, volume control, buttons and the style's progress arithmetic.
#include "ui/Public/ComboBox/ComboBox.h"
#include "ui/Public/ComboBox/FilterComboBox.h"
#include "ui/Public/ComboBox/GroupComboBox.h"
#include "ui/Public/ComboBox/PathComboBox.h"
#include "ui/Public/ComboBox/ScheduleComBoBox.h"
#include "ui/Public/DelayButton.h"
#include "ui/Public/FileDialog.h"
#include "ui/Public/FilterLineEdit.h"
#include "ui/Public/IconButton.h"
#include "ui/Public/InputInfoDlg.h"
#include "ui/Public/IntervalSlider.h"
#include "ui/Public/LocationViewWidget.h"
#include "ui/Public/Pager.h"
#include "ui/Public/PicGroups.h"
#include "ui/Public/PhotoBrowser.h"
#include "ui/Public/PicLabel.h"
#include "ui/Public/PicLabelList.h"
#include "ui/Public/PushButton.h"
#include "ui/Public/RankButton.h"
#include "ui/Public/Slider.h"
#include "ui/Public/TitleBar.h"
#include "ui/Public/ToolLabel.h"
#include "ui/Public/ToolTip.h"
#include "ui/Public/ValidateLineEdit.h"
#include "ui/Public/VanticStyle.h"
#include "ui/Public/VideoSlider.h"
#include "ui/Public/VolumeButton.h"

#include "support/FileDialogDriver.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QSortFilterProxyModel>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>

// Page numbers are shown in groups of ten. The arrows move by a whole group and appear only when
// there is a group in that direction.
TEST(Pager, GroupsOfTenPages)
{
    CPageInfo pager;
    pager.show();
    QSignalSpy shown(&pager, &CPageInfo::SignalShowPage);
    // Before a page count is set no page is valid, not even page 1. The failure value is -1.
    EXPECT_EQ(pager.ShowPage(1), -1);
    pager.SetPageCount(25);
    EXPECT_EQ(pager.ShowPage(1), 0);
    EXPECT_TRUE(pager.PageButton(9)->isVisible());
    EXPECT_TRUE(pager.NextButton()->isVisible());
    EXPECT_FALSE(pager.PreviousButton()->isVisible());
    // From page 1 the arrow jumps to 11, the first page of the next group, and not to page 2.
    pager.NextButton()->click();
    EXPECT_EQ(pager.CurrentPage(), 11u);
    EXPECT_EQ(shown.last().at(0).toUInt(), 11u);
    EXPECT_TRUE(pager.PreviousButton()->isVisible());
    pager.NextButton()->click();
    // Button indexes are relative to the group. Of 25 pages the third group holds 21 to 25, so
    // buttons 0 to 4 are in use and the rest are hidden.
    EXPECT_EQ(pager.PageButton(0)->text(), "21");
    EXPECT_TRUE(pager.PageButton(4)->isVisible());
    EXPECT_FALSE(pager.PageButton(5)->isVisible());
    EXPECT_FALSE(pager.NextButton()->isVisible());
    // Pages are counted from 1, so both 0 and 26 are out of range.
    EXPECT_EQ(pager.ShowPage(26), -1);
    EXPECT_EQ(pager.ShowPage(0), -1);
    const int before = int(shown.count());
    pager.PageButton(2)->click();
    EXPECT_EQ(pager.CurrentPage(), 23u);
    // The button of the current page reports nothing on another click, so only the first of the
    // two clicks adds a signal.
    pager.PageButton(2)->click();
    EXPECT_EQ(shown.count(), before + 1);

    CPageInfo single;
    single.show();
    // Exactly ten pages fill one group, the boundary where a second group must not appear yet.
    single.SetPageCount(10);
    single.ShowPage(3);
    EXPECT_FALSE(single.NextButton()->isVisible());
    EXPECT_FALSE(single.PreviousButton()->isVisible());
}

// Follows a list through adding, paging and removing. Serials start at 1 and stay with their
// picture, while pages are worked out from the list's size.
TEST(PicLabelList, PagesSerialsAndSelection)
{
    const int tileWidth = 40;
    const int tileHeight = 30;
    CPicLabelList list(tileWidth, tileHeight);
    // Each tile takes 5 pixels more than its own size, so there is room for 5 columns and 2 rows,
    // which is 10 tiles on a page.
    list.resize(5 * (tileWidth + 5), 2 * (tileHeight + 5));
    list.show();
    // This value stands for no serial. It comes back from an empty list and, further down, when
    // asking for the one after the last.
    EXPECT_EQ(list.FirstSerial(), 0xFFFFFFFFu);
    QSignalSpy pageInfo(&list, &CPicLabelList::SignalSetPageInfo);
    QStringList paths;
    for (int i = 0; i < 23; ++i)
        paths << QString("missing%1.jpg").arg(i);
    const QList<uint> serials = list.AddPictures(paths);
    ASSERT_EQ(serials.size(), 23);
    EXPECT_EQ(serials.first(), 1u);
    EXPECT_EQ(list.PageCount(), 3u);
    // 23 pictures fill two pages of 10 and leave 3 for the third, at index 2 of the table.
    EXPECT_EQ(list.Pages().at(2).tileCount, 3);
    EXPECT_EQ(list.NextSerial(23), 0xFFFFFFFFu);
    // The path is already in the list as the fifth entry, so its existing serial comes back and no
    // second copy is added.
    EXPECT_EQ(list.AddPicture("missing4.jpg"), 5u);

    list.ShowPage(3);
    QList<CPicLabel*> tiles;
    ASSERT_TRUE(list.GetTiles(&tiles));
    EXPECT_EQ(tiles.size(), 3);
    // Removing pictures so that only two pages remain moves to page 2.
    list.RemovePictures({21, 22, 23, 99});
    // Serial 99 is unknown and is ignored. The 20 pictures left fill two pages, so the shown page
    // 3 no longer exists and the list falls back to the last one.
    EXPECT_EQ(list.CurrentPage(), 2u);
    EXPECT_EQ(pageInfo.last().at(0).toUInt(), 2u);
    EXPECT_EQ(pageInfo.last().at(1).toUInt(), 2u);

    // Removing everything leaves no page to build.
    QList<uint> all;
    for (uint serial = 1; serial <= 20; ++serial)
        all << serial;
    list.RemovePictures(all);
    // Asking for page 1 of an empty list must leave no tiles behind from the page shown before.
    list.ShowPage(1);
    list.GetTiles(&tiles);
    EXPECT_TRUE(tiles.isEmpty());
}

// A resize to a width that is too small must not announce a new page layout, and the page count
// worked out earlier stays at 1.
TEST(PicLabelList, TooSmallKeepsThePageTable)
{
    CPicLabelList list(40, 30);
    list.resize(200, 100);
    list.AddPictures({"a.jpg", "b.jpg"});
    // The spy starts after the pictures are added, so it sees only what the narrow size and the
    // showing cause.
    QSignalSpy pageInfo(&list, &CPicLabelList::SignalSetPageInfo);
    list.resize(45, 100);
    QApplication::processEvents();
    list.show();
    EXPECT_EQ(pageInfo.count(), 0);
    EXPECT_EQ(list.PageCount(), 1u);
}

// Drags a selection band between the same two points in both directions. A drag up and to the left
// gives a rectangle with swapped corners, which must select the same tiles.
TEST(PicLabelList, BandSelectsTheSameTilesEitherWay)
{
    CPicLabelList list(40, 30);
    list.resize(5 * 45, 2 * 35 + 20);
    list.AddPictures({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    list.show();
    list.ShowPage(1);
    QApplication::processEvents();
    QList<CPicLabel*> tiles;
    list.GetTiles(&tiles);
    ASSERT_EQ(tiles.size(), 10);
    auto drag = [&list](const QPoint& from, const QPoint& to) {
        QTest::mousePress(&list, Qt::LeftButton, {}, from);
        // The move is built by hand so that it reports the left button as held and no button as
        // its cause, which is what a real drag delivers.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), list.mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&list, &move);
        QTest::mouseRelease(&list, Qt::LeftButton, {}, to);
    };
    auto selected = [&tiles]() {
        QList<uint> result;
        for (CPicLabel* tile : tiles) {
            if (tile->IsSelected())
                result << tile->GetSerial();
        }
        return result;
    };
    // With five tiles in a row, index 1 is row 0, column 1, and index 7 is row 1, column 2. The
    // band covers columns 1 and 2 of both rows, so indexes 1, 2, 6 and 7, which are serials 2, 3,
    // 7 and 8.
    const QPoint a = tiles.at(1)->geometry().center();
    const QPoint b = tiles.at(7)->geometry().center();
    drag(a, b);
    const QList<uint> forward = selected();
    // Without this the second drag could pass on tiles still selected from the first.
    list.ClearSelection();
    drag(b, a);
    EXPECT_EQ(selected(), forward);
    EXPECT_EQ(forward, (QList<uint>{2, 3, 7, 8}));
}

TEST(PicLabel, PicturesPathsAndAnimation)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("shot.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));
    CPicLabel tile;
    QString windowsPath = file;
    // The path is given with backslashes. The tile has to load the file all the same and return
    // the path unchanged.
    windowsPath.replace('/', '\\');
    tile.SetPicture(3, windowsPath);
    EXPECT_EQ(tile.GetPath(), windowsPath);
    EXPECT_TRUE(tile.HasOwnPicture());
    // The file does not exist, so the tile keeps the path of the picture it already has.
    tile.SetPicture(4, dir.filePath("none.png"));
    EXPECT_EQ(tile.GetPath(), windowsPath);
    // Steps 8 and 16 give the same frame 8, and step 1 gives frame 7, so the frame number is not
    // simply the step.
    for (int step : {8, 16}) {
        tile.SetAnimationStep(step);
        EXPECT_EQ(tile.AnimationFrameNumber(), 8);
    }
    tile.SetAnimationStep(1);
    EXPECT_EQ(tile.AnimationFrameNumber(), 7);
    // Step 0 ends the animation, and the tile no longer counts as busy.
    tile.SetAnimationStep(0);
    EXPECT_FALSE(tile.IsBusy());
}

TEST(TitleBar, ButtonsInOrderAndSignals)
{
    CTitleBar bar("Lobby", 7);
    // The ids are unsorted on purpose: the layout follows the order of adding, so 5 comes before
    // 2.
    for (int id : {5, 2, 9})
        bar.AddButton(id, QString::number(id), QString(), QIcon());
    EXPECT_LT(bar.Layout()->indexOf(bar.Button(5)), bar.Layout()->indexOf(bar.Button(2)));
    // Buttons added later still go in front of the expand button, which keeps its place at the
    // end.
    EXPECT_LT(bar.Layout()->indexOf(bar.Button(9)), bar.Layout()->indexOf(bar.ExpandButton()));
    QSignalSpy clicked(&bar, &CTitleBar::SignalBtnClicked);
    bar.Button(2)->click();
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);
    // The second argument is the 7 given to the constructor, which lets one receiver tell several
    // bars apart.
    EXPECT_EQ(clicked.at(0).at(1).toUInt(), 7u);
    // No button has the id 42, and the call must do nothing instead of dereferencing a missing
    // button.
    bar.SetButtonEnabled(42, false);
    bar.SetExpanded(false);
    // The tip names what a click would do next, so a collapsed bar says Expand.
    EXPECT_EQ(bar.ExpandButton()->toolTip(), "Expand");
    bar.SetExpanded(true);
    EXPECT_EQ(bar.ExpandButton()->toolTip(), "Shrink");
    QSignalSpy doubleClicked(&bar, &CTitleBar::SignalDbClicked);
    bar.resize(300, 30);
    bar.show();
    // The point is the middle of a bar 300 by 30 pixels in size, away from the buttons.
    QTest::mouseDClick(&bar, Qt::LeftButton, {}, QPoint(150, 15));
    EXPECT_EQ(doubleClicked.count(), 1);
}

// A short path is shown whole. A path too long for the box loses its middle, because its start and
// its last folder are what tell paths apart.
TEST(PathComboBox, ALongPathShowsItsStartAndItsEndWithTheWholePathAsTip)
{
    CPathComboBox box;
    box.resize(180, 24);
    const QString shortPath = "/srv/pics/";
    const QString longPath =
        "/home/operator/.local/share/Vantic/Vantic/Pictures/DVR-Warehouse/Camera08/";
    box.addItem(shortPath);
    EXPECT_EQ(box.ShownText(), shortPath);
    box.addItem(longPath);
    box.setCurrentIndex(1);
    const QString shown = box.ShownText();
    EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith("Camera08/")) << shown.toStdString();
    // U+2026 is the single ellipsis character, which marks the place where the middle was cut out.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
    EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width());
    EXPECT_EQ(box.toolTip(), longPath);
}

TEST(PathComboBox, ExtensionsAndCancel)
{
    struct Case
    {
        const char* filter;
        const char* extension;
    };
    // The extension comes from the first pattern in the parentheses, so the image filter gives
    // .png. A filter without parentheses, or with a bare star, gives no extension.
    const Case cases[] = {{"XML(*.xml)", ".xml"},
                          {"Image Files (*.png *.jpg *.bmp)", ".png"},
                          {"All files", ""},
                          {"Any (*)", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(CPathComboBox::FilterExtension(c.filter), c.extension) << c.filter;

    CPathComboBox box;
    box.SetPathType(CPathComboBox::Folder);
    box.addItem("/tmp/");
    {
        // The driver has to exist before showPopup() opens the dialog. The inner scope ends it
        // before the checks.
        VanticTest::CFileDialogDriver cancel([](QFileDialog* dialog) { dialog->reject(); });
        box.showPopup();
    }
    // A cancelled dialog must leave the chosen path as it was.
    EXPECT_EQ(box.currentText(), "/tmp/");
    EXPECT_EQ(box.Caption(), "Select Directory");
}

// Saves twice over the same file, first with the default policy and then with the one that does
// not ask. Helpers answer the dialogs, since each save call returns only when its dialog is done.
TEST(FileDialog, SaveAsksBeforeOverwritingUnlessToldOtherwise)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath("backup.xml");
    QFile file(existing);
    // The file must really exist, otherwise there is nothing to overwrite and no question.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    int questions = 0;
    VanticTest::CFileDialogDriver choose([&](QFileDialog* dialog) {
        dialog->selectFile(existing);
        // accept() is protected in QFileDialog, but as a slot it can be called by name through the
        // meta-object system.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // Answers the overwrite question whenever one is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&questions]() {
        // The save call blocks, so this runs from the event loop of the open dialog. On each tick
        // it looks for the question and clicks its confirm button.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal->inherits("CWarningDlg")) {
            ++questions;
            qobject_cast<CBaseDialog*>(modal)->ConfirmButton()->click();
        }
    });
    answer.start(20);
    EXPECT_EQ(CFileDialog::GetSaveFileName(nullptr, "Save", dir.path(), "XML(*.xml)"), existing);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(CFileDialog::GetSaveFileName(nullptr, "Save", dir.path(), "XML(*.xml)", QString(),
                                           nullptr, {}, CFileDialog::OverwritePolicy::DontAsk),
              existing);
    // The file does not exist, but its folder does, so the folder is what comes back.
    EXPECT_EQ(CFileDialog::WorkingDirectory(dir.filePath("missing.txt")), dir.path());
    EXPECT_EQ(CFileDialog::WorkingDirectory(""), QDir::currentPath());
    // An unknown name gives a null icon that callers can test for.
    EXPECT_TRUE(g_GetIcon("nothing-here.png").isNull());
    EXPECT_FALSE(g_GetIcon("Loading.gif").isNull());
}

// The clear button comes and goes with the text, and the filter signal is emitted only when the
// text really changes.
TEST(LineEdits, FilterEditClearButtonAndSignal)
{
    CFilterLineEdit edit;
    edit.show();
    QSignalSpy filter(&edit, &CFilterLineEdit::SignalFilterChanged);
    QTest::keyClicks(&edit, "a");
    EXPECT_EQ(filter.count(), 1);
    // The right margin grows so that the text does not run under the button. It drops to 0 again
    // once the edit is empty.
    EXPECT_GT(edit.textMargins().right(), 16);
    // The same text again is no change, so the count stays at 1.
    edit.setText("a");
    EXPECT_EQ(filter.count(), 1);
    // The click empties the edit, and that counts as a change, so the filter is lifted as well.
    edit.Button(CFancyLineEdit::Right)->click();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_EQ(filter.count(), 2);
    EXPECT_EQ(edit.textMargins().right(), 0);
}

// Four groups with one camera each. Searching ignores case and runs through the tree from top to
// bottom, a group before its children.
TEST(LocationSearch, KeywordsAndSearchNext)
{
    QStandardItemModel model;
    for (const char* name : {"Lobby", "Gate A", "Gate B", "Parking"}) {
        auto* group = new QStandardItem(name);
        group->appendRow(new QStandardItem(QString(name) + " cam"));
        model.appendRow(group);
    }
    model.item(1)->child(0)->setData(3, 132);  // a snapshots node is never chosen
    QTreeView view;
    view.setModel(&model);
    CLocationViewWidget search;
    search.SetTargetView(&view);
    // Gate A and Gate B both match, and the first one in tree order is chosen.
    search.OnFilterChanged("gate");
    EXPECT_EQ(view.currentIndex().data().toString(), "Gate A");
    search.OnFilterChanged("gate B");
    EXPECT_EQ(view.currentIndex().data().toString(), "Gate B");
    search.Edit()->setText("gate");
    // Sets the starting point explicitly, so the steps below do not depend on where the earlier
    // searches ended.
    view.setCurrentIndex(model.index(1, 0));
    // The child of Gate A also contains the keyword, but it carries the snapshots mark, so the
    // search passes over it to Gate B.
    search.OnSearchNext();
    EXPECT_EQ(view.currentIndex().data().toString(), "Gate B");
    search.OnSearchNext();
    EXPECT_EQ(view.currentIndex().data().toString(), "Gate B cam");
    // No match follows the child of Gate B, so the search wraps around to Gate A.
    search.OnSearchNext();
    EXPECT_EQ(view.currentIndex().data().toString(), "Gate A");
}

TEST(Slider, TheValueTipStandsBesideItsOwnRow)
{
    // Two sliders of a form, one row under the other, as on the picture settings page.
    QWidget form;
    form.resize(400, 80);
    CSlider* rows[2] = {new CSlider(Qt::Horizontal, &form), new CSlider(Qt::Horizontal, &form)};
    for (int row = 0; row < 2; ++row) {
        // The rows start at y 10 and 38 with a height of 20, which leaves only 8 pixels between
        // them. A tip placed below its slider would cover the next one.
        rows[row]->setGeometry(20, 10 + 28 * row, 120, 20);
        rows[row]->setRange(0, 100);
        rows[row]->SetShowValueTip(true);
    }
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QPoint press(60, 10);
    QTest::mousePress(rows[0], Qt::LeftButton, Qt::NoModifier, press);
    // The tip is fetched while the button is still down, since it belongs to the drag.
    CToolLabel* pTip = CToolLabel::Current();
    ASSERT_NE(pTip, nullptr);
    ASSERT_TRUE(pTip->isVisible());
    EXPECT_EQ(pTip->text(), QString::number(rows[0]->value()));
    // The tip is compared in screen coordinates, so both slider rectangles are mapped to the
    // screen as well.
    const QRect first(rows[0]->mapToGlobal(QPoint(0, 0)), rows[0]->size());
    const QRect second(rows[1]->mapToGlobal(QPoint(0, 0)), rows[1]->size());
    const QRect tip = pTip->geometry();
    // Level with the pressed slider, clear of the one below, and covering neither.
    EXPECT_GE(tip.center().y(), first.top()) << tip.center().y() << " " << first.top();
    EXPECT_LE(tip.center().y(), first.bottom());
    EXPECT_FALSE(tip.intersects(second));
    EXPECT_FALSE(tip.intersects(first));
    QTest::mouseRelease(rows[0], Qt::LeftButton, Qt::NoModifier, press);
    // The tip is shared, so it is hidden here to keep it from showing up in a later test.
    CToolTip::hideText();
}

TEST(Sliders, LevelsSnapAndSpeedPositions)
{
    CSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    // Three levels over 0 to 100 sit at 0, 50 and 100, with the halfway points at 25 and 75. A
    // halfway value goes up, so 24 gives 0 and 25 gives 50.
    slider.SetLevels({"1", "2", "3"});
    struct Case
    {
        int value;
        int snapped;
    };
    for (const Case& c : {Case{24, 0}, Case{25, 50}, Case{75, 100}, Case{60, 50}})
        EXPECT_EQ(slider.NearestLevelValue(c.value), c.snapped) << c.value;
    CSlider plain(Qt::Horizontal);
    // Without levels the text is the bare number.
    plain.setRange(0, 100);
    EXPECT_EQ(plain.ValueText(37), "37");

    CIntervalSlider speed;
    QSignalSpy multiple(&speed, &CIntervalSlider::SetMultiple);
    // Both values lie halfway between stops that are 16 apart and move to the higher one: 40
    // becomes 48 and 8 becomes 16. The reported multiples are 48 / 16 = 3 and 16 / 16 = 1.
    for (const Case& c : {Case{40, 48}, Case{8, 16}}) {
        speed.Slider()->setValue(c.value);
        // Snapping belongs to the release, so the slot is called directly after the value is set.
        speed.OnSliderReleased();
        EXPECT_EQ(speed.Slider()->value(), c.snapped);
    }
    EXPECT_EQ(multiple.at(0).at(0).toInt(), 3);
    EXPECT_EQ(multiple.at(1).at(0).toInt(), 1);
    CIntervalLabel label;
    label.SetLabels({"a", "b"});
    // A scale needs two ends, so a single label is refused and the earlier labels stay.
    label.SetLabels({"only"});
    EXPECT_EQ(label.Labels(), (QStringList{"a", "b"}));
}

// A right click does not move the slider, but the release is still reported with the unchanged
// value.
TEST(Sliders, ReleaseWithoutAPressStillReportsTheValue)
{
    CSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.setValue(10);
    slider.resize(200, 20);
    slider.show();
    QSignalSpy released(&slider, &CSlider::SignalSliderChangedReleased);
    // The point is the middle of the slider, so a press that moved the handle would change the
    // value from 10 and show in the signal.
    QTest::mousePress(&slider, Qt::RightButton, {}, QPoint(100, 10));
    QTest::mouseRelease(&slider, Qt::RightButton, {}, QPoint(100, 10));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0).toInt(), 10);
}

// The button only asks for the voice to be opened or closed. Its state changes when the owner
// calls SetEnabled(), so a request that fails leaves the display as it was.
TEST(VolumeButton, VoiceRequestsAndSilentVolume)
{
    CVolumeButton button;
    QSignalSpy voice(&button, &CVolumeButton::SignalVoiceOpened);
    QSignalSpy volume(&button, &CVolumeButton::SignalVolumeValueChanged);
    button.Popup()->VoiceButton()->click();
    EXPECT_EQ(voice.last().at(0).toBool(), true);
    // The request has been sent but not confirmed, so the volume slider stays disabled.
    EXPECT_FALSE(button.Popup()->Slider()->isEnabled());
    button.SetEnabled(true);
    // After the confirmation the same button asks for the opposite, and the signal carries false.
    button.Popup()->VoiceButton()->click();
    EXPECT_EQ(voice.last().at(0).toBool(), false);
    // A volume set by code is not signalled, which keeps an owner that answers the signal with
    // SetVolume() from going round in circles. The exact value is kept.
    button.SetVolume(30000);
    EXPECT_EQ(button.GetVolume(), 30000);
    EXPECT_EQ(volume.count(), 0);
    // A change at the slider is reported, unlike the call above.
    button.Popup()->Slider()->setValue(100);
    EXPECT_EQ(volume.count(), 1);
}

TEST(Buttons, RankAndDelay)
{
    CRankButton rank;
    QSignalSpy changed(&rank, &CRankButton::RankChanged);
    QSignalSpy clicked(&rank, &CRankButton::ClickRank);
    // Ranks run from 1 to 3, so 0 and 4 are the nearest refused values. The rank keeps its initial
    // 1.
    EXPECT_FALSE(rank.SetRank(0));
    EXPECT_FALSE(rank.SetRank(4));
    EXPECT_EQ(rank.GetRank(), 1u);
    // Rank 1 is already set, so the click is reported but no change is.
    rank.ClickRank1Btn();
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    rank.ClickRank3Btn();
    EXPECT_EQ(changed.count(), 1);

    CDelayButton delay;
    delay.show();
    QSignalSpy delayed(&delay, &CDelayButton::SignalDelayRelease);
    QTest::mouseClick(&delay, Qt::LeftButton);
    // The second click comes while the first one's delay is still running, so both together give a
    // single delayed signal.
    QTest::qWait(500);
    QTest::mouseClick(&delay, Qt::LeftButton);
    // wait() returns true only for a signal emitted after it starts, so this also shows that
    // nothing was waiting to be counted already.
    EXPECT_TRUE(delayed.wait(3000));
    EXPECT_EQ(delayed.count(), 1);
}

TEST(Style, ProgressAndMetrics)
{
    // The arguments are width, minimum, maximum and value. Half of the range fills half of 200,
    // which is 100.
    EXPECT_EQ(CVanticStyle::FilledWidth(200, 0, 100, 0), 0);
    EXPECT_EQ(CVanticStyle::FilledWidth(200, 0, 100, 50), 100);
    // Minimum and maximum are equal, so the range is 0. The result must be 0 and not a division by
    // zero.
    EXPECT_EQ(CVanticStyle::FilledWidth(200, 5, 5, 5), 0);
    CVanticStyle style;
    EXPECT_EQ(style.pixelMetric(QStyle::PM_SliderLength), 13);
    EXPECT_EQ(style.pixelMetric(QStyle::PM_MenuButtonIndicator), 0);
    QStyleOptionButton radio;
    QStyle* base = QStyleFactory::create("Windows");
    // The expected width is taken from the base style plus 20 pixels, so the check holds whatever
    // the base style itself returns.
    EXPECT_EQ(style.sizeFromContents(QStyle::CT_RadioButton, &radio, QSize(10, 10)).width(),
              base->sizeFromContents(QStyle::CT_RadioButton, &radio, QSize(10, 10)).width() + 20);
    // The style factory hands ownership to the caller.
    delete base;
}

TEST(InputInfoDlg, BlankNamesAreRefused)
{
    CInputInfoDlg dialog;
    dialog.show();
    QSignalSpy accepted(&dialog, &CInputInfoDlg::ClickedOKSig);
    // Blanks alone count as no name: the dialog shows its tip and emits nothing.
    dialog.SetName("   ");
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_EQ(CToolTip::text(), "Name cannot be empty.");
    dialog.SetName(" Preset 1 ");
    dialog.ConfirmButton()->click();
    ASSERT_EQ(accepted.count(), 1);
    // The blanks at both ends are removed, and the one inside the name stays.
    EXPECT_EQ(accepted.at(0).at(0).toString(), "Preset 1");
    // Accepting does not close the dialog. That is left to the receiver of the signal, which may
    // still refuse the name.
    EXPECT_TRUE(dialog.isVisible());
}

TEST(ComboBoxes, ToolTipsAndFiltering)
{
    CComboBox combo;
    combo.AddItemWithTip("First", "first tip");
    combo.addItem("Second");
    combo.setCurrentIndex(1);
    // The current item has no tip of its own, so the box shows the item's text, while the item
    // data itself stays without a tip.
    EXPECT_EQ(combo.toolTip(), "Second");
    EXPECT_EQ(combo.itemData(0, Qt::ToolTipRole).toString(), "first tip");
    EXPECT_FALSE(combo.itemData(1, Qt::ToolTipRole).isValid());

    CFilterComboBox filter;
    QStandardItemModel model;
    for (const char* name : {"Cab", "ABC", "xaby", "a-b", "axxc"})
        model.appendRow(new QStandardItem(name));
    filter.SetModel(&model);
    // A plain word matches anywhere and in either case: Cab, ABC and xaby contain it, but a-b does
    // not.
    filter.FilterModel()->setFilterWildcard("ab");
    EXPECT_EQ(filter.FilterModel()->rowCount(), 3);
    // The star stands for any run of characters, so ABC and axxc match. In Cab the c comes before
    // the a, so it does not.
    filter.FilterModel()->setFilterWildcard("a*c");
    EXPECT_EQ(filter.FilterModel()->rowCount(), 2);
    QSignalSpy activated(&filter, &CFilterComboBox::SignalActivated);
    // Row 1 of the filtered list is axxc, which is row 4 of the source model. The signal carries
    // the source index, so receivers need not know about the filter.
    filter.OnComplete(filter.FilterModel()->index(1, 0));
    EXPECT_EQ(filter.currentText(), "axxc");
    EXPECT_EQ(activated.last().at(0).toModelIndex().row(), 4);

    CScheduleComBoBox schedule;
    QSignalSpy dialog(&schedule, &CScheduleComBoBox::ShowDialog);
    // Opening this box asks for a dialog through the signal.
    schedule.showPopup();
    EXPECT_EQ(dialog.count(), 1);
}

// Thumbnails sit 59 pixels apart, so ten of them make 590. The strip keeps 54 of its 400 pixels
// for other things, which leaves 346 visible and 590 - 346 = 244 hidden.
TEST(PhotoBrowser, ScrollsInThumbnailSteps)
{
    CPhotoBrowser strip;
    QPixmap picture(100, 80);
    picture.fill(Qt::darkCyan);
    for (int i = 0; i < 10; ++i)
        strip.AddPicture(picture);
    strip.resize(400, 43);
    strip.show();
    QApplication::processEvents();
    EXPECT_EQ(strip.ContentWidth(), 590);
    EXPECT_EQ(strip.VisibleWidth(), 346);
    EXPECT_EQ(strip.HiddenRight(), 244);
    // Four steps of 59 reach 236. The fifth would reach 295 but stops at 244, where the last
    // thumbnail is fully in view, and further steps change nothing.
    for (int expectedLeft : {59, 118, 177, 236, 244, 244}) {
        strip.MoveRight();
        EXPECT_EQ(strip.HiddenLeft(), expectedLeft);
    }
    // At 700 pixels everything fits, so the offset has to go back to 0. Otherwise the strip would
    // stay scrolled with empty space at its end.
    strip.resize(700, 43);
    QApplication::processEvents();
    EXPECT_EQ(strip.HiddenRight(), 0);
    EXPECT_EQ(strip.HiddenLeft(), 0);
}

TEST(PicGroups, LayoutOverPagesAndFilter)
{
    CPicGroups groups;
    groups.SetMetrics(28, 96, 75, 25);
    // The pager's height is added on top, so the groups themselves get 400 pixels whatever height
    // the pager has.
    groups.resize(600, 400 + groups.GetPagerHeight());
    groups.show();
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QString("p%1.jpg").arg(i);
    const uint first = groups.AddGroup("Entrance", twelve);
    // Group names are unique. A duplicate returns 0, which is therefore no valid group id.
    EXPECT_EQ(groups.AddGroup("Entrance", {}), 0u);
    ASSERT_EQ(groups.Slots().size(), 1);
    // Twelve pictures take three rows of 82 pixels, and 5 more are added, 251 in all.
    EXPECT_EQ(groups.Slots().first().height, 3 * 82 + 5);

    // A long group continues on the next page without a title.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QString("q%1.jpg").arg(i);
    const uint second = groups.AddGroup("Parking", many);
    const uint third = groups.AddGroup("Roof", {"r.jpg"});
    EXPECT_GE(groups.PageCount(), 2u);
    bool continued = false;
    // Looks for a slot that belongs to the long group but has no title, which marks a
    // continuation. It starts 8 pixels from the top of its page.
    for (const CPicGroups::GroupSlot& slot : groups.Slots()) {
        if (slot.group == second && !slot.showTitle) {
            continued = true;
            EXPECT_EQ(slot.y, 8);
        }
    }
    EXPECT_TRUE(continued);

    const int layouts = groups.LayoutCount();
    EXPECT_TRUE(groups.SetFilterGroup(third));
    // The same filter again must not lay the pages out a second time, so two calls raise the
    // counter by one.
    EXPECT_TRUE(groups.SetFilterGroup(third));
    EXPECT_EQ(groups.LayoutCount(), layouts + 1);
    EXPECT_EQ(groups.PageCount(), 1u);
    // An unknown group is refused as a filter.
    EXPECT_FALSE(groups.SetFilterGroup(77));
    // 0 lifts the filter, so all three groups are laid out again. Collapsed to their bars, they
    // fit on one page.
    groups.SetFilterGroup(0);
    groups.CollapseAll();
    EXPECT_EQ(groups.PageCount(), 1u);
    EXPECT_EQ(groups.Bars().size(), 3);
    EXPECT_FALSE(groups.RemoveGroup(99));
    EXPECT_TRUE(groups.RemoveGroup(first));
}

// A device's pictures come in (or its name changes) while the operator picks cameras: the
// page is built again and the picks stay.
TEST(PicGroups, ASelectionOutlivesTheGroupsUpdate)
{
    CPicGroups groups;
    groups.SetMetrics(28, 96, 75, 25);
    groups.resize(600, 400 + groups.GetPagerHeight());
    groups.show();
    const uint group = groups.AddGroup("Four", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    CPicLabelList* pList = nullptr;
    ASSERT_TRUE(groups.GetPicList(group, &pList));
    QList<CPicLabel*> tiles;
    pList->GetTiles(&tiles);
    ASSERT_EQ(tiles.size(), 4);
    // Tiles 1 and 3 carry the serials 2 and 4, since serials start at 1.
    tiles[1]->SetSelected(true);
    tiles[3]->SetSelected(true);

    // Every path differs from the old one in case, so the picks cannot be matched by path. They
    // follow the serial. The tile pointers taken above are not used after this call, because the
    // page is built again.
    ASSERT_TRUE(groups.UpdateGroupItem(group, "Four", {"A.jpg", "B.jpg", "C.jpg", "D.jpg"}));
    QMap<uint, QList<uint>> selected;
    ASSERT_TRUE(groups.GetSelectedPictures(&selected));
    EXPECT_EQ(selected.value(group), (QList<uint>{2, 4}));
    // A picture that went takes its pick with it.
    ASSERT_TRUE(groups.UpdateGroupItem(group, "Four", {"A.jpg", "B.jpg", "C.jpg"}));
    // Emptied first, so that a serial from the earlier query cannot make the next check pass.
    selected.clear();
    ASSERT_TRUE(groups.GetSelectedPictures(&selected));
    // With three pictures left, serial 4 has no tile any more, and only serial 2 stays selected.
    EXPECT_EQ(selected.value(group), (QList<uint>{2}));
}

// The box remembers a camera by its group and row in a model that others change. Each step below
// changes the model and checks that the field still fits.
TEST(GroupComboBox, FollowsTheGroupModel)
{
    QStandardItemModel model;
    for (int group = 0; group < 2; ++group) {
        auto* item = new QStandardItem(QString("Group %1").arg(group));
        for (int camera = 0; camera < 3; ++camera)
            item->appendRow(new QStandardItem(QString("Cam %1-%2").arg(group).arg(camera)));
        model.appendRow(item);
    }
    CGroupComboBox chooser(&model);
    // Without any user action the first camera of the first group is chosen.
    EXPECT_EQ(chooser.currentText(), "Cam 0-0");
    QSignalSpy changed(&chooser, &CGroupComboBox::SignalCurrentIndexChanged);
    QSignalSpy pressed(&chooser, &CGroupComboBox::SignalPressed);
    chooser.OnPressed(model.index(0, 0));  // a group: nothing
    EXPECT_EQ(changed.count(), 0);
    chooser.OnPressed(model.index(2, 0, model.index(0, 0)));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(chooser.currentText(), "Cam 0-2");
    // Pressing the camera that is already chosen is not reported again.
    chooser.OnPressed(model.index(2, 0, model.index(0, 0)));
    EXPECT_EQ(pressed.count(), 1);

    // A group inserted before the chosen one moves the remembered row.
    model.insertRow(0, new QStandardItem("New group"));
    // The remembered group row moves from 0 to 1, so the index still leads to the same camera.
    // With the old row it would point into the new, empty group.
    EXPECT_EQ(chooser.GroupRow(), 1);
    EXPECT_EQ(chooser.CurrentIndex().data().toString(), "Cam 0-2");
    // Renaming the chosen camera renames the field.
    model.setData(chooser.CurrentIndex(), "Renamed");
    EXPECT_EQ(chooser.currentText(), "Renamed");
    // Removing the chosen (last) camera moves to the new last one.
    model.item(1)->removeRow(2);
    // The chosen camera was row 2. After its removal rows 0 and 1 remain, and the choice moves to
    // row 1.
    EXPECT_EQ(chooser.currentText(), "Cam 0-1");
    // Removing every camera of the group empties the field.
    model.item(1)->removeRows(0, 2);
    EXPECT_TRUE(chooser.currentText().isEmpty());
    // The empty choice is announced too, as an invalid index, so receivers must check the index
    // before they use it.
    EXPECT_FALSE(changed.last().at(0).toModelIndex().isValid());
}
