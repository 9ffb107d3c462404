#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace marlowfen {

enum class ParticleShape {
    Disc,
    Star,
    Flake,  ///< a tumbling rectangle
};

/// Directions and speeds are along the world's axes. A pair is the lowest and highest value that a particle draws.
struct ParticleStyle {
    int burst = 0;  ///< given off at once by each `Play`
    Vec2 lifetime{1, 1};
    Vec3 area{0};  ///< the radii of the ellipsoid in which they appear
    Vec3 velocity{0};
    Vec3 scatter{0};  ///< the most that is added to the velocity, away from the middle
    Vec3 acceleration{0};
    float drag = 0;  ///< share of the velocity lost each second
    Vec2 size{0.1f, 0.1f};
    float growth = 1;  ///< the size at the end of life, as a factor
    Color startColor{1};
    Color endColor{1};
    ParticleShape shape = ParticleShape::Disc;
    float stretch = 0;     ///< how much longer it is drawn along its flight, for each unit a second
    float softness = 0;    ///< 0 for a sharp rim, 1 to fade from the middle
    float glow = 0;        ///< 0 covers what is behind, 1 only adds light
    bool attached = true;  ///< they move and scale with the emitter instead of staying behind
};

struct Particle {
    Vec3 position;  ///< from the emitter if attached, else in the world
    Vec3 velocity;
    float size;
    float age;  ///< from 0 to 1
    float lifetime;
    float phase;  ///< an angle of its own, so that no two tumble alike
};

class ParticleSystem : public Component {
public:
    ParticleStyle style;
    /// Particles a second while it plays.
    float emissionRate = 0;

    /// These reach the systems on the objects below as well. After `Stop` the particles already out live on.
    void Play();
    void Stop();
    void Toggle(bool play) { play ? Play() : Stop(); }
    bool IsPlaying() const { return _playing; }

    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void OnLateFrame() override;
    void Emit();
    static void SetPlaying(const Transform& root, bool playing);

    std::vector<Particle> _particles;
    float _owed = 0;
    bool _playing = false;
};

}  // namespace marlowfen
