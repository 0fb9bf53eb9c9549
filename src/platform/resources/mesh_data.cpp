#include "platform/resources/mesh_data.h"

#include <charconv>
#include <map>
#include <sstream>
#include <tuple>

namespace engine {

void MeshData::Bounds(Vector3& min, Vector3& max) const {
  if (positions.empty()) {
    min = max = Vector3(0.0f);
    return;
  }
  min = max = positions.front();
  for (const Vector3& p : positions) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

void MeshData::RecalculateNormals() {
  normals.assign(positions.size(), Vector3(0.0f));
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Clockwise winding faces the viewer in our left-handed frame.
    const Vector3 n = math::Cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) n = math::Normalized(n);
}

bool MeshData::Validate(std::string* reason) const {
  auto fail = [&](const std::string& why) {
    if (reason) *reason = why;
    return false;
  };
  if (indices.size() % 3 != 0) return fail("index count is not a multiple of 3");
  for (uint32_t index : indices) {
    if (index >= positions.size()) return fail("index " + std::to_string(index) + " past the positions");
  }
  if (!normals.empty() && normals.size() != positions.size()) return fail("normal count differs");
  if (!uvs.empty() && uvs.size() != positions.size()) return fail("uv count differs");
  if (!colors.empty() && colors.size() != positions.size()) return fail("colour count differs");
  return true;
}

namespace {

bool ParseFloats(std::istringstream& line, float* out, int count) {
  for (int i = 0; i < count; ++i) {
    if (!(line >> out[i])) return false;
  }
  return true;
}

// "v", "v/t", "v//n" or "v/t/n"; 1-based, negatives count from the end.
bool ParseCorner(const std::string& token, size_t counts[3], long out[3]) {
  out[0] = out[1] = out[2] = -1;
  size_t start = 0;
  for (int part = 0; part < 3 && start <= token.size(); ++part) {
    const size_t slash = token.find('/', start);
    const std::string piece = token.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!piece.empty()) {
      long value = 0;
      auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
      if (ec != std::errc() || ptr != piece.data() + piece.size() || value == 0) return false;
      const long resolved = value > 0 ? value - 1 : static_cast<long>(counts[part]) + value;
      if (resolved < 0 || resolved >= static_cast<long>(counts[part])) return false;
      out[part] = resolved;
    } else if (part == 0) {
      return false;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<MeshData> ParseObj(const std::string& text, std::string* reason) {
  std::vector<Vector3> positions, normals;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  bool anyColor = false;
  auto mesh = std::make_shared<MeshData>();
  std::map<std::tuple<long, long, long>, uint32_t> corners;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = "line " + std::to_string(lineNumber) + ": " + why;
    return std::shared_ptr<MeshData>();
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::istringstream line(raw);
    std::string kind;
    if (!(line >> kind) || kind[0] == '#') continue;
    if (kind == "v") {
      float v[3];
      if (!ParseFloats(line, v, 3)) return fail("bad vertex");
      positions.emplace_back(v[0], v[1], v[2]);
      float c[3];
      if (ParseFloats(line, c, 3)) {
        colors.emplace_back(c[0], c[1], c[2], 1.0f);
        anyColor = true;
      } else {
        colors.emplace_back(1.0f, 1.0f, 1.0f, 1.0f);
      }
    } else if (kind == "vt") {
      float t[2];
      if (!ParseFloats(line, t, 2)) return fail("bad texture coordinate");
      uvs.emplace_back(t[0], t[1]);
    } else if (kind == "vn") {
      float n[3];
      if (!ParseFloats(line, n, 3)) return fail("bad normal");
      normals.emplace_back(n[0], n[1], n[2]);
    } else if (kind == "f") {
      size_t counts[3] = {positions.size(), uvs.size(), normals.size()};
      std::vector<uint32_t> face;
      std::string token;
      while (line >> token) {
        long corner[3];
        if (!ParseCorner(token, counts, corner)) return fail("bad face corner \"" + token + "\"");
        auto key = std::make_tuple(corner[0], corner[1], corner[2]);
        auto found = corners.find(key);
        if (found == corners.end()) {
          const uint32_t index = static_cast<uint32_t>(mesh->positions.size());
          mesh->positions.push_back(positions[corner[0]]);
          mesh->colors.push_back(colors[corner[0]]);
          mesh->uvs.push_back(corner[1] >= 0 ? uvs[corner[1]] : Vector2(0.0f));
          mesh->normals.push_back(corner[2] >= 0 ? normals[corner[2]] : Vector3(0.0f));
          found = corners.emplace(key, index).first;
        }
        face.push_back(found->second);
      }
      if (face.size() < 3) return fail("face with fewer than 3 corners");
      for (size_t i = 1; i + 1 < face.size(); ++i) {
        mesh->indices.insert(mesh->indices.end(), {face[0], face[i], face[i + 1]});
      }
    }
  }
  if (!anyColor) mesh->colors.clear();
  if (normals.empty()) mesh->RecalculateNormals();
  if (uvs.empty()) mesh->uvs.clear();
  return mesh;
}

}  // namespace engine
