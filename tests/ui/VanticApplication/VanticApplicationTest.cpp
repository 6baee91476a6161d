/*
 * Checks the application object's static helpers (screen size, fatal error texts, fonts, module
 * texts), the input lock of a locked client and the crash log. For the lock, CScreenLock holds the
 * state and the rule, and a CScreenLockFilter applies it for as long as the filter object lives.
 * The tests that show windows send input to the native window rather than to a widget, so it takes
 * the same path through Qt as real input. The test of the alarm names changes process-wide state
 * and puts it back at its end.
 */
#include "ui/VanticApplication/ExceptionLog.h"
#include "ui/VanticApplication/VanticApplication.h"
#include "ui/ClientConfig/ClientLanguageMgr.h"
#include "module/Public/DebugConfig/ModuleTextTable.h"
#include "ui/Public/ScreenLock.h"
#include "support/ScreenLockFilter.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

TEST(VanticApplicationTest, ResolutionNeedsAWideAndAHighScreen)
{
    // Width and height may come from different screens: 1280 is wide enough on the first and 1024
    // high enough on the second, though neither screen has 1024 by 768 by itself.
    EXPECT_TRUE(CVanticApplication::CheckResolution(
        {QRect(0, 0, 1280, 720), QRect(0, 0, 800, 1024)}));
    EXPECT_FALSE(CVanticApplication::CheckResolution({QRect(0, 0, 1024, 767)}));
    EXPECT_TRUE(CVanticApplication::CheckResolution({QRect(0, 0, 1024, 768)}));
    // No screen at all counts as too small.
    EXPECT_FALSE(CVanticApplication::CheckResolution({}));
}

// The first number chooses the text, the second is a detail code. Kind 2 prints both numbers and
// kind 3 only the second, while kind 6 has a text for code 1 and an empty one for code 2, which
// the caller must expect.
TEST(VanticApplicationTest, FatalErrorTexts)
{
    EXPECT_EQ(CVanticApplication::ErrorMessageText(2, 7),
              "Capture to an unknown error, please restart the program. The first level error "
              "code: 2. The second level error code: 7.");
    EXPECT_EQ(CVanticApplication::ErrorMessageText(3, 11),
              "Capture a database exception, please restart the program. Error code: 11.");
    EXPECT_EQ(CVanticApplication::ErrorMessageText(6, 1),
              "Failed to allocate memory, please restart the program.");
    EXPECT_TRUE(CVanticApplication::ErrorMessageText(6, 2).isEmpty());
}

TEST(VanticApplicationTest, ALockedScreenPassesInputOnlyToTheLockButtonAndTheUnlockDialog)
{
    // None of these is shown: the rule needs just the receiver, its parents and the event type.
    // Each child is declared after its parent and so destroyed before it; a parent that died first
    // would delete a child living on the stack.
    QWidget window;
    QWidget lockButton(&window);
    QWidget other(&window);
    QDialog unlock;
    QWidget field(&unlock);
    // A popup list of the dialog is a window of its own, yet the dialog's.
    QWidget popupList(&field, Qt::Popup);
    const QPointF point(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QWheelEvent wheel(point, point, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    QCloseEvent close;
    // Stands for the events that are not input. They must pass, or a locked window would stop
    // painting.
    QEvent paint(QEvent::UpdateRequest);

    struct Case
    {
        const QObject* receiver;
        const QEvent* event;
        bool dropped;
    };
    // Close is the case to watch: it is dropped for the window and even for the lock button, whose
    // mouse press passes, but not for the unlock dialog, which has to be able to go away. The
    // popup list shows that ownership is followed through the parents, past the window border.
    const Case cases[] = {
        {&other, &press, true},      {&other, &key, true},        {&other, &move, true},
        {&other, &wheel, true},      {&other, &menu, true},       {&other, &tip, true},
        {&window, &close, true},     {&other, &paint, false},     {&lockButton, &press, false},
        {&lockButton, &close, true}, {&field, &press, false},     {&field, &wheel, false},
        {&field, &menu, false},      {&popupList, &key, false},   {&unlock, &close, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.receiver << " event " << int(c.event->type()));
        EXPECT_EQ(CScreenLock::IsDroppedWhileLocked(c.receiver, c.event, &lockButton, &unlock),
                  c.dropped);
    }
}

// A wheel turn over a point of a window, as the window system delivers it.
void Wheel(QWidget& window, QPoint at)
{
    // One notch towards the user, which moves a combo box to its next entry: from index 0 to 1.
    // The window must have been shown before, since windowHandle() is null until the native window
    // exists.
    QWheelEvent wheel(at, window.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.windowHandle(), &wheel);
}

TEST(VanticApplicationTest, ALockedClientStillTakesAClickOnTheLockButtonAndNothingElse)
{
    QWidget window;
    window.resize(400, 100);
    QPushButton lockButton("Lock", &window);
    lockButton.setGeometry(10, 10, 80, 30);
    QPushButton other("Other", &window);
    other.setGeometry(110, 10, 80, 30);
    QLineEdit field(&window);
    field.setGeometry(210, 10, 80, 30);
    QComboBox combo(&window);
    combo.addItems({"one", "two", "three"});
    combo.setGeometry(300, 10, 80, 30);
    // With this policy a menu request reaches the window as a signal the test can count. The point
    // (200, 80) used below lies under all the controls, which end at y 40, so the request is the
    // window's own.
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    int menus = 0;
    QObject::connect(&window, &QWidget::customContextMenuRequested, [&] { ++menus; });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Gives the typed letter a place to go: without the lock it would appear in this field.
    field.setFocus();
    QSignalSpy lockClicks(&lockButton, &QPushButton::clicked);
    QSignalSpy otherClicks(&other, &QPushButton::clicked);

    CScreenLock screenLock;
    screenLock.SetLockButton(&lockButton);
    screenLock.SetLocked(true);
    // Created last, when the lock button is known and the lock is on, so everything sent from here
    // on is filtered.
    VanticTest::CScreenLockFilter lock(screenLock);
    // As the window system delivers them: to the window, which hands them on.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      lockButton.geometry().center());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      other.geometry().center());
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, QPoint(200, 80));
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(200, 80),
                              window.mapToGlobal(QPoint(200, 80)));
    QCoreApplication::sendEvent(window.windowHandle(), &menuKey);
    Wheel(window, combo.geometry().center());
    // A popup opened by other means closes again: it would take every click.
    combo.showPopup();
    // The popup is closed from the event loop, not within showPopup(), hence the wait.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return QApplication::activePopupWidget() == nullptr; }));
    // close() returns false when the window refuses the close event; the result is kept to be
    // checked with the others.
    const bool closed = window.close();

    EXPECT_EQ(lockClicks.count(), 1);
    EXPECT_EQ(otherClicks.count(), 0);
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_EQ(menus, 0);
    // The wheel turn would have made this 1.
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_FALSE(closed);
}

