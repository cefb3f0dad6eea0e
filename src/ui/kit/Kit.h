/*
 * Gathers the kit behind one include and offers its types under two further namespace trees. The
 * names in the first tree are aliases, so a type reached through it is the very same type as in
 * quarn; Rotate, for one, is a single class under both Visual and Skarnel. The older tree does the
 * same except for its QibPressable and QibButton, which are classes of their own derived from the
 * quarn ones.
 */
#pragma once

// The whole kit, also under the names of its packages.

#include "ui/kit/ColorUtils.h"
#include "ui/kit/bursts/QibCurrencyExplosion.h"
#include "ui/kit/bursts/ScreenspaceCurrency.h"
#include "ui/kit/effects/Flashes.h"
#include "ui/kit/effects/IdleMotion.h"
#include "ui/kit/effects/QibPulse.h"
#include "ui/kit/panels/NotificationBanner.h"
#include "ui/kit/panels/QibLoadingPanel.h"
#include "ui/kit/panels/QibPanel.h"
#include "ui/kit/panels/QibPopup.h"
#include "ui/kit/parallax/ParallaxUI.h"
#include "ui/kit/pieces/Demos.h"
#include "ui/kit/pieces/LayoutPieces.h"
#include "ui/kit/pieces/Switches.h"
#include "ui/kit/press/Pressables.h"
#include "ui/kit/scroll/NavigationButtons.h"
#include "ui/kit/values/ProgressBar.h"
#include "ui/kit/values/QibHealthBar.h"
#include "ui/kit/values/QibTimer.h"
#include "ui/kit/views/AnimationViews.h"

namespace quarn::Zorvik {

namespace UI {
namespace ColorUtils = quarn::ColorUtils;
using quarn::QibButton, quarn::QibPressable, quarn::QibSelectable;
using quarn::QibCurrencyExplosion;
using quarn::QibFlash, quarn::QibPulse, quarn::QibTextFlash;
using quarn::QibHealthBar, quarn::QibSlider, quarn::QibTimer;
using quarn::QibLoadingPanel, quarn::QibPanel, quarn::QibPopup, quarn::QibPopupData;
using quarn::QibNavigationButton, quarn::QibNavigationButtonBar;
using quarn::QibNestedScrollRect, quarn::QibSnapScrollRect;
} // namespace UI

namespace Rendering {
using quarn::ShaderPropertyIds;
}
namespace Visual {
using quarn::Rotate;
}
namespace Skarnel {
using quarn::Rotate;
}

} // namespace quarn::Zorvik

/// The older kit, which differs in one thing only.
namespace quarn::Assets::Scripts::Runtime::Zorvik {

namespace Rendering = quarn::Zorvik::Rendering;

namespace UI {

/// Knows no start scale before its first frame.
template <class Pressable>
class LateStarting final : public Pressable {
    // Replaces the creation step of the base class with nothing, so set-up placed there does not
    // run for these variants. Anything that both kits rely on has to be done elsewhere, or be able
    // to cope with that step having been left out.
    void OnCreate() override {}
};

using QibPressable = LateStarting<quarn::QibPressable>;
using QibButton = LateStarting<quarn::QibButton>;
using quarn::DemoDestroyOnClick, quarn::DemoSpawnTemplate, quarn::DemoUnderlayEnable;
using quarn::QibNestedScrollRect, quarn::QibPanel, quarn::QibPopup, quarn::QibPopupData, quarn::QibPulse;

} // namespace UI
} // namespace quarn::Assets::Scripts::Runtime::Zorvik
