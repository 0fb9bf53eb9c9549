/*
 * Taps and drags buttons, dropdowns and scroll views with a scripted finger and checks what they
 * report. Touches are given in screen pixels and go through the event dispatch to the widget under
 * them. The button tests count clicks in two places, the dropdown tests collect change
 * notifications, and the scroll tests read the position of the content. UiScrollTest builds on the
 * same fixture and adds a masked view with tall content.
 */
#include <gtest/gtest.h>

#include "platform/reflect/type_registry.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_dropdown.h"
#include "platform/ui/ui_dropdown_list.h"
#include "platform/ui/ui_kit_fixture.h"
#include "platform/ui/ui_layout_parts.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_text.h"

namespace ui_test {
namespace {

using engine::Vector2;

// What a button calls by name.
class Clicks : public engine::Behaviour {
 public:
  int pressed = 0;
  void PressedAction() { ++pressed; }
};

// A scroll view whose subclass takes over the drag: the first update ends it.
class ShortScroll : public engine::UiScrollView {
 public:
  int ended = 0;
  void OnDrag(engine::PointerEventData& data) override {
    // Clearing the flag tells the dispatch that the drag is over, so releasing the finger does not
    // end it a second time. The base OnDrag is not called, so the content stays where it is.
    data.dragging = false;
    OnEndDrag(data);
  }
  void OnEndDrag(engine::PointerEventData& data) override {
    ++ended;
    UiScrollView::OnEndDrag(data);
  }
};

class UiInputTest : public UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    // Registers the method under its text name, which is how a button's methodToCall refers to it.
    engine::Reflect<Clicks>("UiTestClicks").Base<engine::Behaviour>().Method("PressedAction", &Clicks::PressedAction);
    clicks = root->AddComponent<Clicks>();
  }

  // A click leaves by two ways: the named method on `clicks` counts in `pressed`, the onClick
  // listener in `raised`. Tests compare both to see that each fires once.
  engine::UiButton* MakeButton(Vector2 at) {
    engine::GameObject* object = Box(root, "Button", at, {200, 80});
    auto* button = object->AddComponent<engine::UiButton>();
    button->target.Reset(clicks);
    button->methodToCall = "PressedAction";
    button->onClick.Add(this, &kTag, [this] { ++raised; });
    return button;
  }

  // Needs a count above 10, because option 10 is selected at the start.
  engine::UiDropdown* MakeDropdown(int count) {
    engine::GameObject* object = Box(root, "Dropdown", {0, 200}, {200, 60});
    engine::GameObject* caption = Box(object, "Caption", {0, 0}, {200, 60}, false);
    auto* dropdown = object->AddComponent<engine::UiDropdown>();
    dropdown->captionText.Reset(caption->AddComponent<engine::UiText>());
    std::vector<std::string> options;
    for (int i = 0; i < count; ++i) options.push_back("Option " + std::to_string(i));
    dropdown->AddOptions(options);
    // Selected before the listener is added, so this first change does not appear in `changes`.
    dropdown->SetValue(10);
    dropdown->onValueChanged.Add(this, &kTag, [this](int value) { changes.push_back(value); });
    return dropdown;
  }

  // Finds a visible row of the open list, counted from the top of the panel and not from the first
  // option: with option 8 shown first, row 4 holds option 12. Gives null when the list is closed
  // or has no such row.
  static engine::GameObject* Row(engine::UiDropdown& dropdown, int row) {
    engine::GameObject* list = dropdown.List();
    if (!list) return nullptr;
    engine::Transform* found = list->transform().Find("Panel/Row" + std::to_string(row));
    return found ? &found->gameObject() : nullptr;
  }

  static inline const int kTag = 0;
  Clicks* clicks = nullptr;
  int raised = 0;
  std::vector<int> changes;
};

TEST_F(UiInputTest, ATapOnAButtonRaisesItsEventAndCallsItsMethodOnce) {
  engine::UiButton* button = MakeButton({0, 0});
  Frames(1);
  Finger::Tap(button->gameObject());
  Frames(1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(clicks->pressed, 1);

  // The button covers 540 to 740 by 320 to 400, so this point is well outside it.
  Finger::Tap(Vector2(100, 100));
  button->interactable = false;
  Finger::Tap(button->gameObject());
  Frames(1);
  EXPECT_EQ(raised, 1) << "beside the button, then a button that is not interactable";
  EXPECT_EQ(clicks->pressed, 1);
}

TEST_F(UiInputTest, TouchesFindTheirTargetsOnAScreenOfAnyResolution) {
  engine::Screen::SetSize(1920, 1080);
  engine::UiButton* button = MakeButton({300, -200});
  Frames(1);
  // The centre is at (940, 160) in canvas units, so the lower-left corner is at (840, 120). The
  // first tap, ten units inside it, lands at pixel (1275, 195).
  const engine::Rect r = button->GetComponent<engine::UiRect>()->CanvasRect();
  // Canvas units are 1.5 pixels here.
  Finger::Tap(Vector2(r.x + 10, r.y + 10) * 1.5f);
  // Ten units outside the same corner; a wrong scale would make this tap hit or the first one
  // miss.
  Finger::Tap(Vector2(r.x - 10, r.y - 10) * 1.5f);
  Frames(1);
  EXPECT_EQ(raised, 1);
}

TEST_F(UiInputTest, AFingerThatSlidesOffOrIsCoveredMakesNoClick) {
  engine::UiButton* button = MakeButton({0, 0});
  Frames(1);
  const Vector2 centre = Finger::CentreOf(button->gameObject());
  // The button reaches 100 units from its centre, so the finger is released outside it.
  Finger::Drag(centre, centre + Vector2(300, 0));
  Frames(1);
  EXPECT_EQ(raised, 0) << "slid off";

  // A later sibling is drawn above earlier ones, and this one covers the whole button.
  Box(root, "Cover", {0, 0}, {400, 400});
  Frames(1);
  Finger::Tap(centre);
  Frames(1);
  EXPECT_EQ(raised, 0) << "a graphic on top takes the touch";
}

TEST_F(UiInputTest, OnlyOneEventDispatchHandlesATouch) {
  // The fixture has already made one event system; with both handling the touch, the click would
  // count twice.
  Child(root, "SecondEventSystem")->AddComponent<engine::UiEventSystem>();
  engine::UiButton* button = MakeButton({0, 0});
  Frames(1);
  Finger::Tap(button->gameObject());
  Frames(1);
  EXPECT_EQ(raised, 1);
}

TEST_F(UiInputTest, ADropdownOpensItsListAndATappedOptionBecomesTheSelection) {
  engine::UiDropdown* dropdown = MakeDropdown(40);
  Frames(1);
  EXPECT_EQ(dropdown->captionText->text, "Option 10");
  Finger::Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  auto* list = dropdown->List()->GetComponent<engine::UiDropdownList>();
  EXPECT_EQ(list->FirstShown(), 8) << "the selection in the middle of five rows";

  // The list shows options 8 to 12, so its last row is option 12.
  engine::GameObject* row = Row(*dropdown, 4);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->transform().Find("Text")->gameObject().GetComponent<engine::UiText>()->text, "Option 12");
  Finger::Tap(*row);
  Frames(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 12);
  EXPECT_EQ(dropdown->captionText->text, "Option 12");
  EXPECT_EQ(changes, std::vector<int>{12});
}

