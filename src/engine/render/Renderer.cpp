#include "engine/render/Renderer.h"

#include "engine/render/CustomSky.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

constexpr int kStageIdleFrames = 120;
constexpr int kLargestCapture = 8192;
constexpr Color kBarColor = Color::Hex(0x140F2B);
/// In pixels, how far beyond a pixel smoothing its edges reads.
constexpr int kSmoothingReach = 3;
/// How many rows of the picture each band of sky and scene takes: as many as a software rasteriser's tiles
/// have, which costs the least.
constexpr int kBandRows = 64;

using Cameras = std::vector<Ref<Camera>>;

void ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Tells a custom sky how its camera sees the world.
void Aim(Material& sky, const Camera& camera, Vec2 pictureSize) {
    const Mat4 toWorld = glm::inverse(camera.ViewProjection(pictureSize) * Compose(camera.object.Position()));
    const auto sight = [&](float x, float y) {
        const Vec4 onNearPlane = toWorld * Vec4{x, y, -1, 1};
        return onNearPlane / (onNearPlane.w * camera.nearPlane);
    };
    const bool hasFog = std::isfinite(camera.fogEnd) && camera.fogEnd > camera.fogStart;
    sky.SetVector("_Origin", Vec4(camera.object.Position(), 1))
        .SetVector("_Corner", sight(-1, -1))
        .SetVector("_Across", sight(1, -1) - sight(-1, -1))
        .SetVector("_Upward", sight(-1, 1) - sight(-1, -1))
        .SetVector("_Fog",
                   hasFog ? Vec4{camera.fogStart, 1 / (camera.fogEnd - camera.fogStart), 0, 0} : Vec4{0});
}

/// As many as asked for, if the driver offers them.
int Samples(int wanted) {
    static const GLint most = [] {
        GLint samples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        return samples;
    }();
    return std::min(wanted, int(most));
}

/// Top row first, and opaque.
Bitmap ReadBack(const Surface& surface) {
    Bitmap bitmap = Bitmap::Blank(surface.size);
    surface.Bind();
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int top = 0, bottom = bitmap.size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.Pixel(0, top), bitmap.Pixel(0, top + 1), bitmap.Pixel(0, bottom));
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
    return bitmap;
}

} // namespace

/// Puts a picture together. The cameras draw on a transparent stage, multisampled or smoothed as it is laid
/// over the sky; the sky goes behind it and the overlay in front at one sample to a pixel, since neither has
/// edges that need more.
class Renderer::Frames {
public:
    Painter painter;

    void Draw(const DrawList& overlay, Vec2 overlaySize, const Surface& screen, Smoothing smoothing) {
        painter.stats = {};
        const QualitySettings& quality = quality::InForce();
        samples_ = smoothing == Smoothing::Samples ? Samples(quality.samples) : 0;
        blendsEdges_ = smoothing == Smoothing::Blending;
        renderScale_ = quality.renderScale;
        Cameras cameras = scenes::FindAll<Camera>();
        std::erase_if(cameras, [](Ref<Camera> camera) { return !camera->IsActiveAndEnabled(); });
        std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });

        DrawTextures(cameras);
        if (overlay.coveredBelow) {
            screen.Bind();
            ClearColor(kBarColor);
        } else {
            DrawCameras(Aimed(cameras, nullptr), screen, Clamp01(overlay.coveredBottom / overlaySize.y));
        }
        painter.Draw(overlay, overlaySize, screen);
        Sweep();
    }

