// Loaded into a program that the bench watches, before its own libraries: it counts the frames that the
// program shows and notes when it showed the first, in a file that the bench maps too. It knows nothing of
// the program, so the game and any other program on the same libraries are counted alike.

#include "bench/FrameCount.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

struct SDL_Window;

namespace {

bench::FrameCount* Shared() {
    static bench::FrameCount* const shared = []() -> bench::FrameCount* {
        const char* file = std::getenv(bench::kFrameCountFile);
        const int descriptor = file ? open(file, O_RDWR) : -1;
        if (descriptor < 0) return nullptr;
        void* mapped =
            mmap(nullptr, sizeof(bench::FrameCount), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
        close(descriptor);
        return mapped == MAP_FAILED ? nullptr : static_cast<bench::FrameCount*>(mapped);
    }();
    return shared;
}

} // namespace

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    next(window);
    if (bench::FrameCount* count = Shared()) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::int64_t expected = 0;
        count->firstNanoseconds.compare_exchange_strong(expected, now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        ++count->frames;
    }
}
