#pragma once

#include "framework/base/View.h"

namespace quarn {

/// What lies over the tower until play starts.
class MainMenuView final : public View<MainMenuView> {
public:
    Ref<Image> m_Title;
    /// These two may be absent.
    Ref<Text> m_LevelText, m_BestScoreTxt;
    Ref<Object> m_NotificationImage, m_BoosterButtonUI;

    using View::Show;
    /// With the level's number, counted from 1.
    void Show(int level);
    void Hide() override;

    void OnSkinButtonClicked();
    void SetTitleColor(Color color) { m_Title->color = color; }
    void ShowNotification(bool shown) { m_NotificationImage->SetActive(shown); }
};

} // namespace quarn
