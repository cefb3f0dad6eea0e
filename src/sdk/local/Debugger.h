#pragma once

#include "engine/canvas/Graphics.h"
#include "engine/canvas/Layout.h"

namespace sdk {

using namespace engine;

/// The developers' panel: a few facts about the services, over a column of rows that the game fills. The
/// buttons that the services add come after the game's own rows, whenever either was added.
class Debugger final : public Component {
public:
    Ref<Object> rows;
    Event<bool> hiddenChanged;

    /// It starts closed.
    static Ref<Debugger> Create();

    /// `facts` is asked again at every frame while the panel is open, so that they stay true.
    void Open(std::function<std::string()> facts);
    void Close();
    void AddButton(std::string label, Action action);

private:
    void Build();
    /// Also while the panel is closed, when no update comes: a button whose owner went with its scene.
    void SweepButtons();
    void KeepButtonsLast();
    void OnUpdate() override;

    Ref<Text> facts_;
    Ref<LayoutGroup> fits_;
    std::function<std::string()> readFacts_;
    /// Each button with the owner of its action.
    std::vector<std::pair<Ref<Object>, Owner>> buttons_;
};

} // namespace sdk
