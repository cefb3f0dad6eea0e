/*
 * Fills the registries that the rest of the game looks things up in by name: the localization
 * table, manager templates, levels, skins and scenes. Resources are handed over as functions that
 * make them, and scenes as their build functions.
 */
#include "content/Content.h"

#include "content/gameplay/GameplayScene.h"
#include "content/gameplay/Levels.h"
#include "content/map/MapScene.h"
#include "content/navbar/NavBarScene.h"
#include "content/skins/Skins.h"
#include "content/startup/PreloadScene.h"
#include "framework/localization/Localization.h"
#include "framework/startup/SceneNames.h"

namespace quarn {
namespace {

/// The template from which a `BaseGameManager` is made on first use.
template <class Manager>
void ProvideManager() {
    const std::string name = ShortName(typeid(Manager));
    // The name is captured by value because the maker can run after this function has returned,
    // and the same name labels both resource and template.
    resources::Provide<Template>(name, [name] {
        return Template{name, [](Object& root) { root.Add<Manager>(); }};
    });
}

} // namespace

void RegisterContent() {
    resources::Provide<std::string>("Localization", [] { return assets::Read("Localization.csv"); });
    ProvideManager<LocalizationManager>();
    ProvideLevelGroups();
    ProvideSkins();

    scenes::Register(kPreloadScene, BuildPreloadScene);
    scenes::Register(kSagaMapScene, BuildMapScene);
    scenes::Register(kNavBarScene, BuildNavBarScene);
    scenes::Register(kGameplayScene, BuildGameplayScene);
}

} // namespace quarn
