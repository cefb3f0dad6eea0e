/*
 * Runs each .play file found under tests/play as a test of its own. The scripts are collected
 * while tests are registered, and a script's first line may choose the options of the driver that
 * then executes it line by line. A script passes if no line fails and the driver, once it has
 * quit, holds no unexpected errors or notice faults.
 */
#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using namespace quarn;

const fs::path kScriptFolder = SOURCE_DIR "/tests/play";

std::vector<std::string> Scripts() {
    std::vector<std::string> scripts;
    for (const auto& entry : fs::recursive_directory_iterator(kScriptFolder))
        if (entry.path().extension() == ".play")
            scripts.push_back(entry.path().lexically_relative(kScriptFolder));
    // Directory iteration has no fixed order, so sorting keeps the order of the tests stable.
    std::ranges::sort(scripts);
    return scripts;
}

std::string TestName(const testing::TestParamInfo<std::string>& script) {
    std::string name = fs::path(script.param).replace_extension();
    // GoogleTest takes only letters, digits and underscores, so "menu/open-shop.play" becomes
    // "menu_open_shop". Names must stay unique after this.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
}

/// A first line such as "# --config config/everything.json --lang fr" gives the driver's options.
Options OptionsOf(const std::string& script) {
    std::vector<std::string> arguments;
    if (script.starts_with("# --"))
        for (drive::Words words(std::string_view(script).substr(1, script.find('\n'))); !words.AtEnd();)
            arguments.push_back(words.Word());
    Options options = Options::Parse(arguments, Options::Audience::Driver);
    // Makes a relative path independent of the working directory.
    if (!options.configFile.empty()) options.configFile = SOURCE_DIR / options.configFile;
    return options;
}

using Script = testing::TestWithParam<std::string>;

TEST_P(Script, Plays) {
    log::Forget();
    const fs::path file = kScriptFolder / GetParam();
    const std::string script = ReadFile(file);
    drive::Driver driver(OptionsOf(script));

    std::istringstream lines(script);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        // The options line passes through here too; a line without an answer counts as passed.
        const auto answer = driver.Execute(line);
        ASSERT_TRUE(!answer || answer->ok) << file.string() << ":" << number << ": " << line << "\n"
                                           << answer->json;
    }
    driver.Quit();
    EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
    EXPECT_THAT(driver.NoticeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Play, Script, testing::ValuesIn(Scripts()), TestName);

} // namespace
