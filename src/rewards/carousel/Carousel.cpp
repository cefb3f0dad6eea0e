/*
 * Lets the player drag through a row of skins, preview the one in the middle, and buy or apply it.
 * The panel turns the drag into a target coordinate and the coordinate into an item index; a
 * change of index refreshes the buttons and previews the item. The items take their lock state
 * from the ChallengeManager and hand the chosen skin to the SkinManager. The panel remembers the
 * applied index in the preferences, separately for skins and splashes.
 */
#include "rewards/carousel/Carousel.h"

#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/CurrencyManager.h"
#include "rewards/skins/ChallengeManager.h"
#include "rewards/skins/SkinManager.h"

namespace quarn {
namespace {

/// The splash of item n > 0 has this much more than n as its id.
constexpr int kSplashIdOffset = 11;

ChallengeManager& Challenges() {
    return *ChallengeManager::GetInstance();
}

} // namespace

bool ShopButton::IsUnblocked() const {
    // Item 0 has to be tested first, as it has no challenge and would ask for index -1.
    return iD == 0 || Challenges().isChallengeDone(iD - 1);
}

void ShopButton::OnFirstFrame() {
    overlay->SetActive(!IsUnblocked());
    if (IsUnblocked() || !Challenges().ChallengeAvailable(iD - 1)) return;
    progressionBar->object.SetActive(true);
    progressionBar->fillAmount =
        float(Challenges().challengeCounter[iD - 1]) / float(Challenges().tasks[iD - 1].value);
}

// The lock is read anew each frame, so the overlay also follows an unlock that happened elsewhere.
void ShopButton::OnUpdate() {
    if (isNewSkinMenu) return;
    overlay->SetActive(!IsUnblocked());
    const SkinManager& skins = *SkinManager::Instance();
    const int current = isPlatform ? skins.currentSkinPlatform
                        : isColumn ? skins.currentSkinColumn
                                   : skins.currentSkin;
    if (iD == current) selectBg->SetPosition(object.Position());
}

void ShopButton::ApplySkin() {
    if (!IsUnblocked()) return;
    if (isPlatform) SkinManager::Instance()->SetSkinPlatform(iD);
    if (isColumn) SkinManager::Instance()->SetSkinColumn(iD);
}

void ShopButton::Clicked() {
    if (interactable) ApplySkin();
}

void ShopButton::PreviewSkin() {
    if (isPlatform) SkinManager::Instance()->PreviewSplash(iD);
}

void ShopButton::BuySkin() {
    if (IsUnblocked() || CurrencyManager::GetCurrency() < price) return;
    CurrencyManager::AddCurrency(-price);
    // A purchase marks the item's challenge as done, so afterwards a bought item and an earned one
    // are treated alike.
    Challenges().SetChallengeStatus(iD - 1, true);
    for (const ObjectOf part : {ObjectOf(overlay), ObjectOf(progressionBar), ObjectOf(priceBlock)})
        part->SetActive(false);
    // This must come after the status is set, because ApplySkin ignores a blocked item.
    ApplySkin();
}

std::string ShopButton::GetDescription() const {
    // Valid only for items above 0; ShowItem returns before asking for the text of an unblocked
    // one.
    return Challenges().tasks.at(iD - 1).ShownDescription();
}
std::string ShopButton::GetStats() const {
    return fmt::format("{} / {}", Challenges().challengeCounter.at(iD - 1), Challenges().tasks[iD - 1].value);
}

std::string SideScrollPanel::MenuKey() const {
    return Keys::QUARN_SKIN_MENU_PREFIX.With(skinType == SkinType::Skin ? "Skin" : "Splash");
}

void SideScrollPanel::OnCreate() {
    items_ = nativeContainer->GetAllInChildren<ShopButton>(true);
    for (float x = 0; const auto item : items_) {
        // A tap on an item in the row then does nothing by itself; applying goes through the
        // panel.
        item->interactable = false;
        item->object.SetParent(scrollableContainer);
        // The items stand at 0, 250, 500 and so on.
        item->object.SetAnchoredPosition({std::exchange(x, x + kPitch), 0});
    }
    UpdatePanel();
}

void SideScrollPanel::UpdatePanel() {
    isFirstItemReached = false;
    // The stored index may exceed the present row and is clamped to it. The row needs at least one
    // item for the bounds to be valid.
    baseItemIndex = actualItemIndex = std::clamp(prefs::GetInt(MenuKey()), 0, int(items_.size()) - 1);
    // Item n is in place when the container stands at -250 * n, so item 3 needs -750.
    targeteCoordX = -kPitch * float(actualItemIndex);
    // This shows appliedItemIndex, which catches up with the stored index in the next OnUpdate.
    ShowItem();

    const SkinManager& skins = *SkinManager::Instance();
    // Splash ids other than 0 are shifted: id 14 belongs to item 3.
    const int splash = skins.currentSkinPlatform == 0 ? 0 : skins.currentSkinPlatform - kSplashIdOffset;
    const int worn = skinType == SkinType::Skin ? skins.currentSkin : splash;
    if (worn >= 0 && worn < std::ssize(items_)) Mark(*items_[worn]);
}

void SideScrollPanel::OnUpdate() {
    FollowDrag();
    const float x = Lerp(scrollableContainer->AnchoredPosition().x, targeteCoordX, 0.2f);
    scrollableContainer->SetAnchoredPosition({x, 0});
    // Once set, this stays set. Until then the row glides to its stored item and ignores dragging.
    isFirstItemReached |= std::abs(x - targeteCoordX) < 5;

    // The buttons and the preview change only when another item has come closest, not on each
    // frame.
    if (std::exchange(appliedItemIndex, actualItemIndex) == actualItemIndex) return;
    ShowItem();
    Applied().PreviewSkin();
}

void SideScrollPanel::FollowDrag() {
    const float touch = input::PointerPosition().x;
    if (input::PointerHeld() && isFirstItemReached) {
        // The first frame of a drag only records where finger and row stand, so the row does not
        // jump to the finger.
        if (!std::exchange(isBaseCoordDefined, true)) {
            touchPivotCoordX = touch;
            baseCoordX = scrollableContainer->AnchoredPosition().x;
        }
        // The row moves twice as far as the finger: 100 to the left shifts the target by 200.
        targeteCoordX = baseCoordX + (touch - touchPivotCoordX) * 2;
    } else if (std::exchange(isBaseCoordDefined, false)) {
        // On release the target snaps to the item that was closest in the last dragged frame.
        targeteCoordX = -kPitch * float(actualItemIndex);
    }
    // With four items the target stays between -750 and 0.
    targeteCoordX = std::clamp(targeteCoordX, kPitch * (1 - float(items_.size())), 0.f);
    // A target of -380 gives -1.52, which rounds to -2, hence item 2.
    actualItemIndex = -int(std::nearbyint(targeteCoordX / kPitch));
}

void SideScrollPanel::ShowItem() {
    const ShopButton& item = Applied();
    applyButton->SetActive(item.IsUnblocked());
    closeButton->SetActive(!item.IsUnblocked());
    descriptionTransform->SetActive(!item.IsUnblocked());
    if (item.IsUnblocked()) return;
    descriptionText->text = item.GetDescription();
    statsText->text = item.GetStats();
    buyButton->interactable = CurrencyManager::GetCurrency() >= item.price;
}

void SideScrollPanel::Mark(const ShopButton& item) {
    selectionTransform->SetParent(item.object);
    selectionTransform->SetAnchoredPosition(Vec2{0});
}

void SideScrollPanel::ApplySkin() {
    Applied().ApplySkin();
    Mark(Applied());
    prefs::SetInt(MenuKey(), appliedItemIndex);
}

void SideScrollPanel::ResetSkin() {
    object.SetActive(true);
    // The base index is read when the panel is set up and not changed by ApplySkin, so this
    // returns to the item stored at that time.
    items_.at(baseItemIndex)->ApplySkin();
}

void SideScrollPanel::BuyItem() {
    Applied().BuySkin();
    ShowItem();
    // The purchase may have been refused for lack of coins, and then the mark stays where it was.
    if (Applied().IsUnblocked()) Mark(Applied());
}

void SkinChoose::Open(Ref<Object> menu, const Object& anchor) {
    for (const Ref<Object> each : {menuBalls, menuPlatforms, menuBranches}) each->SetActive(each == menu);
    selector->SetPosition(anchor.Position());
}

} // namespace quarn
