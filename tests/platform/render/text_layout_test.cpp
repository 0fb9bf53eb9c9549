// Text meshes: block anchors, line alignment and breaks, characters the font lacks.
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

#include <tuple>

#include "platform/base/runtime_platform.h"
#include "platform/render/font.h"
#include "platform/render/texture.h"
#include "platform/resources/resources.h"
#include "support/engine_fixture.h"

namespace {

using namespace engine;

// All tests lay out into the one mesh, so its vertices and UVs belong to the latest Layout call;
// anything needed from an earlier call has to be kept in a local.
class TextLayoutTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    font_ = Font::Default();
    // Skipping in SetUp keeps the test body from running, so Layout can dereference the font
    // without checking it.
    if (!font_) GTEST_SKIP() << "DejaVu Sans is not installed";
  }
  Bounds Layout(const std::string& text, TextAnchor anchor, TextAlignment alignment = TextAlignment::Left,
                float size = 1.0f) {
    TextLayout layout;
    layout.anchor = anchor;
    layout.alignment = alignment;
    layout.size = size;
    BuildTextMesh(*font_, text, layout, mesh_);
    return mesh_.GetBounds();
  }
  std::shared_ptr<Font> font_;
  Mesh mesh_;
};

TEST_F(TextLayoutTest, AnchorPutsThatPointOfTheBlockAtTheOrigin) {
  struct Case {
    TextAnchor anchor;
    float x;  // where the origin lies across the block: 0 left, 0.5 centre, 1 right
    float y;  // and up it: 1 top, 0.5 middle, 0 bottom
  };
  const Case cases[] = {{TextAnchor::UpperLeft, 0, 1},          {TextAnchor::UpperCenter, 0.5f, 1},
                        {TextAnchor::UpperRight, 1, 1},         {TextAnchor::MiddleLeft, 0, 0.5f},
                        {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::MiddleRight, 1, 0.5f},
                        {TextAnchor::LowerLeft, 0, 0},          {TextAnchor::LowerCenter, 0.5f, 0},
                        {TextAnchor::LowerRight, 1, 0}};
  for (const Case& c : cases) {
    const Bounds b = Layout("Lap 1/3", c.anchor, TextAlignment::Left, 2.0f);
    // Walks the fraction x across the block from its left edge and expects to land on zero. For a
    // centred anchor and a block 4 wide, Min().x is -2 and -2 + 4 * 0.5 = 0.
    EXPECT_NEAR(b.Min().x + b.Size().x * c.x, 0.0f, 1e-4f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(b.Min().y + b.Size().y * c.y, 0.0f, 1e-4f) << static_cast<int>(c.anchor);
    // One line is as tall as ascent minus descent, scaled by the size, whatever glyphs it holds;
    // LineHeight only matters between lines.
    EXPECT_NEAR(b.Size().y, 2.0f * (font_->Ascent() - font_->Descent()), 1e-4f);
  }
}

TEST_F(TextLayoutTest, LineBreaksStackLinesAndAlignmentPlacesTheShortOne) {
  const Bounds one = Layout("WWWW", TextAnchor::UpperLeft);
  const Bounds two = Layout("WWWW\nW", TextAnchor::UpperLeft);
  EXPECT_NEAR(two.Size().y - one.Size().y, font_->LineHeight(), 1e-4f);
  EXPECT_NEAR(two.Size().x, one.Size().x, 1e-4f);
  // Four glyphs on the first line and one on the second, at four vertices each; the line break
  // adds no quad. The mesh still holds the two-line text here.
  EXPECT_EQ(mesh_.Vertices().size(), 5u * 4u);

  auto lastGlyphLeft = [&](TextAlignment alignment) {
    Layout("WWWW\nW", TextAnchor::UpperLeft, alignment);
    // The first line fills vertices 0 to 15 with its four glyphs, so index 16 starts the fifth.
    return mesh_.Vertices()[16].x;  // the first corner of the second line's glyph
  };
  const float left = lastGlyphLeft(TextAlignment::Left);
  const float center = lastGlyphLeft(TextAlignment::Center);
  const float right = lastGlyphLeft(TextAlignment::Right);
  EXPECT_LT(left, center);
  EXPECT_LT(center, right);
  // Centring shifts the short line by half the free width and right alignment by all of it, so the
  // two steps are equal.
  EXPECT_NEAR(center - left, right - center, 1e-4f);
  // "\r\n" breaks the same way.
  EXPECT_NEAR(Layout("WWWW\r\nW", TextAnchor::UpperLeft).Size().y, two.Size().y, 1e-5f);
}

TEST_F(TextLayoutTest, MissingCharactersAndBrokenBytesShowAsQuestionMarks) {
  Layout("?", TextAnchor::UpperLeft);
  // This has to be a copy, because the next Layout call overwrites the mesh.
  const auto question = mesh_.Uvs();
  Layout("\xE4\xB8\xAD", TextAnchor::UpperLeft);  // a character the font texture lacks
  // Comparing the whole list also checks the count: the three bytes of one character must give one
  // question mark, not three.
  EXPECT_EQ(mesh_.Uvs(), question);
  Layout("\xFF", TextAnchor::UpperLeft);
  EXPECT_EQ(mesh_.Uvs(), question);
  // A lead byte that announces a second byte, with the text ending before it arrives.
  Layout("\xC3", TextAnchor::UpperLeft);  // cut short
  EXPECT_EQ(mesh_.Uvs(), question);
  Layout("\xC3\xA9\xE2\x82\xAC", TextAnchor::UpperLeft);  // e acute and the euro sign are there
  // Five bytes decode to two characters, hence two quads of four vertices.
  EXPECT_EQ(mesh_.Vertices().size(), 8u);
  EXPECT_NE(mesh_.Uvs()[0], question[0]);
  // Spaces take room but draw nothing; an empty text has a line's height.
  Layout("  ", TextAnchor::UpperLeft);
  EXPECT_TRUE(mesh_.Vertices().empty());
  // The mesh has no vertices here, so the width must come from the advances of the spaces and not
  // from the quads.
  EXPECT_GT(mesh_.GetBounds().Size().x, 0.0f);
  EXPECT_GT(Layout("", TextAnchor::UpperLeft).Size().y, 0.0f);
}

// Headless, the glyph texture keeps its size but no pixels; the glyphs lay out as they do drawn.
TEST(FontTest, HeadlessGlyphTextureKeepsItsSizeOnly) {
  auto bytes = Resources::ReadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  if (!bytes) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto drawn = Font::FromTtf(*bytes, "DejaVuSans");
  Platform::SetHeadless(true);
  auto headless = Font::FromTtf(*bytes, "DejaVuSans");
  // The flag is global, so it is switched back before the first assertion; a failing ASSERT
  // returns from the test and would otherwise leave later tests headless.
  Platform::SetHeadless(false);
  ASSERT_TRUE(drawn && headless);
  EXPECT_EQ(drawn->Atlas()->Width(), headless->Atlas()->Width());
  EXPECT_EQ(drawn->Atlas()->Height(), headless->Atlas()->Height());
  EXPECT_FALSE(drawn->Atlas()->Pixels().rgba.empty());
  EXPECT_TRUE(headless->Atlas()->Pixels().rgba.empty());
  // A capital, a letter that reaches below the baseline, and an accented one outside ASCII.
  for (const uint32_t code : {uint32_t{'A'}, uint32_t{'g'}, uint32_t{0xE9}}) {
    const Glyph* a = drawn->Find(code);
    const Glyph* b = headless->Find(code);
    ASSERT_TRUE(a && b) << code;
    // The comparison is exact, with no tolerance: metrics and texture coordinates must come out of
    // the same calculation in both modes.
    EXPECT_EQ(std::tie(a->x0, a->x1, a->y0, a->y1, a->u0, a->u1, a->v0, a->v1, a->advance),
              std::tie(b->x0, b->x1, b->y0, b->y1, b->u0, b->u1, b->v0, b->v1, b->advance))
        << code;
  }
}

TEST(FontTest, BrokenFontFilesGiveNoFont) {
  EXPECT_EQ(Font::FromTtf("", "Fonts/Empty"), nullptr);
  EXPECT_EQ(Font::FromTtf(std::string(64, 'x'), "Fonts/Junk"), nullptr);
  // The length is passed because the literal starts with a zero byte; without it the string would
  // end there and be empty. The result is 206 bytes long.
  auto bytes = std::string("\x00\x01\x00\x00\x00\x05", 6) + std::string(200, '\0');
  EXPECT_EQ(Font::FromTtf(bytes, "Fonts/Truncated"), nullptr);
}

}  // namespace
