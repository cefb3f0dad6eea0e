/*
 * Drops, throws and turns things against a ball of radius 1 and checks what it touches, in which
 * order, and where it ends up. The fixture gives the ball a collider, a rigid body and a Feeler,
 * whose log the tests compare after stepping the world. Where earlier contacts would count, a test
 * clears the log first.
 */
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

// Contacts and triggers both log the other object's name on entry; the end of a contact logs it
// with a leading minus, and leaving a trigger logs nothing. The name is stored before react runs,
// so it is kept even if react destroys the object.
struct Feeler final : Component {
    std::vector<std::string> felt;
    std::function<void(Collider&)> react;

    void OnContactEnter(const Contact& contact) override { Enter(contact.collider); }
    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnContactExit(const Contact& contact) override {
        felt.push_back("-" + contact.collider.object.name);
    }
    void Enter(Collider& other) {
        felt.push_back(other.object.name);
        if (react) react(other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        ball.Add<Collider>(Shape::Sphere(1));
        physics::SetGravity({0, -150, 0});
    }

    static Object& Slab(std::string name, Vec3 position, bool isTrigger = false) {
        Object& slab = CreateObject(std::move(name));
        slab.SetPosition(position);
        slab.Add<Collider>(Shape::Box({6, 3, 6}), isTrigger);
        return slab;
    }

    Object& ball = CreateObject("Ball");
    RigidBody& body = ball.Add<RigidBody>();
    Feeler& feeler = ball.Add<Feeler>();
};

TEST_F(PhysicsTest, AFastBallNeverPassesARingOrMissesATrigger) {
    Slab("Ring", {0, -3000, 0});
    Slab("Gate", {0, -2990, 0}, true).SetLocalScale({1, 0.01f, 1});
    // At 300 units a second the ball covers about 5 units a step, far more than the gate's
    // thickness of 0.03. Starting 0.13 higher each time shifts the moment within a step at which
    // it meets the slabs.
    for (float height = 20; height < 25; height += 0.13f) {
        ball.SetPosition({0, height - 3000, 0});
        body.velocity = {0, -300, 0};
        Step();
        // The step above ends the contact with the ring from the round before, and that exit must
        // not stay in the log.
        feeler.felt.clear();
        Step(10);
        ASSERT_THAT(feeler.felt, ElementsAre("Gate", "Ring")) << height;
        ASSERT_NEAR(ball.Position().y, -2997.5, 0.01);
    }
}

TEST_F(PhysicsTest, ContactsComeNearestFirstAndToBothSides) {
    // The slabs meet at x = 0.05, so the ball at x = 0 stands over Near and 0.05 beside Far. Far
    // is made first, so order of creation would give the wrong answer.
    Slab("Far", {3.05f, -5, 0});
    Feeler& near = Slab("Near", {-2.95f, -5, 0}).Add<Feeler>();
    RunFor(1);
    body.velocity = {0, 60, 0};
    Step();
    EXPECT_THAT(feeler.felt, ElementsAre("Near", "Far", "-Near", "-Far"));
    EXPECT_THAT(near.felt, ElementsAre("Ball", "-Ball"));
}

TEST_F(PhysicsTest, APieceMovedIntoAKinematicBallIsFeltAndDoesNotHoldItDown) {
    body.SetKinematic(true);
    Object& piece = Slab("Piece", {9, 0, 0});
    Step();
    piece.SetPosition({3.5f, 0, 0});
    Step();
    EXPECT_THAT(feeler.felt, ElementsAre("Piece"));

    body.SetKinematic(false);
    body.velocity = {0, 60, 0};
    Step(10);
    EXPECT_GT(ball.Position().y, 6);
}

TEST_F(PhysicsTest, DestroyingEitherSideInTheMiddleOfAContactIsSafe) {
    const Ref<Object> first = Slab("First", {-2.95f, -5, 0}), second = Slab("Second", {3.05f, -5, 0});
    Slab("Floor", {0, -20, 0});
    // First is the nearer slab, so its callback runs while the contact with Second is still to
    // come, and destroys Second. The ball then falls to the floor and destroys itself inside its
    // own callback.
    feeler.react = [&](Collider& other) {
        if (other.object.name == "Floor") return ball.DestroyImmediately();
        first->Destroy();
        second->DestroyImmediately();
    };
    const Ref<Object> ballRef = ball;
    EXPECT_TRUE(RunUntil([&] { return !ballRef; }));
    EXPECT_FALSE(first || second);
}

TEST_F(PhysicsTest, ATurnMeetsTheSamePiecesInOneStepAsInThirty) {
    body.SetKinematic(true);
    ball.SetPosition({0, 0, -9.3f});
    Object& tower = CreateObject("Tower");
    for (const auto& [name, yaw] : {std::pair{"First", 40.f}, {"Second", 80.f}}) {
        Object& piece = Slab(name, Euler(0, yaw, 0) * Vec3{0, 0, -9.3f});
        piece.SetLocalEuler({0, yaw, 0});
        piece.SetParent(tower);
        piece.Get<Collider>()->shape = Shape::Box({1.5f, 3, 4});
    }
    // Turns the tower by -150 degrees in the given number of steps and returns what the ball felt.
    // When swept, a turn may stop early at a touch; wanted is measured from the angle reached, so
    // the rest is asked for again in the next step. The loop's 40 steps leave room to catch up.
    const auto turn = [&](int steps, bool swept) {
        tower.SetLocalEuler(Vec3{0});
        Step();
        feeler.felt.clear();
        float turned = 0;
        for (int step = 1; step <= 40; ++step) {
            const float wanted = -150.f * float(std::min(step, steps)) / float(steps) - turned;
            turned += swept ? body.TurnUntilTouch(tower, wanted) : wanted;
            tower.SetLocalEuler({0, turned, 0});
            Step();
        }
        EXPECT_NEAR(turned, -150, 1e-3);
        return feeler.felt;
    };
    EXPECT_THAT(turn(30, false), ElementsAre("First", "-First", "Second", "-Second"));
    EXPECT_THAT(turn(1, false), ElementsAre());
    EXPECT_EQ(turn(1, true), turn(30, false));
    EXPECT_EQ(turn(30, true), turn(30, false));
}

TEST_F(PhysicsTest, RaysHitTheNearestSolidButNotTheOneTheyStartIn) {
    // The ray starts inside the ball and crosses a trigger, and neither counts. High's top lies at
    // -10 + 1.5, hence the distance 8.5, and a ray of length 8 ends short of it.
    Slab("Gate", {0, -4, 0}, true);
    Slab("Low", {0, -20, 0});
    Slab("High", {0, -10, 0}).reach = 5;
    const auto hit = physics::Raycast({Vec3{0}, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object.name, "High");
    EXPECT_NEAR(hit->distance, 8.5, 0.01);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3);
    EXPECT_FALSE(physics::Raycast({Vec3{0}, -kUp}, 8));
}

} // namespace
