/*
 * Checks the limits of the JSON reader and its piecewise reading: how deep a document may nest,
 * how long a text or file may be, and how the items of one array are handed over one by one.
 * Refusals are expected as an AssetError whose message tells the document or path, or what was
 * wrong with it. Nested builds the deep inputs, and the files to read go into a temporary folder.
 */
#include "support/EngineTest.h"

#include "engine/platform/System.h"
#include "support/Files.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wraps a single 1 in depth pairs of open and close, so Nested(2) is [[1]]. An opener that ends in
// a key and a colon nests objects instead.
std::string Nested(int depth, std::string_view open = "[", std::string_view close = "]") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(Data, AnyDepthThatARealFileHasIsReadAndDeeperIsRefusedWithoutAStackOverflow) {
    // Each level adds two brackets around the one digit, hence 2 * kDeepestJson + 1 characters.
    EXPECT_EQ(Data::Parse(Nested(kDeepestJson), "deep").Dump().size(), 2u * kDeepestJson + 1);
    // Brackets in texts are no nesting.
    EXPECT_NO_THROW(Data::Parse(
        fmt::format(R"({{"a": "{}", "b": "\"{}"}})", std::string(300, '['), std::string(300, '{')), "texts"));
    const std::string refused[] = {
        Nested(kDeepestJson + 1),
        Nested(20'000, R"({"a": )", "}"),
        // Reading this used to overflow the stack, on the way to naming "y" in the warning.
        fmt::format(R"({{"x": {}, "y": 1}})", Nested(20'000)),
    };
    for (const std::string& text : refused)
        EXPECT_THAT([&] { Data::Parse(text, "deep.json"); },
                    ThrowsMessage<AssetError>(HasSubstr("deep.json: nested more than 256 deep")));
}

TEST(Data, ATextOrAFileLargerThanAnyRealOneIsRefused) {
    const std::string large = fmt::format("[{}1]", std::string(kLargestText, ' '));
    EXPECT_THAT([&] { Data::Parse(large, "large.json"); },
                ThrowsMessage<AssetError>(HasSubstr("large.json: longer than 4 MB")));

    const TemporaryFolder folder;
    WriteFile(folder.Path() / "large.json", large);
    // The text is kLargestText spaces plus three characters, so dropping the first three leaves
    // exactly the largest size that is still read. ReadText does not parse, so the lost bracket
    // does not matter.
    WriteFile(folder.Path() / "fits.json", large.substr(3));
    EXPECT_EQ(ReadText(folder.Path() / "fits.json").size(), kLargestText);
    const struct {
        std::filesystem::path path;
        std::string named;
    } cases[] = {
        {folder.Path() / "large.json", "holds more than 4 MB"},
        {"/dev/zero", "/dev/zero holds more than 4 MB"}, // which has no end
        {folder.Path() / "missing.json", "cannot read"},
        {folder.Path(), "is a folder"},
    };
    for (const auto& [path, named] : cases)
        EXPECT_THAT([&] { ReadText(path); }, ThrowsMessage<AssetError>(HasSubstr(named))) << path;
}

TEST(Data, ALargeDocumentIsReadAnItemAtATimeAndKeepsOnlyTheRest) {
    const std::string text =
        R"({"name": "g", "levels": [{"rings": [[1, 2]]}, {"rings": []}, 3], "after": {"levels": [4]}})";
    std::vector<std::string> items;
    // Only the outer "levels" is handed over. It stays behind as an empty array, while the one
    // inside "after" keeps its 4.
    const Data rest =
        Data::ParseEach(text, "g.json", "levels", [&](const Data& item) { items.push_back(item.Dump()); });
    EXPECT_THAT(items, testing::ElementsAre(R"({"rings":[[1,2]]})", R"({"rings":[]})", "3"));
    EXPECT_EQ(rest.Dump(), R"({"name":"g","levels":[],"after":{"levels":[4]}})");

    // An item names where it was in errors, and what its reader throws goes through.
    EXPECT_THAT([&] { Data::ParseEach(text, "g.json", "levels", [](const Data& item) { item["x"]; }); },
                ThrowsMessage<AssetError>(HasSubstr(R"(g.json levels[0]: the document has no "x")")));
    EXPECT_THAT([&] { Data::ParseEach(R"({"levels": [1,)", "g.json", "levels", [](const Data&) {}); },
                ThrowsMessage<AssetError>(HasSubstr("g.json: not valid JSON")));
}

} // namespace
