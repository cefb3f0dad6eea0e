#pragma once

#include "framework/base/Singleton.h"

namespace quarn {

/// The map's coin counter.
class SagaMapCurrency final : public SingletonMB<SagaMapCurrency> {
public:
    Ref<Text> currencyText;

private:
    void OnFirstFrame() override;
    void Refresh();
};

/// Leads from the map to the skin shop, and wears a dot while a new skin waits there.
class SagaMapShopButton final : public Component {
public:
    Ref<Image> fillShopBUttonImage;
    Ref<Object> newSkinNotification;
    bool doNotification = false;
    bool isOnNavBar = false;

    void OpenShopMenu();

private:
    void OnFirstFrame() override;
    void RefreshDot();
};

/// Marks an object; it has no behaviour.
class ShopMenuAutoOpener final : public Component {};

} // namespace quarn
