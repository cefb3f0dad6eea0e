#pragma once

#include "framework/services/QuarnAnalyticsManager.h"

namespace quarn {

/// How a skin is come by, and so the page of the shop that it is on.
enum class ESkinType { CURRENCY, RV, ACHIEVEMENT, TROPHYROAD, DAILYREWARD, CURRENCY_NEW, NONE };
std::string ToString(ESkinType type);

struct MeshSkinData {
    /// Its splash marks take the level's colour; otherwise they are white.
    bool OverrideColor = true;
    /// Six units across.
    Template m_MeshSkinTemplate;
    Sprite m_MeshSplashSprite;
};

/// One look of the ball. The three flags are the player's, and come back from the store with every scene.
struct SkinData {
    int m_ID = 0;
    bool m_IsSelected = false, m_IsUnlocked = false, m_HasBeenSelectedSinceUnlock = false;
    /// Blank until `SkinManager::Portrait` has had it drawn.
    Sprite m_SkinSprite;
    ESkinType m_SkinType = ESkinType::CURRENCY;
    std::string m_SkinName;
    MeshSkinData m_MeshSkinData;

    virtual ~SkinData() = default;
    virtual void SetAssetPreferences() const;
    virtual void Restore();
    virtual sdk::Properties FillEventDictionary() const { return {}; }

    bool IsNew() const { return m_IsUnlocked && !m_HasBeenSelectedSinceUnlock; }
    /// Unlocked, new and stored.
    void Unlock();
    /// The ball's from now on, and so no longer new; stored.
    void Wear();
    /// Stores an unlock that is yet to be shown, so that no interruption can lose it.
    void StoreUnlockAhead() const;
    /// What every event about a skin says, and `more`.
    sdk::Properties Tracked(sdk::Properties more) const;
};
using SkinPtr = std::shared_ptr<SkinData>;

struct AchievementSkinData final : SkinData {
    int m_AchievementID = 0;

    sdk::Properties FillEventDictionary() const override { return {{"SkinAchievementID", m_AchievementID}}; }
    void UnlockIfEarned();
};

struct CurrencySkinData final : SkinData {
    /// Only reported: the shop has a rising price of its own.
    int m_Price = 0;

    sdk::Properties FillEventDictionary() const override { return {{"SkinCost", m_Price}}; }
};

struct RVSkinData final : SkinData {
    int m_RVSawCount = 0, m_RVUnlockCount = 1;

    void SetAssetPreferences() const override;
    void Restore() override;
    sdk::Properties FillEventDictionary() const override {
        return {{"SkinRVWatched", m_RVSawCount}, {"SkinRVUnlockCount", m_RVUnlockCount}};
    }
    void StoreVideoAhead() const;
};

/// Those of both resource folders.
std::vector<SkinPtr> LoadAllSkins();
/// Null, with a warning, when none has the id.
SkinPtr SkinWithId(const std::vector<SkinPtr>& skins, int id);

/// On the root of a skin's model: the parts that take the ball's colour.
class SkinVisual final : public Component {
public:
    std::vector<Ref<MeshRenderer>> m_Visuals;
    /// For where the skin is shown on its own.
    MaterialPtr m_BaseMaterial;

    void SetGameMaterial(const MaterialPtr& material);
    void SetBaseMaterial() { SetGameMaterial(m_BaseMaterial); }
};

/// A skin's model under `parent`, in this material or else its own.
Object& InstantiateSkin(const Template& model, Ref<Object> parent, float scale,
                        const MaterialPtr& material = {});

} // namespace quarn
