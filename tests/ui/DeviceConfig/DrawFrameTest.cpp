// Draw-frame disk shares: the linked shares on their own, then the dialog opened from the
// disk page of a simulated recorder and written with the page.
#include "DeviceConfigFixture.h"

#include "ui/RemoteConfigDialogs/DrawFrameEdit.h"
#include "ui/RemoteConfigDialogs/HDDDrawFrame.h"
#include "ui_HDDDrawFrame.h"

#include <QSpinBox>

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace DrawFrameSuite {

using Share = CDrawFrameEdit::Share;
using Control = CDrawFrameEdit::Control;

// A record with the three shares set and a pattern from 0xA0 up everywhere else. The pattern lies
// above 100, so it cannot be mistaken for a percentage, and building the expected record the same
// way checks the untouched bytes too.
CDrawFrameEdit::Record Shares(int ordinary, int drawFrame, int picture)
{
    CDrawFrameEdit::Record record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = std::uint8_t(0xA0 + i);
    SetU8(record.data(), CDrawFrameEdit::kOrdinary, std::uint8_t(ordinary));
    SetU8(record.data(), CDrawFrameEdit::kDrawFrame, std::uint8_t(drawFrame));
    SetU8(record.data(), CDrawFrameEdit::kPicture, std::uint8_t(picture));
    return record;
}

// The three shares as one kind of control shows them, in the order ordinary, draw frame, picture.
// Reading sliders and spin boxes separately shows whether the two stay in step.
std::array<int, 3> Values(const CDrawFrameEdit& edit, Control control)
{
    return {edit.Value(Share::Ordinary, control), edit.Value(Share::DrawFrame, control),
            edit.Value(Share::Picture, control)};
}

TEST(DrawFrameEdit, AChangedShareMovesTheOthersBackToAHundred)
{
    struct Case {
        Share share;
        Control control;
        int value;
        std::array<int, 3> result; // ordinary, draw frame, picture
    };
    // From 30/60/10, a move of ordinary or picture is taken up by draw frame alone. A move of draw
    // frame goes to picture first and then to ordinary: at 80, picture drops from 10 to 0 and
    // ordinary gives the other 10; at 30, picture stops at 30 and ordinary rises to 40.
    const Case cases[] = {
        {Share::Ordinary, Control::Slider, 25, {25, 65, 10}},
        {Share::Ordinary, Control::Slider, 40, {40, 50, 10}},
        {Share::Picture, Control::Slider, 30, {30, 40, 30}},
        {Share::DrawFrame, Control::Slider, 50, {30, 50, 20}},
        {Share::DrawFrame, Control::Slider, 80, {20, 80, 0}},
        {Share::DrawFrame, Control::Slider, 30, {40, 30, 30}},
        {Share::DrawFrame, Control::SpinBox, 80, {20, 80, 0}},
        {Share::Ordinary, Control::SpinBox, 99, {40, 50, 10}}, // clamped to 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << "/" << c.control << " to " << c.value);
        // A new edit for each case, since one move would otherwise be the next one's starting
        // point.
        CDrawFrameEdit edit;
        edit.Show(Shares(30, 60, 10));
        edit.Set(c.share, c.control, c.value);
        EXPECT_EQ(Values(edit, Control::Slider), c.result);
        EXPECT_EQ(Values(edit, Control::SpinBox), c.result);
    }
}

TEST(DrawFrameEdit, RecordsOutOfRangeAreClampedAndOnlyTheSharesAreStored)
{
    struct Case {
        std::array<int, 3> stored;
        std::array<int, 3> shown;
    };
    // The results agree with loading the shares one by one from 20/30/0, each balancing the
    // others. For 30/30/10 that gives 30/70/0, then 40/30/30, then 40/50/10; for three times 100
    // it gives 40/60/0, 20/80/0 and 20/50/30.
    const Case cases[] = {
        {{30, 60, 10}, {30, 60, 10}},
        {{0, 0, 0}, {20, 30, 0}}, // nothing changes, so nothing balances
        {{30, 30, 10}, {40, 50, 10}},
        {{100, 100, 100}, {20, 50, 30}},
    };
    for (const Case& c : cases) {
        const CDrawFrameEdit::Record record = Shares(c.stored[0], c.stored[1], c.stored[2]);
        CDrawFrameEdit edit;
        edit.Show(record);
        EXPECT_EQ(Values(edit, Control::Slider), c.shown);
        const CDrawFrameEdit::Record out = edit.Stored();
        // What is stored is what is shown, not what was read: a record outside the limits comes
        // back corrected even if nobody moved a control.
        EXPECT_EQ(ChangedBytes(Shares(c.shown[0], c.shown[1], c.shown[2]), out),
                  std::vector<std::size_t>());
    }
}

class DrawFrameTest : public CDeviceConfigTest
{
};

TEST_F(DrawFrameTest, SharesMovedInTheDialogAreWrittenWithThePage)
{
    const int userID = LoginSite("DVR-H");
    ASSERT_GE(userID, 0);
    const CDrawFrameEdit::Record seeded = Shares(30, 60, 10);
    ASSERT_EQ(CDeviceConfigAccess::Write(userID, DeviceRecord::DrawFrame, 0, seeded), 0);
    ASSERT_NE(OpenFor(userID), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_HDD));
    CDeviceConfigForm& page = m_pDialog->Form();
    // The tests expect the draw-frame button to be enabled in storage mode 2.
    page.m_pcomboBox_StorageMode->setCurrentIndex(page.m_pcomboBox_StorageMode->findData(2));
    ASSERT_TRUE(page.m_pDrawFrameBtn->isEnabled());

    int result = -1;
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CHDDDrawFrame*>(modal);
        if (editor == nullptr)
            return false;
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        Ui::CHDDDrawFrame& f = editor->Form();
        seen << editor->GetTitle() << QString::number(f.m_pDrawFramespinBox->value());
        // Going from 60 to 50 frees 10, which picture takes (10 to 20) while ordinary stays at 30.
        f.m_pDrawFrameSlider->setValue(50);
        seen << QString::number(f.m_pPicturespinBox->value());
        // The spin box's arrow steps as its slider moves.
        f.m_pOrdinaryspinBox->stepUp();
        // One step up makes ordinary 31, and draw frame pays for it: 50 becomes 49, with picture
        // left at 20.
        seen << QString::number(f.m_pOrdinarySlider->value())
             << QString::number(f.m_pDrawFrameSlider->value());
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_pDrawFrameBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, QStringList({"Draw Frame Settings", "60", "20", "31", "49"}));
    ASSERT_TRUE(Save());
    // The pattern of the expected record equals the seeded one, so this covers the shares and the
    // other bytes alike; a failure lists the offsets that differ.
    EXPECT_EQ(ChangedBytes(Shares(31, 49, 20), Stored<68>(DeviceRecord::DrawFrame)),
              std::vector<std::size_t>());
}

} // namespace DrawFrameSuite
