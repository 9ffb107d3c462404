/*
 * Simulates particles once per late frame: the living are aged, moved and culled, then new ones
 * are born from `_owed`, a running debt that may hold a fraction. Starting and stopping only set a
 * flag and add the burst to that debt, so a burst appears at the next late frame, even if `Stop`
 * follows first.
 */
#include "engine/visuals/particle_system.h"

#include "engine/scene/scene.h"

namespace marlowfen {

void ParticleSystem::Play() {
    SetPlaying(GetTransform(), true);
}

void ParticleSystem::Stop() {
    SetPlaying(GetTransform(), false);
}

void ParticleSystem::SetPlaying(const Transform& root, bool playing) {
    if (auto* system = root.Object().Find<ParticleSystem>()) {
        system->_playing = playing;
        if (playing) system->_owed += static_cast<float>(system->style.burst);
    }
    // The walk goes on below an object that has no system of its own.
    for (const Transform* child : root.Children()) SetPlaying(*child, playing);
}

void ParticleSystem::OnLateFrame() {
    const float seconds = GetScene().FrameTime();
    // With a drag of 2, a frame of 0.1 s keeps 0.8 of the velocity. Beyond 0.5 s the share would
    // turn negative and reverse the flight, hence the floor at 0.
    const float kept = std::max(0.0f, 1 - style.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds / particle.lifetime;
        particle.velocity = particle.velocity * kept + style.acceleration * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });

    // A long frame owes no more than would still be alive at its end.
    if (_playing) _owed += emissionRate * std::min(seconds, style.lifetime.y);
    // A debt of 1.5 gives one particle and leaves 0.5 for the next frame, so low rates still add
    // up.
    while (_owed >= 1) {
        _owed -= 1;
        Emit();
    }
}

void ParticleSystem::Emit() {
    Random& random = GetScene().DecorRandom();
    const Vec3 offset = random.InsideUnitSphere();
    // One offset serves both place and scatter, so particles fly outwards from the middle.
    Particle particle{.position = offset * style.area,
                      .velocity = style.velocity + offset * style.scatter,
                      .size = random.Range(style.size.x, style.size.y),
                      .age = 0,
                      .lifetime = random.Range(style.lifetime.x, style.lifetime.y),
                      .phase = random.Range(0, kTwoPi)};
    // Detached particles take the emitter's position and height scale once, at birth; its rotation
    // is not applied.
    if (!style.attached) {
        const Pose& emitter = GetTransform().WorldPose();
        particle.position = emitter.position + particle.position * emitter.scale.y;
        particle.size *= emitter.scale.y;
    }
    _particles.push_back(particle);
}

}  // namespace marlowfen
