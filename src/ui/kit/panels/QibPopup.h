#pragma once

#include "framework/Prelude.h"

#include <any>
#include <typeindex>

namespace quarn {

/// What the data that a popup opens with derives from.
struct QibPopupData {};

/// `QibPopup<>` is what every popup can do, and `QibPopup<T>` a popup that opens with a T.
template <class T = void>
class QibPopup;

template <>
class QibPopup<void> : public Component {
public:
    using PopupOpeningEventHandler = Callback<QibPopup&>;
    using PopupOpenedEventHandler = Callback<QibPopup&>;
    using PopupClosingEventHandler = Callback<QibPopup&>;
    using PopupClosedEventHandler = Callback<QibPopup&>;

    std::type_index DataType = typeid(void);
    Event<QibPopup&> PopupOpening, PopupOpened, PopupClosing, PopupClosed;

    virtual void Open(const std::any& data) = 0;
    virtual void Close() = 0;
    virtual void CloseInstant() = 0;

protected:
    void OnPopupOpening() { PopupOpening.Raise(*this); }
    void OnPopupOpened() { PopupOpened.Raise(*this); }
    void OnPopupClosing() { PopupClosing.Raise(*this); }
    void OnPopupClosed() { PopupClosed.Raise(*this); }
};

template <class T>
class QibPopup : public QibPopup<> {
protected:
    QibPopup() { DataType = typeid(T); }
};

} // namespace quarn
