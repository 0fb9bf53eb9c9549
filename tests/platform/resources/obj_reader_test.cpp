/*
 * Feeds OBJ text from string literals to ParseObj and checks the arrays it builds, or the reason
 * it gives when it refuses the text. A face corner is a position/uv/normal triple, and equal
 * triples share one vertex.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/mesh_data.h"

namespace engine {
namespace {

TEST(ObjReaderTest, ReadsCornersOnceAndFansPolygons) {
  std::string reason;
  // Fanning the quad from its first corner gives 0 1 2 and 0 2 3. With four vertices read, -4, -2
  // and -1 mean vertices 1, 3 and 4, so the last face repeats known corners and adds just the
  // indices 0 2 3.
  auto mesh = ParseObj(
      "# a quad and a triangle sharing corners\r\n"
      "v 0 0 0 1 0 0\r\nv +1 0 0 0 1 0\nv 1 1 0 0 0 1\n  v 0 1 0 1 1 1\n"
      "vt 0 0\nvt 1 1\nvn 0 0 -1\n\n"
      "f 1/1/1 2/1/1 3/2/1 4/2/1\n"
      "f -4/1/1 -2/2/1 -1/2/1",
      &reason);
  ASSERT_NE(mesh, nullptr) << reason;
  EXPECT_EQ(mesh->indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 0, 2, 3}));
  ASSERT_EQ(mesh->positions.size(), 4u);
  EXPECT_EQ(mesh->positions[1], Vector3(1, 0, 0));
  ASSERT_EQ(mesh->colors.size(), 4u);
  EXPECT_EQ(mesh->colors[2], Color(0, 0, 1, 1));
  EXPECT_EQ(mesh->uvs[2], Vector2(1, 1));
  EXPECT_EQ(mesh->normals[3], Vector3(0, 0, -1));
}

TEST(ObjReaderTest, SameCornerWithAnotherNormalIsAnotherVertex) {
  std::string reason;
  // The second face uses the same three positions with the other normal, so no triple repeats and
  // 3 + 3 = 6 vertices come out.
  auto mesh = ParseObj("v 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nvn 0 0 -1\nf 1//1 2//1 3//1\nf 1//2 3//2 2//2\n", &reason);
  ASSERT_NE(mesh, nullptr) << reason;
  EXPECT_EQ(mesh->positions.size(), 6u);
  EXPECT_TRUE(mesh->colors.empty());
  EXPECT_TRUE(mesh->uvs.empty());
}

TEST(ObjReaderTest, MalformedTextNamesTheLine) {
  // Lines and indices both count from 1. With three vertices, 4, 0 and -4 all fall outside, and
  // 1/1 fails because the text has no vt line.
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"v 1 2 3\nv 1 2\n", "line 2: bad vertex"},
      {"v 1.5x 2 3\n", "line 1: bad vertex"},
      {"vt 0\n", "line 1: bad texture coordinate"},
      {"vn 0 0\n", "line 1: bad normal"},
      {"v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: face with fewer than 3 corners"},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 4\n", "line 4: bad face corner \"4\""},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n", "line 4: bad face corner \"0\""},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/1 2 3\n", "line 4: bad face corner \"1/1\""},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1/x 2 3\n", "line 4: bad face corner \"1/x\""},
      {"v 0 0 0\nv 1 0 0\nv 0 1 0\nf -4 2 3\n", "line 4: bad face corner \"-4\""},
      {"f /1 2 3\n", "line 1: bad face corner \"/1\""},
  };
  for (const auto& c : cases) {
    std::string reason;
    EXPECT_EQ(ParseObj(c.text, &reason), nullptr) << c.text;
    EXPECT_EQ(reason, c.reason) << c.text;
  }
}

}  // namespace
}  // namespace engine
