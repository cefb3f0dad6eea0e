#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "gallery/Pages.h"

namespace {

using namespace quarn;

TEST(GalleryTest, EveryPageIsReachedAndDrawnWithoutAnError) {
    log::Forget();
    const TemporaryFolder folder;
    const auto pages = gallery::AllPages();
    drive::Driver driver({.size = Int2{270, 480}}, {pages.front().name, gallery::RegisterPages});

    for (const gallery::Page& page : pages) {
        const std::string script[] = {fmt::format("until scene \"{}\" 1", page.name), "wait 0.5",
                                      fmt::format("shot \"{}/page.png\"", folder.Path().string()),
                                      "tap NextPage"};
        for (const std::string& command : script) {
            const auto answer = driver.Execute(command);
            ASSERT_TRUE(answer->ok) << page.name << ": " << answer->json;
        }
    }
    driver.Quit();
    EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
}

} // namespace