private:
    /// A picture that a camera has drawn once and need not draw again.
    struct Still {
        Ref<Camera> camera;
        std::weak_ptr<Texture> target;
        int revision;

        bool IsCurrent() const {
            return camera && camera->Revision() == revision && camera->target == target.lock();
        }
    };

    static Cameras Aimed(Cameras cameras, const TexturePtr& target) {
        std::erase_if(cameras, [&](Ref<Camera> camera) { return camera->target != target; });
        return cameras;
    }

    void DrawTextures(const Cameras& cameras) {
        std::erase_if(stills_, [](const Still& still) { return !still.IsCurrent(); });
        std::vector<TexturePtr> due;
        for (Ref<Camera> camera : cameras) {
            if (!camera->target) continue;
            if (camera->drawsOnce) {
                if (std::ranges::count(stills_, camera, &Still::camera) > 0) continue;
                stills_.push_back({camera, camera->target, camera->Revision()});
            }
            if (std::ranges::count(due, camera->target) == 0) due.push_back(camera->target);
        }
        for (const TexturePtr& target : due) DrawCameras(Aimed(cameras, target), painter.SurfaceOf(target));
    }

    /// Nothing is drawn in the bottom `hidden` of the surface, from 0 to 1, which the overlay hides.
    void DrawCameras(std::span<const Ref<Camera>> cameras, const Surface& surface, float hidden = 0) {
        // A sky hides whatever was drawn before it.
        Ref<Camera> skyCamera;
        for (std::size_t i = cameras.size(); i-- > 0 && !skyCamera;) {
            if (cameras[i]->clear != Camera::Clear::Sky) continue;
            skyCamera = cameras[i];
            cameras = cameras.subspan(i);
        }
        footprints_.clear();
        DrawOverSky(DrawScene(cameras, surface.size, hidden), skyCamera, surface, hidden);
    }

    /// Null when the cameras see nothing. Drawn at the render scale, and shrunk to `size`.
    TexturePtr DrawScene(std::span<const Ref<Camera>> cameras, Int2 size, float hidden) {
        const Int2 drawn = size * std::max(renderScale_, 1);
        // Smoothing the edges reads the rows just below what is shown.
        const int firstRow = std::max(int(hidden * float(drawn.y)) - kSmoothingReach, 0);
        gpu::Stage* stage = nullptr;
        for (Ref<Camera> camera : cameras) {
            const View view(*camera, Vec2(drawn), hidden);
            if (view.IsEmpty()) continue;
            if (!stage) {
                stage = &stages_.try_emplace({size.x, size.y, drawn.x, samples_}, size, drawn, samples_)
                             .first->second;
                stage->idleFrames = 0;
                Surface{FramebufferOf(*stage), Int2{0}, drawn}.Bind();
                ClearColor(kClear);
            }
            // Clearing all of it is quicker than clearing part of it.
            glDisable(GL_SCISSOR_TEST);
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            glScissor(0, firstRow, drawn.x, drawn.y - firstRow);
            if (firstRow > 0) glEnable(GL_SCISSOR_TEST);
            painter.Draw(view, *camera);
            footprints_.insert(footprints_.end(), view.footprints.begin(), view.footprints.end());
        }
        glDisable(GL_SCISSOR_TEST);
        if (!stage) return nullptr;
        if (stage->DrawsIntoResult()) return stage->result;

        // Averaging the samples cannot change the size, so a larger picture takes two steps.
        const auto copy = [&](GLuint from, Int2 fromSize, const TexturePtr& to, GLenum filter) {
            painter.SurfaceOf(to).Bind();
            glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
            glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, to->size.x, to->size.y, GL_COLOR_BUFFER_BIT,
                              filter);
        };
        if (stage->resolved) {
            copy(stage->framebuffer, drawn, stage->resolved, GL_NEAREST);
            copy(painter.SurfaceOf(stage->resolved).framebuffer, drawn, stage->result, GL_LINEAR);
        } else {
            copy(stage->framebuffer, drawn, stage->result, GL_NEAREST);
        }
        return stage->result;
    }

    /// A stage of one sample to a pixel at the size of its result is drawn straight into the result, which
    /// saves a copy and a buffer the size of the picture.
    GLuint FramebufferOf(const gpu::Stage& stage) {
        if (!stage.DrawsIntoResult()) return stage.framebuffer;
        const GLuint framebuffer = painter.SurfaceOf(stage.result).framebuffer;
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stage.depth);
        return framebuffer;
    }

    void DrawOverSky(const TexturePtr& scene, Ref<Camera> camera, const Surface& surface, float hidden) {
        CustomSky* custom = scene && camera ? camera->object.TryGet<CustomSky>() : nullptr;
        if (custom) Aim(*custom->material, *camera, Vec2(surface.size));
        if (!sceneOverSky_) sceneOverSky_ = Material::Create("sky/BehindScene");
        if (!emptySky_) emptySky_ = Material::Create("sky/Empty");
        const MaterialPtr& chosen = custom ? custom->material : scene ? sceneOverSky_ : emptySky_;
        for (const MaterialPtr& sky : {chosen, emptySky_}) {
            sky->SetColor("_Top", camera ? camera->skyTop : kClear)
                .SetColor("_Bottom", camera ? camera->skyBottom : kClear)
                .SetFloat("_Bokeh", camera ? camera->bokeh : 0)
                .SetFloat("_SmoothEdges", blendsEdges_ ? 1 : 0)
                .SetFloat("_Aspect", float(surface.size.x) / surface.size.y);
        }

        const Rect whole{Vec2{0}, Vec2{1}}, shown{{0, hidden}, Vec2{1}};
        DrawList list{.material = chosen};
        if (custom || !scene) {
            list.AddQuad(scene, Mat4{1}, shown, shown, kWhite);
        } else {
            AddBands(list, scene, surface.size, hidden);
        }
        painter.Draw(list, whole.Size(), surface);
    }

    /// Lays the scene over the sky, band by band, only across what the cameras drew near enough to show or to
    /// be smoothed into; on either side there is only the sky, which costs a software rasteriser a fraction
    /// as much. The picture is the same.
    void AddBands(DrawList& list, const TexturePtr& scene, Int2 size, float hidden) {
        const Vec2 reach = float(kSmoothingReach + 1) / Vec2(size);
        std::vector<Rect> sceneParts, skyParts;
        const auto add = [&](std::vector<Rect>& parts, Rect rect) {
            if (!rect.IsEmpty()) parts.push_back(rect);
        };
        for (int row = int(hidden * float(size.y)) / kBandRows * kBandRows; row < size.y; row += kBandRows) {
            const float low = std::max(float(row) / float(size.y), hidden);
            const float high = float(std::min(row + kBandRows, size.y)) / float(size.y);
            float left = 1, right = 0;
            for (const Rect& footprint : footprints_) {
                if (footprint.max.y + reach.y < low || footprint.min.y - reach.y > high) continue;
                left = std::min(left, footprint.min.x - reach.x);
                right = std::max(right, footprint.max.x + reach.x);
            }
            left = std::max(left, 0.f), right = std::min(right, 1.f);
            if (right <= left) left = right = 1;
            add(skyParts, {{0, low}, {left, high}});
            add(sceneParts, {{left, low}, {right, high}});
            add(skyParts, {{right, low}, {1, high}});
        }
        // Two draw calls.
        list.material = sceneOverSky_;
        for (const Rect& part : sceneParts) list.AddQuad(scene, Mat4{1}, part, part, kWhite);
        list.material = emptySky_;
        for (const Rect& part : skyParts) list.AddQuad(nullptr, Mat4{1}, part, part, kWhite);
    }

    void Sweep() {
        for (auto& [key, stage] : stages_) ++stage.idleFrames;
        std::erase_if(stages_, [](const auto& each) { return each.second.idleFrames > kStageIdleFrames; });
        painter.Sweep();
    }

    int samples_ = 0;
    bool blendsEdges_ = false;
    int renderScale_ = 1;
    std::map<std::array<int, 4>, gpu::Stage> stages_; // by width, height, drawn width and samples
    std::vector<Still> stills_;
    MaterialPtr sceneOverSky_, emptySky_;
    std::vector<Rect> footprints_;
};

