/*
 * Draws the random parts of a level: the kind of each ring, its boost and its turn. Lay walks the
 * bands in order and hands each ring to the caller as a Slot, whose methods make the draws for
 * that ring. The angle belongs to the caller and goes on from where Lay leaves it.
 */
#include "gameplay/levels/Bands.h"

#include <numeric>

namespace quarn::bands {
namespace {

using enum PlatformType;

constexpr int kRarePercent = 5;
/// A boost this near the finish would have too little to smash.
constexpr int kRingsAfterBoost = 6;

struct Band {
    int leastTurn, mostTurn;
    bool turnsFirst;
    float spacing;
};

// Indexed by PlatformType, so the rows must stay in the order Begin, Easy, Mid, Hard.
constexpr Band kBands[] = {
    {20, 60, false, 15}, {60, 80, false, 15}, {80, 120, true, 17.5f}, {90, 180, true, 18}};

bool Rarely() {
    return random::Range(0, 100) < kRarePercent;
}

} // namespace

PlatformType Slot::DrawType() const {
    if (band == Easy) return Rarely() ? Begin : Easy;
    // Each call draws afresh: 5 in 100 give Begin, 4.75 give Easy and 90.25 stay Mid.
    if (band == Mid) return Rarely() ? Begin : Rarely() ? Easy : Mid;
    if (band == Hard) return Rarely() ? Mid : Rarely() ? Easy : Hard;
    return band;
}

bool Slot::DrawBoost() const {
    return ringsLeft >= kRingsAfterBoost && Rarely();
}

float DrawTurn(int least, int most) {
    // The draw is -5 to 4, five negative values out of ten, so both directions are equally likely.
    const int sign = random::Range(-5, 5) < 0 ? -1 : 1;
    return float(sign * random::Range(least, most));
}

void Lay(const Counts& counts, float& angle, const std::function<void(const Slot&)>& place,
         const std::function<void(const Slot&)>& placed) {
    int ringsLeft = std::reduce(counts.begin(), counts.end());
    for (int index = 0; index < std::ssize(kBands); ++index) {
        const Band& band = kBands[index];
        for (int i = 0; i < counts[index]; ++i) {
            // Lowered before use: of 10 rings the first has 9 left and the last 0.
            const Slot slot{PlatformType(index), band.spacing, --ringsLeft};
            // The first ring of Mid turns twice when it follows Easy: once after the Easy ring and
            // once here.
            if (band.turnsFirst) angle += DrawTurn(band.leastTurn, band.mostTurn);
            place(slot);
            if (!band.turnsFirst) angle += DrawTurn(band.leastTurn, band.mostTurn);
            if (placed) placed(slot);
        }
    }
}

std::vector<float> DrawSpiral(int length) {
    const float seed = random::Range(1.f, 500.f);
    std::vector<float> yaws;
    // Steps of a quarter keep neighbouring yaws close. A noise value of 0.75 gives 45 degrees.
    for (int i = 0; i < length; ++i) yaws.push_back((PerlinNoise(float(i) * 0.25f, seed) - 0.5f) * 180);
    return yaws;
}

} // namespace quarn::bands
