#pragma once

#include <memory>
#include <stdexcept>

namespace marlowfen {

/// Base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() = default;

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A reference that owns nothing and turns empty when its target is destroyed. Going through an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& target) : _target(&target), _life(static_cast<const Tracked&>(target)._life) {}

    /// The target, or null if there is none any more.
    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_life.expired(); }

    T& operator*() const {
        if (_life.expired()) throw std::logic_error("a reference is not set, or its target was destroyed");
        return *_target;
    }
    T* operator->() const { return &**this; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace marlowfen
