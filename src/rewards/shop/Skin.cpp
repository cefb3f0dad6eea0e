/*
 * Drives the cells and pages of the skin shop, its tab badges and the preview of a splash. A page
 * gives each cell a shared skin record, and the cell draws itself from it, so a changed flag shows
 * after the next CheckSkinStatus. A tap goes through SelectSkin, which wears an unlocked skin or
 * makes the page's buttons answer for a locked one. A win goes through LaunchUnlockSkinAnimation,
 * which stores the unlock at once but changes the record when the animation ends. Video skins get
 * there by counting videos up to a target.
 */
#include "rewards/shop/Skin.h"

#include "framework/prefs/Constants.h"
#include "framework/services/HapticController.h"
#include "gameplay/ball/mc.h"
#include "rewards/shop/CasualUIManager.h"
#include "rewards/shop/SkinBuyButtons.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {

void Skin::Init(SkinPtr skin) {
    CurrentSkinData = std::move(skin);
    object.name = CurrentSkinData->m_SkinName;
    // An achievement completed earlier is unlocked before the first draw, so its cell opens as won
    // and new.
    if (auto* earned = dynamic_cast<AchievementSkinData*>(CurrentSkinData.get())) earned->UnlockIfEarned();
    CheckSkinStatus();
}

// Not before its page is first shown: drawing every picture at once would stall the opening.
void Skin::OnFirstFrame() {
    SkinManager::Instance()->Portrait(*CurrentSkinData);
}

void Skin::CheckSkinStatus() {
    const SkinData& skin = *CurrentSkinData;
    const auto look = SkinManager::Instance()->GetSkinRarityUIComponentsBySkinType(skin.m_SkinType);
    skinImage->sprite = skin.m_SkinSprite;
    background->sprite = look.BackgroundSprite;
    selection->color = look.SelectionColor;

    background->object.SetActive(skin.m_IsUnlocked);
    for (const Ref<Object> part : {lock, lockedGroup}) part->SetActive(!skin.m_IsUnlocked);
    shopSelection->SetActive(skin.m_IsSelected);
    // IsNew needs an unlocked skin that has not been worn since, so a locked cell shows its lock
    // without these marks.
    for (const Ref<Object> part : {selectionOnUnlock, notification}) part->SetActive(skin.IsNew());
}

void Skin::SelectSkin() {
    SkinData& skin = *CurrentSkinData;
    // A worn skin that is still marked new goes on, because Wear is what clears the mark.
    if (skin.m_IsSelected && !skin.IsNew()) return;
    if (!skin.m_IsUnlocked) onLockedClick.Raise();
    // Placed before the locked return, so tapping an achievement names its challenge whether or
    // not the skin is won.
    if (skin.m_SkinType == ESkinType::ACHIEVEMENT) object.GetInParent<SkinParent>()->UpdateBuyInfos(skin);
    if (!skin.m_IsUnlocked) return;

    skin.Wear();

    SkinManager& skins = *SkinManager::Instance();
    skins.ChangeSkinSelection(this);
    // Redrawn after Wear, which has set the selected flag and ended the new state.
    CheckSkinStatus();
    skins.SetCurrentSkinBetterSkin();
    CasualUIManager::Instance()->RefreshSkinShopCurrentTabNotification();
    mc::Instance()->RemoveSpots();
    skins.skinAutoSelected = false;
}

void Skin::RemoveSelection() {
    CurrentSkinData->m_IsSelected = false;
    CheckSkinStatus();
}

void Skin::LaunchUnlockSkinAnimation() {
    // Stores the unlock through a copy, so the record stays locked and the cell keeps its lock
    // until the animation ends. Meanwhile the running tween makes CanBeWon false, which keeps this
    // cell out of GetLockedSkinByType.
    CurrentSkinData->StoreUnlockAhead();
    unlocking_.Kill();
    unlocking_ =
        tween::Sequence(this)
            .Append(tween::Scale(object, 1.3f, 0.3f).Eased(Ease::InQuad))
            .Append(tween::Scale(object, 1, 0.3f))
            .OnComplete(this, [this] {
                // UnlockSkin has to come first: SelectSkin treats a locked skin as a refused tap
                // and would not wear it.
                UnlockSkin();
                SelectSkin();
                CasualUIManager::Instance()->ReActivateSkinShopCurrentButton(CurrentSkinData->m_SkinType);
                ChangeLotteryActivation(false);
            });
}

