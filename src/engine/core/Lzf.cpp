/*
 * Packs bytes into bare LZF blocks and unpacks them again. A block does not record its original
 * size, so unpacking finds it by trying larger buffers.
 */
#include "engine/core/Lzf.h"

#include <cerrno>

extern "C" {
#include <lzf.h>
}

namespace engine::lzf {

std::vector<std::uint8_t> Compress(std::string_view bytes) {
    // Empty input maps to an empty block, and back, without calling the library.
    if (bytes.empty()) return {};
    // Bytes that do not compress grow by one in 32.
    std::vector<std::uint8_t> block(bytes.size() + bytes.size() / 16 + 16);
    // Cuts the buffer to the bytes written; 100 input bytes get room for 122.
    block.resize(lzf_compress(bytes.data(), unsigned(bytes.size()), block.data(), unsigned(block.size())));
    return block;
}

std::optional<std::string> Uncompress(std::span<const std::uint8_t> block) {
    if (block.empty()) return "";
    // A block of 100 bytes is tried with room for 200, then 400, and so on.
    for (std::string bytes(block.size() * 2, '\0');; bytes.resize(bytes.size() * 2)) {
        const unsigned size =
            lzf_decompress(block.data(), unsigned(block.size()), bytes.data(), unsigned(bytes.size()));
        if (size > 0) return bytes.substr(0, size);
        // E2BIG means the buffer was too small; another error means the block cannot be decoded.
        if (errno != E2BIG) return {};
    }
}

} // namespace engine::lzf
