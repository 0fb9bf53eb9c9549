#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/random.h"
#include "platform/reflect/field_codec.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone };
enum class ParticleSpace { Local, World };
enum class ParticleRenderMode { Billboard, Stretched };
// Enum fields are written by name.
bool ReadField(const Json& json, ParticleShape& value, LoadContext& context);
Json WriteField(const ParticleShape& value, SaveContext& context);
bool ReadField(const Json& json, ParticleSpace& value, LoadContext& context);
Json WriteField(const ParticleSpace& value, SaveContext& context);
bool ReadField(const Json& json, ParticleRenderMode& value, LoadContext& context);
Json WriteField(const ParticleRenderMode& value, SaveContext& context);

// A number of particles emitted at once, `time` seconds into each cycle; {"time", "count"}.
struct ParticleBurst {
  float time = 0.0f;
  int count = 10;
};
bool ReadField(const Json& json, ParticleBurst& value, LoadContext& context);
Json WriteField(const ParticleBurst& value, SaveContext& context);

// Particles simulated on the CPU in game time and drawn as camera-facing quads: sparks (fast,
// short-lived, stretched along their motion, falling), smoke (slow, growing, fading) and impact
// bursts (many at once). Each range is (min, max), drawn uniformly per particle from the
// system's own random sequence, so that a seed repeats a run exactly. A system emits along its
// object's forward axis (the cone's axis; the hemisphere's pole).
class ParticleSystem : public Renderer {
 public:
  static void DeclareType();

  float duration = 5.0f;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;
  Vector2 startLifetime{5.0f, 5.0f};
  Vector2 startSpeed{5.0f, 5.0f};
  Vector2 startSize{1.0f, 1.0f};
  Vector2 startRotation{0.0f, 0.0f};  // degrees about the view axis
  Color startColor = Color::White();
  Color endColor = Color::White();  // the colour at the end of a particle's life
  float endSizeFactor = 1.0f;       // the size at the end of life, times the start size
  float gravityModifier = 0.0f;     // times the world's gravity of 9.81 down
  float drag = 0.0f;                // fraction of the speed lost per second
  float emissionRate = 10.0f;       // particles per second while playing
  std::vector<ParticleBurst> bursts;
  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1.0f;
  float shapeAngle = 25.0f;  // the cone's half angle, degrees
  ParticleSpace simulationSpace = ParticleSpace::Local;
  int maxParticles = 1000;
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 2.0f;    // stretched: length in particle sizes
  float velocityScale = 0.0f;  // stretched: extra length per unit of speed
  uint32_t randomSeed = 0;     // 0: seeded from the shared random source

  // Starts emitting (from the start of a cycle unless it is playing already).
  void Play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  void Clear();
  // Emitting: from Play until Stop, or until a cycle of a non-looping system has passed.
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // Advances the particles by `deltaTime` seconds (the render system, once a frame).
  void Simulate(float deltaTime);

  Bounds WorldBounds() const override { return bounds_; }
  void CollectDraws(DrawContext& context) override;
  void OnCreate() override;
  void OnDestroy() override;

 protected:
  std::shared_ptr<engine::Material> DefaultMaterial() const override;

 private:
  struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
  };

  float Pick(const Vector2& range);
  void EmitOne();
  // Local particles turn into world ones through the system's matrix.
  Matrix4 ToWorld() const;
  static Vector3 WorldPosition(const Particle& particle, const Matrix4& toWorld);
  static Vector3 WorldVelocity(const Particle& particle, const Matrix4& toWorld);
  void RefreshBounds();

  std::vector<Particle> particles_;
  Random random_;
  bool playing_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  Bounds bounds_;
  std::shared_ptr<engine::Mesh> mesh_ = std::make_shared<engine::Mesh>();
};

}  // namespace engine
