/*
 * Emits, moves and draws the particles of one system. update() runs simulate(), which first moves
 * and removes the living, then emits from bursts and the steady rate through emit() and spawn(),
 * and last handles the end of the cycle. For drawing, collect() must run before draw(), since it
 * stores matrix_, which draw() uses to take particles into the world. Positions are world or
 * object coordinates according to worldSpace, at birth as well as in drawing, so changing it
 * misplaces particles already alive.
 */
#include "engine/render/particle_system.hpp"

#include "engine/core/time.hpp"
#include "engine/object/game_object.hpp"
#include "engine/render/image_geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Settings are listed by hand, so a new one left out here silently takes its default in copies. A
// nonzero seed is copied too, and the copy then repeats the original's random sequence from the
// start.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour<ParticleSystem, Renderable>(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      lifetime(other.lifetime),
      speed(other.speed),
      startSize(other.startSize),
      startRotation(other.startRotation),
      rotationSpeed(other.rotationSpeed),
      startColor(other.startColor),
      startColorMax(other.startColorMax),
      gravity(other.gravity),
      drag(other.drag),
      maxParticles(other.maxParticles),
      worldSpace(other.worldSpace),
      rateOverTime(other.rateOverTime),
      bursts(other.bursts),
      shape(other.shape),
      radius(other.radius),
      coneAngle(other.coneAngle),
      direction(other.direction),
      sizeOverLife(other.sizeOverLife),
      colorOverLife(other.colorOverLife),
      sprite(other.sprite),
      additive(other.additive),
      stopAction(other.stopAction),
      seed(other.seed) {}  // a copy starts without particles and seeds itself afresh

void ParticleSystem::awake() {
    // Seeding happens once, so a later awake() does not restart the random sequence.
    if (!seeded_) {
        rng_.reseed(seed != 0 ? seed : 0x9e3779b97f4a7c15ull ^ order());
        seeded_ = true;
    }
    if (playOnAwake) play();
}

// Has no effect while emitting. After stop() it starts a new cycle at time 0 and leaves particles
// still alive alone.
void ParticleSystem::play() {
    if (emitting_) return;
    if (!seeded_) awake();
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    // fireBursts() stops at the first burst not yet due, so an unsorted list would hold back
    // earlier ones behind a later one.
    std::sort(bursts.begin(), bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // A burst at the start shows in the frame that asked for it.
    fireBursts();
}

// With bursts at 0, 0.1 and 0.5 and time_ at 0.2, the first two fire and nextBurst_ ends at 2. The
// index moves on even when maxParticles cuts a burst short, so the rest is not made up later.
void ParticleSystem::fireBursts() {
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) emit(bursts[nextBurst_++].count);
}

// While particles remain, playing_ stays true so that simulate() can notice the last one dying and
// run stopAction.
void ParticleSystem::stop(bool clearParticles) {
    emitting_ = false;
    if (clearParticles) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

glm::mat4 ParticleSystem::emitterMatrix() const { return transform().localToWorld(); }

// Also works on a stopped system: simulate() keeps going while there are particles. Whatever
// exceeds maxParticles is dropped.
void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) spawn();
}

// Picks a place and direction in the object's space, then converts both if particles live in the
// world.
void ParticleSystem::spawn() {
    Rng& g = rng_;
    glm::vec3 pos{0}, dir{0, 1, 0};
    switch (shape) {
        case EmitShape::Point:
        case EmitShape::Circle: {
            const float a = g.range(0.0f, 6.2831853f);
            dir = {std::cos(a), std::sin(a), 0};
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius, and that inner disc holds a quarter of the area. Without it they would
            // crowd the centre.
            if (shape == EmitShape::Circle) pos = dir * (radius * std::sqrt(g.value()));
            break;
        }
        case EmitShape::Sphere: {
            // An even z with an even angle covers the sphere's surface evenly; the cube root below
            // does the same for its volume.
            const float z = g.range(-1.0f, 1.0f), a = g.range(0.0f, 6.2831853f), s = std::sqrt(1 - z * z);
            dir = {s * std::cos(a), s * std::sin(a), z};
            pos = dir * (radius * std::cbrt(g.value()));
            break;
        }
        case EmitShape::Cone: {
            const glm::vec3 axis =
                glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, 1, 0);
            // The helper axis must not be parallel to the cone's axis, or the cross product would
            // be zero and normalizing it would give NaN. Hence the switch to x when the axis lies
            // near z.
            const glm::vec3 side = std::abs(axis.z) < 0.9f
                                       ? glm::normalize(glm::cross(axis, glm::vec3(0, 0, 1)))
                                       : glm::normalize(glm::cross(axis, glm::vec3(1, 0, 0)));
            const glm::vec3 other = glm::cross(axis, side);
            const float tilt = glm::radians(coneAngle) * std::sqrt(g.value()),
                        turn = g.range(0.0f, 6.2831853f);
            dir = axis * std::cos(tilt) + (side * std::cos(turn) + other * std::sin(turn)) * std::sin(tilt);
            // The same turn serves place and direction, so particles fan outwards from the base
            // disc instead of crossing it.
            pos = (side * std::cos(turn) + other * std::sin(turn)) * (radius * std::sqrt(g.value()));
            break;
        }
    }
    Particle p;
    p.velocity = dir * g.range(speed.x, speed.y);
    p.position = pos;
    if (worldSpace) {
        const glm::mat4 m = emitterMatrix();
        p.position = glm::vec3(m * glm::vec4(pos, 1));
        // The 3x3 part leaves out the translation, but the object's rotation and scale do act on
        // the velocity.
        p.velocity = glm::mat3(m) * p.velocity;
    }
    p.age = 0;
    // The lower bound keeps draw() from dividing age by zero.
    p.life = std::max(0.01f, g.range(lifetime.x, lifetime.y));
    p.size = g.range(startSize.x, startSize.y);
    p.rotation = g.range(startRotation.x, startRotation.y);
    p.spin = g.range(rotationSpeed.x, rotationSpeed.y);
    p.color = startColor + (startColorMax - startColor) * g.value();
    particles_.push_back(p);
}