void Skin::UnlockSkin() {
    HapticController::Instance()->DoHapticMedium();
    CurrentSkinData->Unlock();
    CheckSkinStatus();
    Track("SkinUnlocked",
          CurrentSkinData->Tracked({{"SkinType", ToString(CurrentSkinData->m_SkinType)},
                                    {"ActionFrom", ToString(CasualUIManager::Instance()->LastActionFrom)}}));
    // Raised before onUnlocked, so its listeners see the flag set; the SelectSkin that follows in
    // the animation clears it again.
    SkinManager::Instance()->skinAutoSelected = true;
    onUnlocked.Raise();
}

void RVPanel::Show(const RVSkinData& skin) {
    text->text = fmt::format("{}/{}", skin.m_RVSawCount, skin.m_RVUnlockCount);
    // With a target of 3, counts 0 to 2 show the panel and 3 hides it, even while the skin is
    // still locked during its animation.
    object.SetActive(!skin.m_IsUnlocked && skin.m_RVSawCount < skin.m_RVUnlockCount);
}

void RVSkin::Init(SkinPtr skin) {
    // The base call stores the record that Data() reads, so the panel can be filled only
    // afterwards. Data() throws if the record is not an RVSkinData.
    Skin::Init(std::move(skin));
    panel->Show(Data());
}

void RVSkin::IncreaseRVValue() {
    RVSkinData& skin = Data();
    ++skin.m_RVSawCount;
    skin.SetAssetPreferences();
    panel->Show(skin);
    // With a target of 3, the third video makes 3 >= 3 and unlocks the skin, which ends the
    // lottery light itself. The first two take the path below, which only punches the panel and
    // then tidies up.
    if (skin.m_RVSawCount >= skin.m_RVUnlockCount) return LaunchUnlockSkinAnimation();

    CasualUIManager& shop = *CasualUIManager::Instance();
    Track("SkinIncreaseRVCount", skin.Tracked({{"event_category", "METAUSAGE"},
                                               {"event_name", "SkinIncreaseRVCount"},
                                               {"SkinType", ToString(skin.m_SkinType)},
                                               {"SkinPageIndex", shop.CurrentSkinShopPageIndex()}}));
    tween::PunchScale(panel, Vec3{0.4f}, 0.6f).OnComplete(this, [this, &shop] {
        ChangeLotteryActivation(false);
        object.GetInParent<SkinParent>()->UpdateSkins();
        // The lottery took the frame off the worn skin, which no unlock has moved on.
        if (const auto worn = SkinManager::Instance()->CurrentSelectedSkin) worn->CheckSkinStatus();
        shop.ReActivateSkinShopCurrentButton(ESkinType::RV);
    });
}

void SkinParent::CreateSkin(const Template& cell, SkinPtr skin) {
    m_Skins.push_back(Instantiate(cell, object).Get<Skin>());
    m_Skins.back()->Init(std::move(skin));
    m_Skins.back()->onLockedClick.Add(this, [this] { m_ButtonHolder->CloseSkinButtons(); });
}

void SkinParent::UpdateSkins() {
    for (const auto cell : m_Skins) cell->CheckSkinStatus();
}

void SkinParent::FindSelectedSkin() {
    // Stops at the first selected cell; a page without one leaves the current selection alone.
    for (const auto cell : m_Skins)
        if (cell->CurrentSkinData->m_IsSelected) return SkinManager::Instance()->ChangeSkinSelection(cell);
}

std::vector<Ref<Skin>> SkinParent::GetLockedSkinByType() const {
    std::vector<Ref<Skin>> locked = m_Skins;
    // Works on a copy of the list, so the page keeps its cells. One that is already being unlocked
    // is dropped too, so CheckAllUnlockedSkin can be true before the last animation ends.
    std::erase_if(locked, [](Ref<Skin> cell) { return !cell->CanBeWon(); });
    return locked;
}

void SkinParent::UpdateBuyInfos(const SkinData& skin) {
    m_ButtonHolder->UpdateBuyButtons(skin);
}

void SkinShopTabNotificationWidget::Refresh() {
    notificationObject->SetActive(
        std::ranges::any_of(SkinManager::Instance()->GetSkinDataByType(skinType), &SkinData::IsNew));
}

void MeshSkinParent::ChangeSkinSplash(Sprite sprite, bool useBallColor) {
    splash->emitter.sprite = std::move(sprite);
    splash->emitter.colors = {useBallColor ? mc::Instance()->GetMCMatColor() : kWhite};
}

void MeshSkinParent::ResetAnimator() {
    // The object ends up active even if it was hidden, as it is from its first frame.
    object.SetActive(false);
    object.SetActive(true);
}

void MeshSkinParent::DestroyCurrentMeshSkin() {
    if (mesh) mesh->Destroy();
}

} // namespace quarn
