// Measures the game at 540 x 960 against its speed targets. Each scene runs in a process of its own, so that
// its memory is its own.

#include "app/Display.h"
#include "bench/Windows.h"
#include "drive/Driver.h"
#include "framework/flow/SceneLoader.h"
#include "framework/helpers/Strings.h"
#include "framework/performance/AutoQualitySettings.h"

#include <cstring>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace quarn;
using drive::Driver;

struct Scene {
    const char* name;
    /// Driver options, and the commands that lead to the scene, between semicolons.
    std::vector<std::string> options;
    std::string setUp;
    void (*measure)(Driver&);
};

bool allMet = true;

void Report(std::string_view what, double value, std::string_view unit, double target,
            bool isCeiling = true) {
    const bool met = isCeiling ? value <= target : value >= target;
    allMet &= met;
    fmt::print("  {:<26}{:>9.2f} {:<3} (at {} {}){}\n", what, value, unit, isCeiling ? "most" : "least",
               target, met ? "" : "  MISSED");
}

Data Do(Driver& driver, std::string_view commands) {
    std::string reply = "{}";
    for (const std::string& command : Strings::Split(commands, ';')) {
        const auto answer = driver.Execute(command);
        if (answer && !answer->ok) throw std::runtime_error(command + ": " + answer->json);
        if (answer) reply = answer->json;
    }
    return Data::Parse(reply, "the driver's answer");
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    long size = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return double(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void DrawAFrame(Driver& driver) {
    driver.Step([&] {
        driver.GetDisplay().Draw();
        driver.GetDisplay().renderer.Finish();
    });
}

void FirstFrame(Driver& driver) {
    const auto start = [&] {
        driver.Open();
        DrawAFrame(driver);
    };
    Report("first frame", Milliseconds(start), "ms", 400);
}

/// At the quality level that the game is made at, which the full configuration raises.
void Frames(Driver& driver) {
    AutoQualitySettingsManager::SetQuality(0);
    const Data profile = Do(driver, "profile 4");
    Report("frame, p50", profile["frame_ms"]["p50"].As<double>(), "ms", 12);
    Report("frame, p99", profile["frame_ms"]["p99"].As<double>(), "ms", 16);
    Report("all but drawing, p99", profile["update_ms"]["p99"].As<double>(), "ms", 1);
    Report("draw calls", profile["draw_calls"].As<int>(), "", 120);
    Report("resident", ResidentMegabytes(), "MB", 150);
}

/// At the highest quality level, which should still keep above the frame rate that the frame-rate probe calls
/// too low.
void Finest(Driver& driver) {
    AutoQualitySettingsManager::SetQuality(5);
    const Data profile = Do(driver, "profile 4");
    Report("frame, p50", profile["frame_ms"]["p50"].As<double>(), "ms", 33);
    Report("draw calls", profile["draw_calls"].As<int>(), "", 120);
}

/// The slowest frame while a screen that has just been asked for loads its pictures.
void Opening(Driver& driver) {
    AutoQualitySettingsManager::SetQuality(0);
    Report("slowest frame", Do(driver, "profile 4")["frame_ms"]["max"].As<double>(), "ms", 33);
}

/// From the unload to the end of the first frame, drawing included; the middle one of several.
template <int kTargetMilliseconds>
void Reload(Driver& driver) {
    std::array<double, 7> times;
    for (double& time : times) {
        Do(driver, "profile 0.5");
        SceneLoader::Instance()->LevelOver(false);
        time = Milliseconds([&] { DrawAFrame(driver); });
    }
    std::ranges::sort(times);
    Report("unload to first frame", times[times.size() / 2], "ms", kTargetMilliseconds);
}

void DriverSpeed(Driver& driver) {
    const LocalTime start = time::LocalNow();
    const double taken = Milliseconds([&] { Do(driver, "play 10"); });
    Report("times real time",
           std::chrono::duration<double, std::milli>(time::LocalNow() - start).count() / taken, "x", 100,
           false);
}

const std::vector<std::string> kEverything{"--config", "config/everything.json"};
/// The level maker puts the longest last.
const std::string kLongestBonus =
    "set MissionOnboarded 1; set BonusLevels 1; set CurrentBonusLevels 9; until phase MAIN_MENU";
const std::string kBeforeWin = "until phase MAIN_MENU; profile 1; steer win; until phase BONUSEND; profile 1";
const std::string kWin = kBeforeWin + "; until phase SUCCESS; profile 0.5";
const std::string kOpenShop = "set currency 5000; until button SkinsTab; profile 1; tap SkinsTab";

const Scene kScenes[] = {
    {"start-up", {}, "", FirstFrame},
    {"play in fever",
     {},
     "set currentLevel 18; until phase MAIN_MENU; profile 1; steer win; until phase GAME; key A",
     Frames},
    {"restart", {}, "set currentLevel 18; until phase MAIN_MENU", Reload<30>},
    {"the longest bonus level", kEverything, kLongestBonus + "; profile 1; steer win; until phase GAME",
     Frames},
    {"loading the longest bonus level", kEverything, kLongestBonus, Reload<60>},
    {"the map",
     {"--config", "config/map-menu.json"},
     "set currentMaxLevel 11; set didSagaMapIntro 2; wait 1; profile 1",
     Frames},
    {"the map at quality 5",
     {"--config", "config/map-menu.json"},
     "set currentMaxLevel 11; set didSagaMapIntro 2; wait 1; profile 1",
     Finest},
    {"play in fever at quality 5",
     {},
     "set currentLevel 18; until phase MAIN_MENU; profile 1; steer win; until phase GAME; key A",
     Finest},
    {"the leaderboard", {}, kWin, Frames},
    {"opening the leaderboard", {}, kBeforeWin + "; until phase SUCCESS", Opening},
    {"a league's table", kEverything, "set MissionOnboarded 1; " + kWin, Frames},
    {"opening a league's table", kEverything,
     "set MissionOnboarded 1; " + kBeforeWin + "; until phase SUCCESS", Opening},
    {"the chest room", kEverything,
     "set MissionOnboarded 1; set Zorvik_Total_Collected_Key 3; set currentLevel 11; set currentMaxLevel 11; "
     "until phase MAIN_MENU; steer win; until button Chest 120; wait 1",
     Frames},
    {"the shop", {}, kOpenShop + "; wait 1", Frames},
    {"opening the shop", {}, kOpenShop, Opening},
    {"the driver, not drawing", {}, "", DriverSpeed},
};

constexpr int kWindowRuns = 5;

void ReportRatio(std::string_view what, double ours, double theirs, double target) {
    Report(what, theirs > 0 ? ours / theirs : 0, "x", target);
}

/// The game in a real window, on the menu and in play, side by side with another game on the same libraries
/// when it is installed: the ratios, measured in the same runs, hold on a loaded machine where the absolute
/// figures do not.
bool MeasureInWindows() {
    fmt::print("in a window, {} runs\n", kWindowRuns);
    if (!bench::CanOpenWindows()) {
        fmt::print("  skipped: there is no virtual X server (Xvfb)\n");
        return true;
    }
    const bool canPlay = !bench::FindProgram("xdotool").empty();
    const auto input = [](std::vector<std::string> steps) {
        return [steps](const std::string& display) {
            std::vector<std::string> command{"xdotool"};
            command.insert(command.end(), steps.begin(), steps.end());
            if (!bench::RunQuietly(command, {"DISPLAY=" + display}))
                throw std::runtime_error("xdotool failed");
        };
    };

    const TemporaryFolder data;
    const std::filesystem::path config = data.Path() / "config.json";
    std::ofstream(config) << R"({"countryUrl": ""})";
    const std::vector<std::string> game{
        QUARN_PROGRAM, "--size",       "540x960", "--data-dir", (data.Path() / "game").string(),
        "--config",    config.string()};
    // Turning the tower far enough starts the level. The game reads the pointer once a frame, so the drag is
    // spread over several frames: one short move that ends within a frame or two may not turn it far enough.
    std::vector<std::string> steps{"mousemove", "150", "450", "mousedown", "1"};
    for (int x = 200; x <= 400; x += 50)
        steps.insert(steps.end(), {"sleep", "0.05", "mousemove", std::to_string(x), "450"});
    steps.insert(steps.end(), {"sleep", "0.05", "mouseup", "1"});
    const auto drag = input(steps);
    std::vector<bench::Watched> programs{{"Quarn, the menu", game, {}, {}}};
    if (canPlay) programs.push_back({"Quarn, in play", game, {}, drag});

    const std::filesystem::path peer = bench::FindProgram("neverball");
    if (!peer.empty()) {
        const std::filesystem::path settings = data.Path() / "peer/.neverball";
        std::filesystem::create_directories(settings);
        std::ofstream(settings / "neverballrc") << "fullscreen 0\nwidth 540\nheight 960\nplayer bench\n";
        const std::vector<std::string> home{"HOME=" + (data.Path() / "peer").string()};
        programs.push_back({"neverball, the menu", {peer}, home, {}});
        // A click starts the level.
        if (canPlay)
            programs.push_back({"neverball, in play",
                                {peer, "--level", "map-easy/easy.sol"},
                                home,
                                input({"mousemove", "270", "480", "click", "1"})});
    }

    std::vector<bench::WindowFigures> figures;
    try {
        figures = bench::MeasureInWindows(programs, kWindowRuns, FRAME_COUNTER);
    } catch (const std::exception& error) {
        fmt::print("  failed: {}\n", error.what());
        return false;
    }
    fmt::print("  {:<22}{:>13}{:>10}{:>14}{:>17}{:>10}\n", "median", "first frame", "frames/s",
               "CPU ms/frame", "server ms/frame", "peak");
    for (std::size_t i = 0; i < programs.size(); ++i)
        fmt::print("  {:<22}{:>10.0f} ms{:>10.1f}{:>14.2f}{:>17.2f}{:>7.0f} MB\n", programs[i].name,
                   figures[i].firstFrameMs, figures[i].framesPerSecond, figures[i].cpuMsPerFrame,
                   figures[i].serverMsPerFrame, figures[i].peakMb);
    if (canPlay) Report("frames a second in play", figures[1].framesPerSecond, "", 59, false);
    if (peer.empty()) {
        fmt::print("  neverball is not installed: nothing to compare with\n");
        return allMet;
    }
    const std::size_t peerMenu = canPlay ? 2 : 1, modes = canPlay ? 2 : 1;
    for (std::size_t mode = 0; mode < modes; ++mode)
        ReportRatio(mode == 0 ? "CPU a frame, menu, vs peer" : "CPU a frame, play, vs peer",
                    figures[mode].cpuMsPerFrame, figures[peerMenu + mode].cpuMsPerFrame, 0.3);
    double ourPeak = 0, theirPeak = 0;
    for (std::size_t mode = 0; mode < modes; ++mode) {
        ourPeak = std::max(ourPeak, figures[mode].peakMb);
        theirPeak = std::max(theirPeak, figures[peerMenu + mode].peakMb);
    }
    ReportRatio("peak resident vs peer", ourPeak, theirPeak, 1);
    ReportRatio("first frame vs peer", figures[0].firstFrameMs, figures[peerMenu].firstFrameMs, 0.5);
    return allMet;
}

/// Runs in the scene's own process. Its frames are drawn with a rasteriser thread a core, as fast as this
/// machine can draw them, unless `LP_NUM_THREADS` says otherwise; the game in a window takes fewer, for the
/// least CPU a frame, and the window's row measures that.
bool Measure(const Scene& scene) {
    setenv("LP_NUM_THREADS", std::to_string(std::max(1u, std::thread::hardware_concurrency())).c_str(), 0);
    fmt::print("{}\n", scene.name);
    try {
        Driver driver(Options::Parse(scene.options, Options::Audience::Driver));
        Do(driver, scene.setUp);
        scene.measure(driver);
    } catch (const std::exception& error) {
        fmt::print("  failed: {}\n", error.what());
        return false;
    }
    return allMet;
}

} // namespace

/// An argument chooses the scenes that have it in their name. Run from the project's folder.
int main(int argc, char** argv) {
    int misses = 0;
    for (const Scene& scene : kScenes) {
        if (argc > 1 && !std::strstr(scene.name, argv[1])) continue;
        if (fork() == 0) return Measure(scene) ? 0 : 1;
        int status = 0;
        ::wait(&status);
        misses += status != 0;
    }
    if (argc == 1 || std::strstr("in a window", argv[1])) misses += !MeasureInWindows();
    return misses > 0;
}
