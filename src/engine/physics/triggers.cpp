/*
 * Finds the overlapping boxes on each step and turns the difference from the last step into exit
 * and enter calls. Step swaps in a fresh list from FindPairs, then compares old with new in both
 * directions. Each pair carries its boxes' enable counts, so a box that was off in between counts
 * as another party. Notify checks both parties again before Tell passes the news to their objects'
 * components.
 */
#include "engine/physics/triggers.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/oriented_box.h"
#include "engine/scene/scene.h"

namespace marlowfen {
namespace {

bool Meet(const BoxCollider& a, const BoxCollider& b) {
    if (a.byCenter) return OrientedBox(a).Contains(OrientedBox(b).Center());
    if (b.byCenter) return OrientedBox(b).Contains(OrientedBox(a).Center());
    return OrientedBox(a).Overlaps(OrientedBox(b));
}

}  // namespace

// A box switched off and on again has a higher count, say 2 against the stored 1, so its old pair
// gets no exit and a fresh one may enter.
bool Triggers::Party::Present() const {
    return collider && collider->IsLive() && collider->_timesEnabled == spell;
}

void Triggers::Step() {
    const std::vector<Pair> before = std::exchange(_pairs, FindPairs());
    for (const Pair& pair : before) {
        if (std::ranges::find(_pairs, pair) == _pairs.end()) Notify(pair, &Component::OnTriggerExit);
    }
    for (const Pair& pair : _pairs) {
        if (std::ranges::find(before, pair) == before.end()) Notify(pair, &Component::OnTriggerEnter);
    }
}

// A sweep along z, the way a course is long: each box is tested only against those level with it.
std::vector<Triggers::Pair> Triggers::FindPairs() const {
    struct Span {
        float near;
        float far;
        std::size_t index;
    };
    const std::vector<BoxCollider*> colliders = _scene.All<BoxCollider>();
    std::vector<Span> spans;
    spans.reserve(colliders.size());
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (!colliders[i]->IsLive()) continue;
        const OrientedBox box(*colliders[i]);
        const float reach = box.Reach(kForward);
        // Infinite or NaN values are left out because they would upset the sort and the sweep.
        if (std::isfinite(box.Center().z + reach)) spans.push_back({box.Center().z - reach, box.Center().z + reach, i});
    }
    // With near edges in order, the inner loop can stop at the first box starting at or beyond
    // this one's far edge: for spans 0 to 4, 1 to 2 and 5 to 6, the first is tested only against
    // the second.
    std::ranges::sort(spans, {}, &Span::near);

    std::vector<std::pair<std::size_t, std::size_t>> overlaps;
    for (auto first = spans.begin(); first != spans.end(); ++first) {
        for (auto second = first + 1; second != spans.end() && second->near < first->far; ++second) {
            const BoxCollider& a = *colliders[first->index];
            const BoxCollider& b = *colliders[second->index];
            // Boxes on the same object never notice each other.
            if (&a.Object() == &b.Object()) continue;
            if ((a.isTrigger || b.isTrigger) && Meet(a, b)) {
                // Indices follow age, so putting the smaller first makes a pair compare equal
                // between steps whichever box lies nearer: 2 and 0 become (0, 2).
                overlaps.emplace_back(std::minmax(first->index, second->index));
            }
        }
    }
    // Brings the pairs from sweep order into creation order, by the older box and then the newer.
    std::ranges::sort(overlaps);

    const auto party = [&](std::size_t i) { return Party{*colliders[i], colliders[i]->_timesEnabled}; };
    std::vector<Pair> pairs;
    pairs.reserve(overlaps.size());
    for (const auto& [older, newer] : overlaps) pairs.push_back({party(older), party(newer)});
    return pairs;
}

void Triggers::Notify(const Pair& pair, Handler handler) {
    // Checked just before the call, since an earlier handler may have disabled either box.
    if (!pair.older.Present() || !pair.newer.Present()) return;
    SceneObject& older = pair.older.collider->Object();
    SceneObject& newer = pair.newer.collider->Object();
    // Both references outlast the handlers, as destroyed objects are freed only at the end of the
    // frame.
    Tell(older, newer, handler);
    Tell(newer, older, handler);
}

void Triggers::Tell(SceneObject& object, SceneObject& other, Handler handler) {
    // By index: a handler may add a component to its own object.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = object._components.size(); i < count; ++i) {
        Component& component = *object._components[i];
        // Asked anew for each component, because the handler before it may have switched this one
        // off.
        if (component.IsLive()) _scene.Guard([&] { (component.*handler)(other); });
    }
}

}  // namespace marlowfen
