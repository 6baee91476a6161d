/*
 * Drives the keyboard and joystick code and compares the commands it produces. Input comes in
 * three ways: actions handed to CKeyboardMgr::OnMessage, text lines written to a pseudo-terminal,
 * and js_event records written to a FIFO. The actions are posted to a receiver, so nothing reaches
 * the target until the event loop runs; the receiver then calls its CKeyboardTarget, here a
 * recorder that keeps each call as a string. Window 4 is selected in SetUp, which is why the
 * expected strings carry a 4 after the verb.
 */
#include "ui/BusinessRelated/BusinessInterfaceMgr.h"
#include "ui/BusinessRelated/UIBusiness.h"
#include "ui/ClientConfig/CustomEvent.h"
#include "ui/ClientConfig/CustomEventTypes.h"
#include "ui/Keyboard/KeyboardMgr.h"
#include "ui/Keyboard/KeyboardTarget.h"
#include "ui/Public/InformationDlg.h"
#include "ui/Public/MessageBox.h"

#include "support/TestContexts.h"
#include "support/TestEnvironment.h"
#include "support/UiProbes.h"

#include <ctlpad/Ctlpad.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <fcntl.h>
#include <linux/joystick.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

using namespace qVantic;
using VanticTest::NoticeText;
using VanticTest::WaitUntil;

namespace {

// Stands in for the live view: records every command the keyboard gives it.
class CRecorder : public CKeyboardTarget
{
public:
    void PTZControlByIndex(int windowIndex, int command, int value, int speed) override
    {
        m_calls << QStringLiteral("ptz %1 %2 %3 %4").arg(windowIndex).arg(command).arg(value).arg(
            speed);
    }
    void SwitchWindowByDirection(int windowIndex, int direction) override
    {
        m_calls << QStringLiteral("switch %1 %2").arg(windowIndex).arg(direction);
    }
    QStringList m_calls;
};

// A pseudo-terminal whose far end stands for a serial port.
class CPseudoTerminal
{
public:
    CPseudoTerminal()
    {
        m_nMaster = posix_openpt(O_RDWR | O_NOCTTY);
        // The far end can be opened only after grantpt and unlockpt. ptsname returns a static
        // buffer, so the name is copied at once. If a step fails the name stays empty, which the
        // serial test checks for.
        if (m_nMaster >= 0 && grantpt(m_nMaster) == 0 && unlockpt(m_nMaster) == 0)
            m_strDevice = QString::fromLocal8Bit(ptsname(m_nMaster));
    }
    ~CPseudoTerminal()
    {
        if (m_nMaster >= 0)
            close(m_nMaster);
    }
    QString Device() const { return m_strDevice; }
    void Type(const QByteArray& lines) const
    {
        ASSERT_EQ(write(m_nMaster, lines.constData(), lines.size()), lines.size());
    }

private:
    int m_nMaster = -1;
    QString m_strDevice;
};

void PostAction(QObject* pReceiver, int action, int number)
{
    // 1 says the message was accepted and posted; its effect comes with the next processEvents.
    ASSERT_EQ(CKeyboardMgr::OnMessage(CPD_MSG_KEY, action, number, 0, "code", "param",
                                      pReceiver),
              1);
}

class KeyboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_contexts.Ui().Get<CBusinessInterfaceMgr>(), nullptr);
        m_contexts.Ui().Get<CSelectedWindow>()->SetIndex(4);
        m_contexts.Ui().Keyboard()->SetTarget(&m_recorder);
    }
    void TearDown() override
    {
        // Both devices close before the target is cleared, and the queue is emptied while the
        // recorder still exists. m_recorder is destroyed before m_contexts, so the keyboard must
        // not keep a pointer to it.
        m_contexts.Ui().Keyboard()->CloseComKeyboard();
        m_contexts.Ui().Keyboard()->CloseJoystick();
        m_contexts.Ui().Keyboard()->SetTarget(nullptr);
        QCoreApplication::processEvents();
        VanticTest::HideNotices();
    }

    VanticTest::CTestContexts m_contexts; // built first, so the keyboard goes first
    CRecorder m_recorder;
};

} // namespace

