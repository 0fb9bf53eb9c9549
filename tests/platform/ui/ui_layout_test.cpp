/*
 * Checks where interface elements end up, in canvas units with the origin at the lower left. Most
 * tests build boxes under the fixture's canvas, call ForceUpdateCanvases to apply the layout
 * without running a frame, and compare the resulting rectangles. They cover anchors, canvas
 * scaling, drawing order, vertical stacks, text wrapping, masks and scrollbar handles.
 */
#include <gtest/gtest.h>

#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout_parts.h"
#include "platform/ui/ui_scrollbar.h"
#include "platform/ui/ui_text.h"
#include "platform/ui/ui_kit_fixture.h"

namespace ui_test {
namespace {

using engine::Rect;
using engine::Vector2;

// One way of placing a child. The size is added to the span between the anchors: with anchors at
// opposite corners, {-20, -10} in a 400x200 parent gives 380x190. The position moves the pivot
// away from the anchors.
struct PlacementCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  Rect expected;  // in a parent box of 400x200 whose lower-left corner is at (440, 260)
};

class UiLayoutTest : public UiKitTest {};

TEST_F(UiLayoutTest, RectanglesArePlacedByAnchorsPivotAndSize) {
  // In the top edge case the anchors lie on the parent's top at 460. The pivot is the child's own
  // top, moved down 10 to 450, and a height of 40 puts the lower edge at 410.
  const PlacementCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335, 100, 50}},
      {"moved from the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -20}, {100, 50}, {620, 315, 100, 50}},
      {"stretched with an inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {450, 265, 380, 190}},
      {"top edge, pivot on its top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {440, 410, 400, 40}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {20, 20}, {445, 265, 20, 20}},
  };
  engine::GameObject* parent = Box(root, "Parent", {0, 0}, {400, 200});
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* child = Box(parent, c.what, c.position, c.size);
    auto& rect = RectOf(child);
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    engine::UiCanvas::ForceUpdateCanvases();
    // Checked again for each case, because adding children must leave the parent's rectangle
    // alone.
    EXPECT_EQ(RectOf(parent).CanvasRect(), (Rect{440, 260, 400, 200}));
    EXPECT_EQ(rect.CanvasRect(), c.expected);
  }
}

TEST_F(UiLayoutTest, TheCanvasIsAsWideAsTheScreenShapeAndDrawsLaterSiblingsOnTop) {
  engine::Screen::SetSize(1440, 720);
  EXPECT_EQ(canvas->Size(), Vector2(1440, 720));
  engine::Screen::SetSize(720, 1440);
  // The height stays 720 units, so 1440 pixels make two pixels a unit and the width becomes 720 /
  // 2 = 360.
  EXPECT_EQ(canvas->Size(), Vector2(360, 720));
  EXPECT_EQ(canvas->ScreenToCanvas({720, 1440}), Vector2(360, 720));
  canvas->minimumWidth = 880;
  // 360 units would be narrower than the minimum, so the width is raised to 880 and the height
  // follows the screen's shape: 880 * 1440 / 720 = 1760.
  EXPECT_EQ(canvas->Size(), Vector2(880, 1760)) << "a narrow screen shows the interface smaller";
  EXPECT_EQ(canvas->ScreenToCanvas({720, 1440}), Vector2(880, 1760));
  EXPECT_EQ(canvas->CanvasToScreen({880, 1760}), Vector2(720, 1440));
  engine::Screen::SetSize(1280, 720);
  EXPECT_EQ(canvas->Size(), Vector2(1280, 720)) << "a wide screen is not affected";
  canvas->minimumWidth = 0;

  engine::GameObject* back = Box(root, "Back", {0, 0}, {100, 100});
  engine::GameObject* front = Box(root, "Front", {0, 0}, {100, 100});
  // Made last but placed under Back. The order must follow the tree, a parent, then its children,
  // then the next sibling, and not the order of creation.
  engine::GameObject* inner = Box(back, "Inner", {0, 0}, {10, 10});
  engine::UiCanvas::ForceUpdateCanvases();
  const int backOrder = back->GetComponent<engine::UiGraphic>()->sortingOrder;
  EXPECT_LT(backOrder, inner->GetComponent<engine::UiGraphic>()->sortingOrder);
  EXPECT_LT(inner->GetComponent<engine::UiGraphic>()->sortingOrder, front->GetComponent<engine::UiGraphic>()->sortingOrder);
}

TEST_F(UiLayoutTest, AStackPutsItsActiveChildrenUnderEachOtherAndFitsTheirHeight) {
  // Starts with no height; the stack has to set it from the children.
  engine::GameObject* list = Box(root, "List", {0, 0}, {300, 0}, false);
  list->AddComponent<engine::UiVerticalStack>()->spacing = 20;
  const float heights[] = {50, 30, 70};
  std::vector<engine::GameObject*> items;
  for (float h : heights) items.push_back(Box(list, "Item", {0, 0}, {0, h}));
  engine::UiCanvas::ForceUpdateCanvases();
  const Rect whole = RectOf(list).CanvasRect();
  EXPECT_FLOAT_EQ(whole.height, 50 + 20 + 30 + 20 + 70);
  // A rectangle's y is its lower edge, so y plus height is the top. The first item must touch the
  // top of the list.
  EXPECT_FLOAT_EQ(RectOf(items[0]).CanvasRect().y + 50, whole.y + whole.height);
  EXPECT_FLOAT_EQ(RectOf(items[1]).CanvasRect().y + 30, RectOf(items[0]).CanvasRect().y - 20);
  // The items were made with width 0, so this shows that the stack stretches them to its own
  // width.
  EXPECT_FLOAT_EQ(RectOf(items[2]).CanvasRect().width, 300);

  items[1]->SetActive(false);
  engine::UiCanvas::ForceUpdateCanvases();
  // A hidden child gives up its gap as well as its height: 140, not 160.
  EXPECT_FLOAT_EQ(RectOf(list).CanvasRect().height, 50 + 20 + 70);
  EXPECT_FLOAT_EQ(RectOf(items[2]).CanvasRect().y + 70, RectOf(items[0]).CanvasRect().y - 20);
}

