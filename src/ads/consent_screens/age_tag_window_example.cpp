/*
 * Runs the birth-date window, from filling its lists to handing over the chosen date. Show
 * activates the window and fills the lists once, with a preset if the settings in force ask for
 * one. SetAge joins the three selected texts into one date string and lets birth_date judge it; a
 * good date goes to AdHelper and then Hide stores the marker and raises WindowClosed, while a bad
 * one keeps the window open with an error text. The two events are static, so listeners need no
 * window instance.
 */
#include "ads/consent_screens/age_tag_window_example.h"

#include "ads/consent/age_tag_manager.h"
#include "ads/consent_screens/birth_date.h"
#include "ads/targeting/ad_helper.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/net/browser.h"
#include "platform/reflect/type_registry.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_text.h"

engine::Event<> AgeTagWindowExample::WindowShown;
engine::Event<> AgeTagWindowExample::WindowClosed;

namespace {
// The events outlive any single window, so without this their listeners would carry over a reset
// of the global state.
const engine::GlobalState::SignUp windowEventsReset([] {
  AgeTagWindowExample::WindowShown.Clear();
  AgeTagWindowExample::WindowClosed.Clear();
});
}  // namespace

void AgeTagWindowExample::Show() {
  if (engine::GameObject* root = parent.Get()) root->SetActive(true);
  BuildLists();
  Fire(WindowShown);
}

void AgeTagWindowExample::BuildLists() {
  if (listsBuilt_) return;
  engine::UiDropdown* days = day.Get();
  engine::UiDropdown* months = month.Get();
  engine::UiDropdown* years = year.Get();
  if (!days || !months || !years) {
    engine::Log::Error("[AgeTagWindow] The window has no day, month or year list");
    return;
  }
  // Set only once all three lists are found; if one is missing, the next Show tries again.
  listsBuilt_ = true;
  const std::chrono::year_month_day today = birth_date::LocalToday();
  const int thisYear = static_cast<int>(today.year());
  // Old entries have to go first, because the preset below relies on each value's position in its
  // list.
  days->ClearOptions();
  days->AddOptions(birth_date::DayOptions());
  months->ClearOptions();
  months->AddOptions(birth_date::MonthOptions());
  years->ClearOptions();
  years->AddOptions(birth_date::YearOptions(thisYear));
  const AgeTagConfig* settings = AgeTagManager::currentConfig();
  // Settings may still be null if the window opens before any are in force; the lists are then
  // filled without a preset.
  if (settings && settings->AutoComplete) {
    if (const auto preset = birth_date::ReadPreset(settings->DefaultDate)) {
      // Positions count from zero while days and months count from one, so day 24 is entry 23.
      days->SetValueWithoutNotify(static_cast<int>(static_cast<unsigned>(preset->day())) - 1);
      months->SetValueWithoutNotify(static_cast<int>(static_cast<unsigned>(preset->month())) - 1);
      // The year list runs downwards from this year: if that is 2025, the year 1998 is entry 27.
      years->SetValueWithoutNotify(thisYear - static_cast<int>(preset->year()));
    }
  }
  days->RefreshShownValue();
  months->RefreshShownValue();
  years->RefreshShownValue();
}

void AgeTagWindowExample::SetAge() {
  engine::UiDropdown* days = day.Get();
  engine::UiDropdown* months = month.Get();
  engine::UiDropdown* years = year.Get();
  if (!days || !months || !years) return;
  // The order and the dashes must match what birth_date::Read expects, for example "05-11-2010".
  const std::string chosen = days->SelectedText() + "-" + months->SelectedText() + "-" + years->SelectedText();
  if (const auto date = birth_date::Read(chosen, birth_date::LocalToday())) {
    // The date is handed over before Hide, so WindowClosed is raised only after that call.
    AdHelper::SetAgeFilter(*date);
    Hide();
    return;
  }
  if (engine::UiText* text = error.Get()) text->text = "Wrong date!";
  if (engine::GameObject* shown = errorText.Get()) shown->SetActive(true);
  if (engine::GameObject* hidden = firstText.Get()) hidden->SetActive(false);
}

void AgeTagWindowExample::Hide() {
  engine::KeyValueStore& store = engine::Store::Get();
  // Hide stores the marker whoever calls it, even when no date was accepted.
  store.SetInt(prefsMarker_, 1);
  if (!store.Save()) engine::Log::Error("[AgeTagWindow] The consent marker could not be saved");
  if (engine::GameObject* root = parent.Get()) root->SetActive(false);
  Fire(WindowClosed);
}

void AgeTagWindowExample::PrivacyPolicy() { engine::Browser::OpenUrl(policyUrl); }

void AgeTagWindowExample::DeclareType() {
  // The quoted names are separate from the C++ ones, so renaming a member in code does not change
  // the name it is registered under.
  engine::Reflect<AgeTagWindowExample>("AgeTagWindowExample")
      .Base<engine::Behaviour>()
      .Field("day", &AgeTagWindowExample::day)
      .Field("month", &AgeTagWindowExample::month)
      .Field("year", &AgeTagWindowExample::year)
      .Field("parent", &AgeTagWindowExample::parent)
      .Field("firstText", &AgeTagWindowExample::firstText)
      .Field("errorText", &AgeTagWindowExample::errorText)
      .Field("error", &AgeTagWindowExample::error)
      .Field("policyUrl", &AgeTagWindowExample::policyUrl)
      .Method("Show", &AgeTagWindowExample::Show)
      .Method("Hide", &AgeTagWindowExample::Hide)
      .Method("SetAge", &AgeTagWindowExample::SetAge)
      .Method("PrivacyPolicy", &AgeTagWindowExample::PrivacyPolicy);
}
