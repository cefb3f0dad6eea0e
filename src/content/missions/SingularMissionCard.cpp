#include "content/missions/Missions.h"

#include "content/screens/CoinFlyIn.h"
#include "content/style/Style.h"
#include "meta/singular/SingularMissionProgressView.h"
#include "meta/singular/SingularMissions.h"
#include "ui/screens/CoinView.h"

namespace quarn {
namespace {

using namespace palette;

/// Over the menu, so that the payout's coins are too.
constexpr int kCardOrder = 12;

SingularMissionsConfiguration ReadSingularMissions() {
    const Data list = Data::Load("singular_missions.json")["missions"];
    if (list.Items().empty()) list.Fail("must not be empty");
    SingularMissionsConfiguration configuration;
    for (const Data& mission : list.Items())
        configuration.Missions.push_back(
            {mission["event"].As<std::string>(), mission["description"].As<std::string>(),
             mission["descriptionKey"].As<std::string>(), mission.Get("minimum", 1)});
    return configuration;
}

void CoinBurst(Node root) {
    auto& burst = root.Add<CoinAnimScript>();
    burst.coin = FlyingCoin();
    burst.curve = {{0, 0}, {1, 1, 2.5f}};
    burst.counter = CoinView::Instance()->object.Find("Icon");
}

void MissionCard(Node canvas) {
    const Node root = FullScreen(canvas, "SingularMission");
    auto& view = root.Add<SingularMissionProgressView>();
    view.InputBlocker = Picture(root).Fill().Tint(kClear);
    // Low enough that its stamp stays clear of the level bar and a race's track under it, in the margins that
    // move them down on tall screens.
    const Node edge = SafeArea(root).Child("Edge").Size(0).TopLeft(0, 600);
    view.ActiveAnchor = edge.Child("Active").At(16, 0);
    // A mission done stays in sight, and says so, for the rest of the attempt.
    view.CompletedAnchor = edge.Child("Completed").At(16, 0);

    // It shrinks towards the screen's edge.
    const Node card =
        Card(edge).Named("MissionCard").Size(320, 226).Pivot({0, 0.5f}).At(-370, 0).Marked(canvas::Role::Hud);
    view.Container = card;
    view.Title = Label(card, "", 42).Size(290, 54).Top(12);
    view.Objective = Caption(card, "", 30).Size(290, 72).Top(64).Wrapped();
    const Node bar = Bar(card).Size(280, 46).Bottom(30);
    view.Progress = bar.Find("Fill");
    view.Amount = Label(bar, "", 32).Size(240, 44);

    const Node details = Pill(card, kInk).Named("Reward").Size(190, 66).Bottom(-52);
    view.Details = details;
    view.Reward = CoinLabel(details, "", 42);
    const Node done = Plate(card, kGo.WithAlpha(0.35f), 36).Named("Completed").Fill(0, 10, 0, 0).Inactive();
    view.CompletedState = done;
    view.CompletedChechmark = Icon(done, "done", 110).Right(-52, 84);
}

} // namespace

void AddSingularMissions(const Stage& stage) {
    const Node root = stage.scene.Child("SingularMissions");
    MissionCard(CanvasLayer(root, "Canvas", kCardOrder));
    auto& manager = root.Add<SingularMissionsManager>();
    resources::Shared("SingularMissions", ReadSingularMissions);
    manager.Configuration = resources::Load<SingularMissionsConfiguration>("SingularMissions");
    manager.CoinTemplate = {"CoinBurst", CoinBurst};
}

} // namespace quarn
