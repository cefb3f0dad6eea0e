#include "content/kit/Banner.h"

#include "content/style/Style.h"
#include "framework/localization/Localization.h"
#include "ui/kit/panels/NotificationBanner.h"

namespace quarn {
namespace {

/// Over the screens round an attempt, and under the settings.
constexpr int kBannerOrder = 150;
/// Low enough to fit between the counters at the top and the headings of the screens under them; where they
/// leave no room, it comes further down.
constexpr float kHeight = 124, kHiddenBy = 40, kTopMargin = 16;

} // namespace

Node Banner(Node parent) {
    const Node card = Card(CanvasLayer(parent, "Notifications", kBannerOrder))
                          .Named("NotificationBanner")
                          .Size(960, kHeight)
                          .Top(-kHeight - kHiddenBy);
    Highlight(card, palette::kCoin).Fill(-6, 2, -6, -6);
    const Node row = Row(card, 24).Fill(40, 8, 40, 0);

    auto& banner = card.Add<NotificationBanner>();
    // On a tile as in the shop, so that the portrait reads as a ball and not as a sign.
    banner.m_NotificationImage = Icon(Circle(row, 108, palette::kTile), "ball", 92);
    banner.m_NotificationText = Label(row, "", 52).Named("News");
    banner.m_NotificationData = {
        Localized("BANNER_NEW_SKIN"),
        {.m_DissapearDelay = 3, .m_Offset = -(kHeight + kHiddenBy + kTopMargin), .m_Duration = 0.25f}};
    return card;
}

} // namespace quarn
