/*
 * Keeps each skin's player state in step with the preferences, and loads, finds and instantiates
 * skins. Unlock and Wear change the flags and store them together, while the two "ahead" methods
 * store a coming result through a copy and leave the live record alone. Which skin is worn is one
 * stored id shared by all, so wearing a skin replaces the last choice in the store, though the
 * other record keeps its flag until it is cleared.
 */
#include "rewards/skins/SkinData.h"

#include "framework/prefs/Constants.h"
#include "rewards/skins/ChallengeManager.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::Skin;

std::string KeyOf(const SkinData& skin, std::string_view ending) {
    return c_SKIN_DATA_ID.With(skin.m_ID, ending);
}

} // namespace

std::string ToString(ESkinType type) {
    // Follows the order of ESkinType; a value past the end makes at() throw.
    return std::array{"CURRENCY", "RV", "ACHIEVEMENT", "TROPHYROAD", "DAILYREWARD", "CURRENCY_NEW", "NONE"}
        .at(int(type));
}

void SkinData::SetAssetPreferences() const {
    prefs::SetInt(KeyOf(*this, c_SKIN_UNLOCKED_ID), m_IsUnlocked);
    prefs::SetInt(KeyOf(*this, c_SKIN_SELECTED_UNLOCKED_ID), m_HasBeenSelectedSinceUnlock);
    prefs::Save();
}

void SkinData::Restore() {
    m_IsSelected = c_SKIN_SELECTED_ID.Get() == m_ID;
    m_IsUnlocked = prefs::GetInt(KeyOf(*this, c_SKIN_UNLOCKED_ID)) == 1;
    m_HasBeenSelectedSinceUnlock = prefs::GetInt(KeyOf(*this, c_SKIN_SELECTED_UNLOCKED_ID)) == 1;
}

void SkinData::Unlock() {
    m_IsUnlocked = true;
    m_HasBeenSelectedSinceUnlock = false;
    SetAssetPreferences();
}

void SkinData::Wear() {
    m_IsSelected = m_HasBeenSelectedSinceUnlock = true;
    c_SKIN_SELECTED_ID.Set(m_ID);
    SetAssetPreferences();
}

void SkinData::StoreUnlockAhead() const {
    // The copy is a plain SkinData, so only the two base flags are written, not a video count.
    SkinData(*this).Unlock();
}

sdk::Properties SkinData::Tracked(sdk::Properties more) const {
    more["SkinID"] = m_ID;
    more["SkinName"] = m_SkinName;
    return more;
}

void AchievementSkinData::UnlockIfEarned() {
    // Skips owned skins, which Unlock would otherwise mark as new once more.
    if (!m_IsUnlocked && ChallengeManager::GetInstance()->isChallengeDone(m_AchievementID)) Unlock();
}

void RVSkinData::SetAssetPreferences() const {
    SkinData::SetAssetPreferences();
    prefs::SetInt(KeyOf(*this, c_SKIN_RVCOUNT_ID), m_RVSawCount);
}

void RVSkinData::Restore() {
    SkinData::Restore();
    // Fits an old count to the present target: a stored 5 with a target of 3 becomes 3.
    m_RVSawCount = std::clamp(prefs::GetInt(KeyOf(*this, c_SKIN_RVCOUNT_ID)), 0, m_RVUnlockCount);
}

void RVSkinData::StoreVideoAhead() const {
    RVSkinData after = *this;
    // The copy is a full RVSkinData, so both branches store its count. With a target of 3, going
    // from 2 to 3 stores the unlock as well; the live count is left for IncreaseRVValue to raise.
    ++after.m_RVSawCount >= m_RVUnlockCount ? after.Unlock() : after.SetAssetPreferences();
}

std::vector<SkinPtr> LoadAllSkins() {
    std::vector<SkinPtr> skins;
    for (const std::string_view folder : {c_SKINS_FOLDER, c_NEW_SKINS_FOLDER})
        for (const auto& skin : resources::LoadAll<SkinPtr>(folder)) skins.push_back(*skin);
    // Callers share the records themselves, so a flag changed through one pointer is seen through
    // the others.
    return skins;
}

SkinPtr SkinWithId(const std::vector<SkinPtr>& skins, int id) {
    const auto found = std::ranges::find(skins, id, &SkinData::m_ID);
    if (found != skins.end()) return *found;
    log::Warning("[SkinManager.GetSkinData] skin {} not found", id);
    return {};
}

void SkinVisual::SetGameMaterial(const MaterialPtr& material) {
    for (const Ref<MeshRenderer> part : m_Visuals) part->material = material;
}

Object& InstantiateSkin(const Template& model, Ref<Object> parent, float scale, const MaterialPtr& material) {
    Object& skin = Instantiate(model, parent);
    skin.SetLocalScale(scale);
    // A model without a SkinVisual keeps the materials it came with, whatever was passed in.
    if (const auto visual = skin.Get<SkinVisual>())
        material ? visual->SetGameMaterial(material) : visual->SetBaseMaterial();
    return skin;
}

} // namespace quarn
