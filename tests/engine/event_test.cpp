/*
 * Checks that an event copes with handlers that change its subscriptions while it is being raised,
 * and that a subscription does not outlive its owner.
 */
#include "engine/event.h"

#include "engine/probe.h"

namespace marlowfen {
namespace {

using EventTest = ProbeFixture;

TEST_F(EventTest, HandlersMaySubscribeAndUnsubscribeMeanwhile) {
    Event<int> event;
    Probe& first = AddProbe("first");
    Probe& dropped = AddProbe("dropped");
    Probe& added = AddProbe("added");
    const auto listen = [&](Probe& probe) {
        event.Subscribe(probe, [&probe](int value) { probe.Note(std::to_string(value)); });
    };
    listen(first);
    listen(dropped);
    listen(dropped);
    // Runs in the middle of the first raise. Although subscribed twice, "dropped" must hear
    // nothing, and "added" must miss the 1 and hear the 2.
    first.on["1"] = [&] {
        event.Unsubscribe(first);
        event.Unsubscribe(dropped);
        listen(added);
    };
    log.clear();

    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (Log{"first 1", "added 2"}));
}

TEST_F(EventTest, ASubscriptionEndsWithItsOwner) {
    Event<> event;
    Probe& owner = AddProbe("owner");
    event.Subscribe(owner, [] { ADD_FAILURE(); });
    EXPECT_EQ(event.SubscriberCount(), 1);

    owner.Object().Destroy();
    Frames();
    event.Raise();
    EXPECT_EQ(event.SubscriberCount(), 0);
}

}  // namespace
}  // namespace marlowfen