TEST_F(KeyboardTest, ActionSequencesBecomePtzCommandsOrWindowMoves)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, int>> actions;
        QStringList calls;
    };
    // Each ptz string reads window, command, value, speed. 3021 with 5 gives command 21 at speed
    // 5, and 3041 repeats the last command with value 1 and speed 0. Presets send command 39 with
    // the number as both value and speed. 3044 turns on window switching for keys and 2012 with 12
    // for the joystick; a repeated 3022 moves once until 3041 marks the release.
    const Case cases[] = {
        {"move then stop repeats the move with value 1",
         {{3021, 5}, {3041, 0}},
         {"ptz 4 21 0 5", "ptz 4 21 1 0"}},
        {"joystick direction and zoom", {{4024, 3}, {3011, 2}}, {"ptz 4 24 0 3", "ptz 4 11 0 2"}},
        {"preset key", {{5000, 7}}, {"ptz 4 39 7 7"}},
        {"joystick button is a preset", {{2012, 3}}, {"ptz 4 39 3 3"}},
        {"auto pan key", {{3052, 1}}, {"ptz 4 29 0 1"}},
        {"unknown action sends -1 and stop repeats it",
         {{3021, 5}, {9999, 1}, {3041, 0}},
         {"ptz 4 21 0 5", "ptz 4 -1 0 1", "ptz 4 -1 1 0"}},
        {"a held key moves the selection once", {{3044, 0}, {3022, 1}, {3022, 1}}, {"switch 4 1"}},
        {"a key released between presses moves twice",
         {{3044, 0}, {3022, 1}, {3041, 0}, {3022, 1}},
         {"switch 4 1", "switch 4 1"}},
        {"joystick directions in switch mode; PTZ keys do nothing",
         {{2012, 12}, {4021, 8}, {4024, 8}, {3011, 1}, {3023, 1}},
         {"switch 4 0", "switch 4 3", "switch 4 2"}},
    };
    for (const Case& item : cases) {
        // A new receiver per case, so that no mode or last command carries over.
        CKBMsgProcThread receiver(*m_contexts.Ui().Get<CSelectedWindow>());
        receiver.SetTarget(&m_recorder);
        m_recorder.m_calls.clear();
        for (const auto& [action, number] : item.actions)
            PostAction(&receiver, action, number);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_recorder.m_calls, item.calls) << item.name;
    }
}

TEST_F(KeyboardTest, ModeKeysShowTheirNoticeAndInputWithoutAWindowIsDropped)
{
    CKBMsgProcThread receiver(*m_contexts.Ui().Get<CSelectedWindow>());
    receiver.SetTarget(&m_recorder);
    QStringList notices;
    receiver.SetMessageFunction([&notices](const QString& text) { notices << text; });
    // The first 3044 turns switch mode on, the second turns it off; the joystick has a mode of its
    // own.
    PostAction(&receiver, 3044, 0);
    PostAction(&receiver, 3044, 0);
    PostAction(&receiver, 2012, 12);
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, QStringList({"The keyboard is currently switch window mode.",
                                    "The keyboard is currently PTZ control mode.",
                                    "The joystick is currently switch window mode."}));

    // -1 means no window is selected. Even the mode key is then ignored, as IsSwitchWindowMode
    // shows.
    m_contexts.Ui().Get<CSelectedWindow>()->SetIndex(-1);
    CKBMsgProcThread fresh(*m_contexts.Ui().Get<CSelectedWindow>());
    fresh.SetTarget(&m_recorder);
    m_recorder.m_calls.clear();
    PostAction(&fresh, 3044, 0);
    PostAction(&fresh, 3021, 5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder.m_calls.isEmpty());
    EXPECT_FALSE(fresh.IsSwitchWindowMode());

    // Other messages of the library are not posted.
    EXPECT_EQ(CKeyboardMgr::OnMessage(1325, 3021, 5, 0, "", "", &fresh), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder.m_calls.isEmpty());

    // The manager's notices go to the bottom right.
    m_contexts.Ui().Keyboard()->ShowMessage("The keyboard is currently PTZ control mode.");
    EXPECT_EQ(NoticeText(), "The keyboard is currently PTZ control mode.");
}

