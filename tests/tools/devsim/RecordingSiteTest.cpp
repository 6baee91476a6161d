// The recording schedule of a site file: values out of range keep the site from starting.
#include "devsim/CSimulator.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Starts a throwaway simulator on a one-device site whose recording section is spliced in from the
// caller's JSON, and reports whether it came up. The test passes one schedule that must start,
// then schedules with a single bad value each, and looks for the refusal in the error string.
bool StartsWith(const char* recording, QString* error)
{
    const QString site = QStringLiteral(
        R"({"devices": [{"name": "D", "role": "dvr", "serial": "S1",
                         "users": [{"name": "admin", "password": "12345"}],
                         "analogChannels": ["C"], "recording": %1}]})")
                             .arg(QString::fromLatin1(recording));
    QTemporaryDir state;
    devsim::CSimulator simulator;
    devsim::SimulatorOptions options;
    options.siteJson = site.toUtf8();
    options.stateFolder = state.path();
    options.portMode = devsim::PortMode::Ephemeral;
    options.prepareVideo = false;
    const bool started = simulator.Start(options, error);
    // Reached after a refused start as well, which is why the result is kept in a variable first.
    simulator.Stop();
    return started;
}

TEST(RecordingSiteTest, ScheduleValuesAreChecked)
{
    QString error;
    EXPECT_TRUE(StartsWith(R"({"days": 2, "fileSeconds": 20, "motionEvery": 3})", &error))
        << error.toStdString();
    for (const char* bad : {R"({"fileSeconds": 0})", R"({"days": -1})", R"({"days": 400})",
                            R"({"gapSeconds": -5})", R"({"maxRunEntries": 0})",
                            R"({"fileSeconds": 90000})"}) {
        // Emptied for each value, so the word looked for below must come from this start and not
        // an earlier one.
        error.clear();
        EXPECT_FALSE(StartsWith(bad, &error)) << bad;
        EXPECT_TRUE(error.contains(QStringLiteral("recording"))) << error.toStdString();
    }
}

} // namespace
