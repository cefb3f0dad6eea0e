#pragma once

#include "framework/Prelude.h"

namespace quarn {

/// A reference to one component, looked up when it is first needed and again once that is gone. With `Object`
/// it holds the element's own rectangle.
template <class T>
class CachedComponentModel {
public:
    Ref<T> Initialize(ObjectOf element, bool addIfNotFound = false) {
        if (cachedComponent) return cachedComponent;
        if constexpr (std::same_as<T, Object>) {
            cachedComponent = element.Get();
        } else {
            cachedComponent = element->Get<T>();
            if (!cachedComponent && addIfNotFound) cachedComponent = element->Add<T>();
        }
        return cachedComponent;
    }

    Ref<T> Value() const { return cachedComponent; }

private:
    Ref<T> cachedComponent;
};

} // namespace quarn
