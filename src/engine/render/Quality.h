#pragma once

namespace engine {

/// How finely the renderer draws at one quality level.
struct QualitySettings {
    /// Antialiasing samples to a pixel of solids, as many as the graphics driver offers. A software
    /// rasteriser blends along edges instead (see `Renderer::Smoothing`).
    int samples;
    /// The scene's pixels to the screen's, along each side: above 1, the scene is drawn larger and shrunk. A
    /// whole number, so that each pixel averages a whole square of them.
    int renderScale;
    /// Blends the two nearest mip levels of a texture, which costs a pixel twice as much on a software
    /// rasteriser but hides the seams between them.
    bool trilinear;
    /// Samples along a texture seen at a slant, at most as many as the driver offers; 1 for none.
    float anisotropy;
    /// Multiplies the particles that systems emit by their rates and bursts.
    float particleDensity;

    bool operator==(const QualitySettings&) const = default;
};

/// The quality levels, from 0 to 5. Level 0 is the look that the game was made at, and the one that it starts
/// with; each level above it spends more on the same picture:
///
///     level  samples  render scale  textures               particles
///     0      4        1             bilinear               1
///     1      4        1             trilinear              1.25
///     2      4        1             trilinear, 4 × slant   1.5
///     3      8        1             trilinear, 8 × slant   1.75
///     4      8        1             trilinear, 16 × slant  2
///     5      8        2             trilinear, 16 × slant  2
///
/// A driver that offers fewer samples or less slant than a level asks for gives what it has, and its levels
/// differ less. Drawing at twice the size gives level 5 four times the scene's pixels to shade. The samples
/// and the render scale are the expensive changes: they make new framebuffers.
namespace quality {

inline constexpr int kLowest = 0, kHighest = 5;

inline constexpr QualitySettings kLevels[] = {
    {.samples = 4, .renderScale = 1, .trilinear = false, .anisotropy = 1, .particleDensity = 1},
    {.samples = 4, .renderScale = 1, .trilinear = true, .anisotropy = 1, .particleDensity = 1.25f},
    {.samples = 4, .renderScale = 1, .trilinear = true, .anisotropy = 4, .particleDensity = 1.5f},
    {.samples = 8, .renderScale = 1, .trilinear = true, .anisotropy = 8, .particleDensity = 1.75f},
    {.samples = 8, .renderScale = 1, .trilinear = true, .anisotropy = 16, .particleDensity = 2},
    {.samples = 8, .renderScale = 2, .trilinear = true, .anisotropy = 16, .particleDensity = 2},
};

/// The level last set, 0 until then and after a relaunch.
int Level();
/// Clamps `level` to the table. Without `applyExpensiveChanges` the samples and the render scale stay as they
/// are until a later call applies them.
void SetLevel(int level, bool applyExpensiveChanges = false);
/// What the renderer and the particle systems go by now.
const QualitySettings& InForce();

} // namespace quality
} // namespace engine
