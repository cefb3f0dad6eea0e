#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Raw LZF blocks, without a header.
namespace engine::lzf {

std::vector<std::uint8_t> Compress(std::string_view bytes);
std::optional<std::string> Uncompress(std::span<const std::uint8_t> block);

} // namespace engine::lzf
