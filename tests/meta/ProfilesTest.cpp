/*
 * Checks the made-up opponents and the country that is looked up for the player. The first tests
 * enter a level, then call the profile and name generators directly. The lookup test runs its own
 * driver against a local server, so that good, malformed, oversized and absent answers can be
 * compared by the code they leave stored and the errors they log.
 */
#include "support/GameTest.h"

#include "meta/profiles/PlayerProfileGenerator.h"
#include "support/LoopbackServer.h"

#include <fstream>
#include <set>

namespace {

using Profiles = GameTest;

TEST_F(Profiles, RivalsDifferAndAnUnknownCountryFliesTheDefaultFlag) {
    EnterLevel(0);
    std::set<std::string> names;
    const auto rivals = PlayerProfileGenerator::GetRandomProfiles(300);
    for (const ProfilePtr& rival : rivals) {
        names.insert(rival->Name);
        EXPECT_TRUE(rival->Country->Randomizable);
    }
    EXPECT_EQ(names.size(), 300u);
    // The portraits run out before 300 rivals are served, so the last gets the anonymous picture,
    // while a single draw must still get a real one.
    EXPECT_EQ(rivals.back()->Picture.Name(), "portraits/anonymous");
    EXPECT_NE(PlayerProfileGenerator::GetRandomProfiles(1)[0]->Picture.Name(), "portraits/anonymous");

    EXPECT_EQ(PlayerProfileGenerator::GetProfile("You", "fr")->CountryName(), "France");
    EXPECT_EQ(PlayerProfileGenerator::GetProfile("You", "??")->Flag().Name(), "portraits/default_flag");
}

TEST_F(Profiles, NamesKeepToTheirBoundsAndRepeatOnlyWhenTheyMust) {
    EnterLevel(0);
    // The lengths are 1, 2 and 3 characters. "Éa" takes 3 bytes in UTF-8, so counting bytes would
    // give other results below.
    const PseudoPool pool{"Few", {"A", "Éa", "Cyd"}};
    const RandomizePseudo& draw = *RandomizePseudo::instance;
    // Both bounds are exclusive and -1 means no upper one. Longer than 2 leaves only "Cyd"; longer
    // than 1 and shorter than 3 leaves only "Éa"; longer than 3 and shorter than 2 leaves nothing,
    // which gives an empty string.
    EXPECT_EQ(pool.GetRandomString(2, -1), "Cyd");
    EXPECT_EQ(pool.GetRandomString(1, 3), "Éa");
    EXPECT_EQ(pool.GetRandomString(3, 2), "");
    // Only two names are long enough. Drawing four from a single pool has to repeat them, whereas
    // drawing from a list of pools stops at the two and returns fewer than asked.
    EXPECT_THAT(draw.GetRandomPseudos(&pool, 4, false, 1, -1),
                testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains("A"))));
    EXPECT_THAT(draw.GetRandomPseudos(RandomizePseudo::Pools{&pool}, 3, false, 1, -1),
                testing::UnorderedElementsAre("Éa", "Cyd"));
}

TEST(CountryLookup, StoresTheAnswerOrElseTheDefault) {
    using Answer = LoopbackServer::Answer;
    // A failed exchange (status 503, a body that is too long, no answer) logs one error. An answer
    // that arrives but holds no two-letter code, or is nested too deeply, logs none. Both store
    // the default "US".
    const struct {
        std::optional<Answer> answer;
        std::string stored;
        int errors;
    } cases[] = {{Answer{200, R"({"country": 7, "countryCode": "NZ"})"}, "NZ", 0},
                 {Answer{200, R"({"countryCode": "NZL"})"}, "US", 0},
                 {Answer{200, "[1]"}, "US", 0},
                 {Answer{200, "<html>"}, "US", 0},
                 {Answer{503, R"({"countryCode": "NZ"})"}, "US", 1},
                 {Answer{200, std::string(100'000, ' ') + R"({"countryCode": "NZ"})"}, "US", 1},
                 {Answer{200, R"({"countryCode": "NZ", "deep": )" + std::string(5000, '[') +
                                  std::string(5000, ']') + "}"},
                  "US", 0},
                 {std::nullopt, "US", 1}};
    for (const auto& [answer, stored, errors] : cases) {
        SCOPED_TRACE(answer ? answer->body.substr(0, 40) : "no answer");
        const LoopbackServer server(answer);
        const TemporaryFolder folder;
        const auto config = folder.Path() / "config.json";
        std::ofstream(config) << fmt::format(R"({{"countryUrl": "{}"}})", server.Url());
        // Clears the log so that the count at the end covers this case alone. It has to happen
        // before the driver starts the lookup.
        log::Forget();
        drive::Driver driver(Options::Parse({"--config", config.string()}, Options::Audience::Driver));
        driver.Execute("until phase MAIN_MENU");
        constexpr std::string_view kKey = "Zorvik_DynamicLeaderboard_CountryCode";
        // The server answers in real time while the game advances only on command, so each try
        // sleeps and then lets the game run a little. A failure stores the default under the same
        // key, which ends the wait too. The limit is 1000 tries of 10 ms, about ten seconds.
        for (int tries = 0; tries < 1000 && !prefs::Has(kKey); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            driver.Execute("wait 0.02");
        }
        EXPECT_EQ(prefs::GetString(kKey), stored);
        EXPECT_EQ(log::ErrorCount(), errors);
    }
}

} // namespace