// While locked, the unlock dialog takes input (its own popups too) and stays above the
// windows that open meanwhile.
TEST(VanticApplicationTest, TheUnlockDialogTakesInputAndStaysOnTop)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QDialog unlock(&window);
    unlock.setWindowTitle(QStringLiteral("Unlock"));
    unlock.resize(200, 100);
    QComboBox users(&unlock);
    users.addItems({"root", "operator"});
    users.setGeometry(10, 10, 120, 30);
    CScreenLock screenLock;
    screenLock.SetUnlockDialog(&unlock);
    screenLock.SetLocked(true);
    VanticTest::CScreenLockFilter lock(screenLock);
    unlock.show();
    // The dialog must be active first, because the preview opened below is meant to take that
    // place and lose it again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&unlock));

    // The same wheel turn that a locked window ignores moves the dialog's list from root to
    // operator.
    Wheel(unlock, users.geometry().center());
    EXPECT_EQ(users.currentIndex(), 1);
    users.showPopup();
    EXPECT_TRUE(VanticTest::WaitUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    users.hidePopup();

    // A window that opens by itself (an alarm preview) goes under the dialog.
    QDialog preview(&window);
    preview.setWindowTitle(QStringLiteral("Preview"));
    preview.resize(300, 200);
    preview.show();
    // The preview may be active for a moment, so the test waits for the activation to come back to
    // the dialog.
    EXPECT_TRUE(VanticTest::WaitUntil([&] { return QApplication::activeWindow() == &unlock; }));
    // The dialog's own accept closes it through its window; nothing else closes.
    unlock.accept();
    EXPECT_FALSE(unlock.isVisible());
    // The dialog is gone but SetLocked(true) still holds, since accepting it does not unlock by
    // itself here. Other windows therefore still refuse to close.
    EXPECT_FALSE(preview.close());
    EXPECT_TRUE(preview.isVisible());
}

// It holds the state of the run (users, devices): its owner's alone, also when an older
// client left it readable to every account.
TEST(ExceptionLogTest, HoldsOnlyTheLastCrashForItsOwnerAlone)
{
    QTemporaryDir dir;
    const std::string logFolder = dir.path().toStdString() + "/Log/";
    const QString path = dir.path() + "/Log/Exception.log";
    // The Log folder does not exist yet in the fresh temporary folder; the writer has to create
    // it.
    WriteExceptionLog(logFolder, "2026-01-01 10:00:00 CError: first", "state one");
    // Qt reports the current user's rights next to the owner's, so both pairs are expected
    // although the file has just one set of owner bits.
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ReadUser | QFileDevice::WriteUser);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    // The second write has two duties: replace the first crash instead of appending to it, and
    // take back the read rights just given to group and others.
    WriteExceptionLog(logFolder, "2026-01-01 11:00:00 bad_alloc: std::bad_alloc", "");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The empty state still takes its line, which is the second newline.
    EXPECT_EQ(file.readAll(), "2026-01-01 11:00:00 bad_alloc: std::bad_alloc\n\n");
    EXPECT_EQ(file.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadUser | QFileDevice::WriteUser);
}

