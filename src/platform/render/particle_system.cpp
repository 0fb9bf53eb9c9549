/*
 * Emits, moves and draws particles on the CPU. Simulate ages and moves the live ones, then emits
 * new ones for the time that passed, and refreshes the bounds; CollectDraws turns what is left
 * into one mesh of quads for the given camera. Positions are kept in world space or in the
 * object's own frame, and ToWorld hides the difference from bounds and drawing. Play and Stop
 * switch emission alone, so live particles go on moving after a stop. Random values come from one
 * seeded sequence, so the order of the draws is part of what a seed reproduces.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/type_registry.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_system.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

// A soft round spot, the look of a particle without a texture of its own.
std::shared_ptr<Texture> SoftSpot() {
  Image image;
  image.width = image.height = 64;
  image.rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Measured from the texel's centre, so dx runs from -0.984 to 0.984 and the spot is
      // symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1.0f,
                  dy = (static_cast<float>(y) + 0.5f) / 32.0f - 1.0f;
      const float fall = std::max(0.0f, 1.0f - std::sqrt(dx * dx + dy * dy));
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * 64 + x) * 4];
      // White even where alpha is 0, so filtering brings no dark rim into the edge.
      p[0] = p[1] = p[2] = 255;
      // Squaring makes the edge softer: a texel next to the middle gets alpha 244, and the
      // corners, more than 1 away, get 0.
      p[3] = static_cast<uint8_t>(std::lround(fall * fall * 255.0f));
    }
  }
  auto texture = std::make_shared<Texture>(std::move(image));
  texture->SetWrap(TextureWrap::Clamp);
  return texture;
}

}  // namespace

bool ReadField(const Json& json, ParticleBurst& value, LoadContext&) {
  if (!json.is_object()) return false;
  // Filled apart from `value`, which therefore stays unchanged when a key has the wrong type. A
  // missing key keeps its default, time 0 or count 10.
  ParticleBurst burst;
  if (auto it = json.find("time"); it != json.end()) {
    if (!it->is_number()) return false;
    burst.time = it->get<float>();
  }
  if (auto it = json.find("count"); it != json.end()) {
    // A count such as 2.5 is refused, not rounded.
    if (!it->is_number_integer()) return false;
    burst.count = it->get<int>();
  }
  value = burst;
  return true;
}

Json WriteField(const ParticleBurst& value, SaveContext&) {
  return Json{{"time", value.time}, {"count", value.count}};
}

std::shared_ptr<engine::Material> ParticleSystem::DefaultMaterial() const {
  // One material, made on first use, serves every system that has none of its own; changing it
  // changes them all.
  static const auto material = [] {
    auto m = std::make_shared<engine::Material>("Particle");
    m->SetName("Default-Particle");
    m->SetMainTexture(SoftSpot());
    return m;
  }();
  return material;
}

void ParticleSystem::OnCreate() {
  Renderer::OnCreate();
  RenderRegistry::Get().particleSystems.Add(this);
  // A seed of 0 takes its start from the shared source, so such a system differs from run to run.
  random_.Seed(randomSeed != 0 ? randomSeed : Random::Shared().NextU32());
  bounds_ = Bounds{transform().Position(), Vector3(0.0f)};
  // Play just sets the state; the first particles come with the next Simulate.
  if (playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
  RenderRegistry::Get().particleSystems.Remove(this);
  Renderer::OnDestroy();
}

void ParticleSystem::Play() {
  // A second Play does not restart the cycle, so bursts already fired are not repeated. After a
  // Stop the cycle starts again at 0.
  if (playing_) return;
  playing_ = true;
  time_ = 0.0f;
  emitCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
  RefreshBounds();
}

float ParticleSystem::Pick(const Vector2& range) {
  // A reversed range such as (5, 2) is treated as (5, 5).
  return random_.Range(range.x, std::max(range.x, range.y));
}

void ParticleSystem::Emit(int count) {
  // Nothing would ever age them away.
  if (RenderSystem::NothingDraws()) return;
  // The limit is checked before each particle: at the limit new ones are dropped and the old ones
  // stay. A negative maxParticles counts as 0.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(maxParticles, 0); ++i)
    EmitOne();
  RefreshBounds();
}

void ParticleSystem::EmitOne() {
  // A direction and a start point in the system's own frame, +z being its forward axis.
  Vector3 direction(0, 0, 1), position(0.0f);
  auto randomUnit = [&] {
    // An even z together with an even angle spreads directions evenly over the sphere; two even
    // angles would crowd them at the poles.
    const float z = random_.Range(-1.0f, 1.0f), a = random_.Range(0.0f, 2.0f * math::kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
  };
  switch (shape) {
    case ParticleShape::Point:
      direction = randomUnit();
      break;
    case ParticleShape::Sphere:
      direction = randomUnit();
      // The volume inside a radius grows with its cube, so the cube root fills the ball evenly: a
      // draw of 0.125 lands at half the radius.
      position = direction * shapeRadius * std::cbrt(random_.Value());
      break;
    case ParticleShape::Hemisphere:
      direction = randomUnit();
      // Folds the lower half onto the upper one, which keeps the spread even.
      direction.z = std::fabs(direction.z);
      position = direction * shapeRadius * std::cbrt(random_.Value());
      break;
    case ParticleShape::Cone: {
      const float a = random_.Range(0.0f, 2.0f * math::kPi);
      // The square root fills the base disc evenly. Tilt and offset share this value, so particles
      // fan out from the axis: a draw of 0.25 gives 0.5, which with an angle of 25 and a radius of
      // 1 means a tilt of 12.5 degrees, starting 0.5 from the axis.
      const float spread = std::sqrt(random_.Value());
      const float tilt = math::Clamp(shapeAngle, 0.0f, 90.0f) * math::kDeg2Rad * spread;
      direction = Vector3(std::sin(tilt) * std::cos(a), std::sin(tilt) * std::sin(a), std::cos(tilt));
      position = Vector3(std::cos(a), std::sin(a), 0.0f) * shapeRadius * spread;
      break;
    }
  }
  Particle particle;
  // The lower limit keeps the age / lifetime division in CollectDraws away from zero. The Pick
  // calls from here on take their values in turn, so reordering them changes what a given seed
  // produces.
  particle.lifetime = std::max(Pick(startLifetime), 1e-3f);
  particle.size = Pick(startSize);
  particle.rotation = Pick(startRotation) * math::kDeg2Rad;
  const float speed = Pick(startSpeed);
  if (simulationSpace == ParticleSpace::World) {
    // Placed in the world once, so the particle does not follow the object afterwards; a local one
    // does, as ToWorld is applied anew each time.
    particle.position = transform().TransformPoint(position);
    particle.velocity = transform().TransformDirection(direction) * speed;
  } else {
    particle.position = position;
    particle.velocity = direction * speed;
  }
  particles_.push_back(particle);
}

void ParticleSystem::Simulate(float deltaTime) {
  if (deltaTime < 0) deltaTime = 0;
  Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Local velocities are in the object's frame, so gravity is turned into it and still pulls down
  // in the world when the object is tilted.
  if (simulationSpace == ParticleSpace::Local) gravity = transform().InverseTransformDirection(gravity);
  // Held at 0 so that strong drag in a long frame stops a particle instead of reversing it: drag 2
  // over 0.6 seconds would give -0.2.
  const float keep = std::max(0.0f, 1.0f - drag * deltaTime);
  size_t alive = 0;
  for (Particle& p : particles_) {
    p.age += deltaTime;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + gravity * deltaTime) * keep;
    p.position += p.velocity * deltaTime;
    // Survivors move forward over the dead ones in their old order. alive never passes the element
    // being read, so nothing unread is overwritten.
    particles_[alive++] = p;
  }
  particles_.resize(alive);

  // Emission comes after ageing, so expired particles have made room under the limit, and new ones
  // start at age 0 without having moved.
  if (playing_) {
    const float cycle = std::max(duration, 1e-3f);
    float left = deltaTime;
    // One pass per emission cycle the frame reaches into; a huge frame is cut short.
    for (int pass = 0; pass < 64 && playing_; ++pass) {
      // With a duration of 5, time_ at 4.75 and a step of 0.5, the first pass takes 0.25 seconds
      // to the end of the cycle and the second takes the other 0.25 from 0.
      const bool endsCycle = left >= cycle - time_;
      const float from = time_, step = endsCycle ? cycle - time_ : left;
      const float to = endsCycle ? cycle : time_ + left;
      emitCarry_ += emissionRate * step;
      // The fraction is carried on, so low rates still emit: at 10 per second, steps of 0.0625 add
      // 0.625 each, giving 0 particles, then 1 with 0.25 left over.
      int count = static_cast<int>(emitCarry_);
      emitCarry_ -= static_cast<float>(count);
      for (const ParticleBurst& burst : bursts) {
        // The start counts and the end does not, so a burst on the border of two frames fires
        // once. One set at the full duration or later does not fire.
        if (burst.time >= from && burst.time < to) count += std::max(burst.count, 0);
      }
      for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(maxParticles, 0); ++i)
        EmitOne();
      time_ = to;
      left -= step;
      if (!endsCycle) break;
      // Clearing playing_ also ends the loop, so time left over in this frame emits nothing more.
      if (!looping) playing_ = false;
      time_ = 0.0f;
      if (left <= 0.0f) break;
    }
  }
  RefreshBounds();
}

Matrix4 ParticleSystem::ToWorld() const {
  return simulationSpace == ParticleSpace::World ? Matrix4(1.0f) : transform().LocalToWorldMatrix();
}

Vector3 ParticleSystem::WorldPosition(const Particle& p, const Matrix4& toWorld) {
  // w = 1 applies the matrix's translation; the velocity below uses w = 0, as moving the origin
  // must not change it.
  return Vector3(toWorld * Vector4(p.position, 1.0f));
}

Vector3 ParticleSystem::WorldVelocity(const Particle& p, const Matrix4& toWorld) {
  return Vector3(toWorld * Vector4(p.velocity, 0.0f));
}

void ParticleSystem::RefreshBounds() {
  if (particles_.empty()) {
    bounds_ = Bounds{transform().Position(), Vector3(0.0f)};
    return;
  }
  const Matrix4 toWorld = ToWorld();
  float largest = 0.0f;
  Vector3 min = WorldPosition(particles_.front(), toWorld), max = min;
  for (const Particle& p : particles_) {
    const Vector3 at = WorldPosition(p, toWorld);
    min = glm::min(min, at);
    max = glm::max(max, at);
    const float stretch =
        renderMode == ParticleRenderMode::Stretched
            ? p.size * lengthScale + math::Magnitude(WorldVelocity(p, toWorld)) * velocityScale
            : 0.0f;
    // The padding is a whole particle size, while a turned square's corner reaches about 0.71 of
    // it from the centre. The larger of start and end size is used, since a particle may grow.
    largest = std::max(largest, p.size * std::max(1.0f, endSizeFactor) + stretch);
  }
  bounds_ = Bounds::FromMinMax(min - Vector3(largest), max + Vector3(largest));
}

void ParticleSystem::CollectDraws(DrawContext& context) {
  if (particles_.empty()) return;
  const CameraView& camera = context.camera;
  const Matrix4 toWorld = ToWorld();
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> triangles;
  vertices.reserve(particles_.size() * 4);
  for (const Particle& p : particles_) {
    const float t = math::Clamp01(p.age / p.lifetime);
    const float half = p.size * math::LerpUnclamped(1.0f, endSizeFactor, t) * 0.5f;
    const Vector3 center = WorldPosition(p, toWorld);
    Vector3 a, b, c, d;  // bottom-left, top-left, top-right, bottom-right as the camera sees them
    const Vector3 velocity = WorldVelocity(p, toWorld);
    // The part of the motion the camera sees across its view. A particle flying straight along the
    // view has next to none and cannot be normalized, so it is drawn as a plain billboard.
    const Vector3 flat = velocity - camera.forward * math::Dot(velocity, camera.forward);
    if (renderMode == ParticleRenderMode::Stretched && math::SqrMagnitude(flat) > 1e-8f) {
      const Vector3 along = math::Normalized(flat);
      const Vector3 side = math::Normalized(math::Cross(camera.forward, along)) * half;
      // The head edge stays at the particle and the tail trails behind: size 1, lengthScale 2,
      // velocityScale 0.1 and speed 5 put it 2 + 0.5 = 2.5 back.
      const Vector3 tail =
          center - along * (half * 2.0f * lengthScale + math::Magnitude(velocity) * velocityScale);
      a = tail - side;
      b = center - side;
      c = center + side;
      d = tail + side;
    } else {
      const float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
      // Turns the quad in the camera's plane: at 90 degrees its right edge direction is the
      // camera's up.
      const Vector3 right = (camera.right * cs + camera.up * sn) * half;
      const Vector3 up = (camera.up * cs - camera.right * sn) * half;
      a = center - right - up;
      b = center - right + up;
      c = center + right + up;
      d = center + right - up;
    }
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    const Color colour = math::Lerp(startColor, endColor, t);
    colors.insert(colors.end(), 4, colour);
    uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  // Taken before the move below empties the list.
  const size_t count = vertices.size();
  mesh_->MarkDynamic();
  // The same mesh_ is refilled on each call, so an item from an earlier call points at the new
  // contents.
  mesh_->SetVertices(std::move(vertices));
  mesh_->SetNormals(std::vector<Vector3>(count, -camera.forward));
  mesh_->SetColors(std::move(colors));
  mesh_->SetUvs(std::move(uvs));
  mesh_->SetTriangles(std::move(triangles));
  // The vertices are already in world space, so the item's model matrix is left at its default.
  DrawItem item;
  item.mesh = mesh_.get();
  item.material = MaterialForDraw(0);
  Submit(context, item, bounds_.center);
}

void ParticleSystem::DeclareType() {
  // These names are the keys used for reading and writing, so renaming one cuts it off from
  // existing data. Live state such as particles and cycle time is not declared.
  Reflect<ParticleSystem>("ParticleSystem")
      .Base<Renderer>()
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startRotation", &ParticleSystem::startRotation)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("endColor", &ParticleSystem::endColor)
      .Field("endSizeFactor", &ParticleSystem::endSizeFactor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("drag", &ParticleSystem::drag)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("bursts", &ParticleSystem::bursts)
      .Field("shape", &ParticleSystem::shape)
      .Field("shapeRadius", &ParticleSystem::shapeRadius)
      .Field("shapeAngle", &ParticleSystem::shapeAngle)
      .Field("simulationSpace", &ParticleSystem::simulationSpace)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("renderMode", &ParticleSystem::renderMode)
      .Field("lengthScale", &ParticleSystem::lengthScale)
      .Field("velocityScale", &ParticleSystem::velocityScale)
      .Field("randomSeed", &ParticleSystem::randomSeed)
      .Method("Play", &ParticleSystem::Play)
      .Method("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
