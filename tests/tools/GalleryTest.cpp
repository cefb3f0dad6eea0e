/*
 * Walks a driver through the gallery, drawing every page and working the widgets of the kit, and
 * fails on errors nobody expected. Both tests move on by tapping NextPage, so they depend on the
 * pages following one another in the order of the lists. The driver quits before its errors are
 * read, so errors logged while quitting count as well.
 */
#include "support/EngineTest.h"

#include "drive/Driver.h"
#include "engine/canvas/Inspect.h"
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
            // Stops at the first failure, because a page that was not reached or left would make
            // the pages after it fail too.
            ASSERT_TRUE(answer->ok) << page.name << ": " << answer->json;
        }
    }
    driver.Quit();
    EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
}

TEST(GalleryTest, EveryWidgetOfTheKitCanBeWorkedWithoutAnError) {
    log::Forget();
    drive::Driver driver({.size = Int2{270, 480}}, {"Presses", gallery::RegisterPages});
    const auto run = [&](const std::string& command) { EXPECT_TRUE(driver.Execute(command)->ok) << command; };

    // The last NextPage of the first family has to lead to the first page of the second.
    for (const auto family : {gallery::KitControlPages, gallery::KitMotionPages}) {
        for (const gallery::Page& page : family()) {
            run(fmt::format("until scene \"{}\" 1", page.name));
            run("wait 0.5");
            for (const canvas::Tappable& each : canvas::Tappables()) {
                // Such a button would turn the page before the remaining widgets had been worked.
                if (each.name.ends_with("Page")) continue;
                run(fmt::format("tap {} {}", each.pixel.x, each.pixel.y));
                run("wait 0.6");
                // What Open brought up is closed again before the next tap, whose pixel belongs to
                // the page as it was.
                if (each.name == "Open") run("tap Close");
            }
            run("drag 200 300 60 310 0.2");
            run("wait 4");
            run("tap NextPage");
        }
    }
    driver.Quit();
    EXPECT_THAT(driver.UnexpectedErrors(), testing::IsEmpty());
}

} // namespace
