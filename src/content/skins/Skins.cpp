/*
 * Turns the records of "skins.json" and "achievements.json" into resources, sets up the skin
 * manager and draws portraits of the skins. ProvideSkins registers a builder for each skin, and
 * the builder calls ReadSkin, which gives the record an empty render texture as its picture.
 * AddSkins hands the manager a photographer. When called, it opens a studio whose camera draws
 * into that same texture, so whoever holds the sprite sees the portrait without being told.
 */
#include "content/skins/Skins.h"

#include "content/gameplay/Paints.h"
#include "content/style/Style.h"
#include "framework/prefs/Constants.h"
#include "gameplay/ball/mc.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::Skin;

constexpr int kPortraitPixels = 192;
// The set and its camera must agree on this layer. It is shifted into a 32-bit mask, so it has to
// stay below 32.
constexpr int kStudioLayer = 9;
/// No camera of the game sees this far, and no studio as far as the next.
constexpr float kFirstStudioX = 2000, kStudioPitch = 60;

// Picks the record by type and fills in what that type alone has: "challenge" and "videos" are
// read for no other. The remaining four types share the currency record. ReadSkin fills in the
// common fields afterwards.
SkinPtr RecordOfKind(const Data& data, ESkinType type) {
    if (type == ESkinType::ACHIEVEMENT) {
        const auto skin = std::make_shared<AchievementSkinData>();
        skin->m_AchievementID = data["challenge"].As<int>();
        return skin;
    }
    if (type == ESkinType::RV) {
        const auto skin = std::make_shared<RVSkinData>();
        skin->m_RVUnlockCount = data["videos"].As<int>();
        return skin;
    }
    return std::make_shared<CurrencySkinData>();
}

SkinPtr ReadSkin(const Data& data) {
    // The position in this list is cast straight to the enum, so the names must stand in the order
    // of ESkinType. "RV", for one, becomes 1.
    const auto type = ESkinType(
        data["type"].OneOf({"CURRENCY", "RV", "ACHIEVEMENT", "TROPHYROAD", "DAILYREWARD", "CURRENCY_NEW"}));
    const SkinPtr skin = RecordOfKind(data, type);
    skin->m_ID = data["id"].As<int>();
    skin->m_SkinType = type;
    skin->m_SkinName = data["name"].As<std::string>();
    skin->m_SkinSprite = BlankPicture(kPortraitPixels);
    skin->m_MeshSkinData = {!data.Get("whiteSplash", false), SkinModel(data),
                            Sprite::Named(fmt::format("splash/splat_{}", data["splash"].As<int>()))};
    return skin;
}

ChallengeTask ReadTask(const Data& data) {
    // Here too a position becomes an enum value, so the names must follow the order of
    // ChallengeType. An unknown name gives end(), whose offset matches no type.
    const auto type = std::ranges::find(kChallengeTypeNames, data["type"].As<std::string>());
    if (type == kChallengeTypeNames.end()) data["type"].Fail("must be a kind of challenge");
    return {.challengeType = ChallengeType(type - kChallengeTypeNames.begin()),
            .value = data["target"].As<int>(),
            .description = data["description"].As<std::string>()};
}

} // namespace

void Photograph(Ref<Object> darkroom, const SkinData& skin) {
    // The template borrows the skin by reference, so it is for use at once and must not be kept.
    Instantiate(
        Template{"Portrait",
                 [&](Node root) {
                     const Studio studio = OpenStudio(root, "Studio", skin.m_SkinSprite, {3.5f, 4.5f, -15});
                     studio.camera.Get<Camera>().drawsOnce = true;
                     InstantiateSkin(skin.m_MeshSkinData.m_MeshSkinTemplate, studio.set, 1);
                 }},
        darkroom);
}

Sprite BlankPicture(int side) {
    return Sprite::FromTexture(MakeRenderTexture(Int2{side}));
}

Studio OpenStudio(Node parent, std::string name, const Sprite& picture, Vec3 cameraPosition) {
    // Every camera found moves the new studio one pitch further along: with three of them, it
    // stands at 2000 + 3 * 60 = 2180.
    const float x = kFirstStudioX + kStudioPitch * float(scenes::FindAll<Camera>().size());
    const Node set = parent.Child(std::move(name)).At(x, 0);
    set->layer = kStudioLayer;
    const Node eye = set.Child("Camera").At(cameraPosition);
    eye->LookAt(set->Position());
    auto& camera = eye.Add<Camera>();
    camera.target = picture.GetTexture();
    camera.layers = 1u << kStudioLayer;
    camera.fieldOfView = 30;
    // Sight ends at 30 units, half way to the next studio. What is drawn must therefore stand
    // within 30 units of the camera.
    camera.farPlane = kStudioPitch / 2;
    camera.skyTop = camera.skyBottom = kClear;
    camera.bokeh = 0;
    return {set, eye};
}

void ProvideSkins() {
    for (const Data& skin : Data::Load("skins.json").Items()) {
        const std::string_view folder =
            skin["type"].As<std::string>() == "CURRENCY_NEW" ? c_NEW_SKINS_FOLDER : c_SKINS_FOLDER;
        // The builder holds its own copy of the record, since it outlives this turn of the loop.
        resources::Provide<SkinPtr>(fmt::format("{}/{}", folder, skin["name"].As<std::string>()),
                                    [skin] { return ReadSkin(skin); });
    }
    resources::Provide<Template>("ChallengeManager", [] {
        return Template{"ChallengeManager", [](Object& root) {
                            auto& manager = root.Add<ChallengeManager>();
                            for (const Data& task : Data::Load("achievements.json").Items())
                                manager.tasks.push_back(ReadTask(task));
                        }};
    });
}

void AddSkins(const Stage& stage) {
    const Node root = stage.scene.Child("Skins");
    auto& skins = root.Add<SkinManager>();
    skins.m_SkinMeshRoot = stage.ball.anim->object;
    skins.columnMat = Paints::Get().pole;
    skins.photographer = [root](const SkinData& skin) { Photograph(root, skin); };
    ShopScreen(stage, skins);
}

} // namespace quarn
