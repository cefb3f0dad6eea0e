/*
 * Turns JSON recipes into samples and measures the samples themselves: their level, their silent
 * ends and their pitch. Make is the way from text to samples for all three tests, and a bad recipe
 * leaves it as an AssetError.
 */
#include "support/EngineTest.h"

#include "sounds/Synth.h"

namespace {

using SoundsTest = EngineTest;

std::vector<float> Make(std::string_view recipe) {
    return sounds::Synthesise(sounds::Recipe::From(Data::Parse(recipe, "test.json")));
}

TEST_F(SoundsTest, EveryRecipeIsAudibleAndNeitherClipsNorClicks) {
    int recipes = 0;
    for (const std::string& name : assets::List("sounds")) {
        if (!name.ends_with(".json")) continue;
        ++recipes;
        const std::vector<float> samples = Make(assets::Read(name));
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= 0.9f; }))
            << name;
        EXPECT_GT(std::ranges::max(samples), 0.02f) << name;
        EXPECT_EQ(samples.front(), 0) << name;
        EXPECT_EQ(samples.back(), 0) << name;
        audio::Play(
            std::filesystem::path(name).stem().string()); // logs an error unless the build has made it
    }
    // Without this an empty listing would pass, as the loop would check nothing.
    EXPECT_GT(recipes, 0);
}

TEST_F(SoundsTest, NotesAreInTune) {
    // The cases fit a scale of five steps to the octave: from 4 down to -1 is five steps and
    // halves 440 to 220.
    for (const auto& [note, hertz] : {std::pair{4, 440}, {-1, 220}, {8, 784}}) {
        const auto samples = Make(fmt::format(R"({{"layers": [{{"notes": [{}], "hold": 1}}]}})", note));
        int cycles = 0;
        // Counts the rises through zero in one second of samples, which is the frequency in hertz.
        for (int i = 1; i < sounds::kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
        EXPECT_NEAR(cycles, hertz, 1);
    }
}

TEST_F(SoundsTest, ABrokenRecipeNamesItsField) {
    // Characters 1 to 4 skip the opening quote, so "decai" and "decay" are both looked for as
    // "deca".
    for (const std::string field :
         {R"("decai": 1)", R"("decay": -1)", R"("wave": "kazoo")", R"("notes": [])"})
        EXPECT_THAT([&] { Make(R"({"layers": [{)" + field + "}]}"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(field.substr(1, 4))));
}

} // namespace