TEST_F(UiLayoutTest, TextWrapsAtItsWidthAndShowsMarkupAsWritten) {
  engine::GameObject* box = Box(root, "Text", {0, 0}, {200, 0}, false);
  auto* text = box->AddComponent<engine::UiText>();
  text->fontSize = 20;
  text->fitHeight = true;
  text->text = "<b>bold</b> and <color=red>red</color>\nsecond line";
  // At this width nothing needs wrapping, so the line break in the text is what makes two lines.
  const auto wide = text->WrappedLines(100000);
  ASSERT_EQ(wide.size(), 2u);
  EXPECT_EQ(wide[0], "<b>bold</b> and <color=red>red</color>");
  EXPECT_EQ(wide[1], "second line");

  const auto narrow = text->WrappedLines(200);
  EXPECT_GT(narrow.size(), 2u);
  // The lines are joined with spaces, so a tag broken across two lines would not be found in one
  // piece.
  std::string joined;
  for (const auto& line : narrow) joined += line + " ";
  EXPECT_NE(joined.find("<color=red>"), std::string::npos);
  engine::UiCanvas::ForceUpdateCanvases();
  EXPECT_FLOAT_EQ(RectOf(box).CanvasRect().height, text->PreferredHeight(200));
  EXPECT_GT(text->PreferredHeight(200), text->PreferredHeight(100000));

  // A word wider than the line is cut, never lost.
  text->text = std::string(400, 'W');
  // Joined with nothing in between, the pieces must give back the same 400 letters.
  std::string cut;
  for (const auto& line : text->WrappedLines(200)) cut += line;
  EXPECT_EQ(cut, std::string(400, 'W'));
  EXPECT_GT(text->WrappedLines(200).size(), 1u);
}

TEST_F(UiLayoutTest, AMaskClipsDrawingAndTouchesToItsRectangle) {
  engine::UiQuads quads;
  // The clip keeps x from 50 to 100 and y from 0 to 25. The texture coordinates must be cut in the
  // same proportion, to 0.5 and 0.25, or the picture would be squeezed instead of clipped.
  quads.Add({0, 0}, {100, 100}, {0, 0, 1, 1}, Rect{50, 0, 100, 25});
  ASSERT_EQ(quads.vertices.size(), 4u);
  EXPECT_EQ(quads.vertices[0], engine::Vector3(50, 0, 0));
  EXPECT_EQ(quads.vertices[2], engine::Vector3(100, 25, 0));
  EXPECT_FLOAT_EQ(quads.uvs[0].x, 0.5f);
  EXPECT_FLOAT_EQ(quads.uvs[2].y, 0.25f);
  quads.Add({0, 0}, {10, 10}, {0, 0, 1, 1}, Rect{20, 20, 5, 5});
  EXPECT_EQ(quads.vertices.size(), 4u) << "a quad outside the clip is left out";

  engine::GameObject* view = Box(root, "View", {0, 0}, {200, 100});
  view->AddComponent<engine::UiRectMask>();
  engine::GameObject* inside = Box(view, "Tall", {0, 0}, {100, 400});
  engine::UiCanvas::ForceUpdateCanvases();
  auto* graphic = inside->GetComponent<engine::UiGraphic>();
  EXPECT_TRUE(graphic->Contains({640, 360}));
  // The tall box reaches from 160 to 560, so y = 480 is inside it; the mask, 310 to 410, is what
  // refuses the point.
  EXPECT_FALSE(graphic->Contains({640, 360 + 120})) << "above the view";
}

TEST_F(UiLayoutTest, AScrollbarHandleCoversItsShareAtItsValue) {
  engine::GameObject* bar = Box(root, "Bar", {0, 0}, {400, 20});
  // Has no size of its own: the scrollbar must set both its width and its place.
  engine::GameObject* handle = Box(bar, "Handle", {0, 0}, {0, 0});
  auto* scrollbar = bar->AddComponent<engine::UiScrollbar>();
  scrollbar->handle.Reset(&RectOf(handle));
  scrollbar->SetSize(0.25f);
  scrollbar->SetValue(0.0f);
  engine::UiCanvas::ForceUpdateCanvases();
  // A quarter of the 400 wide bar is 100, and value 0 puts it at the bar's left end.
  EXPECT_EQ(RectOf(handle).CanvasRect(), (Rect{440, 350, 100, 20}));
  scrollbar->SetValue(1.0f);
  // Cut to 1, the handle fills the bar and has no room to slide, so even at value 1 it starts at
  // 440.
  scrollbar->SetSize(1.5f);
  engine::UiCanvas::ForceUpdateCanvases();
  EXPECT_EQ(RectOf(handle).CanvasRect(), (Rect{440, 350, 400, 20})) << "the size is a share, at most all";
}

}  // namespace
}  // namespace ui_test