Renderer::Smoothing Renderer::CheapestSmoothing(std::string_view driver) {
    constexpr std::string_view kSoftware[] = {"llvmpipe", "softpipe", "SwiftShader", "swrast"};
    const bool isSoftware = std::ranges::any_of(
        kSoftware, [&](std::string_view name) { return driver.find(name) != std::string_view::npos; });
    return isSoftware ? Smoothing::Blending : Smoothing::Samples;
}

Renderer::Renderer()
    : smoothing(CheapestSmoothing(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))),
      frames_(std::make_unique<Frames>()) {}
Renderer::~Renderer() = default;

void Renderer::DrawFrame(const DrawList& overlay, Vec2 overlaySize, Int2 windowSize, Rect viewport) {
    const Surface screen{0, Int2(glm::round(viewport.min)), Int2(glm::round(viewport.Size()))};
    if (screen.size != windowSize) {
        screen.Bind();
        ClearColor(kBarColor);
    }
    if (screen.size.x > 0 && screen.size.y > 0) frames_->Draw(overlay, overlaySize, screen, smoothing);
}

Bitmap Renderer::Capture(const DrawList& overlay, Vec2 overlaySize, Int2 size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > std::min(largest, kLargestCapture)) {
        log::Error("Cannot capture a picture of {} x {} pixels", size.x, size.y);
        return {};
    }
    const TexturePtr picture = MakeRenderTexture(size);
    const Surface surface = frames_->painter.SurfaceOf(picture);
    frames_->Draw(overlay, overlaySize, surface, smoothing);
    return ReadBack(surface);
}

void Renderer::Finish() {
    glFinish();
}

Renderer::Stats Renderer::LastFrame() const {
    return frames_->painter.stats;
}

} // namespace engine
