/*
 * Builds the one data root from its template, or an empty one when the template gives no
 * DataManager, and keeps it reachable through `instance`. Init and Install both end in Adopt,
 * which records the root and starts its three managers. Instance goes through Init first, so the
 * first access builds the root and later ones return it until Destroy clears the reference.
 */
#include "data/data_manager.h"

#include "core/extensions/persistent_anchor.h"
#include "data/design_field.h"
#include "data/design_json.h"
#include "data/design_template.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/world.h"

engine::Ref<DataManager> DataManager::instance;

namespace {
const engine::GlobalState::SignUp reset([] {
  DataManager::Destroy();
});
}  // namespace

void DataManager::Init() {
  if (instance) return;
  engine::GameObject* made = DesignTemplate::Spawn(templatePath, PersistentAnchor::Get());
  DataManager* root = made ? made->GetComponent<DataManager>() : nullptr;
  if (!root) {
    engine::Log::Error("[DataManager] No design data; the game runs without cars and maps");
    // A spawned object without a DataManager component would otherwise stay under the anchor
    // beside the fallback root.
    if (made) engine::Destroy(made);
    Install(std::make_unique<DataManager>());
    return;
  }
  Adopt(root);
}

DataManager& DataManager::Instance() {
  Init();
  return *instance;
}

bool DataManager::IsInitialized() { return static_cast<bool>(instance); }

void DataManager::Install(std::unique_ptr<DataManager> root) {
  // A null argument becomes a default root, so Adopt can dereference its pointer without a check.
  std::shared_ptr<DataManager> shared(root ? std::move(root) : std::make_unique<DataManager>());
  engine::GameObject* object = engine::GameObject::Create("DataManager");
  object->transform().SetParent(PersistentAnchor::Get(), false);
  object->AttachComponent(shared, true);
  Adopt(shared.get());
}

void DataManager::Adopt(DataManager* root) {
  // A replaced root leaves with its object, so that only one data root lives.
  if (DataManager* old = instance.Get(); old && old != root) engine::Destroy(&old->gameObject());
  // The reference is set before the managers start, so a call to Instance() from inside
  // InitManagers finds this root instead of building a second one.
  instance.Reset(root);
  root->InitManagers();
}

void DataManager::Destroy() {
  if (DataManager* root = instance.Get()) {
    // A root without an owner is not asked for its game object; the reference is cleared in both
    // cases.
    if (root->HasOwner()) engine::Destroy(&root->gameObject());
  }
  instance.Reset();
}

std::unique_ptr<DataManager> DataManager::FromFields(const nlohmann::json& fields) {
  auto root = std::make_unique<DataManager>();
  from_json(fields, *root);
  return root;
}

void DataManager::OnApplicationQuit() { carDataManager.OnApplicationQuit(); }

// The order matters: achievements take the cars and chapters after both are initialised. The cars
// get the address of an achievement manager that has not been initialised yet, so
// CarDataManager::Init must not count on its state.
void DataManager::InitManagers() {
  carDataManager.Init(&achievementManager);
  chapterDataManager.Init();
  achievementManager.Init(&carDataManager, &chapterDataManager);
}

void from_json(const nlohmann::json& json, DataManager& root) {
  design::Read(json, "DataManager", "carDataManager", root.carDataManager);
  design::Read(json, "DataManager", "chapterDataManager", root.chapterDataManager);
  design::Read(json, "DataManager", "achievementManager", root.achievementManager);
}

void DataManager::DeclareType() {
  engine::Reflect<DataManager>("DataManager")
      .Base<engine::Behaviour>()
      .Field("carDataManager", &DataManager::carDataManager)
      .Field("chapterDataManager", &DataManager::chapterDataManager)
      .Field("achievementManager", &DataManager::achievementManager);
}
