#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.h"
#include "platform/math/vector_math.h"
#include "platform/resources/object_template.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/ref.h"

namespace engine {
class UiButton;
class UiRect;
class UiScrollbar;
class UiText;
}  // namespace engine
class StoppableScroll;

// The consent screen of the first start. Asked to, it probes the network, downloads the
// policy as plain text, cuts it into paragraphs and shows them in a scroll view that keeps
// four paragraphs live at a time. Accepting stores the consent marker "quortel"; once it is
// stored the screen closes itself at once. Every path ends in Close, which runs once.
class PrivacyPolicy : public engine::Behaviour {
 public:
  static void DeclareType();
  // Raised with true when the screen closes / when the player asks to read the policy.
  static engine::Event<bool> onClosed;
  static engine::Event<bool> onShow;

  bool persistent = false;
  bool doneGenerating = false;
  std::string textErrorConnection = "No internet connection.";
  std::string textErrorUnexpected = "Unexpected error occurred.";
  // The plain-text policy, and the page fetched first only to see whether the network works.
  std::string url;
  std::string connectivityUrl;
  std::string prefsMarker = "quortel";
  engine::Ref<engine::UiText> initialTextObject;
  engine::Ref<engine::UiText> errorTextObject;
  engine::Ref<engine::UiButton> startButton;
  engine::Ref<engine::UiScrollbar> progressBar;
  engine::Ref<engine::UiRect> contentRect;
  engine::Ref<StoppableScroll> stoppableScroll;
  std::shared_ptr<engine::ObjectTemplate> paragraphTemplate;
  engine::Ref<engine::UiScrollbar> scroll;
  float sumHeight = 0;
  engine::Ref<engine::GameObject> eventSystem;
  engine::Vector2 scrollRectSize{0.0f};
  engine::Vector2 scrollrectPosition{0.0f};
  std::vector<engine::Ref<engine::UiRect>> paragraphsObjs;
  std::vector<float> sizes;
  int currentMin = 0;
  int currentMax = 3;

  // The boot loader's call: closes at once when the marker is stored, else shows the screen.
  void Active();
  // The start button: probes the network, then downloads the policy.
  void Show();
  // The accept button and the end of every path: tells the listeners, stores the marker, keeps
  // the event dispatch alive and destroys the screen. Later calls do nothing.
  void Close();
  bool CheckPrefs() const;
  void SetPrefs();
  bool IsClosed() const { return closed_; }

  static const char* GetTag() { return "[PrivacyPolicy] "; }

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Probe();
  engine::Routine Download();
  void ShowError(const std::string& text);
  void BuildParagraphs(const std::string& text);
  void ShiftWindow();
  void SetLive(int index, bool live);

  bool awake_ = false;
  bool closed_ = false;
};