TEST_F(UiInputTest, DraggingTheListMovesItsOptionsAndATapBesideItClosesIt) {
  engine::UiDropdown* dropdown = MakeDropdown(40);
  Frames(1);
  Finger::Tap(dropdown->gameObject());
  ASSERT_TRUE(dropdown->IsExpanded());
  auto* list = dropdown->List()->GetComponent<engine::UiDropdownList>();
  // Row 2 is the middle one, holding the selected option 10.
  const Vector2 middle = Finger::CentreOf(*Row(*dropdown, 2));
  // Dragging up by three row heights brings later options into view: 8 + 3 = 11.
  Finger::Drag(middle, middle + Vector2(0, dropdown->rowHeight * 3));
  EXPECT_TRUE(dropdown->IsExpanded()) << "a drag is no click";
  EXPECT_EQ(list->FirstShown(), 11);
  // Thirty rows back from 11 would go far below zero, so the position must be clamped.
  Finger::Drag(middle, middle - Vector2(0, dropdown->rowHeight * 30));
  EXPECT_EQ(list->FirstShown(), 0) << "never before the first option";

  // Far from both the dropdown and its list. The tap closes the list without choosing: the value
  // stays at 10 and no change is reported.
  Finger::Tap(Vector2(60, 60));
  Frames(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 10);
  EXPECT_TRUE(changes.empty());
}

class UiScrollTest : public UiInputTest {
 protected:
  // Makes a 400x200 window onto content 1000 units high. The view type is a parameter so that a
  // subclass can be tested in the same scene. The content has no image; the viewport's own image
  // is there to receive the touch.
  template <typename View>
  View* MakeView() {
    engine::GameObject* viewport = Box(root, "Viewport", {0, 0}, {400, 200});
    viewport->AddComponent<engine::UiRectMask>();
    View* view = viewport->AddComponent<View>();
    engine::GameObject* content = Box(viewport, "Content", {0, 0}, {380, 1000}, false);
    view->content.Reset(&RectOf(content));
    return view;
  }
};

TEST_F(UiScrollTest, DraggingMovesTheContentWithTheFingerWithinItsRange) {
  auto* view = MakeView<engine::UiScrollView>();
  Frames(1);
  const Vector2 centre(640, 360);
  Finger::Drag(centre, centre + Vector2(0, 150));
  const float moved = view->content->anchoredPosition.y;
  // The content may lag behind the finger by less than 30 units but must not run ahead of it.
  EXPECT_GT(moved, 120.0f);
  EXPECT_LE(moved, 150.0f);
  EXPECT_FALSE(view->IsDragging());

  // With more than 120 units already covered, two more drags of 300 go past the limit of 500,
  // which is half the content's height.
  Finger::Drag(centre, centre + Vector2(0, 300), 4);
  Finger::Drag(centre, centre + Vector2(0, 300), 4);
  EXPECT_FLOAT_EQ(view->content->anchoredPosition.y, view->MaxY());
  EXPECT_FLOAT_EQ(view->MaxY(), 500.0f) << "the lower edge reaches the anchor point";
  // Five drags of 340 down add up to 1700 units, enough to come from the upper limit to the lower
  // one.
  for (int i = 0; i < 5; ++i) Finger::Drag(centre, centre - Vector2(0, 340), 4);
  EXPECT_FLOAT_EQ(view->content->anchoredPosition.y, view->MinY());
}

TEST_F(UiScrollTest, ASubclassCanEndTheDragItself) {
  auto* view = MakeView<ShortScroll>();
  Frames(1);
  Finger::Drag(Vector2(640, 360), Vector2(640, 560));
  EXPECT_EQ(view->ended, 1) << "ended once, by the subclass, not again on release";
  // The finger moved 200 units, yet the override never passed the movement on.
  EXPECT_FLOAT_EQ(view->content->anchoredPosition.y, 0.0f);
}

}  // namespace
}  // namespace ui_test
