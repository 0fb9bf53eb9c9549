/*
 * Gives a pickup's reward to a car that touches it and remembers per racer id who has had it. Init
 * must run first, because it sizes usedByRacers, and Take refuses ids outside that list.
 * OnTriggerEnter finds the car through its CarCollider and hands it to Take, which rewards it,
 * marks it and, for the player with id 0, hides the model. ReactivateForPlayer reverses the
 * player's part of that.
 */
#include "racing/track/track_bonus_placement.h"

#include <algorithm>

#include "core/extensions/creation_helper.h"
#include "core/extensions/script_extensions.h"
#include "core/sound/sfx_manager.h"
#include "platform/base/log.h"
#include "platform/physics/collider.h"
#include "platform/reflect/type_registry.h"
#include "racing/cameras/follow_camera.h"
#include "racing/session/race_session.h"
#include "racing/vehicle/car.h"
#include "racing/vehicle/car_collider.h"

std::string TrackBonusPlacement::GetTemplateName(TrackBonusType type) {
  switch (type) {
    case TrackBonusType::Repair: return "RepairBonus";
    case TrackBonusType::Nitro: return "NitroBonus";
    case TrackBonusType::Gold: return "GoldBonus";
    case TrackBonusType::Exp: return "ExpBonus";
    case TrackBonusType::SuperPlace: return "SuperBonus";
    // Damage has no case of its own and gets the gold template; Create still sets the type asked
    // for, so Take logs it and gives no reward.
    default: return "GoldBonus";
  }
}

TrackBonusPlacement* TrackBonusPlacement::Create(TrackBonusType type, int amount, int racerCount,
                                                 const engine::Vector3& point, engine::Transform* parent) {
  engine::GameObject* object = CreationHelper::SpawnLocal(directory + GetTemplateName(type), nullptr, point);
  if (!object) return nullptr;
  if (parent) object->transform().SetParent(parent, true);
  TrackBonusPlacement* placement = object->GetComponent<TrackBonusPlacement>();
  if (!placement) {
    engine::Log::Error("[TrackBonusPlacement] " + object->Name() + " has no TrackBonusPlacement");
    return nullptr;
  }
  // Templates are per kind; a kind without its own template still behaves as asked.
  placement->type = type;
  placement->Init(racerCount, amount);
  return placement;
}

void TrackBonusPlacement::Init(int racerCount, int amount_) {
  // A count of 0 or less leaves the list empty, which means uninitialised. Calling Init again
  // clears the flags, so each racer can take the pickup once more.
  usedByRacers.assign(static_cast<size_t>(std::max(racerCount, 0)), false);
  amount = amount_;
  if (!model && transform().ChildCount() > 0) model.Reset(&transform().GetChild(0)->gameObject());
  if (model) {
    // The model's own renderer is preferred, a child's is the fallback. Tick needs one for its
    // visibility test and leaves the model unturned without it.
    modelRenderer.Reset(model->GetComponent<engine::Renderer>());
    if (!modelRenderer) modelRenderer.Reset(model->GetComponentInChildren<engine::Renderer>());
  }
}

bool TrackBonusPlacement::IsUsedBy(int racerID) const {
  return racerID >= 0 && racerID < static_cast<int>(usedByRacers.size()) &&
         usedByRacers[static_cast<size_t>(racerID)];
}

void TrackBonusPlacement::Tick() {
  if (!enabledForPlayer || !model || !modelRenderer || !modelRenderer->IsVisible()) return;
  if (!camTransform && FollowCamera::instance) camTransform = FollowCamera::instance->camTransform;
  if (!camTransform) return;
  engine::Transform& item = model->transform();
  // Aims at a point along the camera's forward direction, not at the camera, so the items lie
  // parallel to the view wherever they stand on screen.
  item.LookAt(item.Position() + camTransform->transform().Forward(), engine::Vector3(0, 1, 0));
}

void TrackBonusPlacement::ReactivateForPlayer() {
  if (model) model->SetActive(true);
  enabledForPlayer = true;
  // Only the player's slot opens again; opponents who took the pickup stay marked.
  if (!usedByRacers.empty()) usedByRacers[0] = false;
}

void TrackBonusPlacement::OnTriggerEnter(engine::Collider& other) {
  const CarCollider* marker = other.gameObject().GetComponent<CarCollider>();
  if (!marker || !marker->car) return;
  Take(*marker->car);
}

void TrackBonusPlacement::Take(Car& car) {
  const int r = car.id;
  // Pickups that were never initialised (and ids outside the race) give nothing.
  if (r < 0 || r >= static_cast<int>(usedByRacers.size()) || usedByRacers[static_cast<size_t>(r)]) return;
  RaceSession* game = RaceSession::Current();
  switch (type) {
    case TrackBonusType::Repair:
      car.HealPoints(amount);
      break;
    case TrackBonusType::Nitro:
      car.RefillNitro(amount);
      // Booked for the player alone: after 30 seconds the call clears flag 0 and shows the model
      // that the end of this method hides.
      if (r == 0) ScriptExtensions::Invoke(this, &TrackBonusPlacement::ReactivateForPlayer, playerNitroReturnDelay);
      break;
    case TrackBonusType::Gold:
      if (game) game->RacerUsedGoldBonus(r, amount);
      break;
    case TrackBonusType::Exp:
      if (game) game->RacerUsedExpBonus(r, amount);
      break;
    case TrackBonusType::SuperPlace:
      if (game) game->RacerUsedSuperBonus(r);
      break;
    default:
      engine::Log::Info("[TrackBonusPlacement] Type not found: " + TrackBonusTypeName(type));
      break;
  }
  // Set after the reward for each type, so a second collider of the same car or a later lap finds
  // the flag and gets nothing.
  usedByRacers[static_cast<size_t>(r)] = true;
  if (r != 0) return;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlayBonusSound();
  enabledForPlayer = false;
  CreationHelper::SpawnLocal(sparkTemplate, &transform(), engine::Vector3(0.0f, 0.0f, 1.5f));
  // Hidden, not destroyed: the object has to stay for the opponents' triggers and for the pending
  // nitro return.
  if (model) model->SetActive(false);
}

void TrackBonusPlacement::DeclareType() {
  engine::Reflect<TrackBonusPlacement>("TrackBonusPlacement")
      .Base<engine::Behaviour>()
      .Field("type", &TrackBonusPlacement::type)
      .Field("amount", &TrackBonusPlacement::amount)
      .Field("model", &TrackBonusPlacement::model)
      .Field("enabledForPlayer", &TrackBonusPlacement::enabledForPlayer)
      .Method("ReactivateForPlayer", &TrackBonusPlacement::ReactivateForPlayer);
}
