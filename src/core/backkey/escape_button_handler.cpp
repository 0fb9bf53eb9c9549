/*
 * Keeps the receivers of the back key in a vector used as a stack and passes each press to the
 * last live one. Init links it to the listener's EscapeEvent; Register and Deregister put
 * receivers on and take them off. The stack holds plain pointers and owns nothing, so a receiver
 * that is not an engine::Lifetime must deregister before it is destroyed.
 */
#include "core/backkey/escape_button_handler.h"

#include <algorithm>

#include "core/backkey/escape_button_listener.h"
#include "core/extensions/collection_extensions.h"
#include "core/extensions/type_name.h"
#include "platform/base/global_state.h"
#include "platform/base/lifetime.h"
#include "platform/base/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

std::vector<EscapeButtonHandler::Entry> EscapeButtonHandler::backStack;

namespace {
const engine::GlobalState::SignUp reset([] {
  EscapeButtonHandler::Clear();
});
}  // namespace

void EscapeButtonHandler::Init() {
  EscapeButtonListener::Create();
  // Removing first keeps a single subscription, so one press does not act twice after a second
  // Init.
  EscapeButtonListener::EscapeEvent.Remove(&EscapeButtonHandler::EscapePressed);
  EscapeButtonListener::EscapeEvent.Add(&EscapeButtonHandler::EscapePressed);
}

void EscapeButtonHandler::Register(IEscapeBackable* item) {
  if (!item) return;
  Entry entry{item, {}, false};
  // The cast finds the item's Lifetime side at run time; the weak token then lets Dead() notice
  // destruction without touching the item.
  if (auto* life = dynamic_cast<engine::Lifetime*>(item)) {
    entry.life = life->LifeToken();
    entry.watched = true;
  }
  backStack.push_back(std::move(entry));
}

void EscapeButtonHandler::Deregister(IEscapeBackable* item) {
  auto it = std::find_if(backStack.begin(), backStack.end(),
                         [item](const Entry& entry) { return entry.item == item; });
  if (it != backStack.end()) backStack.erase(it);
}

void EscapeButtonHandler::EscapePressed() {
  // Has to come before back(), as the top entry may point at a destroyed component.
  DropDead();
  if (backStack.empty()) return;
  // The receiver may deregister itself during this call, so nothing is read from the stack
  // afterwards.
  backStack.back().item->EscapeButtonAction();
}

void EscapeButtonHandler::Clear() { backStack.clear(); }

bool EscapeButtonHandler::Contains(const IEscapeBackable* item) {
  return std::any_of(backStack.begin(), backStack.end(),
                     [item](const Entry& entry) { return entry.item == item && !entry.Dead(); });
}

void EscapeButtonHandler::DebugPrint() {
  std::vector<std::string> names;
  for (const Entry& entry : backStack) names.push_back(Describe(entry));
  engine::Log::Info("[EscapeHandler] State: " + ListExtensions::ToPrintableString(names));
}

void EscapeButtonHandler::DropDead() {
  std::erase_if(backStack, [](const Entry& entry) { return entry.Dead(); });
}

std::string EscapeButtonHandler::Describe(const Entry& entry) {
  // Tested first because the casts and typeid below read the item itself.
  if (entry.Dead()) return "null";
  if (auto* component = dynamic_cast<engine::Component*>(entry.item)) {
    const engine::TypeInfo* type = component->Type();
    const std::string typeName = type ? type->Name() : DemangledTypeName(typeid(*component));
    if (component->HasOwner()) return component->gameObject().Name() + " (" + typeName + ")";
    return typeName;
  }
  return DemangledTypeName(typeid(*entry.item));
}
