// The OBJ reader. Track meshes run to hundreds of thousands of lines, so it walks the text in
// place (no stream per line, no string per token) and finds repeated corners by hash.
#include <charconv>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "platform/resources/mesh_data.h"

namespace engine {
namespace {

// '\r' counts as space, so files with CRLF line ends leave nothing stuck to the last token. '\n'
// is absent because ParseObj has already cut the text there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// One line of the text, read token by token.
class LineCursor {
 public:
  // Holds pointers into the caller's text, which must outlive the cursor and the views Token
  // returns.
  LineCursor(const char* begin, const char* end) : at_(begin), end_(end) {}

  // An empty view means the line is used up; the face loop in ParseObj stops on that.
  std::string_view Token() {
    SkipSpace();
    const char* start = at_;
    while (at_ < end_ && !IsSpace(*at_)) ++at_;
    return {start, static_cast<size_t>(at_ - start)};
  }

  // Reads as much of a number as there is, as a stream would; false when none starts here.
  bool Float(float& out) {
    SkipSpace();
    // std::from_chars does not accept a leading plus sign, so it is stepped over here.
    if (at_ < end_ && *at_ == '+') ++at_;
    auto [ptr, ec] = std::from_chars(at_, end_, out);
    if (ec != std::errc()) return false;
    at_ = ptr;
    return true;
  }

  bool Floats(float* out, int count) {
    for (int i = 0; i < count; ++i) {
      if (!Float(out[i])) return false;
    }
    return true;
  }

 private:
  void SkipSpace() {
    while (at_ < end_ && IsSpace(*at_)) ++at_;
  }

  const char* at_;
  const char* end_;
};

// Zero-based indices into the file's own lists, with -1 for a uv or normal the corner does not
// name. Corners share a mesh vertex only when all three are equal.
struct Corner {
  long position, uv, normal;
  bool operator==(const Corner&) const = default;
};

struct CornerHash {
  size_t operator()(const Corner& c) const {
    size_t h = static_cast<size_t>(c.position) * 0x9E3779B97F4A7C15ull;
    // Adding 1 turns the -1 of an absent index into 0. Mixing in the shifted hash makes the order
    // of the three indices count.
    h ^= static_cast<size_t>(c.uv + 1) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<size_t>(c.normal + 1) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return h;
  }
};

// "v", "v/t", "v//n" or "v/t/n"; 1-based, negatives count from the end.
bool ParseCorner(std::string_view token, const size_t counts[3], Corner& out) {
  // With enough of each list read, "3//5" becomes {2, -1, 4}. Only elements above the face line
  // are counted, so a reference to a later one is refused.
  long parts[3] = {-1, -1, -1};
  size_t start = 0;
  // `start` may equal the token's size: "3/" ends in an empty uv piece, which counts as absent.
  for (int part = 0; part < 3 && start <= token.size(); ++part) {
    const size_t slash = token.find('/', start);
    const std::string_view piece = token.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!piece.empty()) {
      long value = 0;
      auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      // The whole piece must be a number, and 0 names nothing in a 1-based list.
      if (ec != std::errc() || ptr != piece.data() + piece.size() || value == 0) return false;
      // With 8 positions read so far, "3" gives 2 and "-1" gives 8 - 1 = 7.
      const long resolved = value > 0 ? value - 1 : static_cast<long>(counts[part]) + value;
      if (resolved < 0 || resolved >= static_cast<long>(counts[part])) return false;
      parts[part] = resolved;
    } else if (part == 0) {
      return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  out = {parts[0], parts[1], parts[2]};
  return true;
}

}  // namespace

// OBJ faces index positions, uvs and normals separately, while MeshData has one index for all of
// them. Each distinct combination therefore becomes one mesh vertex, and `corners` remembers its
// index for later faces.
std::shared_ptr<MeshData> ParseObj(const std::string& text, std::string* reason) {
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  bool anyColor = false;
  auto mesh = std::make_shared<MeshData>();
  std::unordered_map<Corner, uint32_t, CornerHash> corners;
  std::vector<uint32_t> face;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = "line " + std::to_string(lineNumber) + ": " + why;
    return std::shared_ptr<MeshData>();
  };
  const char* at = text.data();
  const char* const end = at + text.size();
  while (at < end) {
    const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    if (!lineEnd) lineEnd = end;
    LineCursor line(at, lineEnd);
    // Moved on before the line is looked at, so the `continue` for blank and comment lines cannot
    // stall the loop. A last line without '\n' ends at `end`.
    at = lineEnd < end ? lineEnd + 1 : end;
    ++lineNumber;
    const std::string_view kind = line.Token();
    if (kind.empty() || kind[0] == '#') continue;
    if (kind == "v") {
      float v[3];
      if (!line.Floats(v, 3)) return fail("bad vertex");
      positions.emplace_back(v[0], v[1], v[2]);
      float c[3];
      // The colour is optional, so failing to read it is no error. White is stored instead, which
      // keeps `colors` the same length as `positions` for the lookup by position index below.
      if (line.Floats(c, 3)) {
        colors.emplace_back(c[0], c[1], c[2], 1.0f);
        anyColor = true;
      } else {
        colors.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
      }
    } else if (kind == "vt") {
      float t[2];
      if (!line.Floats(t, 2)) return fail("bad texture coordinate");
      uvs.emplace_back(t[0], t[1]);
    } else if (kind == "vn") {
      float n[3];
      if (!line.Floats(n, 3)) return fail("bad normal");
      normals.emplace_back(n[0], n[1], n[2]);
    } else if (kind == "f") {
      const size_t counts[3] = {positions.size(), uvs.size(), normals.size()};
      face.clear();
      for (std::string_view token = line.Token(); !token.empty(); token = line.Token()) {
        Corner corner{};
        if (!ParseCorner(token, counts, corner)) return fail("bad face corner \"" + std::string(token) + "\"");
        // The new vertex's index is the size before the push_backs below; a corner seen before
        // keeps its first index.
        auto [found, added] = corners.try_emplace(corner, static_cast<uint32_t>(mesh->positions.size()));
        if (added) {
          mesh->positions.push_back(positions[corner.position]);
          mesh->colors.push_back(colors[corner.position]);
          // A corner without a uv or normal still gets a zero entry, so that the arrays stay one
          // per position.
          mesh->uvs.push_back(corner.uv >= 0 ? uvs[corner.uv] : Vector2(0.0f));
          mesh->normals.push_back(corner.normal >= 0 ? normals[corner.normal] : Vector3(0.0f));
        }
        face.push_back(found->second);
      }
      if (face.size() < 3) return fail("face with fewer than 3 corners");
      // Fans around the first corner: a face 0 1 2 3 gives the triangles 0 1 2 and 0 2 3.
      for (size_t i = 1; i + 1 < face.size(); ++i) {
        mesh->indices.insert(mesh->indices.end(), {face[0], face[i], face[i + 1]});
      }
    }
  }
  // The arrays were filled with placeholders while parsing. Those for attributes the file never
  // gave are now dropped, or computed in the case of normals.
  if (!anyColor) mesh->colors.clear();
  if (normals.empty()) mesh->RecalculateNormals();
  if (uvs.empty()) mesh->uvs.clear();
  return mesh;
}

}  // namespace engine
