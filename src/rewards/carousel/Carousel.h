#pragma once

#include "framework/Prelude.h"

namespace quarn {

// How skins were chosen before the shop. The game itself never opens it.

/// An item of the carousel. Item 0 is free, and item n belongs to achievement n - 1.
class ShopButton final : public Component {
public:
    int iD = 0, price = 0;
    Ref<Object> overlay, selectBg, priceBlock;
    Ref<Image> progressionBar;
    /// With neither, it is a ball.
    bool isPlatform = false, isColumn = false;
    bool interactable = true, isNewSkinMenu = false;

    bool IsUnblocked() const;
    void ApplySkin();
    void Clicked();
    void PreviewSkin();
    void BuySkin();
    std::string GetDescription() const;
    std::string GetStats() const;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
};

/// A row of items that is dragged sideways and settles on one.
class SideScrollPanel final : public Component {
public:
    enum class SkinType { Skin, Splash };

    SkinType skinType = SkinType::Skin;
    /// The items are authored under the first, and move to the second.
    Ref<Object> nativeContainer, scrollableContainer;
    Ref<Object> applyButton, closeButton, selectionTransform, descriptionTransform;
    Ref<Button> buyButton;
    Ref<Text> descriptionText, statsText;

    void ApplySkin();
    void ResetSkin();
    void BuyItem();

private:
    static constexpr float kPitch = 250;

    void OnCreate() override;
    void OnUpdate() override;
    std::string MenuKey() const;
    void UpdatePanel();
    void FollowDrag();
    void ShowItem();
    void Mark(const ShopButton& item);
    ShopButton& Applied() const { return *items_.at(appliedItemIndex); }

    std::vector<Ref<ShopButton>> items_;
    float touchPivotCoordX = 0, baseCoordX = 0, targeteCoordX = 0;
    int baseItemIndex = 0, actualItemIndex = 0, appliedItemIndex = 0;
    bool isBaseCoordDefined = false, isFirstItemReached = false;
};

/// Switches between the carousels of balls, splashes and columns.
class SkinChoose final : public Component {
public:
    Ref<Object> menuBalls, menuPlatforms, menuBranches;
    Ref<Object> selector, ballsTransform, platformsTransform, branchesTransform;

    void OpenBalls() { Open(menuBalls, *ballsTransform); }
    void OpenPlatforms() { Open(menuPlatforms, *platformsTransform); }
    void OpenBranches() { Open(menuBranches, *branchesTransform); }

private:
    void OnFirstFrame() override { selector->SetPosition(ballsTransform->Position()); }
    void Open(Ref<Object> menu, const Object& anchor);
};

} // namespace quarn
