/*
 * Builds a single overlay object on demand and then only switches it on and off. Show creates it
 * when the reference is empty, Hide never does, and a global-state reset drops the reference so
 * that the next Show builds again.
 */
#include "frontend/startup/loader_ad_hack.h"

#include "core/extensions/creation_helper.h"
#include "core/extensions/persistent_anchor.h"
#include "platform/base/global_state.h"
#include "platform/math/vector_math.h"
#include "platform/scene/game_object.h"

struct LoaderAdHackReset {
  static void Run() { LoaderAdHack::loaderObj.Reset(); }
};

namespace {
const engine::GlobalState::SignUp reset(&LoaderAdHackReset::Run);
}  // namespace

void LoaderAdHack::Create() {
  // A missing template is logged by the helper and leaves no overlay.
  engine::GameObject* overlay = CreationHelper::SpawnLocal(templatePath, PersistentAnchor::Get(), engine::Vector3(0.0f));
  if (!overlay) return;
  // Create alone leaves the overlay hidden; Show switches it on straight afterwards.
  overlay->SetActive(false);
  loaderObj.Reset(overlay);
}

void LoaderAdHack::Show() {
  if (!loaderObj) Create();
  if (loaderObj) loaderObj->SetActive(true);
}

void LoaderAdHack::Hide() {
  if (loaderObj) loaderObj->SetActive(false);
}
