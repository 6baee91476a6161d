// The IP channel dialogs: adding and changing a channel, the custom stream protocols and
// the camera network and password dialogs, as logic and opened from the channel page.
#include "DeviceConfigFixture.h"

#include "ui/ClientConfig/DeviceDeploymentSettings.h"

#include "ui/RemoteConfigDialogs/CustomProtocolEdit.h"
#include "ui/RemoteConfigDialogs/IPCCameraEdit.h"
#include "ui/RemoteConfigDialogs/IPCConfig.h"
#include "ui/RemoteConfigDialogs/IPCCustomProtocol.h"
#include "ui/RemoteConfigDialogs/IPCParameter.h"
#include "ui/RemoteConfigDialogs/IPChannelEdit.h"
#include "ui/Public/ToolTip.h"
#include "ui_IPCConfig.h"
#include "ui_IPCCustomProtocol.h"
#include "ui_IPCParameter.h"
#include "ui_IPCPawwsord.h"

#include "support/EventLoopGapProbe.h"

#include <QElapsedTimer>

#include "module/InfoMgr/CapabilitySet/IPChannelRecords.h"

using namespace VanticTest;
using namespace Vantic;
using namespace Vantic::ConfigRecord;

namespace {

using IPBlock = CIPChannelEdit::Block;
using IPField = CIPChannelEdit::Field;

// A block whose bytes are all non-zero noise, with channel 0 taken by device entry 1 at
// 10.0.0.5:8000, camera channel 1, protocol 0; channels 1-3 free.
std::unique_ptr<IPBlock> NoisyBlock()
{
    // Builds the starting block in layers: noise everywhere, then the bytes that decide whether an
    // entry or channel is in use, then one complete camera. Later tests compare whole blocks, so
    // what is not set here stays noise on purpose.
    auto pBlock = std::make_unique<IPBlock>();
    IPBlock& b = *pBlock;
    // Values run from 0x40 to 0x5E and then repeat, so no byte is zero. Code that clears or
    // defaults a byte it does not own therefore shows up as a changed byte.
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = std::uint8_t(0x40 + i % 31);
    // Left as noise, the enabled byte would be non-zero in all entries and an add would find no
    // free device entry.
    for (int k = 0; k < IPParams::kChannels; ++k)
        SetU8(b.data(), IPParams::Device(k) + IPDevice::kEnabled, 0);
    // Type 0 with device 0 is a direct channel with no camera behind it, which the add list counts
    // as free.
    for (int j = 0; j < IPParams::kChannels; ++j) {
        SetU8(b.data(), IPParams::Source(j) + StreamSource::kType, 0);
        SetU8(b.data(), IPParams::Source(j) + StreamSource::kDevice, 0);
    }
    const std::size_t d = IPParams::Device(0);
    SetU8(b.data(), d + IPDevice::kEnabled, 1);
    SetU8(b.data(), d + IPDevice::kProtocol, 0);
    SetText(b.data(), d + IPDevice::kIPv4, 16, "10.0.0.5");
    // The noise in the domain field has to go, because this entry stands for a camera known by its
    // address and not by a name.
    SetText(b.data(), d + IPDevice::kDomain, 64, "");
    SetText(b.data(), d + IPDevice::kUser, 32, "admin");
    SetText(b.data(), d + IPDevice::kPassword, 16, "pw1");
    SetU16(b.data(), d + IPDevice::kPort, 8000);
    // The source holds the device entry counted from 1, with 0 for none, so the value 1 points at
    // IPParams::Device(0).
    SetU8(b.data(), IPParams::Source(0) + StreamSource::kDevice, 1);
    SetU8(b.data(), IPParams::Source(0) + StreamSource::kDirectChannel, 1);
    return pBlock;
}

// Returns a form that passes the checks as it stands, so a test can spoil one field and know which
// check answered. Mode 0 is by address; the cases below use 1 for a domain, 2 for an IP server and
// 3 for DDNS.
tagIPChannelForm AddressForm(const QString& address, const QString& channel = "1")
{
    tagIPChannelForm form;
    form.mode = 0;
    form.address = address;
    form.port = "8000";
    form.user = "admin";
    // The spaces around the password are deliberate: the add test expects them in the stored
    // bytes, while an address made of a space counts as empty.
    form.password = " pass ";
    form.channelNo = channel;
    return form;
}

TEST(IPChannelEdit, TheAddListOffersFreeChannelsAndStopsAtAnUnknownStreamType)
{
    // Channel 0 is taken by the noisy block's camera, so it is missing from each list expected
    // below.
    auto pBlock = NoisyBlock();
    IPBlock& b = *pBlock;
    SetU8(b.data(), IPParams::Source(2) + StreamSource::kType, StreamSource::kIPServer);
    SetText(b.data(), IPParams::Source(2) + StreamSource::kServerAddress, 16, "10.1.1.1");
    // Channel 4 gets a type the scan does not know. The channels after it still look free, so
    // their absence from the list proves that the scan stopped here and did not just skip one
    // channel.
    SetU8(b.data(), IPParams::Source(4) + StreamSource::kType, 7);
    // Channel 1 is free, 2 is in use through its server address, 3 is free and 4 stops the scan,
    // which gives 1 and 3.
    EXPECT_EQ(CIPChannelEdit(b, 16).FreeChannels(), (std::vector<int>{1, 3}));
    // An unused server channel is offered and ends the scan.
    SetText(b.data(), IPParams::Source(2) + StreamSource::kServerAddress, 16, "0.0.0.0");
    // Channel 3 is as free as before, yet it drops out because the unused server channel 2 is the
    // last one offered.
    EXPECT_EQ(CIPChannelEdit(b, 16).FreeChannels(), (std::vector<int>{1, 2}));
    // The scan never passes the device's most IP channels.
    EXPECT_EQ(CIPChannelEdit(b, 2).FreeChannels(), (std::vector<int>{1}));
}

TEST(IPChannelEdit, EachCheckRefusesAtItsFieldAndWritesNothing)
{
    auto pBlock = NoisyBlock();
    struct Case {
        const char* what;
        // Changes the valid form in place. It runs before Apply, so each row differs from a good
        // form just in the fields it names.
        std::function<void(tagIPChannelForm&)> edit;
        IPField field;
        QString text;
    };
    // The numbers sit on the edges of the ranges: 0 and 65536 enclose the valid ports, 65 is one
    // past the last channel number, and 224 is the first value of the multicast range. The last
    // row repeats the address, port and channel of the stored camera, so it passes the field
    // checks and fails as a duplicate.
    const std::vector<Case> cases = {
        {"empty address", [](auto& f) { f.address = " "; }, IPField::Address, "Address cannot be empty."},
        {"first field 0", [](auto& f) { f.address = "0.1.2.3"; }, IPField::Address, "IP address is not correct."},
        {"first field 224", [](auto& f) { f.address = "224.1.2.3"; }, IPField::Address, "IP address is not correct."},
        {"quote in domain", [](auto& f) { f.mode = 1; f.address = "a'b"; }, IPField::Address,
         "Domain name cannot contain the following symbol (')."},
        {"empty port", [](auto& f) { f.port = ""; }, IPField::Port, "Port cannot be empty."},
        {"port 0", [](auto& f) { f.port = "0"; }, IPField::Port, "Port range is 1 to 65535."},
        {"port 65536", [](auto& f) { f.port = "65536"; }, IPField::Port, "Port range is 1 to 65535."},
        {"empty user", [](auto& f) { f.user = ""; }, IPField::User, "User name cannot be empty."},
        {"quote in user", [](auto& f) { f.user = "o'k"; }, IPField::User,
         "User name cannot contain the following symbol (')."},
        {"empty password", [](auto& f) { f.password = ""; }, IPField::Password, "Password cannot be empty."},
        {"quote in password", [](auto& f) { f.password = "'"; }, IPField::Password,
         "Password cannot contain the following symbol (')."},
        {"empty channel", [](auto& f) { f.channelNo = ""; }, IPField::ChannelNo, "Channel No. cannot be empty."},
        {"channel 65", [](auto& f) { f.channelNo = "65"; }, IPField::ChannelNo, "Channel No. ranges from 1 to 64."},
        {"server without name or serial", [](auto& f) { f.mode = 2; f.server = "10.2.2.2"; },
         IPField::Serial, "Device name and serial cannot be both empty."},
        {"DDNS without domain", [](auto& f) { f.mode = 3; f.server = "ddns"; }, IPField::DevDomain,
         "Device name cannot be empty."},
        {"same camera again", [](auto& f) { f.address = "10.0.0.5"; }, IPField::Notice,
         "This IP channel already exist."},
    };
    for (const Case& c : cases) {
        // A new editor for each row keeps one row's outcome from reaching the next.
        CIPChannelEdit edit(*pBlock, 16);
        tagIPChannelForm form = AddressForm("10.0.0.9");
        c.edit(form);
        // The second argument says that this is an add, and the third is the channel index counted
        // from 0. Channel 1 is free in the noisy block, so the form is the one reason to refuse.
        const CIPChannelEdit::Refusal refusal = edit.Apply(form, true, 1);
        EXPECT_EQ(refusal.field, c.field) << c.what;
        EXPECT_EQ(refusal.text, c.text) << c.what;
        // Comparing the whole block also catches a refusal that comes after some fields were
        // already written.
        EXPECT_TRUE(edit.Data() == *pBlock) << c.what;
    }
}

TEST(IPChannelEdit, AnAddTakesAFreeDeviceEntryAndTouchesOnlyItsFields)
{
    auto pBlock = NoisyBlock();
    // The same camera on another of its channels is another IP channel.
    CIPChannelEdit edit(*pBlock, 16);
    // Address and port match the stored camera, but its channel 2 differs from the stored channel
    // 1, so this is no duplicate. It still gets a device entry of its own instead of sharing entry
    // 1.
    ASSERT_TRUE(edit.Apply(AddressForm("10.0.0.5", "2"), true, 3).Ok());
    const IPBlock& b = edit.Data();
    // Device(0) is enabled already, so the first free entry is index 1, and the source below must
    // hold 2 for it.
    const std::size_t device = IPParams::Device(1);
    EXPECT_EQ(U8(b.data(), IPParams::Source(3) + StreamSource::kDevice), 2);
    EXPECT_EQ(U8(b.data(), IPParams::Source(3) + StreamSource::kDirectChannel), 2);
    EXPECT_EQ(Text(b.data(), device + IPDevice::kIPv4, 16), "10.0.0.5");
    EXPECT_EQ(Text(b.data(), device + IPDevice::kPassword, 16), " pass "); // never trimmed
    EXPECT_EQ(U8(b.data(), device + IPDevice::kEnabled), 1);
    // Inside the new device entry any byte may change, but in the sources just the two bytes of
    // channel 3 may. A write to another entry or channel would overwrite noise and fail here.
    for (std::size_t offset : ChangedBytes(*pBlock, b)) {
        const bool inDevice = offset >= device && offset < device + IPParams::kDeviceBytes;
        const bool inSource = offset == IPParams::Source(3) + StreamSource::kDevice
                              || offset == IPParams::Source(3) + StreamSource::kDirectChannel;
        EXPECT_TRUE(inDevice || inSource) << offset;
    }
    // A domain keeps "0.0.0.0" as its address; a 64-byte domain has no terminator.
    const QString domain(64, QLatin1Char('d'));
    // The same editor is used again, so the entry taken above counts as used and this camera must
    // land in Device(2).
    tagIPChannelForm form = AddressForm(domain, "3");
    form.mode = 1;
    ASSERT_TRUE(edit.Apply(form, true, 5).Ok());
    const std::size_t third = IPParams::Device(2);
    // The 64 bytes are all text, so the read has to stop at the field length and not look for a
    // zero.
    EXPECT_EQ(Text(edit.Data().data(), third + IPDevice::kDomain, 64), domain.toStdString());
    EXPECT_EQ(Text(edit.Data().data(), third + IPDevice::kIPv4, 16), "0.0.0.0");
    // The mode is not handed over separately here; it is worked out again from the stored bytes,
    // and must come back as the domain mode that was applied.
    EXPECT_EQ(edit.StoredMode(5), 1);
}

TEST(IPChannelEdit, WithNoFreeDeviceEntryOrChannelNothingIsWritten)
{
    auto pBlock = NoisyBlock();
    // An entry counts as taken by its enabled byte alone: no channel refers to most of these
    // entries, and still the add finds no room.
    for (int k = 0; k < IPParams::kChannels; ++k)
        SetU8(pBlock->data(), IPParams::Device(k) + IPDevice::kEnabled, 1);
    CIPChannelEdit edit(*pBlock, 16);
    EXPECT_EQ(edit.Apply(AddressForm("10.0.0.9"), true, 1).text, "No free IP device entry is left.");
    // Index -1 stands for no channel chosen, as when the add list is empty. Its message wins
    // although the device entries are used up as well.
    EXPECT_EQ(edit.Apply(AddressForm("10.0.0.9"), true, -1).text,
              "Channel number already achieved maximum.");
    EXPECT_TRUE(edit.Data() == *pBlock);
}

TEST(IPChannelEdit, AChannelSavedUnchangedKeepsItsBytesInEveryMode)
{
    // The four channels cover the four modes. Each is built to be consistent, so that reading it
    // into a form and applying that form should write the same bytes back.
    auto pBlock = NoisyBlock();
    IPBlock& b = *pBlock;
    // Channel 1 through an IP server, channel 2 through DDNS, channel 3 by domain.
    const std::size_t server = IPParams::Source(1);
    SetU8(b.data(), server + StreamSource::kType, StreamSource::kIPServer);
    SetText(b.data(), server + StreamSource::kServerAddress, 16, "10.3.3.3");
    SetU16(b.data(), server + StreamSource::kServerPort, 7071);
    SetU8(b.data(), server + StreamSource::kEnable, 1);
    SetU8(b.data(), server + StreamSource::kDevice, 0);
    SetText(b.data(), server + StreamSource::kName, 32, "lobby");
    // The name length is stored beside the text and must agree with it, 5 for "lobby". Otherwise a
    // save would correct it and count as a change.
    SetU16(b.data(), server + StreamSource::kNameLength, 5);
    SetText(b.data(), server + StreamSource::kSerial, 48, "");
    SetU16(b.data(), server + StreamSource::kSerialLength, 0);
    SetText(b.data(), server + StreamSource::kServerUser, 32, "u");
    SetText(b.data(), server + StreamSource::kServerPassword, 16, "p");
    SetU8(b.data(), server + StreamSource::kServerChannel, 2);
    const std::size_t ddns = IPParams::Source(2);
    SetU8(b.data(), ddns + StreamSource::kType, StreamSource::kDdns);
    SetU8(b.data(), ddns + StreamSource::kEnable, 1);
    SetText(b.data(), ddns + StreamSource::kDdnsAddress, 64, "www.qxddns.com");
    SetU16(b.data(), ddns + StreamSource::kDdnsPort, 80);
    SetText(b.data(), ddns + StreamSource::kDomain, 32, "gate");
    SetU16(b.data(), ddns + StreamSource::kDomainLength, 4);
    SetU16(b.data(), ddns + StreamSource::kDdnsSerialLength, 0);
    // Just the first byte of the serial is cleared and noise stays behind it, so a save that
    // blanked the whole field would be noticed.
    SetU8(b.data(), ddns + StreamSource::kDdnsSerial, 0);
    SetText(b.data(), ddns + StreamSource::kDdnsUser, 32, "u");
    SetText(b.data(), ddns + StreamSource::kDdnsPassword, 16, "p");
    SetU8(b.data(), ddns + StreamSource::kDdnsChannel, 1);
    // Entry index 5 is used while 1 to 4 are free. A save that looked for a new entry instead of
    // keeping the linked one would move the camera and change bytes.
    const std::size_t domainDevice = IPParams::Device(5);
    SetU8(b.data(), domainDevice + IPDevice::kEnabled, 1);
    SetU8(b.data(), domainDevice + IPDevice::kProtocol, 0);
    SetText(b.data(), domainDevice + IPDevice::kDomain, 64, "cam.example");
    SetText(b.data(), domainDevice + IPDevice::kIPv4, 16, "0.0.0.0");
    SetText(b.data(), domainDevice + IPDevice::kUser, 32, "admin");
    SetText(b.data(), domainDevice + IPDevice::kPassword, 16, "x");
    SetU16(b.data(), domainDevice + IPDevice::kPort, 8000);
    // Counted from 1, the value 6 means Device(5).
    SetU8(b.data(), IPParams::Source(3) + StreamSource::kDevice, 6);
    SetU8(b.data(), IPParams::Source(3) + StreamSource::kDirectChannel, 1);

    // Each pass starts from the same block b, so a failure belongs to its own channel.
    for (int index : {0, 1, 2, 3}) {
        CIPChannelEdit edit(b, 16);
        const tagIPChannelForm form = edit.Stored(index, edit.StoredMode(index));
        // With false the channel is modified in place. The duplicate check must then leave out the
        // channel itself, since its own camera is of course already in the block.
        const CIPChannelEdit::Refusal refusal = edit.Apply(form, false, index);
        EXPECT_TRUE(refusal.Ok()) << index << " " << refusal.text.toStdString();
        EXPECT_TRUE(ChangedBytes(b, edit.Data()).empty()) << index;
    }
}

TEST(CustomProtocolEdit, EntriesAreCheckedWhenLeftAndNamesCompareOnlyWithASubStream)
{
    // The filler is again non-zero, 0x30 to 0x36, so that writes outside the edited entry can be
    // seen.
    CCustomProtocolEdit::Block block{};
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = std::uint8_t(0x30 + i % 7);
    for (int e = 0; e < CustomProtocol::kEntries; ++e)
        SetText(block.data() + CustomProtocol::Entry(e), CustomProtocol::kName, 16,
                "P" + std::to_string(e + 1));
    CCustomProtocolEdit edit(block);
    // Index 1 is the second entry, which the messages call Custom Protocol 2.
    tagCustomProtocolForm form = edit.FormOf(1);
    // The rows run from a blank name through both ports to the duplicate name. "P1" belongs to the
    // first entry and is refused with a sub stream, but the last row stores the same name without
    // one, and its sub port 0 is not checked either.
    const struct {
        const char* name;
        const char* port;
        const char* subPort;
        bool sub;
        QString refusal;
    } cases[] = {
        {" ", "554", "554", false, "Custom Protocol 2:Protocol name cannot be empty."},
        {"A", "0", "554", false, "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"A", "x", "554", false, "Custom Protocol 2:Main stream port ranges from 1 to 65535."},
        {"A", "554", "", true, "Custom Protocol 2:Sub stream port ranges from 1 to 65535."},
        {"P1", "554", "554", true, "Custom Protocol 2:Protocol name already exist."},
        {"P1", "554", "0", false, ""},
    };
    // The form is reused between rows, so each field a row depends on is set again here. The last
    // row is the one that is stored, and the checks below look at its result.
    for (const auto& c : cases) {
        form.name = c.name;
        form.mainPort = c.port;
        form.subPort = c.subPort;
        form.subEnabled = c.sub;
        form.subPath = "/typed";
        EXPECT_EQ(edit.Store(1, form), c.refusal) << c.name << c.port;
    }
    // A sub stream switched off keeps what was typed for it, with protocol type 1.
    const std::uint8_t* e = edit.Data().data() + CustomProtocol::Entry(1);
    EXPECT_EQ(Text(e, CustomProtocol::kSubPath, 256), "/typed");
    EXPECT_EQ(U8(e, CustomProtocol::kSubType), 1);
    EXPECT_EQ(U32(e, CustomProtocol::kSubEnabled), 0u);
    // A 16-byte name fills its field; the entries around are untouched.
    form.name = "ABCDEFGHIJKLMNOP";
    // The sub stream is still off from the last row, so its port 0 does not stand in the way of
    // this store.
    ASSERT_TRUE(edit.Store(1, form).isEmpty());
    // The sixteenth letter takes the last byte of the field, so no terminator is stored. The byte
    // after it must still hold its filler, which shows that none was written past the end.
    EXPECT_EQ(e[CustomProtocol::kName + 15], 'P');
    EXPECT_EQ(e[CustomProtocol::kName + 16], block[CustomProtocol::Entry(1) + CustomProtocol::kName + 16]);
    for (std::size_t offset : ChangedBytes(block, edit.Data()))
        EXPECT_TRUE(offset >= CustomProtocol::Entry(1) && offset < CustomProtocol::Entry(2)) << offset;
}

TEST(IPCCameraEdit, NetworkAndPasswordChecks)
{
    const struct {
        const char* address;
        const char* port;
        QString refusal;
        bool changed;
    } net[] = {
        {"10.0.0.5", "8000", "", false},
        {"10.0.0.6", "1999", "Port numbers range from 2000 to 65535.", false},
        {"10.0.0.6", "2000", "", true},
        {"10.0.0.6", "65535", "", true},
        {"", "8000", "IP cannot be empty.", false},
        {"0.0.0.6", "8000", "IP address is not correct.", false},
        {"224.0.0.6", "8000", "IP address is not correct.", false},
        {"10.0.0.6", "", "Port cannot be empty.", false},
    };
    for (const auto& c : net) {
        CIPCCameraEdit::NetRecord record{};
        // Starting with true makes the rows that expect false meaningful: CheckNet has to set the
        // flag itself, even when it refuses.
        bool changed = true;
        const auto refusal = CIPCCameraEdit::CheckNet(c.address, c.port, "10.0.0.5", "8000",
                                                      &changed, &record);
        EXPECT_EQ(refusal.text, c.refusal) << c.address << ":" << c.port;
        EXPECT_EQ(changed, c.changed) << c.address << ":" << c.port;
    }
    // The rows fix the order of the checks: old password, then new, then confirmation. The first
    // row also has a quote in the new password, yet the old one is reported. In the second, "pw1'"
    // does not match either, but the symbol is reported first. Passwords are compared with their
    // spaces, so " pw1" is wrong, and a new password equal to the old one is accepted.
    const struct {
        const char* old;
        const char* typed;
        const char* confirm;
        CIPCCameraEdit::Field field;
        QString refusal;
    } password[] = {
        {"wrong", "'", "", CIPCCameraEdit::Field::Old, "The old password you typed do not match."},
        {"pw1'", "", "", CIPCCameraEdit::Field::Old, "Password cannot contain the following symbol (')."},
        {"pw1", "", "", CIPCCameraEdit::Field::New, "Password cannot be empty."},
        {"pw1", "a", "", CIPCCameraEdit::Field::Confirm, "Password cannot be empty."},
        {"pw1", "a", "b", CIPCCameraEdit::Field::Confirm, "The password you typed do not match."},
        {" pw1", "a", "a", CIPCCameraEdit::Field::Old, "The old password you typed do not match."},
        {"pw1", "pw1", "pw1", CIPCCameraEdit::Field::None, ""},
        {"pw1", " a ", " a ", CIPCCameraEdit::Field::None, ""},
    };
    for (const auto& c : password) {
        // The last argument is the password on record, which the typed old one has to match.
        const auto refusal = CIPCCameraEdit::CheckPassword(c.old, c.typed, c.confirm, "pw1");
        EXPECT_EQ(refusal.field, c.field) << c.old << "/" << c.typed;
        EXPECT_EQ(refusal.text, c.refusal) << c.old << "/" << c.typed;
    }
}

class IPChannelDialogsTest : public CDeviceConfigTest
{
protected:
    // Fetches the record anew on each call and replaces the previous block. A reference from an
    // earlier call is dead after the next one, so a test that compares before and after must copy
    // the first result.
    ConfigBlock<IPParams::kBytes>& StoredIP()
    {
        m_ip = std::make_unique<ConfigBlock<IPParams::kBytes>>(
            Stored<IPParams::kBytes>(DeviceRecord::IPParametersV40));
        return *m_ip;
    }
    std::unique_ptr<ConfigBlock<IPParams::kBytes>> m_ip;
};

TEST_F(IPChannelDialogsTest, AChannelAddedOnTheChannelPageReachesTheRecorder)
{
    ASSERT_NE(Open("NVR-C"), nullptr);
    // The Files page was visited first: its channel lists take the new channel too.
    ASSERT_TRUE(Visit(DEVICE_PAGE_FILES));
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pDigitalAddBtn->isEnabled());
    const int rows = page.m_pDigitalView->count();
    // A copy, not a reference, because the StoredIP call after saving frees the block this came
    // from.
    const ConfigBlock<IPParams::kBytes> before = StoredIP();
    // The deployment's camera password fills the new channel's field.
    Ui().Get<CDeviceDeploymentSettings>()->SetCameraPassword("cam 1357");

    // QDialog reports 0 or 1, so -1 means that the dialog has not finished yet and is what the
    // wait below looks for.
    int result = -1;
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CIPCParameter*>(modal);
        if (editor == nullptr || editor->IsReading())
            return editor != nullptr;
        Ui::IPCParameter& f = editor->Form();
        QObject::connect(editor, &QDialog::finished, [&result](int code) { result = code; });
        seen << editor->GetTitle() << f.m_pcomboBoxChannel->itemText(0)
             << QString::number(f.m_pcomboBoxMode->count())
             << QString::number(f.m_pcomboBoxNICType->count()) << f.m_pcomboBoxNICType->currentText()
             << QString::number(f.m_plineEditPort->isEnabled());
        // Going to the other mode and back must not lose the values filled in at the start; the
        // port and password are read after the round trip.
        f.m_pcomboBoxMode->setCurrentIndex(1);
        f.m_pcomboBoxMode->setCurrentIndex(0);
        seen << f.m_plineEditPort->text() << f.m_plineEditPass->text();
        // The first camera's address on its own channel is there already.
        f.m_plineEditAddr->setText(QString::fromStdString(
            Text(before.data(), IPParams::Device(0) + IPDevice::kIPv4, 16)));
        f.m_plineEditPass->setText("secret");
        editor->ConfirmButton()->click();
        // The refused duplicate has to leave the dialog open, recorded as "1", so that the address
        // can be corrected in the same dialog.
        seen << QString::number(editor->isVisible());
        f.m_plineEditAddr->setText("192.168.7.20");
        // The Return key has to confirm the dialog just as the button does.
        QTest::keyClick(editor, Qt::Key_Return);
        return true;
    });
    // Collecting has to begin before the click, as the notice appears while the driver is at work
    // in the dialog.
    const std::shared_ptr<QStringList> notices = CollectNotices();
    page.m_pDigitalAddBtn->click();
    ASSERT_TRUE(WaitUntil([&] { return result >= 0; }, 10000));
    EXPECT_EQ(result, QDialog::Accepted);
    // Channel 37 chooses no network card: no adding method is offered.
    EXPECT_EQ(seen, QStringList({"IPC Parameters", "IP Camera 05", "2", "0", "", "1", "8000",
                                 "cam 1357", "1"}));
    // Exactly one notice: the first confirmation was refused and the second, with the new address,
    // was not.
    EXPECT_EQ(notices->count("This IP channel already exist."), 1);
    ASSERT_EQ(page.m_pDigitalView->count(), rows + 1);
    EXPECT_EQ(page.m_pDigitalView->currentItem()->text(), "IP Camera 05");
    // Type 2201 does not refresh its cameras: the new one shows online at once.
    EXPECT_EQ(page.m_pDigitalView->currentItem()->icon().pixmap(16).toImage(),
              QIcon(":/images/DeviceConfig/Digital_Channel.png").pixmap(16).toImage());
    // The boxes hold the channel number less one. IP Camera 01 is channel 33, so the fifth camera
    // is channel 37 and its value is 33 - 1 + 4 = 36.
    const int channel = m_pDialog->Data().firstDigitalChannel - 1 + 4;
    for (QComboBox* box : {static_cast<QComboBox*>(page.m_pcomboBoxChannel),
                           static_cast<QComboBox*>(page.m_pSnapshotChannelCmb)}) {
        // findData gives -1 when the channel is missing, so the check has to come before the text
        // is read.
        const int at = box->findData(channel);
        ASSERT_GE(at, 0) << box->objectName().toStdString();
        EXPECT_EQ(box->itemText(at), "IP Camera 05");
    }

    ASSERT_TRUE(Save());
    const ConfigBlock<IPParams::kBytes>& after = StoredIP();
    // The new camera takes device entry index 4 for channel index 4, so the source holds 5,
    // counted from 1.
    const std::size_t device = IPParams::Device(4);
    EXPECT_EQ(U8(after.data(), IPParams::Source(4) + StreamSource::kDevice), 5);
    EXPECT_EQ(Text(after.data(), device + IPDevice::kIPv4, 16), "192.168.7.20");
    EXPECT_EQ(Text(after.data(), device + IPDevice::kPassword, 16), "secret");
    // The other cameras must reach the recorder byte for byte as they were; just the new device
    // entry and the two link bytes of channel 4 may differ.
    for (std::size_t offset : ChangedBytes(before, after)) {
        const bool ok = (offset >= device && offset < device + IPParams::kDeviceBytes)
                        || offset == IPParams::Source(4) + StreamSource::kDevice
                        || offset == IPParams::Source(4) + StreamSource::kDirectChannel;
        EXPECT_TRUE(ok) << offset;
    }
}

