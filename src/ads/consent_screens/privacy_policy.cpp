/*
 * Runs the consent screen from its first wake to its destruction. Show starts Probe, which on
 * success starts Download, which hands the text to BuildParagraphs; from then on Update lets
 * ShiftWindow slide the live window over the finished paragraphs. The stored marker is looked up
 * on the first wake, in Active and in Show, and finding it leads straight to Close. The closed_
 * flag is shared by these steps: once it is set, Show, Close and Update do nothing more.
 */
#include "ads/consent_screens/privacy_policy.h"

#include <cmath>

#include "ads/consent_screens/policy_text.h"
#include "ads/consent_screens/stoppable_scroll.h"
#include "ads/parameters/log_safe_text.h"
#include "platform/base/global_state.h"
#include "platform/base/log.h"
#include "platform/net/web_requests.h"
#include "platform/reflect/type_registry.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/store/key_value_store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_text.h"

using engine::Log;

engine::Event<bool> PrivacyPolicy::onClosed;
engine::Event<bool> PrivacyPolicy::onShow;

namespace {

// The events are static and outlive a screen, so a global state reset has to clear them; otherwise
// handlers added before it would stay subscribed.
const engine::GlobalState::SignUp policyEventsReset([] {
  PrivacyPolicy::onClosed.Clear();
  PrivacyPolicy::onShow.Clear();
});

// The gap the content's stack leaves between paragraphs.
constexpr float kParagraphGap = 20.0f;

// A reference that is not set is skipped, so a screen without, say, a progress bar still works.
void SetShown(engine::Component* component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace

bool PrivacyPolicy::CheckPrefs() const { return engine::Store::Get().HasKey(prefsMarker); }

void PrivacyPolicy::SetPrefs() {
  engine::KeyValueStore& store = engine::Store::Get();
  store.SetInt(prefsMarker, 1);
  // A failed save is only logged and Close carries on; without a stored marker the screen may ask
  // again on a later start.
  if (!store.Save()) Log::Error(std::string(GetTag()) + "The consent marker could not be saved");
}

// The screen's object wakes the first time it is active.
void PrivacyPolicy::OnEnable() {
  if (awake_) return;
  awake_ = true;
  if (persistent) gameObject().SetPersistent();
  if (CheckPrefs()) Close();
}

void PrivacyPolicy::Active() {
  if (CheckPrefs()) {
    Close();
    return;
  }
  gameObject().SetActive(true);
}

void PrivacyPolicy::Show() {
  if (closed_) return;
  // Raised before the marker is checked, so when consent is already stored the listeners get
  // onShow and then onClosed.
  Fire(onShow, true);
  if (CheckPrefs()) {
    Close();
    return;
  }
  // The button goes away before the probe starts, so a second press cannot start a second probe
  // beside it.
  SetShown(startButton.Get(), false);
  StartRoutine("Probe", Probe());
}

void PrivacyPolicy::Close() {
  if (closed_) return;
  // Set before the listeners are told, so a listener that calls Close again returns at once
  // instead of closing twice.
  closed_ = true;
  // Nothing the screen started may come back to it.
  StopAllRoutines();
  CancelInvoke();
  // Listeners run before the marker is stored: on a first acceptance CheckPrefs still returns
  // false inside them.
  Fire(onClosed, true);
  SetPrefs();
  if (!eventSystem) {
    if (auto* dispatch = gameObject().GetComponentInChildren<engine::UiEventSystem>(true))
      eventSystem.Reset(&dispatch->gameObject());
  }
  if (engine::GameObject* dispatch = eventSystem.Get()) {
    // Destroying the screen takes its children along, so a dispatch object below it is moved to
    // the root first. One that sits elsewhere stays where it is.
    if (dispatch->transform().IsChildOf(transform())) dispatch->transform().SetParent(nullptr);
  } else {
    Log::Info(std::string(GetTag()) + "Cannot get eventSystem!");
  }
  engine::World::Get().Destroy(&gameObject());
}

// A failure here shows the connection text, while a failure in Download shows the unexpected-error
// text, so the player can tell the two apart.
engine::Routine PrivacyPolicy::Probe() {
  // Only whether it answers counts; its size is the web requests' own limit.
  auto request = engine::WebRequests::Get(connectivityUrl);
  co_await engine::WaitFor(request);
  if (request->HasError()) {
    ShowError(textErrorConnection);
    co_return;
  }
  StartRoutine("Download", Download());
}

engine::Routine PrivacyPolicy::Download() {
  auto request = engine::WebRequests::Get(url, policy_text::kMaxBytes);
  SetShown(progressBar.Get(), true);
  SetShown(startButton.Get(), false);
  SetShown(initialTextObject.Get(), false);
  // Polls once a frame instead of waiting for the request as Probe does, so that the bar can
  // follow the progress.
  while (!request->IsDone()) {
    if (engine::UiScrollbar* bar = progressBar.Get()) bar->SetSize(request->Progress());
    co_await engine::NextFrame();
  }
  SetShown(progressBar.Get(), false);
  if (request->HasError()) {
    Log::Error(std::string(GetTag()) + ": error : " + WithoutControlCharacters(request->Error()));
    ShowError(textErrorUnexpected);
    co_return;
  }
  BuildParagraphs(request->Text());
  SetShown(scroll.Get(), true);
}

void PrivacyPolicy::ShowError(const std::string& text) {
  if (engine::UiText* error = errorTextObject.Get()) {
    error->text = text;
    error->gameObject().SetActive(true);
  }
  SetShown(initialTextObject.Get(), false);
  Log::Info(std::string(GetTag()) + ": Error: " + text);
}

void PrivacyPolicy::BuildParagraphs(const std::string& text) {
  engine::UiRect* content = contentRect.Get();
  // Returning here leaves doneGenerating false, so Update does not try to shift a window over
  // paragraphs that do not exist.
  if (!content || !paragraphTemplate) {
    Log::Error(std::string(GetTag()) + "The screen has no content or paragraph template");
    return;
  }
  Log::Info(std::string(GetTag()) + "Policy text: " + std::to_string(policy_text::CharacterCount(text)) +
            " characters");
  const policy_text::Paragraphs paragraphs = policy_text::Split(text);
  if (paragraphs.leftOut > 0)
    Log::Warning(std::string(GetTag()) + "The policy has too many paragraphs; " +
                 std::to_string(paragraphs.leftOut) + " are left out");
  const size_t count = paragraphs.pieces.size();
  // Both lists get their full length up front, so an index means the same paragraph in each, even
  // where a copy could not be made and its entry stays empty with height 0.
  paragraphsObjs.assign(count, {});
  sizes.assign(count, 0.0f);
  content->gameObject().SetActive(true);
  engine::SpawnOptions options;
  options.parent = &content->transform();
  options.worldPositionStays = false;
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* paragraph = engine::Instantiate(*paragraphTemplate, options);
    if (!paragraph) continue;
    if (auto* shown = paragraph->GetComponentInChildren<engine::UiText>(true)) shown->text = paragraphs.pieces[i];
    // The layout has to be brought up to date after the text is set; the height read below would
    // otherwise not reflect this paragraph's text.
    engine::UiCanvas::ForceUpdateCanvases();
    engine::UiRect* rect = paragraph->GetComponent<engine::UiRect>();
    if (!rect) Log::Info("null" + std::to_string(i));
    paragraphsObjs[i].Reset(rect);
    sizes[i] = rect ? rect->Height() : 0.0f;
    sumHeight += sizes[i];
    // Paragraphs 0 to 3 stay live, which matches the starting window of currentMin 0 and
    // currentMax 3. The others are switched off only after they have been measured, because
    // ShiftWindow needs their heights.
    if (i >= 4) paragraph->SetActive(false);
  }
  engine::UiCanvas::ForceUpdateCanvases();
  content->anchoredPosition.y -= 0.5f * content->Height();
  doneGenerating = true;
}

void PrivacyPolicy::Update() {
  if (doneGenerating && !closed_) ShiftWindow();
}

void PrivacyPolicy::SetLive(int index, bool live) {
  if (index < 0 || index >= static_cast<int>(paragraphsObjs.size())) return;
  if (engine::UiRect* rect = paragraphsObjs[index].Get()) rect->gameObject().SetActive(live);
}

// Four consecutive paragraphs are live; when the content has moved half its height past its
// anchor the window moves one paragraph on (or back), and the content moves by the two half
// heights and the gap, so that the text under the finger stays where it is.
void PrivacyPolicy::ShiftWindow() {
  engine::UiRect* content = contentRect.Get();
  if (!content) return;
  scrollrectPosition = content->anchoredPosition;
  scrollRectSize = engine::Vector2(content->Width(), content->Height());
  const float y = scrollrectPosition.y;
  const float h = scrollRectSize.y;
  const int last = static_cast<int>(paragraphsObjs.size()) - 1;
  // With a content height of 800 the window moves on at y = 400. If the paragraph leaving is 200
  // high and the one arriving 300, y drops by 100 + 150 + 20 = 270, to 130.
  if (y >= 0.5f * h && currentMax < last) {
    SetLive(currentMax + 1, true);
    SetLive(currentMin, false);
    engine::UiCanvas::ForceUpdateCanvases();
    // The heights are looked up before the counters move: currentMax + 1 is still the arriving
    // paragraph and currentMin the leaving one.
    content->anchoredPosition.y -= 0.5f * sizes[currentMax + 1] + 0.5f * sizes[currentMin] + kParagraphGap;
    ++currentMin;
    ++currentMax;
    // The content has just been moved by code, so the drag in progress is cut and scrolling goes
    // on with a new one.
    if (StoppableScroll* view = stoppableScroll.Get()) view->StopDrag();
  }
  // Rounding down lets a position just short of the edge count: with a height of 800, y = -399.4
  // becomes -400 and passes. For a positive height this step and the one above exclude each other,
  // so the window moves by at most one paragraph a frame.
  if (std::floor(y) <= std::floor(-0.5f * h) && currentMin > 0) {
    SetLive(currentMin - 1, true);
    SetLive(currentMax, false);
    engine::UiCanvas::ForceUpdateCanvases();
    content->anchoredPosition.y += 0.5f * sizes[currentMax] + 0.5f * sizes[currentMin - 1] + kParagraphGap;
    --currentMin;
    --currentMax;
    if (StoppableScroll* view = stoppableScroll.Get()) view->StopDrag();
  }
}

void PrivacyPolicy::DeclareType() {
  engine::Reflect<PrivacyPolicy>("PrivacyPolicy")
      .Base<engine::Behaviour>()
      .Field("persistent", &PrivacyPolicy::persistent)
      .Field("textErrorConnection", &PrivacyPolicy::textErrorConnection)
      .Field("textErrorUnexpected", &PrivacyPolicy::textErrorUnexpected)
      .Field("url", &PrivacyPolicy::url)
      .Field("connectivityUrl", &PrivacyPolicy::connectivityUrl)
      .Field("prefsMarker", &PrivacyPolicy::prefsMarker)
      .Field("initialTextObject", &PrivacyPolicy::initialTextObject)
      .Field("errorTextObject", &PrivacyPolicy::errorTextObject)
      .Field("startButton", &PrivacyPolicy::startButton)
      .Field("progressBar", &PrivacyPolicy::progressBar)
      .Field("contentRect", &PrivacyPolicy::contentRect)
      .Field("stoppableScroll", &PrivacyPolicy::stoppableScroll)
      .Field("paragraphTemplate", &PrivacyPolicy::paragraphTemplate)
      .Field("scroll", &PrivacyPolicy::scroll)
      .Field("eventSystem", &PrivacyPolicy::eventSystem)
      .Field("currentMin", &PrivacyPolicy::currentMin)
      .Field("currentMax", &PrivacyPolicy::currentMax)
      .Method("Active", &PrivacyPolicy::Active)
      .Method("Show", &PrivacyPolicy::Show)
      .Method("Close", &PrivacyPolicy::Close);
}
