#pragma once

#include "ui/kit/flyin/Easing.h"

namespace quarn::flyin {

enum class Side { In, Out, InOut };

/// A kind of ease, taken apart. Linear and spring are families of one.
struct EaseFamily {
    /// The family's in kind.
    Ease in;
    Side side;
};

inline bool Exists(Ease ease) {
    return int(ease) >= 0 && int(ease) < kEaseCount;
}

inline EaseFamily FamilyOf(Ease ease) {
    if (ease == Ease::Linear || ease == Ease::Spring) return {ease, Side::In};
    const int side = (int(ease) - (ease > Ease::Spring ? int(Ease::EaseInBounce) : 0)) % 3;
    return {Ease(int(ease) - side), Side(side)};
}

} // namespace quarn::flyin
