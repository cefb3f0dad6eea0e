/*
 * Loads the skin catalogue, dresses the ball in the chosen skin and fills the shop's pages from
 * the same data. OnCreate has to restore the catalogue before OnFirstFrame puts a model on the
 * ball and subscribes to the shop. Searches mostly go through Where, which scans m_SkinDatas in
 * name order. Opening the shop builds its cells once, ChangeSkinSelection tracks the selected one,
 * and closing remembers that skin and puts its model on the ball. The video cooldown counts from a
 * stored click time, so it carries on after a restart.
 */
#include "rewards/skins/SkinManager.h"

#include "framework/flow/FSMManager.h"
#include "framework/helpers/Collections.h"
#include "framework/helpers/DateText.h"
#include "framework/helpers/Strings.h"
#include "framework/prefs/Constants.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "gameplay/theme/colorSchemen.h"
#include "meta/singular/SingularMissionProgressView.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/shop/Skin.h"
#include "rewards/skins/ChallengeManager.h"
#include "ui/screens/navbar/NavBarManager.h"

namespace quarn {
namespace {

using namespace Constants::ABTests::Skin;
using Constants::ABTests::RVTimer::c_CLICKED_RV_TIMER;

/// Before the shop there were this many skins, each with the challenge of its own number.
constexpr int kLastOldSkin = 11;
// The worn model is created at this fixed scale, whereas the chest screens create theirs at 0 and
// let it grow.
constexpr float kWornScale = 1.f / 6;

// Calling front() on an empty vector is undefined, so no match becomes null here. Should several
// skins match, the first by name wins.
SkinPtr FirstOf(const std::vector<SkinPtr>& skins) {
    return skins.empty() ? nullptr : skins.front();
}
SkinPtr AnyOf(const std::vector<SkinPtr>& skins) {
    return skins.empty() ? nullptr : Collections::GetRandom(skins);
}

} // namespace

void SkinManager::OnCreate() {
    m_SkinDatas = LoadAllSkins();
    // Lower-casing makes the order ignore case: "apple" comes before "Banana", where a plain
    // comparison would put the capital first.
    std::ranges::sort(m_SkinDatas, {},
                      [](const SkinPtr& skin) { return Strings::ToLower(skin->m_SkinName); });
    SetAssetSkinData();
    if (!c_NEW_SKIN_FIRST_SELECTION.Exists()) MigrateOldPlayer();
}

void SkinManager::SetAssetSkinData() {
    for (const SkinPtr& skin : m_SkinDatas) skin->Restore();

    // The plain ball is every player's, whatever the store says.
    SkinData& plain = *GetSkinDataByID(0);
    // Nothing to repair once a choice is stored and the plain ball is unlocked. Skin 0 has to
    // exist in the catalogue, because its lookup is dereferenced unchecked.
    if (c_SKIN_SELECTED_ID.Exists() && plain.m_IsUnlocked) return;
    plain.m_IsUnlocked = plain.m_HasBeenSelectedSinceUnlock = true;
    plain.SetAssetPreferences();
    // Writing the value back to itself creates the key for a new player, which the test above
    // looks for; a choice already stored is kept.
    c_SKIN_SELECTED_ID.Set(c_SKIN_SELECTED_ID.Get());
}

void SkinManager::MigrateOldPlayer() {
    for (const SkinPtr& skin : GetSkinDatasByIDClamp(kLastOldSkin))
        if (ChallengeManager::GetInstance()->isChallengeDone(skin->m_ID)) skin->Unlock();
    // Marked only after the loop, so a migration that is interrupted runs again at the next start.
    c_NEW_SKIN_FIRST_SELECTION.Set(1);
}

void SkinManager::OnFirstFrame() {
    CasualUIManager& shop = *CasualUIManager::Instance();
    m_SkinParent = shop.GetSkinParents();
    shop.OnSkinShopStatusChanged.Add(
        this, [this](bool isOpen) { isOpen ? OnSkinPanelOpen() : OnSkinPanelClosed(true); });
    SetBetterSkin(c_SKIN_SELECTED_ID.Get());
    // The cast is to a reference, so a skin typed ACHIEVEMENT that is not an AchievementSkinData
    // throws std::bad_cast.
    for (const SkinPtr& skin : GetSkinDataByType(ESkinType::ACHIEVEMENT))
        dynamic_cast<AchievementSkinData&>(*skin).UnlockIfEarned();

    const auto clicked = ParseDateText(prefs::GetString(c_CLICKED_RV_TIMER));
    if (!clicked) return;
    // A click in the future would stretch the wait: stored at 12:10 and read at 12:00, a 2-minute
    // cooldown would show 12 minutes. Restarting from now limits it to the full 2.
    if (*clicked > time::LocalNow()) return LaunchRVTimer(true); // the clock was set back
    m_RVClickDateTime = *clicked;
    ShouldUpdateRVTimer = true;
    RefreshRVTimer();
}

void SkinManager::SetBetterSkin(int id) {
    if (m_CurrentMeshSkin) m_CurrentMeshSkin->Destroy();
    if (!GetSkinDataByID(id)) {
        // An id that is not in the catalogue falls back to the plain ball. The fallback is stored,
        // and the restore that follows makes sure that skin 0 is unlocked.
        c_SKIN_SELECTED_ID.Set(id = 0);
        SetAssetSkinData();
    }
    m_CurrentMeshSkin = InstantiateSkin(GetSkinDataByID(id)->m_MeshSkinData.m_MeshSkinTemplate,
                                        m_SkinMeshRoot, kWornScale, mc::Instance()->GetMCMaterial());
    // Set after the fallback, so GetSkinData() finds the skin whose model is really on the ball.
    currentSkin = id;
}

std::vector<SkinPtr> SkinManager::Where(const std::function<bool(const SkinData&)>& holds) const {
    std::vector<SkinPtr> found;
    for (const SkinPtr& skin : m_SkinDatas)
        if (holds(*skin)) found.push_back(skin);
    return found;
}

SkinPtr SkinManager::GetSkinDataByID(int id) const {
    return FirstOf(Where([=](const SkinData& skin) { return skin.m_ID == id; }));
}

SkinPtr SkinManager::GetSkinDataByAchievementID(int challenge) const {
    return FirstOf(Where([=](const SkinData& skin) {
        const auto* earned = dynamic_cast<const AchievementSkinData*>(&skin);
        return earned && earned->m_AchievementID == challenge;
    }));
}

std::vector<SkinPtr> SkinManager::GetSkinDataByType(ESkinType type) const {
    return Where([=](const SkinData& skin) { return skin.m_SkinType == type; });
}
std::vector<SkinPtr> SkinManager::GetLockedSkinDataByType(ESkinType type) const {
    return Where([=](const SkinData& skin) { return skin.m_SkinType == type && !skin.m_IsUnlocked; });
}
std::vector<SkinPtr> SkinManager::GetSkinDatasByIDClamp(int highestId) const {
    return Where([=](const SkinData& skin) { return skin.m_ID <= highestId; });
}
SkinPtr SkinManager::GetRandomLockedSkinDataByType(ESkinType type) const {
    return AnyOf(GetLockedSkinDataByType(type));
}
SkinPtr SkinManager::GetRandomLockedSkinData() const {
    return AnyOf(Where(std::not_fn(&SkinData::m_IsUnlocked)));
}

// An unknown id counts as locked.
bool SkinManager::IsUnloked(int id) const {
    const SkinPtr skin = GetSkinDataByID(id);
    return skin && skin->m_IsUnlocked;
}

Sprite SkinManager::Portrait(const SkinData& skin) {
    // insert() reports true only for an id not yet in the set, so a skin is drawn once per manager
    // and later calls reuse the sprite. An empty photographer would throw at the first request.
    if (photographed_.insert(skin.m_ID).second) photographer(skin);
    return skin.m_SkinSprite;
}

float SkinManager::GetUnlockedSkinAmount() const {
    // The casts avoid integer division: 3 unlocked skins of 12 give 0.25, not 0.
    const float amount = float(Where(&SkinData::m_IsUnlocked).size()) / float(m_SkinDatas.size());
    prefs::SetFloat(Keys::QUARN_SKIN_UNLOCKED_AMMOUNT, amount);
    return amount;
}

// More than a query: it stores the answer and refreshes the navigation bar if there is one, so
// code that unlocks or equips a skin calls it even when it ignores the result.
bool SkinManager::HasUnlockedNewSkin() const {
    const bool hasNew = std::ranges::any_of(m_SkinDatas, &SkinData::IsNew);
    Keys::QUARN_SKIN_NEW_UNLOCKED.Set(hasNew);
    if (const auto bar = NavBarManager::Instance()) bar->ManualRefresh();
    return hasNew;
}

void SkinManager::ChangeSkinSelection(Ref<Skin> cell) {
    PreviousSelectedSkin = std::exchange(CurrentSelectedSkin, cell);
    // Tapping the selected cell again makes previous and current the same, and it must not lose
    // its mark.
    if (PreviousSelectedSkin && PreviousSelectedSkin != cell) PreviousSelectedSkin->RemoveSelection();
    HapticController::Instance()->DoHapticMedium();
    skinChanged.Raise(cell);
    HasUnlockedNewSkin();
}

void SkinManager::SetCurrentSkinBetterSkin() {
    if (CurrentSelectedSkin) SetBetterSkin(CurrentSelectedSkin->CurrentSkinData->m_ID);
}

void SkinManager::StopSkinSelection() {
    if (CurrentSelectedSkin) CurrentSelectedSkin->shopSelection->SetActive(false);
}

// Builds the cells page by page, in name order within a type; a type without a page is skipped.
// FindSelectedSkin runs last, when the cells of all pages exist.
void SkinManager::CreateCells() {
    using enum ESkinType;
    for (const ESkinType type : {CURRENCY_NEW, CURRENCY, TROPHYROAD, ACHIEVEMENT, RV})
        if (const auto page = GetSkinParentByType(type))
            for (const SkinPtr& skin : GetSkinDataByType(type))
                page->CreateSkin(type == RV ? m_CasualUISkinItemRVTemplate : m_CasualUISkinItemTemplate,
                                 skin);
    for (const auto page : m_SkinParent) page->FindSelectedSkin();
}

void SkinManager::OnSkinPanelOpen() {
    isShopOpen_ = true;
    if (!std::exchange(m_SkinContainerInitialized, true)) CreateCells();
    for (const auto page : m_SkinParent) page->UpdateSkins();
    Track("OpenShop");

    const auto card = SingularMissionProgressView::Instance;
    if (!card || !card->isVisible) return;
    card->Hide(true);
    // Records that the shop hid the mission card, so closing brings it back only in that case.
    m_HidedMissions = true;
}

void SkinManager::OnSkinPanelClosed(bool tracking) {
    isShopOpen_ = false;
    if (std::exchange(m_HidedMissions, false)) SingularMissionProgressView::Instance->Show();
    if (!CurrentSelectedSkin) return;
    // Needs a selected cell, hence the check above. With tracking off, the name and the automatic
    // flag are still stored and only the event is left out.
    RememberEquipped(tracking);
    SetCurrentSkinBetterSkin();
}

void SkinManager::RememberEquipped(bool tracking) {
    const SkinData& skin = *CurrentSelectedSkin->CurrentSkinData;
    const std::string wasAutomatic = skinAutoSelected ? "True" : "False";
    if (tracking)
        Track("SkinEquipped",
              skin.Tracked({{"SkinPageIndex", CasualUIManager::Instance()->CurrentSkinShopPageIndex()},
                            {"automatic_equip", wasAutomatic}}));
    prefs::SetString(Keys::QUARN_SKIN_CURRENT, skin.m_SkinName);
    prefs::SetString(Keys::QUARN_SKIN_AUTO_EQUIPED, wasAutomatic);
}

// A shop left with the scene, by the map's tab, has chosen as much as one that was closed.
void SkinManager::OnDestroy() {
    if (isShopOpen_ && CurrentSelectedSkin) RememberEquipped(true);
}

Ref<SkinParent> SkinManager::GetSkinParentByType(ESkinType type) const {
    for (const auto page : m_SkinParent)
        if (page->m_SkinType == type) return page;
    return {};
}

std::vector<Ref<Skin>> SkinManager::GetLockedSkinByType(ESkinType type) const {
    const auto page = GetSkinParentByType(type);
    return page ? page->GetLockedSkinByType() : std::vector<Ref<Skin>>{};
}

bool SkinManager::HasUnlockAllSkinsOfType(ESkinType type) const {
    const auto page = GetSkinParentByType(type);
    return page && page->CheckAllUnlockedSkin();
}

SkinRarityUIComponentsBySkinType SkinManager::GetSkinRarityUIComponentsBySkinType(ESkinType type) const {
    SkinRarityUIComponentsBySkinType found;
    // The loop does not stop at a match, so the last entry for a type wins. Without one, the
    // caller gets the defaults with a clear selection colour.
    for (const auto& look : skinRarityUIComponentsBySkinTypes)
        if (look.SkinType == type) found = look;
    return found;
}

// Starting writes the click time to the prefs, from which OnFirstFrame resumes. Stopping only
// halts the refreshes.
void SkinManager::LaunchRVTimer(bool on) {
    ShouldUpdateRVTimer = on;
    m_CurrentRVTimer = 0;
    if (!on) return;
    m_RVClickDateTime = time::LocalNow();
    prefs::SetString(c_CLICKED_RV_TIMER, DateText(m_RVClickDateTime));
    RefreshRVTimer();
}

void SkinManager::OnUpdate() {
    if (!ShouldUpdateRVTimer || (m_CurrentRVTimer += time::Delta()) <= 1) return;
    // Subtracting 1 instead of zeroing keeps the remainder, so a tick at 1.02 s carries 0.02 s
    // over and the ticks do not drift.
    m_CurrentRVTimer -= 1;
    RefreshRVTimer();
}

void SkinManager::RefreshRVTimer() {
    // Time left: with 2 minutes and a click 30 s ago, this passes 90 s. It is not clamped, so it
    // turns negative once the cooldown is over.
    CasualUIManager::Instance()->UpdateBuyButtonTimer(
        m_RVClickDateTime + std::chrono::minutes(m_RVTimerInMinutes) - time::LocalNow());
}

// Changes the platform for this session only; SetSkinPlatform does the same and also stores it.
void SkinManager::PreviewSplash(int id) {
    currentSkinPlatform = id;
    if (const auto schemes = colorSchemen::Instance()) schemes->SwitchSpot();
}

void SkinManager::SetSkinPlatform(int id) {
    PreviewSplash(id);
    Keys::QUARN_SKIN_CURRENT_PLATFORM.Set(id);
}

void SkinManager::SetSkinColumn(int id) {
    currentSkinColumn = id;
    columnMat->SetShader(id != 0 ? "CustomMaterialNormal" : "CustomMaterial");
    Keys::QUARN_SKIN_CURRENT_COLUMN.Set(id);
}

void SkinsNotification::OnCreate() {
    FSMManager::onGamePhaseChanged.Add(this, [this](GamePhase, GamePhase entered) {
        if (entered == GamePhase::MAIN_MENU) CheckUnlockedNewSkin();
    });
}

void SkinsNotification::CheckUnlockedNewSkin() {
    // The manager is looked up inside the callback, when it runs, and not at the moment of the
    // request.
    Invoke(0, [this] { root->SetActive(SkinManager::Instance()->HasUnlockedNewSkin()); });
}

} // namespace quarn
