#pragma once

#include "rewards/skins/SkinData.h"

namespace quarn {

class SkinButtonHolder;

/// A cell of the shop.
class Skin : public Component {
public:
    Ref<Image> background, skinImage;
    /// The lottery's light.
    Ref<Image> selection;
    Ref<Object> lock, lockedGroup, selectionOnUnlock, shopSelection, notification;
    SkinPtr CurrentSkinData;
    Event<> onLockedClick;
    /// As its unlock ends.
    Event<> onUnlocked;

    virtual void Init(SkinPtr skin);
    virtual void IncreaseRVValue() {}
    virtual void SetAssetValues() { CurrentSkinData->Restore(); }

    void CheckSkinStatus();
    void SelectSkin();
    void RemoveSelection();
    void ChangeLotteryActivation(bool on) { selection->object.SetActive(on); }
    void LaunchUnlockSkinAnimation();
    void UnlockSkin();
    /// Locked, and not already on its way to being unlocked.
    bool CanBeWon() const { return !CurrentSkinData->m_IsUnlocked && !unlocking_.IsActive(); }

private:
    void OnFirstFrame() override;

    Tween unlocking_;
};

/// Says how many of a skin's videos have been watched.
class RVPanel final : public Component {
public:
    Ref<Text> text;

    void Show(const RVSkinData& skin);
};

class RVSkin final : public Skin {
public:
    Ref<RVPanel> panel;

    void Init(SkinPtr skin) override;
    void IncreaseRVValue() override;
    RVSkinData& Data() const { return dynamic_cast<RVSkinData&>(*CurrentSkinData); }
};

/// A page of the shop.
class SkinParent final : public Component {
public:
    ESkinType m_SkinType = ESkinType::CURRENCY;
    Ref<SkinButtonHolder> m_ButtonHolder;
    std::vector<Ref<Skin>> m_Skins;

    void CreateSkin(const Template& cell, SkinPtr skin);
    void UpdateSkins();
    bool CheckAllUnlockedSkin() const { return !m_Skins.empty() && GetLockedSkinByType().empty(); }
    void FindSelectedSkin();
    std::vector<Ref<Skin>> GetLockedSkinByType() const;
    void UpdateBuyInfos(const SkinData& skin);
};

/// The dot on a tab whose page holds a new skin.
class SkinShopTabNotificationWidget final : public Component {
public:
    ESkinType skinType = ESkinType::CURRENCY;
    Ref<Object> notificationObject;

    void Refresh();

private:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { notificationObject->SetActive(false); }
};

class SkinCamera final : public Component {
public:
    Vec3 casualUISkinShopCameraPosition{0.75f, -2.15f, 6.25f};

private:
    void OnEnable() override { object.SetLocalPosition(casualUISkinShopCameraPosition); }
};

/// Previews a skin's splash as particles. It starts hidden.
class MeshSkinParent final : public Component {
public:
    Ref<ParticleSystem> splash;
    Ref<Object> mesh;

    void ChangeSkinSplash(Sprite sprite, bool useBallColor);
    void ChangeMeshSkinMaterial() { mesh->Get<SkinVisual>()->SetBaseMaterial(); }
    void ResetAnimator();
    void DestroyCurrentMeshSkin();
    void CreateMeshSkin() {}

private:
    void OnFirstFrame() override { object.SetActive(false); }
};

} // namespace quarn