TEST(VanticApplicationTest, KoreanAndThaiGetTheirOwnFont)
{
    // family() gives the name that was asked for, not the font the system finds for it, so the
    // test does not need these fonts installed. The point size of the base must survive, as the 9
    // points for language 21 show.
    const QFont base("Arial", 9);
    EXPECT_EQ(CVanticApplication::LanguageFont(9, base).family(), "Batang");
    EXPECT_EQ(CVanticApplication::LanguageFont(21, base).pointSize(), 9);
    EXPECT_EQ(CVanticApplication::LanguageFont(22, base).family(), "Tahoma");
    EXPECT_EQ(CVanticApplication::LanguageFont(0, base).family(), "Arial");
}

// The module's alarm names, shown in alarm rows and stored in the alarm log, come in the
// language of the run: each name the module table marks is translated where the application
// object asks for it.
TEST(VanticApplicationTest, TheModuleAlarmNamesComeInTheLanguageOfTheRun)
{
    using Vantic::ModuleTextTable;
    // The text table and the default locale belong to the whole process. Both are kept here and
    // put back after the loop, or later tests would run in the last language tried.
    const std::string appFolder = Vantic::g_ModuleTextTable.strAppFolder;
    const QLocale locale;
    for (const char* language : {"fr", "ru", "zh", "gr", "th"}) {
        SCOPED_TRACE(language);
        {
            // Lives in a block of its own because its end removes the translators, which the
            // second fill below depends on.
            ClientLanguageMgr languages(VanticTest::BuildAppDir());
            const ClientLanguageProperty* pEntry =
                languages.FindEntry(ClientLanguageMgr::RowOfLanguage(language));
            ASSERT_NE(pEntry, nullptr);
            ClientLanguageMgr::InstallTranslators(*pEntry);
            // Has to follow the installation: the table holds finished texts and changes only when
            // it is filled again.
            CVanticApplication::FillModuleTexts();
            for (int i = 0; i < ModuleTextTable::ALARM_NAME_COUNT; ++i) {
                const auto which = static_cast<ModuleTextTable::AlarmName>(i);
                // Qt hands back the source text when it finds no translation, so a name equal to
                // its source is one the language lacks.
                EXPECT_STRNE(Vantic::g_ModuleTextTable.szAlarmNames[i],
                             ModuleTextTable::AlarmNameSource(which));
            }
        }
        // The manager took its translators with it: English again.
        CVanticApplication::FillModuleTexts();
        EXPECT_STREQ(Vantic::g_ModuleTextTable.szAlarmNames[ModuleTextTable::ALARM_VCA_PARKING],
                     "Parking alarm");
    }
    Vantic::g_ModuleTextTable.strAppFolder = appFolder;
    QLocale::setDefault(locale);
}

namespace {

// The dark pixels of text drawn centred in a strip of the given height, cut at the strip
// as a push button's label is, or drawn whole.
int InkPixels(const QFont& font, const QString& text, int height, bool clipped)
{
    // Leaves 20 pixels above and below the strip, so that marks standing out of it still land in
    // the image when nothing is cut. For a height of 16 the image is 56 high and the strip covers
    // rows 20 to 35.
    QImage image(240, height + 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText() cuts at the rectangle unless told otherwise, so the flag is what separates the
    // two measurements.
    const int flags = Qt::AlignCenter | (clipped ? 0 : Qt::TextDontClip);
    painter.drawText(QRect(0, 20, image.width(), height), flags, text);
    painter.end();
    int ink = 0;
    // Counts pixels darker than mid-grey, which leaves out the faint edges of smoothed letters.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return ink;
}

}  // namespace

TEST(VanticApplicationTest, ThaiToneMarksFitTheTextAreaOfAToolbarButton)
{
    // A 24-pixel button with 4-pixel borders leaves 16 pixels; the marks above a vowel
    // above a consonant stand highest.
    const QFont font = CVanticApplication::LanguageFont(10, CVanticApplication::DefaultFont());
    for (const QString& text : {QString::fromUtf8("เพิ่ม"), QString::fromUtf8("ตั้งค่า"),
                                QString::fromUtf8("นำออก"), QString::fromUtf8("จัดการ NVR")}) {
        SCOPED_TRACE(text.toStdString());
        // The uncut drawing is the reference. It must have some ink, or a font that draws nothing
        // would pass with 0 equal to 0.
        const int whole = InkPixels(font, text, 16, false);
        EXPECT_GT(whole, 0);
        // Cutting can only take pixels away, so an equal count means that no dark part of a mark
        // lies outside the 16 pixels.
        EXPECT_EQ(InkPixels(font, text, 16, true), whole);
    }
}
