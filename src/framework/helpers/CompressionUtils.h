#pragma once

#include "engine/core/Lzf.h"

/// Text to LZF bytes and back.
namespace quarn::CompressionUtils {

inline std::vector<std::uint8_t> Compress(std::string_view text) {
    return engine::lzf::Compress(text);
}
/// Nothing for bytes that are not LZF.
inline std::optional<std::string> Uncompress(std::span<const std::uint8_t> bytes) {
    return engine::lzf::Uncompress(bytes);
}

} // namespace quarn::CompressionUtils
