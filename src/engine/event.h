#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace marlowfen {

/// A list of handlers, called in the order in which they subscribed. A subscription ends with its owner.
/// Handlers may subscribe and unsubscribe meanwhile: one removed is not called, one added waits for the next time.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    void Subscribe(const Tracked& owner, Handler handler) {
        Unsubscribe(nullptr);
        _subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) { Unsubscribe(&owner); }

    void Raise(Arguments... arguments) const {
        const auto subscriptions = _subscriptions;
        for (const auto& subscription : subscriptions) {
            if (subscription->owner) subscription->handler(arguments...);
        }
    }

    std::size_t SubscriberCount() const {
        return std::ranges::count_if(_subscriptions, [](const auto& each) { return bool(each->owner); });
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        Handler handler;
    };

    void Unsubscribe(const Tracked* owner) {
        for (const auto& subscription : _subscriptions) {
            if (subscription->owner.Get() == owner) subscription->owner = {};
        }
        std::erase_if(_subscriptions, [](const auto& each) { return !each->owner; });
    }

    std::vector<std::shared_ptr<Subscription>> _subscriptions;
};

}  // namespace marlowfen
