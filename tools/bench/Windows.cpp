/*
 * Measures how programs perform in a real window, on a virtual X server that each measurement
 * starts for itself. MeasureOnce starts the server, maps a shared counter file and runs the
 * program with a preloaded library that counts its frames there. Once the program has settled, it
 * samples time, frames and processor use twice and divides the differences. MeasureInWindows
 * repeats this in rounds and reports medians. Child processes and the counter file belong to local
 * objects, so an exception cleans them up too.
 */
#include "bench/Windows.h"

#include "bench/FrameCount.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The server's screen is as large as the windows, so that each sits at its top left corner.
constexpr const char* kScreen = "540x960x24";
constexpr auto kLongestStart = 60s;
// Waited once after the first frame, and once more if there is a setUp. With the measuring time, a
// run thus takes at least 6 s after its first frame, or 9 s with a setUp.
constexpr auto kSettling = 3s;
constexpr auto kMeasured = 3s;

// Has to read the same clock as the preloaded counter, because MeasureOnce subtracts this time
// from one taken in the other process.
std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// A child process, stopped and reaped when this goes.
class Process {
public:
    /// `output`, when not -1, takes the child's standard output; all else is thrown away.
    Process(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            int output = -1) {
        std::vector<std::string> variables = environment;
        for (char** each = environ; *each; ++each) {
            const std::string_view variable = *each;
            const auto named = [&](const std::string& mine) {
                return mine.substr(0, mine.find('=')) == variable.substr(0, variable.find('='));
            };
            // An inherited variable is dropped when the caller gives one of the same name. With
            // DISPLAY=:5 given, an inherited DISPLAY=:0 does not reach the child.
            if (std::ranges::none_of(environment, named)) variables.emplace_back(variable);
        }
        // These point into command and variables, which must stay unchanged until execve. Building
        // them before the fork leaves the child nothing to allocate.
        std::vector<char*> arguments, envp;
        for (const std::string& each : command) arguments.push_back(const_cast<char*>(each.c_str()));
        for (const std::string& each : variables) envp.push_back(const_cast<char*>(each.c_str()));
        arguments.push_back(nullptr);
        envp.push_back(nullptr);

        id_ = fork();
        if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
        if (id_ == 0) {
            const int nothing = open("/dev/null", O_RDWR);
            dup2(nothing, STDIN_FILENO);
            dup2(output >= 0 ? output : nothing, STDOUT_FILENO);
            dup2(nothing, STDERR_FILENO);
            // In a group of its own, the child does not get the signals that a terminal sends to
            // the bench's group, such as an interrupt.
            setpgid(0, 0);
            // execve does not search PATH, so the first argument must already be a path. If it
            // fails, _exit leaves with 127 without running the parent's exit handlers in the copy.
            execve(arguments.front(), arguments.data(), envp.data());
            _exit(127);
        }
    }
    // Two owners would signal and reap the same child.
    Process(const Process&) = delete;
    ~Process() { Stop(); }

    pid_t Id() const { return id_; }

