#pragma once

#include <atomic>
#include <cstdint>

namespace bench {

/// Names the file that a watched program counts its frames in.
inline constexpr const char* kFrameCountFile = "QUARN_BENCH_FRAME_COUNT";

/// What the file holds, shared between the bench and the program that it watches.
struct FrameCount {
    /// On the monotonic clock; 0 until the first frame is shown.
    std::atomic<std::int64_t> firstNanoseconds{0};
    std::atomic<std::int64_t> frames{0};
};

} // namespace bench
