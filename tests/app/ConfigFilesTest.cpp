/*
 * Launches afresh for every entry in the config folder, loads it through the local services and
 * the remote config loader, and fails for each one that leaves a warning in the log.
 */
#include "support/EngineTest.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "sdk/local/LocalServices.h"

namespace {

using ConfigFilesTest = EngineTest;

TEST_F(ConfigFilesTest, TheGameKnowsEverythingInThem) {
    for (const auto& file : std::filesystem::directory_iterator(SOURCE_DIR "/config")) {
        Launch();
        sdk::Install(sdk::MakeLocalServices(sdk::Config::Load(file)));
        CreateObject("Loader").Add<quarn::RemoteConfigsLoader>();
        sdk::Tarnmoss().FinishInit();
        EXPECT_THAT(log::Recent(log::Level::Warning), testing::IsEmpty()) << file;
    }
}

} // namespace
