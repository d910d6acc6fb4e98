// Particles for bursts and trails: eating, dying, exploding, merging, winning. Particles are
// emitted in bursts at set times and continuously at a rate, live a random lifetime, move with
// their speed under gravity, and change size and colour over their life. Each system draws from
// its own generator, so effects never change the game's own random draws.
#pragma once

#include "engine/core/random.hpp"
#include "engine/render/renderable.hpp"

#include <string>
#include <vector>

namespace engine {

struct ColorKey {
    float time;  // 0 at birth, 1 at death
    Color color;
};

struct ParticleBurst {
    float time;  // seconds into the cycle
    int count;
};

enum class EmitShape { Point, Circle, Sphere, Cone };
enum class StopAction { None, Disable, Destroy };

class ParticleSystem : public Behaviour<ParticleSystem, Renderable> {
public:
    // The cycle.
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    // Ranges are (least, most); each particle draws its own value.
    glm::vec2 lifetime{0.6f, 1.0f};
    glm::vec2 speed{1, 3};
    glm::vec2 startSize{0.15f, 0.3f};
    glm::vec2 startRotation{0, 360};  // degrees
    glm::vec2 rotationSpeed{0, 0};    // degrees a second
    Color startColor = kWhite;
    Color startColorMax = kWhite;  // each particle takes a colour between the two
    glm::vec3 gravity{0};          // world units a second squared
    float drag = 0;                // share of speed lost a second
    int maxParticles = 300;
    // Particles stay where they were born when the system moves; otherwise they move with it.
    bool worldSpace = true;

    // Emission.
    float rateOverTime = 0;
    std::vector<ParticleBurst> bursts;
    EmitShape shape = EmitShape::Circle;
    float radius = 0;              // of the circle or sphere particles start in
    float coneAngle = 25;          // degrees either side of the cone's axis
    glm::vec3 direction{0, 1, 0};  // the cone's axis in the object's space

    // Over the lifetime: size from the first factor to the second; colour multiplied by the keys.
    glm::vec2 sizeOverLife{1, 1};
    std::vector<ColorKey> colorOverLife;

    std::string sprite;  // empty: a soft round dot
    bool additive = false;
    StopAction stopAction = StopAction::None;
    std::uint64_t seed = 0;  // 0: taken from the order the system was made in

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void play();
    // Stops emitting; particles alive go on to the end of their life unless cleared.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }
    void emit(int count);
    // Emitting, or stopped by itself with particles still alive.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }

    void awake() override;
    void update() override;
    void collect(const View& view, std::vector<DrawItem>& out) override;
    void draw(const View& view, Renderer& r, const DrawItem& item) override;

    // Advances by dt seconds; update() does this with the frame's game time.
    void simulate(float dt);

private:
    struct Particle {
        glm::vec3 position, velocity;
        float age, life, size, rotation, spin;
        Color color;
    };
    void spawn();
    void fireBursts();
    Color colorAt(float t) const;
    glm::mat4 emitterMatrix() const;

    std::vector<Particle> particles_;
    Rng rng_;
    bool seeded_ = false;
    bool playing_ = false, emitting_ = false;
    float time_ = 0, rateCarry_ = 0;
    std::size_t nextBurst_ = 0;
    glm::mat4 matrix_{1};
};

}  // namespace engine