    /// The exit status, once it has ended by itself.
    std::optional<int> Ended() {
        int status = 0;
        if (id_ <= 0 || waitpid(id_, &status, WNOHANG) != id_) return std::nullopt;
        // The child is reaped and its number may go to another process, so it is forgotten and
        // Stop will send no signal. The status is therefore given once; later calls return
        // nothing.
        id_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

    // Blocks until the child ends, with no time limit. Call it only while the child has not been
    // reaped: with an id of -1, waitpid would take any child. An end by a signal is reported as
    // 128.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(id_, -1), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }

    // Asks with SIGTERM and looks every 10 ms for up to 5 s. After that SIGKILL, which a process
    // cannot ignore, lets the final Wait return. Does nothing once the child has been reaped.
    void Stop() {
        if (id_ <= 0) return;
        kill(id_, SIGTERM);
        for (auto until = Clock::now() + 5s; Clock::now() < until; std::this_thread::sleep_for(10ms))
            if (Ended()) return;
        kill(id_, SIGKILL);
        Wait();
    }

private:
    pid_t id_ = -1;
};

/// User and system time, in milliseconds, of every thread that the process has had.
double CpuMilliseconds(pid_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string line{std::istreambuf_iterator<char>(file), {}};
    // The name stands in brackets and may itself hold spaces or brackets, so the fields are split
    // only after the last one.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::vector<std::string> field{std::istream_iterator<std::string>(fields), {}};
    if (field.size() < 13) return 0;
    // The fields after the name start at the third: user time is the fourteenth, system time the fifteenth.
    return double(std::stoll(field[11]) + std::stoll(field[12])) * 1000 / double(sysconf(_SC_CLK_TCK));
}

// Reads the highest resident size so far, which the kernel gives in kB: 204800 becomes 200.
// Returns 0 if the line is not there.
double PeakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// A virtual X server on a free display.
class Server {
public:
    Server() {
        int ready[2];
        if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
        // The server picks a free display and writes its number to descriptor 1, here the pipe,
        // once it takes connections. Reading the number therefore also waits for the server to be
        // ready.
        process_.emplace(std::vector<std::string>{FindProgram("Xvfb"), "-displayfd", "1", "-screen", "0",
                                                  kScreen, "-nolisten", "tcp"},
                         std::vector<std::string>{}, ready[1]);
        // While this end stayed open here, the read below would never see the end of the pipe if
        // the server died.
        close(ready[1]);
        std::string number;
        char digit = 0;
        while (read(ready[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(ready[0]);
        if (number.empty()) throw std::runtime_error("the virtual X server did not start");
        display_ = ":" + number;
    }

    const std::string& Display() const { return display_; }
    pid_t Id() const { return process_->Id(); }

private:
    std::optional<Process> process_;
    std::string display_;
};

/// A file that the watched program counts its frames in, mapped here too.
class Counter {
public:
    Counter() {
        char name[] = "/tmp/quarn-frames-XXXXXX";
        const int descriptor = mkstemp(name);
        // The file needs its full size first, as touching a mapped page beyond the end of a file
        // raises a signal.
        if (descriptor < 0 || ftruncate(descriptor, sizeof(FrameCount)) != 0)
            throw std::runtime_error("cannot make a file to count frames in");
        path_ = name;
        void* mapped = mmap(nullptr, sizeof(FrameCount), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        // The mapping stays valid without the descriptor.
        close(descriptor);
        if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the file that counts frames");
        // Sets both counts to 0 in the shared memory. This must come before the program starts, or
        // it would wipe out frames already counted.
        count_ = new (mapped) FrameCount;
    }
    Counter(const Counter&) = delete;
    ~Counter() {
        munmap(count_, sizeof(FrameCount));
        std::filesystem::remove(path_);
    }

    const std::filesystem::path& Path() const { return path_; }
    const FrameCount& operator*() const { return *count_; }
    const FrameCount* operator->() const { return count_; }

private:
    std::filesystem::path path_;
    FrameCount* count_ = nullptr;
};

// The order of the locals matters: they are destroyed in reverse, so the program stops first, then
// the counter file goes, and the server it draws on ends last.
WindowFigures MeasureOnce(const Watched& watched, const std::filesystem::path& frameCounter) {
    const Server server;
    const Counter counter;
    std::vector<std::string> environment = watched.environment;
    environment.push_back(fmt::format("DISPLAY={}", server.Display()));
    environment.push_back(fmt::format("LD_PRELOAD={}", frameCounter.string()));
    environment.push_back(fmt::format("{}={}", kFrameCountFile, counter.Path().string()));

    // Taken before the fork, so that loading the program counts towards its first frame.
    const std::int64_t start = Now();
    Process program(watched.command, environment);
    for (auto until = Clock::now() + kLongestStart; counter->frames == 0; std::this_thread::sleep_for(1ms)) {
        if (program.Ended()) throw std::runtime_error(watched.name + " ended before its first frame");
        if (Clock::now() > until) throw std::runtime_error(watched.name + " showed no frame");
    }
    WindowFigures figures;
    // The counter stores this time before it raises frames, so it is set once the loop above has
    // ended. As it comes from the program's side, the 1 ms polling does not blur it.
    figures.firstFrameMs = double(counter->firstNanoseconds - start) / 1e6;
    if (watched.setUp) {
        // A game may take no input while it is still starting: the game's menu drops a drag in its first
        // frames.
        std::this_thread::sleep_for(kSettling);
        watched.setUp(server.Display());
    }
    std::this_thread::sleep_for(kSettling);

    const auto sample = [&] {
        return std::array{double(Now()), double(counter->frames), CpuMilliseconds(program.Id()),
                          CpuMilliseconds(server.Id())};
    };
    const auto before = sample();
    std::this_thread::sleep_for(kMeasured);
    const auto after = sample();
    // Checked after the second sample, since Ended forgets the id that the samples and the peak
    // below read from.
    if (program.Ended()) throw std::runtime_error(watched.name + " ended while it was measured");

    // With no new frame this counts one, which avoids a division by 0. Otherwise 180 frames in 3 s
    // give 60 a second, and 900 ms of processor time give 5 ms a frame.
    const double frames = std::max(after[1] - before[1], 1.0);
    figures.framesPerSecond = frames / ((after[0] - before[0]) / 1e9);
    figures.cpuMsPerFrame = (after[2] - before[2]) / frames;
    figures.serverMsPerFrame = (after[3] - before[3]) / frames;
    figures.peakMb = PeakMegabytes(program.Id());
    return figures;
}

// Takes a copy to sort. Of an even number it returns the upper middle value, 3 for {1, 2, 3, 4}.
// There must be at least one value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

// Goes through PATH in order, then two usual folders that PATH may lack. Empty entries are
// skipped, and an empty path means that nothing was found.
std::filesystem::path FindProgram(const std::string& name) {
    std::string folders = std::getenv("PATH") ? std::getenv("PATH") : "";
    folders += ":/usr/games:/usr/bin";
    std::istringstream each(folders);
    for (std::string folder; std::getline(each, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

bool CanOpenWindows() {
    return !FindProgram("Xvfb").empty();
}

// False both when the program is not found and when it ends with anything but 0. The command must
// not be empty.
bool RunQuietly(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
    std::vector<std::string> found = command;
    found.front() = FindProgram(command.front());
    if (found.front().empty()) return false;
    return Process(found, environment).Wait() == 0;
}

// Returns one entry for each program, in the order given. There must be at least one run, as
// Median needs a value. An exception from a single measurement ends the whole series.
std::vector<WindowFigures> MeasureInWindows(const std::vector<Watched>& programs, int runs,
                                            const std::filesystem::path& frameCounter) {
    std::vector<std::vector<WindowFigures>> measured(programs.size());
    // Each run measures every program once, so that a change in the machine's load falls on all alike.
    for (int run = 0; run < runs; ++run)
        for (std::size_t i = 0; i < programs.size(); ++i)
            measured[i].push_back(MeasureOnce(programs[i], frameCounter));

    std::vector<WindowFigures> medians;
    for (const auto& each : measured) {
        // Each figure gets its own median, so the figures in one entry may come from different
        // runs.
        const auto median = [&](double WindowFigures::*figure) {
            std::vector<double> values;
            for (const WindowFigures& one : each) values.push_back(one.*figure);
            return Median(values);
        };
        medians.push_back({median(&WindowFigures::firstFrameMs), median(&WindowFigures::framesPerSecond),
                           median(&WindowFigures::cpuMsPerFrame), median(&WindowFigures::serverMsPerFrame),
                           median(&WindowFigures::peakMb)});
    }
    return medians;
}

} // namespace bench
