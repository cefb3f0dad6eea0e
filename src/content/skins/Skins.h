#pragma once

#include "content/gameplay/GameplayScene.h"
#include "rewards/skins/SkinData.h"

namespace quarn {

class SkinManager;

/// The skins of "skins.json" and the challenges of "achievements.json", as resources.
void ProvideSkins();
/// The skin manager and the shop.
void AddSkins(const Stage& stage);
/// The win panel's banner and the chest screens.
void AddTrophyRoad(const Stage& stage);

// Their parts.

Template SkinModel(const Data& skin);
void ShopScreen(const Stage& stage, SkinManager& skins);

/// A place far from the tower with a camera, which draws what stands at its origin into a sprite.
struct Studio {
    Node set, camera;
};
Studio OpenStudio(Node parent, std::string name, const Sprite& picture, Vec3 cameraPosition);
Sprite BlankPicture(int side);
/// Draws a skin on its own into its picture, `m_SkinSprite`, in a studio under `darkroom`.
void Photograph(Ref<Object> darkroom, const SkinData& skin);

} // namespace quarn