TEST_F(KeyboardTest, SerialKeyboardOnAPseudoTerminal)
{
    CPseudoTerminal com2;
    CPseudoTerminal com3;
    ASSERT_FALSE(com2.Device().isEmpty());
    ASSERT_FALSE(com3.Device().isEmpty());
    qputenv("VANTIC_COM2", com2.Device().toLocal8Bit());
    qputenv("VANTIC_COM3", com3.Device().toLocal8Bit());
    // Takes up the variables just set, so it has to follow them and come before the port is
    // opened.
    ConfigureKeyboardDevices();
    CKeyboardMgr* pKeyboard = m_contexts.Ui().Keyboard();

    ASSERT_TRUE(pKeyboard->OpenComKeyboard(2));
    EXPECT_TRUE(pKeyboard->IsKeyboardOpen());
    EXPECT_EQ(pKeyboard->GetKeyboardPort(), 2);
    // Lines may end in CR LF or LF and may carry extra fields; the line without numbers yields
    // nothing. Four lines thus give three commands.
    com2.Type("3021 5\r\n3041 0 0 K1 P1\r\nnoise\n5000 7\n");
    ASSERT_TRUE(WaitUntil([&] { return m_recorder.m_calls.size() >= 3; }, 10000));
    EXPECT_EQ(m_recorder.m_calls,
              QStringList({"ptz 4 21 0 5", "ptz 4 21 1 0", "ptz 4 39 7 7"}));

    // The same port again changes nothing; another port closes the first.
    EXPECT_TRUE(pKeyboard->OpenComKeyboard(2));
    ASSERT_TRUE(pKeyboard->OpenComKeyboard(3));
    EXPECT_EQ(pKeyboard->GetKeyboardPort(), 3);
    m_recorder.m_calls.clear();
    // Written to the closed port first; if it were still read, command 11 would show up beside 12.
    com2.Type("3011 1\n");
    com3.Type("3012 2\n");
    ASSERT_TRUE(WaitUntil([&] { return !m_recorder.m_calls.isEmpty(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_recorder.m_calls, QStringList({"ptz 4 12 0 2"}));

    // "NULL" in the settings closes it.
    EXPECT_FALSE(pKeyboard->OpenComKeyboard(0));
    EXPECT_FALSE(pKeyboard->IsKeyboardOpen());
    EXPECT_EQ(pKeyboard->GetKeyboardPort(), -1);
    // A port whose device is missing stays closed.
    qputenv("VANTIC_COM4", "/nonexistent/tty");
    // The new variable counts only after another configure call.
    ConfigureKeyboardDevices();
    EXPECT_FALSE(pKeyboard->OpenComKeyboard(4));
    EXPECT_EQ(pKeyboard->GetKeyboardPort(), -1);
}

TEST_F(KeyboardTest, JoystickEventsAndNoCallbackAfterClose)
{
    QTemporaryDir folder;
    const QByteArray fifo = QFile::encodeName(folder.filePath("js0"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Opening for reading and writing succeeds with no reader yet, where a write-only non-blocking
    // open would fail. It also keeps the pipe open after CloseJoystick, so the last send still
    // works.
    const int writer = open(fifo.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    qputenv("VANTIC_JOYSTICK", fifo);
    ConfigureKeyboardDevices();
    CKeyboardMgr* pKeyboard = m_contexts.Ui().Keyboard();
    ASSERT_TRUE(pKeyboard->OpenJoystick());
    EXPECT_TRUE(pKeyboard->OpenJoystick());

    const auto send = [writer](std::uint8_t type, std::uint8_t number, std::int16_t value) {
        js_event event{};
        event.type = type;
        event.number = number;
        event.value = value;
        ASSERT_EQ(write(writer, &event, sizeof event), ssize_t(sizeof event));
    };
    // JS_EVENT_INIT marks the driver's report of the initial state, which must not turn into a
    // command. Axis 1 at -32767 gives 21 at speed 8, its return to 0 the stop. Button 4 counts
    // from 0 and calls preset 5; its release sends nothing.
    send(JS_EVENT_AXIS | JS_EVENT_INIT, 0, 0);
    send(JS_EVENT_AXIS, 1, -32767);
    send(JS_EVENT_AXIS, 1, 0);
    send(JS_EVENT_BUTTON, 4, 1);
    send(JS_EVENT_BUTTON, 4, 0);
    ASSERT_TRUE(WaitUntil([&] { return m_recorder.m_calls.size() >= 3; }, 10000));
    EXPECT_EQ(m_recorder.m_calls,
              QStringList({"ptz 4 21 0 8", "ptz 4 21 1 0", "ptz 4 39 5 5"}));

    pKeyboard->CloseJoystick();
    EXPECT_FALSE(pKeyboard->IsJoystickOpen());
    m_recorder.m_calls.clear();
    send(JS_EVENT_AXIS, 0, 20000);
    // Whatever the closed library might still have posted would be queued by now.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_recorder.m_calls.isEmpty());
    close(writer);
}
