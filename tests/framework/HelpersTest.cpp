/*
 * Covers the small helpers for numbers, lists, random picks, stored data, signals and localized
 * text. Ordinary input stands next to edge cases, and bad input has to end in an empty result, a
 * logged error or a skipped line instead of a crash. The text tests use a small table made up for
 * the purpose and then the shipped one.
 */
#include "support/EngineTest.h"

#include "engine/platform/System.h"
#include "framework/helpers/Collections.h"
#include "framework/helpers/CompressionUtils.h"
#include "framework/helpers/EventManager.h"
#include "framework/helpers/JsonHelper.h"
#include "framework/helpers/SignalBus.h"
#include "framework/helpers/Strings.h"
#include "framework/localization/Localization.h"
#include "framework/prefs/Persistence.h"

namespace {

using namespace quarn;
using testing::ElementsAre;
using HelpersTest = EngineTest;

TEST_F(HelpersTest, NumbersAreAbbreviatedInTheDevicesFormat) {
    // At most two decimals are kept and trailing zeros dropped: 12345 is 12.345 thousand and
    // rounds to 12.35k, 1500 gives 1.5k. A negative number is grouped by thousands, not shortened.
    for (const auto& [number, text] : {std::pair{999.0, "999"},
                                       {1500, "1.5k"},
                                       {12345, "12.35k"},
                                       {2.5e6, "2.5M"},
                                       {1e9, "1B"},
                                       {-1234, "-1,234"}})
        EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(number, true), text);
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(2147483647, false), "2147483647");
    // The separator follows the language at the time of the call, so nothing needs to be
    // restarted.
    device->language = "de";
    EXPECT_EQ(AbbrevationUtility::AbbreviateNumber(1500, true), "1,5k");
}

TEST_F(HelpersTest, ListsLoopShiftAndSwap) {
    std::vector list{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Collections::GetLooped(list, -3), 6);
    // Past the end the index wraps: 7 in a list of six is index 1, which holds 2.
    EXPECT_EQ(Collections::GetLooped(list, 7), 2);
    ExtensionMethodsList::Shift(&list, 1);
    EXPECT_THAT(list, ElementsAre(6, 1, 2, 3, 4, 5));
    // Both ranges include their ends. From 6 1 2 3 4 5, the items 3 4 5 change places with 6 1,
    // and the 2 between them moves along because the ranges differ in length.
    ExtensionMethodsList::SwapRange(&list, 3, 5, 0, 1);
    EXPECT_THAT(list, ElementsAre(3, 4, 5, 2, 6, 1));
    // Index 6 is one past the end of six items, so it is refused with an error.
    ExtensionMethodsList::Swap(&list, 0, 6);
    ExpectError("the list is out of range : 6 > 6");
}

TEST_F(HelpersTest, APickNeverTakesAWeightlessItemOrCrashesOnNone) {
    std::map<int, int> counts;
    // The last argument alternates between the exact sum of the weights, 4, and slightly more,
    // 4.1. The larger one must not let a pick run on to the weightless last item.
    for (int i = 0; i < 4000; ++i)
        ++counts[RandomUtils::BiasedRandomListItem<int>({0, 1, 2, 3, 4}, {0, 1, 0, 3, 0},
                                                        i % 2 ? 4.f : 4.1f)];
    EXPECT_THAT(counts, ElementsAre(testing::Key(1), testing::Key(3)));
    // Weight 1 out of 4 makes about 1000 of 4000 picks. The margin of 120 is over four standard
    // deviations, wide enough for chance.
    EXPECT_NEAR(counts[1], 1000, 120);
    EXPECT_EQ(Collections::GetRandom(std::vector<int>{}), 0);
    ExpectError("the list is empty");
}

