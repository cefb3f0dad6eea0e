/*
 * Appends each event as a line of JSON to a file that is opened at the first write. The size is
 * counted along, so that the file can be rotated before a line takes it past `kMaxBytes`. A failed
 * write closes the file, and the next call tries to open it again.
 */
#include "sdk/local/Journal.h"

#include "engine/core/Json.h"

namespace sdk {

namespace fs = std::filesystem;

void Journal::Write(std::string_view kind, std::string_view name, const Properties& properties) {
    if (folder_.empty()) return;
    const std::string line =
        Json::Object({{"kind", kind}, {"name", name}, {"properties", Json::ObjectOf(properties)}}).Text() +
        '\n';
    if (!file_.is_open()) Open();
    if (size_ + line.size() > kMaxBytes) Rotate();

    if (file_ << line << std::flush) {
        size_ += line.size();
        return;
    }
    file_.close();
    std::error_code ignored;
    if (fs::file_size(folder_ / kFileName, ignored) < size_ + line.size())
        fs::resize_file(folder_ / kFileName, size_, ignored); // half a line would spoil the next one too
    if (!std::exchange(hasWarned_, true)) log::Warning("Cannot write to {}", (folder_ / kFileName).string());
}

void Journal::Open() {
    file_.open(folder_ / kFileName, std::ios::app);
    std::error_code error;
    size_ = fs::file_size(folder_ / kFileName, error);
    if (error) size_ = 0;
}

void Journal::Rotate() {
    file_.close();
    std::error_code ignored;
    // Replaces an earlier "events.1.jsonl". If this fails, `Open` carries on with the full file.
    fs::rename(folder_ / kFileName, folder_ / "events.1.jsonl", ignored);
    Open();
}

} // namespace sdk
