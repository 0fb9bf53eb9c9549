#pragma once
#include <string>

#include "platform/events/event.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace engine {
class UiDropdown;
class UiText;
}  // namespace engine

// The birth-date window of the first start: three lists (day, month, year) and a confirm
// button. A real date before today stores the player's age and ad content filter and the
// consent marker, hides the window and tells the boot loader; any other choice shows
// "Wrong date!". Neither the date nor the age is ever written to the log.
class AgeTagWindowExample : public engine::Behaviour {
 public:
  static void DeclareType();
  static engine::Event<> WindowShown;
  static engine::Event<> WindowClosed;

  engine::Ref<engine::UiDropdown> day;
  engine::Ref<engine::UiDropdown> month;
  engine::Ref<engine::UiDropdown> year;
  engine::Ref<engine::GameObject> parent;
  engine::Ref<engine::GameObject> firstText;
  engine::Ref<engine::GameObject> errorText;
  engine::Ref<engine::UiText> error;
  // The privacy policy the window's link opens in the browser.
  std::string policyUrl;

  // Opens the window (its lists are filled the first time).
  void Show();
  // Stores the consent marker, closes the window and raises WindowClosed.
  void Hide();
  // The confirm button.
  void SetAge();
  // The policy link: opens the policy in the system browser; the window stays.
  void PrivacyPolicy();

  bool ListsBuilt() const { return listsBuilt_; }

 private:
  void BuildLists();

  // The consent marker, shared with the privacy screen. The lists are read back as
  // "dd-MM-yyyy".
  const std::string prefsMarker_ = "quortel";
  bool listsBuilt_ = false;
};
