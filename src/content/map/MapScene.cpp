#include "content/map/MapScene.h"

#include "content/style/Style.h"
#include "framework/flow/SceneLoader.h"
#include "framework/prefs/Progress.h"
#include "framework/startup/Preload.h"

namespace quarn {

void BuildMapScene(Node scene) {
    scene.Child("SceneGuard").Add<CheckAndStartCorrectScene>();
    auto& router = scene.Child("SceneLoader").Add<SceneLoader>();
    const Node map = CanvasLayer(router.object, "Map");
    router.sagaMapParent = map;

    Backdrop(map);
    PrimaryButton(map, "Play", Tr("PLAY")).OnClick({router, [router = Ref(router)] {
                                                        router->currentSelectedLevel =
                                                            progress::HighestLevel();
                                                        router->LoadSelectedLevel();
                                                    }});

    router.fadeOut = Picture(map).Fill().Tint(palette::kNight);
    router.fadeOut->material = Material::Create("ScreenFade");
}

} // namespace quarn