TEST_F(IPChannelDialogsTest, AStalledAddingMethodReadKeepsTheWindowPaintingAndConfirmWaitsForIt)
{
    ASSERT_NE(Open("NVR-C"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    // Holds back the answer to the read that the editor starts for this channel, until the test
    // lets it go further down.
    ASSERT_TRUE(Site().Simulator().SetCommandStalled("NVR-C", "get:6124", true));
    // IP Camera 01 is channel 33, the one that chooses its network card.
    tagIPCParameterInput input;
    input.modify = true;
    // Counted from 0 among the IP channels, while firstChannel carries the device's own number for
    // the first of them.
    input.index = 0;
    input.firstChannel = m_pDialog->Data().firstDigitalChannel;
    input.nicSelect = m_pDialog->Data().nicSelect;
    input.userID = m_hDevice->GetUserID();
    input.pAbilities = &m_pDialog->Data().dynAbilities;
    // The editor gets the page's working block, and the last check of this test compares its
    // result with that block.
    input.block = m_pDialog->Data().ipParams.work;
    input.maxChannels = m_pDialog->Data().MaxIPChannels();
    input.protocols = m_pDialog->Data().ipcProtocols;
    CIPCParameter editor(Ui(), m_pDialog.get());
    editor.SetInput(input);
    editor.show();
    QElapsedTimer waited;
    CEventLoopGapProbe probe;
    ASSERT_TRUE(probe.Run(
        [&] {
            // The clock starts when FillControls has returned. A fill that waited for the stalled
            // read would hold up the event loop, which is the gap the probe measures.
            editor.FillControls();
            waited.start();
        },
        [&] { return waited.isValid() && waited.elapsed() > 300; }, 10000));
    EXPECT_LOOP_KEPT_TURNING(probe);
    // Without this the rest would prove nothing, since a finished read leaves nothing for Confirm
    // to wait for.
    ASSERT_TRUE(editor.IsReading());
    Ui::IPCParameter& f = editor.Form();
    EXPECT_FALSE(f.m_plineEditPort->isEnabled()); // Plug-and-Play until the device says more
    // Confirm waits for the read, and shows that it does.
    editor.ConfirmButton()->click();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(WaitUntil([] { return VisibleBusyView() != nullptr; }, 5000));
    // Result 0 is also the code of a rejected dialog, so it takes the visibility check above to
    // show that the dialog is still undecided.
    EXPECT_EQ(editor.result(), 0);
    // Nobody clicks again after this: the confirmation given during the read must complete by
    // itself once the answer arrives.
    Site().Simulator().SetCommandStalled("NVR-C", "get:6124", false);
    ASSERT_TRUE(WaitUntil([&] { return !editor.IsReading(); }, 20000));
    EXPECT_TRUE(WaitUntil([&] { return editor.result() == QDialog::Accepted; }, 5000));
    EXPECT_EQ(VisibleBusyView(), nullptr);
    // The method came from the device and was not touched, so there is nothing to write for it.
    EXPECT_FALSE(editor.AddModeChanged());

    // Opened again on the method the device gave, another one is taken.
    editor.setResult(0);
    editor.show();
    // Method 1 is looked up by its value and not by its position in the list. Choosing it unlocks
    // the port that was locked before.
    f.m_pcomboBoxNICType->setCurrentIndex(f.m_pcomboBoxNICType->findData(1));
    EXPECT_TRUE(f.m_plineEditPort->isEnabled());
    // No read is pending this time, so the result is expected directly after the click, without
    // waiting.
    editor.ConfirmButton()->click();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // Has to hold before the next line reads through CurrentAddMode.
    ASSERT_TRUE(editor.AddModeChanged());
    EXPECT_EQ(U8(editor.CurrentAddMode()->data(), ChannelAddMode::kMethod), 1);
    // Saved unchanged otherwise: the block keeps every byte.
    EXPECT_TRUE(ChangedBytes(m_pDialog->Data().ipParams.work, editor.Block()).empty());
}

TEST_F(IPChannelDialogsTest, CameraAddressAndPasswordChangesReachTheCameraAtOnce)
{
    ASSERT_NE(Open("NVR-C"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    CDeviceConfigForm& page = m_pDialog->Form();
    // The network and password buttons act on the selected camera, so a row has to be chosen
    // first.
    page.m_pDigitalView->setCurrentRow(0);
    ASSERT_TRUE(page.m_pIPCNetCfgBtn->isEnabled());
    // Taken from the recorder and not written out here, since the password dialog accepts nothing
    // but the stored one.
    const std::string oldPassword =
        Text(StoredIP().data(), IPParams::Device(0) + IPDevice::kPassword, 16);

    int netResult = -1;
    CModalDriver driver([&](QWidget* modal) {
        if (auto* net = qobject_cast<CIPCConfig*>(modal)) {
            QObject::connect(net, &QDialog::finished, [&netResult](int code) { netResult = code; });
            // The port is refused first, with the address untouched. The dialog must stay open,
            // because the corrected values are typed into the same one.
            net->Form().m_plineEdit_Port->setText("1999");
            net->ConfirmButton()->click();
            EXPECT_EQ(CToolTip::text(), "Port numbers range from 2000 to 65535.");
            net->Form().m_plineEdit_IP->setText("192.168.9.9");
            net->Form().m_plineEdit_Port->setText("2000");
            net->ConfirmButton()->click();
            return true;
        }
        if (auto* password = qobject_cast<CIPCPawwsord*>(modal)) {
            Ui::CIPC_Pawwsord& f = password->Form();
            // A wrong old password is tried first and must leave the dialog open for the second
            // attempt.
            f.m_plineEdit_OldPassword->setText("nope");
            password->ConfirmButton()->click();
            EXPECT_EQ(CToolTip::text(), "The old password you typed do not match.");
            f.m_plineEdit_OldPassword->setText(QString::fromStdString(oldPassword));
            f.m_plineEdit_NewPassword->setText("fresh 1");
            f.m_plineEdit_ConfirmPassword->setText("fresh 1");
            password->ConfirmButton()->click();
            return true;
        }
        return false;
    });
    page.m_pIPCNetCfgBtn->click();
    // The dialog closing and the camera being changed are two steps. The record is read after the
    // work has ended, otherwise it could still show the old address.
    ASSERT_TRUE(WaitUntil([&] { return netResult >= 0; }, 10000));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(netResult, QDialog::Accepted);
    const std::size_t device = IPParams::Device(0);
    // No Save has been called at this point, so the new address reached the record straight from
    // the dialog.
    EXPECT_EQ(Text(StoredIP().data(), device + IPDevice::kIPv4, 16), "192.168.9.9");
    EXPECT_EQ(U16(StoredIP().data(), device + IPDevice::kPort), 2000);
    EXPECT_TRUE(m_pDialog->Data().ipcNetQueue.empty());

    page.m_pDigitalView->setCurrentRow(0);
    page.m_pIPCPasswordCfgBtn->click();
    // This dialog's result is not captured, so the wait is for the work to begin. Waiting for idle
    // straight away could succeed before anything had started.
    ASSERT_TRUE(WaitUntil([&] { return m_pDialog->IsBusy(); }, 10000));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Text(StoredIP().data(), device + IPDevice::kPassword, 16), "fresh 1");
    EXPECT_TRUE(m_pDialog->Data().ipcPasswordQueue.empty());
}

TEST_F(IPChannelDialogsTest, CustomProtocolsEditedFromThePageAreWrittenOnSave)
{
    ASSERT_NE(Open("NVR-C"), nullptr);
    ASSERT_TRUE(Visit(DEVICE_PAGE_CHANNELS));
    CDeviceConfigForm& page = m_pDialog->Form();
    ASSERT_TRUE(page.m_pProManageBtn->isEnabled());
    // Kept by value, so that it can be compared with the record fetched after saving.
    const auto before = Stored<CustomProtocol::kBytes>(DeviceRecord::CustomProtocols);
    QStringList seen;
    CModalDriver driver([&](QWidget* modal) {
        auto* editor = qobject_cast<CIPCCustomProtocol*>(modal);
        if (editor == nullptr)
            return false;
        Ui::CIPCCustomProtocol& f = editor->Form();
        // Read before the entry is switched, so these are the values of the first entry, which the
        // dialog shows on opening.
        seen << editor->GetTitle() << f.m_pProNamelineEdit->text() << f.m_pMainPortlineEdit->text();
        // Leaving entry 1 unedited keeps its bytes; entry 3 is edited.
        f.m_pCustomProcomboBox->setCurrentIndex(2);
        f.m_pProNamelineEdit->setText("Gate");
        f.m_pMainPathlineEdit->setText("/gate");
        editor->ConfirmButton()->click();
        return true;
    });
    page.m_pProManageBtn->click();
    ASSERT_TRUE(Save());
    EXPECT_EQ(seen, QStringList({"Custom Protocol Management", "Custom 1", "554"}));
    const auto after = Stored<CustomProtocol::kBytes>(DeviceRecord::CustomProtocols);
    // Entry(2) is the third protocol, the one edited in the dialog. The loop further down allows
    // changes from its start up to the start of Entry(3) and nowhere else.
    const std::uint8_t* third = after.data() + CustomProtocol::Entry(2);
    EXPECT_EQ(Text(third, CustomProtocol::kName, 16), "Gate");
    EXPECT_EQ(Text(third, CustomProtocol::kMainPath, 256), "/gate");
    for (std::size_t offset : ChangedBytes(before, after))
        EXPECT_TRUE(offset >= CustomProtocol::Entry(2) && offset < CustomProtocol::Entry(3)) << offset;
}

} // namespace
