#include "drive/Route.h"

#include "content/gameplay/RingParts.h"
#include "gameplay/ball/mc.h"
#include "gameplay/rings/BreakableParts.h"
#include "gameplay/rings/MovingParts.h"
#include "gameplay/tower/Base.h"

#include <bitset>

// The ball's fall is known in advance, so steering is a shortest path through a grid of frames and yaws.
namespace quarn::drive {
namespace {

constexpr int kColumns = 120;
constexpr float kColumnDegrees = 360.f / kColumns;
/// 720 degrees a second.
constexpr int kColumnsAFrame = 4;
constexpr int kFrames = 56;
/// How long the ball is taken to stay on a magnet.
constexpr int kHeldFrames = 30;

/// Kept clear beside the ball, in degrees.
constexpr float kSafeMargin = 1, kDangerMargin = 3;
/// How far danger that moves by itself may get before the next plan: in degrees, and up or down.
constexpr float kRestlessMargin = 18, kRestlessHeight = 4;
/// A ball that a magnet holds is level with the danger beside it.
constexpr float kDangerHeadroom = 0.3f;

/// Worth, in units of depth.
constexpr float kDeath = 1000, kMissedPickup = 200, kTakenPickup = 20, kSideHit = 4, kPressedSwitch = 6,
                kTurn = 0.002f;

using Columns = std::bitset<kColumns>;
using Row = std::array<float, kColumns>;

/// A collider, as the heights and yaws at which the ball's centre touches it. Column 0 is the ball's.
struct Block {
    enum class Kind { Safe, Danger, Pickup, Switch };

    Kind kind;
    float bottom, top;
    Columns columns;
};

int Wrapped(int column) {
    return (column % kColumns + kColumns) % kColumns;
}

Columns Between(float fromDegrees, float toDegrees) {
    Columns columns;
    for (int column = int(std::ceil(fromDegrees / kColumnDegrees));
         float(column) * kColumnDegrees <= toDegrees; ++column)
        columns.set(Wrapped(column));
    return columns;
}

/// The ball's path: where it is across the tower, and its height at each coming frame.
struct Fall {
    Vec3 start;
    float radius, lane;
    std::array<float, kFrames + 1> heights;

    explicit Fall(const mc& ball)
        : start(ball.object.Position()), radius(ball.object.LocalScale().x / 2),
          lane(std::hypot(start.x, start.z)) {
        const bool isHeld = ball.body->IsKinematic();
        float speed = ball.body->velocity.y;
        heights[0] = start.y + (isHeld ? 0.2f : 0);
        for (int frame = 1; frame <= kFrames; ++frame) {
            if (!isHeld || frame > kHeldFrames)
                speed = (speed + physics::Gravity().y * time::FixedDelta()) *
                        (1 - ball.body->drag * time::FixedDelta());
            heights[frame] = heights[frame - 1] + speed * time::FixedDelta();
        }
    }

    float YawOf(Vec3 point) const {
        return Degrees(std::atan2(point.x, point.z) - std::atan2(start.x, start.z));
    }
};

bool MovesByItself(const Object& part) {
    const auto ring = part.GetInParent<PlatformSwitchReaction>();
    const auto carries = [&](Ref<Object> arm) { return part.IsUnder(*arm); };
    return part.GetInParent<FlippingObstacle>() ||
           (ring && ring->auto_ &&
            (std::ranges::any_of(ring->reactivePart, carries) ||
             std::ranges::any_of(ring->reactivePartReversed, carries)));
}

Block::Kind KindOf(const Collider& collider, bool powered) {
    // A power trigger lies over whatever breaks, which opens the way as a switch does; but a group's floor
    // only gives way to a ball in combo fever or a boost, and is nothing to any other.
    const Object& object = collider.object;
    if (object.tag == rings::kSwitchTag ||
        (object.Get<PowerTrigger>() && (powered || !object.Get<GroupBreakButtonBoostTrigger>())))
        return Block::Kind::Switch;
    if (collider.isTrigger) return Block::Kind::Pickup;
    return collider.object.tag == "Fail" ? Block::Kind::Danger : Block::Kind::Safe;
}

std::optional<Block> Survey(const Fall& fall, const ConvexShape& solid, const Object& object,
                            Block::Kind kind, Aim aim) {
    const float middle = fall.YawOf(object.ToWorld(solid.points.front()));
    Bounds extent; // of yaw, height and distance from the axis
    for (const Vec3 local : solid.points) {
        const Vec3 point = object.ToWorld(local);
        extent.Include(
            Vec3{middle + DeltaAngle(middle, fall.YawOf(point)), point.y, std::hypot(point.x, point.z)});
    }
    const float reach = fall.radius + solid.radius * object.WorldScale().x;
    if (kind == Block::Kind::Danger && aim == Aim::Win && MovesByItself(object)) {
        const float widening = Degrees(reach / fall.lane) + kRestlessMargin;
        return Block{kind, extent.min.y - kRestlessHeight, extent.max.y + kRestlessHeight,
                     Between(extent.min.x - widening, extent.max.x + widening)};
    }
    if (extent.min.z - reach > fall.lane || extent.max.z + reach < fall.lane) return {};

    float widening = Degrees(reach / fall.lane);
    if (kind == Block::Kind::Safe)
        widening += kSafeMargin;
    else if (kind == Block::Kind::Pickup)
        widening /= 2;
    else if (kind == Block::Kind::Switch)
        widening = 0;
    else
        widening = aim == Aim::Win ? widening + kDangerMargin : 0;
    const float headroom = kind == Block::Kind::Danger ? kDangerHeadroom : 0;
    return Block{kind, extent.min.y - reach, extent.max.y + reach + headroom,
                 Between(extent.min.x - widening, extent.max.x + widening)};
}

std::vector<Block> SurveyTower(const Fall& fall, Aim aim, bool wantsPickups, bool powered) {
    const auto [lowest, highest] = std::ranges::minmax(fall.heights);
    std::vector<Block> blocks;
    for (Object* root : scenes::Roots())
        root->Visit([&](Object& object) {
            if (!object.MayContain(Contents::Colliders) || !object.IsActive() || object.tag == "Player")
                return false;
            if (object.reach > 0 &&
                (object.Position().y + object.reach < lowest || object.Position().y - object.reach > highest))
                return false;

            const Collider* collider = object.TryGet<Collider>();
            if (!collider || !collider->IsEnabled()) return true;
            const Block::Kind kind = KindOf(*collider, powered);
            if (kind == Block::Kind::Pickup && (!wantsPickups || object.tag == "Untagged")) return true;
            if (const Bounds box = collider->WorldBounds();
                box.max.y + fall.radius < lowest || box.min.y - fall.radius > highest)
                return true;

            for (const ConvexShape& solid : collider->shape.Solids())
                if (const auto block = Survey(fall, solid, object, kind, aim)) blocks.push_back(*block);
            return true;
        });
    return blocks;
}

/// What the ball meets during one frame's fall.
struct Encounter {
    Columns danger, landing, side, switches;
    /// One for each pickup whose height it passes.
    std::vector<Columns> pickups;

