#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// Tells the player, once for each stretch of time in which progress cannot reach the disk, that it is not
/// being saved and why, and takes the notice away as soon as saving works again. Play goes on meanwhile.
class SavingNotice final : public BaseSceneManager<SavingNotice> {
    void OnCreate() override { ClaimAcrossScenes(s_instance, *this); }
    void OnUpdate() override;

    bool told_ = false;
    Ref<Object> notice_;
};

} // namespace quarn
