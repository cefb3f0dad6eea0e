#pragma once

#include "framework/base/Singleton.h"
#include "rewards/skins/SkinData.h"

#include <set>

namespace quarn {

class Skin;
class SkinParent;

/// How the cells of one page look.
struct SkinRarityUIComponentsBySkinType {
    ESkinType SkinType = ESkinType::CURRENCY;
    Sprite BackgroundSprite;
    Color SelectionColor = kClear;
};

/// Holds the catalogue of skins, dresses the ball, fills the shop with cells and runs its video cooldown.
class SkinManager final : public BaseSceneManager<SkinManager> {
public:
    /// Sorted by name.
    std::vector<SkinPtr> m_SkinDatas;
    Ref<Object> m_SkinMeshRoot, m_CurrentMeshSkin;
    Template m_CasualUISkinItemTemplate, m_CasualUISkinItemRVTemplate;
    std::vector<SkinRarityUIComponentsBySkinType> skinRarityUIComponentsBySkinTypes;
    /// Draws a skin's model into its sprite.
    std::function<void(const SkinData&)> photographer;
    int m_RVTimerInMinutes = 2;
    MaterialPtr columnMat;

    int currentSkin = 0, currentSkinPlatform = 0, currentSkinColumn = 0;
    Ref<Skin> CurrentSelectedSkin, PreviousSelectedSkin;
    /// The skin was put on by an unlock, not by the player's own tap.
    bool skinAutoSelected = false;
    bool ShouldUpdateRVTimer = false;
    Event<Ref<Skin>> skinChanged;

    /// A lookup that finds nothing is null, or empty.
    SkinPtr GetSkinDataByID(int id) const;
    SkinPtr GetSkinData(int id) const { return SkinWithId(m_SkinDatas, id); }
    SkinPtr GetSkinData() const { return GetSkinDataByID(currentSkin); }
    SkinPtr GetSkinDataByAchievementID(int challenge) const;
    std::vector<SkinPtr> GetSkinDataByType(ESkinType type) const;
    std::vector<SkinPtr> GetLockedSkinDataByType(ESkinType type) const;
    std::vector<SkinPtr> GetSkinDatasByIDClamp(int highestId) const;
    SkinPtr GetRandomLockedSkinDataByType(ESkinType type) const;
    SkinPtr GetRandomLockedSkinData() const;
    bool IsUnloked(int id) const;
    Sprite GetSplashSpriteByCurrentID() const { return GetSkinData()->m_MeshSkinData.m_MeshSplashSprite; }
    /// The skin's sprite, which is drawn the first time that it is wanted.
    Sprite Portrait(const SkinData& skin);

    /// These two also store their answer.
    float GetUnlockedSkinAmount() const;
    bool HasUnlockedNewSkin() const;

    void ChangeSkinSelection(Ref<Skin> cell);
    void SetCurrentSkinBetterSkin();
    void StopSkinSelection();
    void OnSkinPanelOpen();
    void OnSkinPanelClosed(bool tracking);

    Ref<SkinParent> GetSkinParentByType(ESkinType type) const;
    std::vector<Ref<Skin>> GetLockedSkinByType(ESkinType type) const;
    bool HasUnlockAllSkinsOfType(ESkinType type) const;
    SkinRarityUIComponentsBySkinType GetSkinRarityUIComponentsBySkinType(ESkinType type) const;

    void LaunchRVTimer(bool on);

    /// For the carousel.
    void SetSkinPlatform(int id);
    void PreviewSplash(int id);
    void SetSkinColumn(int id);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;
    std::vector<SkinPtr> Where(const std::function<bool(const SkinData&)>& holds) const;
    void SetAssetSkinData();
    void MigrateOldPlayer();
    void SetBetterSkin(int id);
    void CreateCells();
    void RefreshRVTimer();
    /// Reports and remembers the skin of the selected cell as the one that the ball wears.
    void RememberEquipped(bool tracking);

    std::vector<Ref<SkinParent>> m_SkinParent;
    std::set<int> photographed_;
    LocalTime m_RVClickDateTime;
    float m_CurrentRVTimer = 0;
    bool m_SkinContainerInitialized = false, m_HidedMissions = false, isShopOpen_ = false;
};

/// The dot on the menu's shop button.
class SkinsNotification final : public Component {
public:
    Ref<Object> root;

    void CheckUnlockedNewSkin();

private:
    void OnCreate() override;
    void OnEnable() override { CheckUnlockedNewSkin(); }
};

} // namespace quarn
