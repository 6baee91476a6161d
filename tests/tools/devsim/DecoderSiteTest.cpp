/*
 * Starts a simulator with decoder settings that break one limit at a time and checks that each
 * start is refused with a message naming the device and the broken rule. A helper wraps each
 * decoder object in an otherwise constant one-device site, so only that object varies between the
 * cases.
 */
#include "devsim/CSimulator.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// A site with one decoder whose "decoder" object is the given JSON text.
QByteArray DecoderSite(const char* decoder)
{
    // The text is pasted in as it is, so it must be a complete JSON object.
    return QByteArray(R"({"devices": [{"name": "DEC", "role": "decoder", "typeCode": 28,
                          "serial": "S1", "users": [{"name": "a", "password": "b"}],
                          "decoder": )")
           + decoder + "}]}";
}

} // namespace

TEST(DecoderSiteTest, DivisionsResolutionsAndInterfacesThatDoNotFitTheRecordAreRefused)
{
    struct tagCase
    {
        const char* decoder;
        const char* message;
    };
    // Most values lie just past a limit: 13 window counts where 12 fit, 5 where 4 fit, 256 where
    // 255 is the highest. Interface 3 fails because it combines bits 1 and 2.
    const tagCase cases[] = {
        {R"({"vga": 1, "vgaDivisions": [[1, 4], [1]]})", "vgaDivisions: one list per output"},
        {R"({"vga": 1, "vgaDivisions": [[1, 4, 9, 16, 25, 36, 1, 1, 1, 1, 1, 1, 1]]})",
         "1 to 12 window counts"},
        {R"({"bnc": 2, "bncDivisions": [1, 4, 9, 16, 25]})", "1 to 4 window counts"},
        {R"({"bnc": 2, "bncDivisions": []})", "1 to 4 window counts"},
        {R"({"hdmi": 1, "hdmiDivisions": [[1, 0]]})", "window counts are 1 to 255"},
        {R"({"divisions": [256]})", "window counts are 1 to 255"},
        {R"({"resolutions": [6, 64]})", "64 is not one of 0 to 63"},
        {R"({"subsystems": [{"kind": 2, "resolutions": [0]}]})",
         "subsystems[0].resolutions: 0 is not one of 1 to 80"},
        {R"({"subsystems": [{"kind": 2, "interfaces": [1, 3]}]})", "(single bits)"},
        {R"({"subsystems": [{"kind": 2, "outputs": 1, "divisions": [[1], [4]]}]})",
         "subsystems[0].divisions: one list per output"},
    };
    // A new simulator for each case keeps one refused start from affecting the next.
    for (const tagCase& c : cases) {
        devsim::CSimulator simulator;
        devsim::SimulatorOptions options;
        options.siteJson = DecoderSite(c.decoder);
        options.portMode = devsim::PortMode::Ephemeral;
        options.prepareVideo = false;
        QString error;
        EXPECT_FALSE(simulator.Start(options, &error)) << c.decoder;
        EXPECT_TRUE(error.contains(c.message)) << c.decoder << ": " << error.toStdString();
        EXPECT_TRUE(error.contains("device 'DEC'")) << error.toStdString();
    }
}
