/*
 * Fills the level and best score texts when opened with a level, and ties promotion to the menu:
 * that opening shows the cross promotion, and hiding the menu first hides the native ad.
 */
#include "ui/screens/MainMenuView.h"

#include "framework/localization/Localization.h"
#include "framework/prefs/PreferencesKeys.h"
#include "framework/services/AdPlacements.h"
#include "rewards/shop/CasualUIManager.h"
#include "ui/screens/Showing.h"

namespace quarn {

void MainMenuView::Show(int level) {
    View::Show();
    if (m_LevelText) m_LevelText->text = Localized("MENU_LEVEL", level);
    if (m_BestScoreTxt)
        m_BestScoreTxt->text = Localized("MENU_BEST", NumberText(Keys::QUARN_BEST_SCORE.Get()));
    Tarnmoss().ShowCrossPromo();
}

void MainMenuView::OnSkinButtonClicked() {
    CasualUIManager::Instance()->OpenSkinShop(ETrackingEventActionFrom::MAINVIEW);
}

void MainMenuView::Hide() {
    NativeAdController::Instance()->HideNativeAd();
    View::Hide();
}

} // namespace quarn
