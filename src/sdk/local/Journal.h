#pragma once

#include "sdk/Services.h"

#include <fstream>

namespace sdk {

/// "events.jsonl": a line for each call to the services. A full one becomes "events.1.jsonl".
class Journal {
public:
    static constexpr std::uintmax_t kMaxBytes = 5'000'000;
    static constexpr std::string_view kFileName = "events.jsonl";

    /// An empty path keeps nothing.
    explicit Journal(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

    void Write(std::string_view kind, std::string_view name = {}, const Properties& properties = {});

private:
    void Open();
    void Rotate();

    std::filesystem::path folder_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
    bool hasWarned_ = false;
};

} // namespace sdk