TEST_F(HelpersTest, TextSurvivesCompressionJsonAndLongPreferences) {
    // Empty text, a character of two bytes in UTF-8 and a long run each test a different length:
    // none, bytes unlike characters, and far more input than output.
    for (const std::string& text : {std::string(), std::string("é"), std::string(50'000, 'a')})
        EXPECT_EQ(CompressionUtils::Uncompress(CompressionUtils::Compress(text)), text);
    EXPECT_FALSE(CompressionUtils::Uncompress(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF}));

    const TemporaryFolder folder;
    // The file does not exist yet, which has to read as an empty array.
    EXPECT_TRUE(JsonHelper::LoadArray<int>(folder.Path() / "a.json").empty());
    EXPECT_TRUE(
        JsonHelper::SaveArray(folder.Path() / "a.json", JsonHelper::FromJsonArray<int>("[3, 4]"), false));
    EXPECT_THAT(JsonHelper::LoadArray<int>(folder.Path() / "a.json"), ElementsAre(3, 4));

    struct : AbstractPersistenceController {
        std::string KeyPrefix() const override { return "Test"; }
    } store;
    // The key is unset, so the default comes back, and it must keep all its bits beyond the 32 of
    // an int.
    EXPECT_EQ(store.GetLong("big", 1LL << 60), 1LL << 60);
    store.SetLong("big", -(1LL << 50));
    // Long values are stored as decimal text, under a key that has KeyPrefix() in its middle.
    EXPECT_EQ(prefs::GetString("Zorvik_Test_big"), "-1125899906842624");
}

TEST_F(HelpersTest, SignalsReachEachSubscribedMethodAndLiveEventsIgnoreCase) {
    struct Listener final : Component {
        int sum = 0;
        void Once(const int& n) { sum += n; }
        void Twice(const int& n) { sum += 2 * n; }
    };
    auto* listener = &CreateObject("Listener").Add<Listener>();
    SignalBus::Subscribe(listener, &Listener::Once);
    SignalBus::Subscribe(listener, &Listener::Twice);
    SignalBus::Unsubscribe(listener, &Listener::Once);
    SignalBus::Fire(5);
    // The two methods of one listener are separate subscriptions: with Once removed, 5 adds 2 * 5
    // = 10, not 15.
    EXPECT_EQ(listener->sum, 10);

    EventManager::AddEvent("LiveOps");
    EXPECT_TRUE(EventManager::HasEvent("liveops"));
}

// Puts the language and the table in place before the manager is added, so that both are there
// when it first reads them.
void Speak(std::string language, std::string table) {
    device->language = std::move(language);
    resources::Provide<std::string>("Localization", [=] { return table; });
    CreateObject("Localization").Add<LocalizationManager>();
}

TEST_F(HelpersTest, LocalizationSkipsMalformedLinesAndKeepsTheRest) {
    Speak(
        "pt_BR",
        "SHORT,a,b\nHI,,,,,\"olá, \"\"<<XXX>>\"\"\",,,,\r\nHI,1,2,3,4,5,6,7,8,9\nLEVEL,,,,,nível XXX,,,,\n");
    // The comma inside quotes does not split the field, the doubled quotes stay doubled, and << >>
    // turns into a colour tag.
    EXPECT_EQ(Localized("HI"), "olá, \"\"<color=#ffffffff>XXX</color>\"\"");
    EXPECT_EQ(Localized("SHORT"), "String not found!");
    // One warning is for SHORT, which has too few fields, the other for the second HI, so the
    // first HI keeps its text.
    EXPECT_EQ(CountLogged(log::Level::Warning, "is skipped"), 2);
    // The text for pt_BR is the fifth field after the key, index 4 counted from zero.
    EXPECT_EQ(prefs::GetInt("currentLanguage"), 4);

    Object& label = Build([](Object& built) {
        built.Add<Text>();
        auto& localized = built.Add<LocalizedText>("LEVEL");
        localized.XXX = "12";
        localized.capitalized = true;
    });
    // The placeholder XXX is filled in, and capitals reach the accented letter too.
    EXPECT_EQ(label.Get<Text>()->text, "NÍVEL 12");
}

TEST_F(HelpersTest, TheShippedTableIsWholeInEveryLanguage) {
    std::set<std::string> keys;
    for (const std::string& line : Strings::Split(Strings::Trim(assets::Read("Localization.csv")), '\n')) {
        const auto fields = LocalizationManager::SplitFields(line);
        // A line needs its key and one text for each language, none of them empty.
        EXPECT_THAT(fields,
                    testing::AllOf(testing::SizeIs(1 + kLanguageCount), testing::Each(testing::Ne(""))))
            << line;
        // insert() reports false for a key that is already there, which catches a repeated line.
        EXPECT_TRUE(keys.insert(fields[0]).second) << "repeated: " << line;
        EXPECT_EQ(MissingGlyphs(line), U"") << line;
    }
}

} // namespace
