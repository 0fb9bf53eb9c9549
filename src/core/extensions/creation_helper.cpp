/*
 * Loads templates by path and clones them for the typed spawners in the header. The path forms go
 * through Load, which logs a failure; the template forms differ in the options they pass to
 * Instantiate: a position, a position with a rotation, or a parent. Failure travels as null, so
 * each step checks before it uses a result.
 */
#include "core/extensions/creation_helper.h"

#include "platform/base/log.h"

std::shared_ptr<CreationHelper::Template> CreationHelper::Load(std::string_view path) {
  auto loaded = engine::Resources::Load<Template>(path);
  if (!loaded) engine::Log::Error(engine::Str("[CreationHelper] No object template at \"", path, "\""));
  return loaded;
}

engine::GameObject* CreationHelper::SpawnAt(const Template& objectTemplate,
                                            const engine::Vector3& position) {
  engine::SpawnOptions options;
  options.position = &position;
  return engine::Instantiate(objectTemplate, options);
}

engine::GameObject* CreationHelper::SpawnAt(const Template& objectTemplate,
                                            const engine::Transform& spawnPoint) {
  // The options hold addresses, not values, so both are kept in locals that last until Instantiate
  // has returned.
  const engine::Vector3 position = spawnPoint.Position();
  const engine::Quaternion rotation = spawnPoint.Rotation();
  engine::SpawnOptions options;
  options.position = &position;
  options.rotation = &rotation;
  return engine::Instantiate(objectTemplate, options);
}

engine::GameObject* CreationHelper::SpawnLocal(std::string_view path, engine::Transform* anchor,
                                               const engine::Vector3& localPosition) {
  auto loaded = Load(path);
  // `loaded` shares ownership of the template, which keeps it alive while it is being cloned.
  return loaded ? SpawnLocal(*loaded, anchor, localPosition) : nullptr;
}

engine::GameObject* CreationHelper::SpawnLocal(const Template& objectTemplate,
                                               engine::Transform* anchor,
                                               const engine::Vector3& localPosition) {
  engine::SpawnOptions options;
  options.parent = anchor;
  options.worldPositionStays = true;
  engine::GameObject* clone = engine::Instantiate(objectTemplate, options);
  // Set after cloning, and so replaces whatever position the clone came with. Under an unrotated,
  // unscaled anchor at (10, 0, 0), a local (1, 0, 0) ends up at world (11, 0, 0).
  if (clone) clone->transform().SetLocalPosition(localPosition);
  return clone;
}

// Takes the type's name as text, so that one plain function serves the header's templates for
// every T.
void CreationHelper::ReportMissingComponent(const Template& objectTemplate, const std::string& typeName) {
  engine::Log::Error(engine::Str("[CreationHelper] The clone of \"", objectTemplate.Path(),
                                 "\" has no component ", typeName));
}
