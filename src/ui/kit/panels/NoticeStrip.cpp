/*
 * Keeps a single holder and deadline, so a new Hold replaces the old one unasked; ask
 * IsHeldByOther first.
 */
#include "ui/kit/panels/NoticeStrip.h"

namespace quarn::notice_strip {
namespace {

Static<Ref<Object>> holder;
Static<double> heldUntil;

} // namespace

bool IsHeldByOther(const Object& owner) {
    const Ref<Object>& held = holder;
    // A holder that is gone frees the strip before its time is up.
    return held && &*held != &owner && time::Unscaled() < heldUntil;
}

void Hold(Object& owner, float seconds) {
    holder = Ref<Object>(owner);
    heldUntil = time::Unscaled() + seconds;
}

} // namespace quarn::notice_strip