    Encounter(const std::vector<Block>& blocks, float from, float to) {
        constexpr float kSlack = 0.02f;
        for (const Block& block : blocks) {
            if (block.kind == Block::Kind::Pickup) {
                const float middle = (block.bottom + block.top) / 2;
                if (from > middle && to <= middle) pickups.push_back(block.columns);
            } else if (std::min(from + kSlack, to) < block.top && std::max(from, to) > block.bottom) {
                (block.kind == Block::Kind::Danger   ? danger
                 : block.kind == Block::Kind::Switch ? switches
                 : from + kSlack >= block.top        ? landing
                                                     : side) |= block.columns;
            }
        }
    }

    Columns Solid() const { return danger | landing | side; }
};

/// The best that can be had from each column by turning for one frame, and where that turn ends.
struct Choices {
    Row worth;
    std::array<std::int8_t, kColumns> turn{};

    Choices(const Row& next, const Columns& solid, float turnCost) : worth(next) {
        for (int column = 0; column < kColumns; ++column) {
            for (const int side : {-1, 1}) {
                for (int steps = 1; steps <= kColumnsAFrame; ++steps) {
                    const int target = Wrapped(column + side * steps);
                    if (const float value = next[target] - turnCost * float(steps); value > worth[column]) {
                        worth[column] = value;
                        turn[column] = std::int8_t(side * steps);
                    }
                    if (solid[target]) break;
                }
            }
        }
    }
};

} // namespace

std::deque<float> PlanRoute(const mc& ball, Aim aim, bool wantsPickups) {
    const Fall fall(ball);
    const std::vector<Block> blocks = SurveyTower(fall, aim, wantsPickups, ball.m_OnFever || ball.isInBoost);

    // Backwards from the last frame: what it is worth to be in each column during a frame's fall.
    std::array<std::array<std::int8_t, kColumns>, kFrames> turns;
    Row worth;
    worth.fill(fall.start.y - fall.heights[kFrames]);
    for (int frame = kFrames - 1; frame >= 0; --frame) {
        const Encounter met(blocks, fall.heights[frame], fall.heights[frame + 1]);
        // Late turns cost more, which leaves time in hand for surprises.
        const Choices choices(worth, met.Solid(), kTurn * (1 + float(frame) / 8));
        turns[frame] = choices.turn;

        const float depth = fall.start.y - fall.heights[frame + 1];
        for (int column = 0; column < kColumns; ++column) {
            float& value = worth[column] = choices.worth[column];
            if (met.danger[column])
                value = aim == Aim::Win ? float(frame) - kDeath : kDeath - float(frame);
            else if (met.landing[column])
                value = depth + (met.switches[column] ? kPressedSwitch : 0);
            else if (met.side[column])
                value = depth - kSideHit;
            else
                for (const Columns& pickup : met.pickups)
                    value += pickup[column] ? kTakenPickup : -kMissedPickup;
        }
    }

    std::deque<float> route;
    for (int column = 0; const auto& turn : turns) {
        route.push_back(float(turn[column]) * kColumnDegrees);
        column = Wrapped(column + turn[column]);
    }
    return route;
}

} // namespace quarn::drive