void ParticleSystem::update() { simulate(Time::deltaTime()); }

void ParticleSystem::simulate(float dt) {
    if (dt <= 0 || (!playing_ && particles_.empty())) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        // Clamped so that a long step stops a particle rather than reversing it: drag 4 with dt
        // 0.5 would give a factor of -1.
        if (drag > 0) p.velocity *= std::max(0.0f, 1 - drag * dt);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Removing the dead before emitting frees their room under maxParticles for this step's
    // births.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (emitting_) {
        const float before = time_;
        time_ += dt;
        fireBursts();
        // The fraction is carried over: at 30 a second and steps of 0.016, the carry goes 0.48,
        // 0.96, 1.44, which emits one and keeps 0.44. Time past the end of the cycle does not
        // count.
        rateCarry_ += rateOverTime * std::min(dt, std::max(0.0f, duration - before));
        const int n = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(n);
        emit(n);
        if (time_ >= duration) {
            if (loop) {
                // With a duration of 1, a time of 1.05 wraps to 0.05, and bursts due by then fire
                // at once. The least divisor avoids NaN for a zero duration.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
                fireBursts();
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && particles_.empty() && playing_) {
        // Cleared first, so the stop action runs once per play.
        playing_ = false;
        if (stopAction == StopAction::Destroy) destroy(gameObject());
        if (stopAction == StopAction::Disable) gameObject().setActive(false);
    }
}

// Expects keys in ascending time. Between keys at 0.2 and 0.6, t = 0.3 mixes in a quarter of the
// second colour; outside the keys the nearest end holds.
Color ParticleSystem::colorAt(float t) const {
    if (colorOverLife.empty()) return kWhite;
    if (t <= colorOverLife.front().time) return colorOverLife.front().color;
    for (std::size_t i = 1; i < colorOverLife.size(); ++i) {
        const ColorKey& a = colorOverLife[i - 1];
        const ColorKey& b = colorOverLife[i];
        if (t <= b.time) {
            const float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1;
            return a.color + (b.color - a.color) * f;
        }
    }
    return colorOverLife.back().color;
}

void ParticleSystem::collect(const View& view, std::vector<DrawItem>& out) {
    if (particles_.empty()) return;
    matrix_ = worldSpace ? glm::mat4(1) : drawMatrix();
    glm::vec3 lo(1e30f), hi(-1e30f);
    float biggest = 0;
    for (const Particle& p : particles_) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        biggest = std::max(biggest, p.size);
    }
    const glm::vec3 centre = glm::vec3(matrix_ * glm::vec4((lo + hi) * 0.5f, 1));
    // Bounds the particle centres and adds the largest full size, which covers a turned square's
    // corner, about 0.71 of its size from the centre.
    const float radius = (glm::length(hi - lo) * 0.5f + biggest * std::max(sizeOverLife.x, sizeOverLife.y)) *
                         maxScale(matrix_);
    const glm::vec3 cam = view.toCamera(centre);
    if (!view.visible(cam, radius)) return;
    out.push_back(item(view.sortDepth(cam)));
}

void ParticleSystem::draw(const View& view, Renderer& r, const DrawItem&) {
    // World-space particles keep their size whatever the object's scale.
    const float scale = worldSpace ? 1.0f : maxScale(matrix_);
    // One raster serves the whole system: that of its largest particle on the output.
    float largest = 0;
    for (const Particle& p : particles_) {
        const glm::vec3 cam = view.toCamera(glm::vec3(matrix_ * glm::vec4(p.position, 1)));
        if (cam.z > view.nearClip) largest = std::max(largest, p.size * scale * view.unitsToPixels(cam.z));
    }
    largest *= std::max(sizeOverLife.x, sizeOverLife.y);
    const AtlasImage* img = sprite.empty() ? r.atlas().softDot() : r.atlas().image(sprite, largest);
    if (!img) return;
    ImageDraw d;
    d.blend = additive ? Blend::Additive : Blend::Normal;
    for (const Particle& p : particles_) {
        const glm::vec3 cam = view.toCamera(glm::vec3(matrix_ * glm::vec4(p.position, 1)));
        if (!view.orthographic && cam.z < view.nearClip) continue;
        const float t = p.age / p.life;
        const float half = 0.5f * p.size * scale * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * t) *
                           view.unitsToPixels(cam.z);
        if (half < 0.25f) continue;
        const Color c = p.color * colorAt(t);
        if (c.a <= 0) continue;
        d.color = toColor32(c);
        const glm::vec2 centre = view.toPixels(cam);
        const float a = glm::radians(p.rotation), cs = std::cos(a) * half, sn = std::sin(a) * half;
        // Facing the camera; turned counterclockwise on the screen.
        Quad q;
        // At rotation 0 the corners run top-left, top-right, bottom-right, bottom-left, with y
        // pointing down.
        q.corner[0] = centre + glm::vec2(-cs - sn, sn - cs);
        q.corner[1] = centre + glm::vec2(cs - sn, -sn - cs);
        q.corner[2] = centre + glm::vec2(cs + sn, -sn + cs);
        q.corner[3] = centre + glm::vec2(-cs + sn, sn + cs);
        drawImage(r, *img, q, d);
    }
}

}  // namespace engine
