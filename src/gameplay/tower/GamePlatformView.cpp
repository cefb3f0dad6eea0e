#include "gameplay/tower/GamePlatformView.h"

#include "gameplay/ball/mc.h"

namespace quarn {

void GamePlatformItemView::SetVersus(bool active) {
    for (const Ref<Object> companion : Versus) companion->SetActive(active);
}

void GamePlatformView::OnCreate() {
    for (const Ref<GamePlatformItemView> item : platformItems) {
        item->SetVersus(true);
        item->object.SetActive(false);
    }
}

void GamePlatformView::OnPlatformItemHitted(GamePlatformItemView& item) {
    // Unsubscribing first means that a further touch of the same item is not reported again.
    item.OnItemHitted.Remove(this);
    std::erase(platformItemList, Ref(item));
    OnItemHitted.Raise(item.Type);
    if (item.Type == GamePlatformItemType::Breakable) mc::Instance()->Shatter(item.object);
}

} // namespace quarn
