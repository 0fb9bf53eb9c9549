/*
 * Draws cameras, skies and meshes with OpenGL into an offscreen framebuffer, then copies that
 * picture into the window. A frame runs BeginFrame, then BeginCamera followed by Draw for its
 * items, once per camera, then EndFrame; ReadFrame reads the offscreen picture back. BeginCamera
 * stores the view and lighting that later draws use, and may leave a sky pending, to be drawn
 * after the opaque items. Buffers and textures live in the GPU slot of their mesh or texture and
 * are uploaded again when its version changes. Programs are kept per shader and variant, so a
 * combination is linked once, on first use.
 */
#include "platform/render/gl_backend.h"

#include <epoxy/gl.h>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/base/log.h"
#include "platform/render/color_grade.h"
#include "platform/render/gl_shader_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace engine {
namespace {

// GL objects belong to one context; objects of an ended context are never deleted or reused.
uint64_t contextGeneration = 0;
// Lets the destructors of objects that outlive the backend skip their GL calls, which need a live
// context.
bool contextAlive = false;

// The GPU copy of a mesh: one vertex buffer and one index buffer shared by its submeshes, with a
// `Part` telling where each submesh's indices lie. `offset` is in bytes, `count` in indices.
struct GlMesh : GpuObject {
  struct Part {
    size_t offset = 0;
    int count = 0;
    bool drawable = true;
  };
  uint64_t generation = contextGeneration;
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<Part> parts;
  GlMesh() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
  }
  ~GlMesh() override {
    // The mesh owning this may die after the backend, or under a later one, where the same numbers
    // could name somebody else's objects.
    if (!contextAlive || generation != contextGeneration) return;
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
    glDeleteVertexArrays(1, &vao);
  }
};

struct GlTexture : GpuObject {
  uint64_t generation = contextGeneration;
  GLuint id = 0;
  GlTexture() { glGenTextures(1, &id); }
  ~GlTexture() override {
    if (contextAlive && generation == contextGeneration) glDeleteTextures(1, &id);
  }
};

// A colour grade table, kept apart from 2D textures: the same image is never drawn as both.
struct GlLut : GlTexture {};

// The texture unit grade tables are bound on, clear of the materials' unit 0.
constexpr int kGradeUnit = 1;

// The slot's object if it is a `T` made in the present context, otherwise null, also for an empty
// slot. Callers answer null by putting a new object in the slot. Whether the contents are up to
// date is not checked here; callers compare the slot's version themselves.
template <typename T>
T* Current(GpuSlot& slot) {
  auto* object = dynamic_cast<T*>(slot.object.get());
  return object && object->generation == contextGeneration ? object : nullptr;
}

// Returns 0 after logging the compiler's message, and has then already deleted the shader.
GLuint Compile(GLenum kind, const std::string& source, const std::string& name) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof(log) - 1, nullptr, log);
    Log::Error(Str("[Render] Shader ", name, " does not compile: ", log));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

GLuint Link(const std::string& vertex, const std::string& fragment, const std::string& name) {
  // Both stages are compiled before either result is checked, so one run logs the errors of both.
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, name);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL keeps an attached shader until its program goes, so deleting here leaves nothing to clean
  // up later, whether or not linking worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof(log) - 1, nullptr, log);
    Log::Error(Str("[Render] Shader ", name, " does not link: ", log));
    glDeleteProgram(program);
    return 0;
  }
  return program;
}

void SetColor(GLint location, const Color& c) {
  // The location is -1 for a uniform that the linked program does not use.
  if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}

}  // namespace

struct GlBackend::Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> uniforms;
  // The grade table size its uniforms were last set for.
  float gradeSize = 0;
  // Looks a location up once per program and remembers it, including -1 for names the program
  // lacks. Valid only after linking, as `id` must be a linked program.
  GLint Uniform(const std::string& name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    const GLint location = glGetUniformLocation(id, name.c_str());
    uniforms.emplace(name, location);
    return location;
  }
  ~Program() {
    // `id` is 0 for a program that failed to link and was kept as a failure.
    if (id && contextAlive) glDeleteProgram(id);
  }
};

// Needs a current GL context. Raising the generation makes objects left in slots by an earlier
// backend count as missing, so they are created anew on their next use.
GlBackend::GlBackend(Window& window) : window_(window) {
  ++contextGeneration;
  contextAlive = true;
  // The core profile draws nothing without a vertex array bound, even for the sky, which reads no
  // vertex data.
  glGenVertexArrays(1, &emptyVao_);
}

GlBackend::~GlBackend() {
  // Cleared by hand because members are destroyed after this body, when `contextAlive` is already
  // false and `~Program` would skip its delete.
  programs_.clear();
  skies_.clear();
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (colorBuffer_) glDeleteRenderbuffers(1, &colorBuffer_);
  if (depthBuffer_) glDeleteRenderbuffers(1, &depthBuffer_);
  glDeleteVertexArrays(1, &emptyVao_);
  contextAlive = false;
}

// Creates the three objects once and gives the buffers new storage when the size changes, which
// discards their contents. With an unchanged size it returns without binding anything, so
// BeginFrame binds the framebuffer itself.
void GlBackend::EnsureTarget(int width, int height) {
  if (framebuffer_ && width == targetWidth_ && height == targetHeight_) return;
  if (!framebuffer_) {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
  }
  targetWidth_ = width;
  targetHeight_ = height;
  glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error(Str("[Render] Frame buffer of ", width, "x", height, " is incomplete"));
  }
}

void GlBackend::BeginFrame(int width, int height) {
  // A window shrunk to 0 x 0 still gets a 1 x 1 target, as a framebuffer without area cannot be
  // complete.
  EnsureTarget(std::max(width, 1), std::max(height, 1));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // glClear obeys the scissor box and the depth mask. Both may be left over from the last draw,
  // and would keep parts of the old frame.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, targetWidth_, targetHeight_);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Clockwise triangles face the viewer in the game's left-handed frame.
  glFrontFace(GL_CW);
  // Lets the sky pass where the depth still holds its cleared value of 1; GL_LESS would reject a
  // sky lying exactly on the far plane.
  glDepthFunc(GL_LEQUAL);
  framed_ = true;
}

void GlBackend::BeginCamera(const CameraView& view, const SceneLighting& lighting) {
  // Must come first: the previous camera's sky needs that camera's view, grade, viewport and
  // scissor, all replaced below.
  DrawPendingSky();
  camera_ = view;
  // A size of 0 marks an image that is no grade table. It is dropped from the stored copy of the
  // view, so variants, sky and items all go ungraded, and the error is logged once per texture
  // rather than every frame.
  if (camera_.grade && ColorGrade::LutSize(*camera_.grade) == 0) {
    if (badGrades_.insert(camera_.grade).second)
      Log::Error(Str("[Render] A colour grade table of ", camera_.grade->Width(), "x", camera_.grade->Height(),
                     " is no strip of N tiles of N x N; the camera draws ungraded"));
    camera_.grade = nullptr;
  }
  if (camera_.grade) {
    const unsigned lut = GradeTextureId(*camera_.grade);
    glActiveTexture(GL_TEXTURE0 + kGradeUnit);
    // Bound again here because GradeTextureId binds only when it uploads.
    glBindTexture(GL_TEXTURE_2D, lut);
    // TextureId uploads to whichever unit is active, so unit 0 has to be active again before any
    // item is drawn.
    glActiveTexture(GL_TEXTURE0);
  }
  lighting_ = lighting;
  glViewport(view.x, view.y, view.width, view.height);
  // The viewport keeps the full rectangle, so the picture is cut at the frame's edge, not
  // squeezed; only the scissor is clamped. With x = -100 and width = 400 the viewport spans -100
  // to 300 and the scissor 0 to 300. A rectangle wholly outside gets an empty scissor, and nothing
  // of it is drawn or cleared.
  const int x0 = std::clamp(view.x, 0, targetWidth_), y0 = std::clamp(view.y, 0, targetHeight_);
  const int x1 = std::clamp(view.x + view.width, 0, targetWidth_),
            y1 = std::clamp(view.y + view.height, 0, targetHeight_);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0));
  // The last transparent item or sky may have left depth writes off, and then the depth clear
  // below would do nothing.
  glDepthMask(GL_TRUE);
  switch (view.clearFlags) {
    // Cleared to the background as well, which is what shows when the camera has no sky material.
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      glClearColor(view.background.r, view.background.g, view.background.b, view.background.a);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::DepthOnly:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }
  if (!view.sky) return;
  if (view.clearFlags == CameraClearFlags::Nothing) {
    // Nothing was cleared, so the depth of earlier cameras would hide parts of the sky. It is
    // painted at once, without a depth test, before this camera's items.
    DrawSky(*view.sky, false);
  } else {
    // Waits until the opaque items are in, so that only pixels they left free are shaded. The
    // material must stay alive until the sky is drawn, as only its pointer is kept.
    pendingSky_ = view.sky;
  }
}

// Draws the waiting sky at most once, by clearing the pointer first. Called by the first item that
// needs the sky behind it, by the next camera and by EndFrame, whichever comes first.
void GlBackend::DrawPendingSky() {
  if (!pendingSky_) return;
  const Material& sky = *pendingSky_;
  pendingSky_ = nullptr;
  DrawSky(sky, true);
}

// The text put in front of every shader source. The version line has to lead, as GLSL allows only
// comments and blanks before it. For kGraded | kFogExp2 it is followed by the defines GRADE and
// FOG_EXP2.
std::string GlBackend::VariantDefines(unsigned variant) {
  std::string defines = "#version 330 core\n";
  const std::pair<unsigned, const char*> names[] = {{kGraded, "GRADE"},     {kFogLinear, "FOG_LINEAR"},
                                                   {kFogExp, "FOG_EXP"},    {kFogExp2, "FOG_EXP2"},
                                                   {kPlain, "PLAIN"},       {kPanorama, "PANORAMA"}};
  for (const auto& [bit, name] : names) {
    if (variant & bit) defines += Str("#define ", name, "\n");
  }
  return defines;
}

// Picks the program switches for one item from the camera's grade, the scene's fog and the item's
// texture. `item.material` must be set, which Draw checks first.
unsigned GlBackend::SurfaceVariant(const ShaderDef& shader, const DrawItem& item) const {
  // Switches a program would only branch on per pixel are chosen here once: a software
  // renderer runs every side of a branch.
  unsigned variant = camera_.grade ? kGraded : 0;
  if (lighting_.fog && shader.Has("FOG")) {
    variant |= lighting_.fogMode == FogMode::Linear        ? kFogLinear
               : lighting_.fogMode == FogMode::Exponential ? kFogExp
                                                           : kFogExp2;
  }
  const Texture* main = item.mainTexture ? item.mainTexture : item.material->GetTexture("_MainTex").get();
  // TextureId draws a missing texture as white, so none and the built-in white both count as
  // plain.
  if (!main || main == Texture::White().get()) variant |= kPlain;
  return variant;
}

namespace {

// The program kept under `key`, linked by `link` on first use; one that failed to link stays
// failed (none) rather than being linked again every draw.
template <typename Key, typename Program, typename Link>
Program* Kept(std::map<Key, std::unique_ptr<Program>>& kept, const Key& key, Link link) {
  auto it = kept.find(key);
  if (it == kept.end()) {
    auto program = std::make_unique<Program>();
    program->id = link();
    it = kept.emplace(key, std::move(program)).first;
  }
  return it->second->id ? it->second.get() : nullptr;
}

}  // namespace

// The key holds the shader's address, so a ShaderDef must stay in place, unchanged, while the
// backend keeps its program. Its features become defines after the variant's, and the grade code
// goes before the surface code because GLSL needs functions declared before their use.
GlBackend::Program* GlBackend::ProgramFor(const ShaderDef& shader, unsigned variant) {
  return Kept(programs_, std::make_pair(&shader, variant), [&] {
    std::string defines = VariantDefines(variant);
    for (const std::string& feature : shader.features) defines += "#define " + feature + "\n";
    return Link(defines + gl::kSurfaceVertex, defines + gl::kGradeFragment + gl::kSurfaceFragment, shader.name);
  });
}

GlBackend::Program* GlBackend::SkyProgram(unsigned variant) {
  return Kept(skies_, variant, [&] {
    const std::string defines = VariantDefines(variant);
    return Link(defines + gl::kSkyVertex, defines + gl::kGradeFragment + gl::kSkyFragment, "Skybox");
  });
}

// Has three outcomes: an up-to-date table is returned as it is, one with an older version is
// uploaded again under the same id, and a missing one is created first. The pixels go up without a
// size check, so it relies on BeginCamera having dropped tables whose LutSize is 0.
unsigned GlBackend::GradeTextureId(const Texture& lut) {
  GpuSlot& slot = lut.Gpu();
  GlLut* gl = Current<GlLut>(slot);
  if (gl && slot.version == lut.Version()) return gl->id;
  if (!gl) {
    slot.object = std::make_unique<GlLut>();
    gl = static_cast<GlLut*>(slot.object.get());
  }
  slot.version = lut.Version();
  // Kept as the strip it is: two bilinear reads of a 2D texture cost a software renderer far
  // less than one read of a 3D texture.
  const Image& image = lut.Pixels();
  glActiveTexture(GL_TEXTURE0 + kGradeUnit);
  glBindTexture(GL_TEXTURE_2D, gl->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamped so that filtering at one end of the strip does not mix in colours from the other end.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  return gl->id;
}

// The program must already be in use, since glUniform writes to the current one. `gradeSize`
// starts at 0, which differs from the size of any accepted table, so the first call sets both
// uniforms.
void GlBackend::BindGrade(Program& program) {
  if (!camera_.grade) return;
  // The table stays bound on its unit for the whole camera; a program only learns its size once.
  const float size = static_cast<float>(ColorGrade::LutSize(*camera_.grade));
  if (program.gradeSize == size) return;
  glUniform1i(program.Uniform("uGradeLut"), kGradeUnit);
  glUniform1f(program.Uniform("uGradeSize"), size);
  program.gradeSize = size;
}

// Draws the sky over the camera's rectangle using the stored `camera_`. With a main texture it
// takes the panorama variant. `behind` keeps it to the pixels still at the far plane; otherwise it
// paints over everything in the rectangle.
void GlBackend::DrawSky(const Material& sky, bool behind) {
  const auto panorama = sky.MainTexture();
  Program* program = SkyProgram((camera_.grade ? kGraded : 0) | (panorama ? kPanorama : 0));
  if (!program) return;
  glUseProgram(program->id);
  BindGrade(*program);
  Matrix4 rotationOnly = camera_.view;
  // Clears the view's translation, so the sky turns with the camera but never comes nearer as it
  // moves.
  rotationOnly[3] = Vector4(0, 0, 0, 1);
  const Matrix4 inverse = glm::inverse(camera_.projection * rotationOnly);
  glUniformMatrix4fv(program->Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureId(panorama ? panorama.get() : Texture::White().get()));
  glUniform1i(program->Uniform("_MainTex"), 0);
  for (const char* name : {"_SkyColor", "_HorizonColor", "_GroundColor"})
    SetColor(program->Uniform(name), sky.GetColor(name));
  // Behind: at the far plane, where nothing nearer was drawn.
  if (behind) {
    glEnable(GL_DEPTH_TEST);
  } else {
    glDisable(GL_DEPTH_TEST);
  }
  // None of this state is restored afterwards: Draw sets blending, culling, depth test and depth
  // mask for each item, and the begin calls turn depth writes back on.
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(emptyVao_);
  // One triangle with no vertex buffer; its corners must come from the vertex shader.
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Returns the GL texture for an image, uploading it when it is new or its version has changed.
// Wrap and filter are sent along with the pixels, so changing them shows only if it also changes
// Version(). An upload binds the texture on the active unit, but an unchanged one is not bound, so
// callers bind the result themselves.
unsigned GlBackend::TextureId(const Texture* texture) {
  if (!texture) texture = Texture::White().get();
  GpuSlot& slot = texture->Gpu();
  GlTexture* gl = Current<GlTexture>(slot);
  if (gl && slot.version == texture->Version()) return gl->id;
  if (!gl) {
    slot.object = std::make_unique<GlTexture>();
    gl = static_cast<GlTexture*>(slot.object.get());
  }
  slot.version = texture->Version();
  const Image& image = texture->Pixels();
  glBindTexture(GL_TEXTURE_2D, gl->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL would read past the end of a pixel array shorter than width x height x 4. An image that
  // holds only its size, or nothing, becomes a single white pixel instead.
  if (image.width > 0 && image.height > 0 &&
      image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
  } else {
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  }
  const GLint wrap = texture->Wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  switch (texture->Filter()) {
    // The minifying filter is set in every case because GL's default expects mipmaps, and a
    // texture without them would then be incomplete.
    case TextureFilter::Point:
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      break;
    case TextureFilter::Bilinear:
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      break;
    case TextureFilter::Trilinear:
      // Has to follow the upload, as the smaller levels are computed from the pixels just sent.
      glGenerateMipmap(GL_TEXTURE_2D);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      break;
  }
  return gl->id;
}

// Uploads the mesh if its version changed, leaves its vertex array bound, and reports where the
// item's submesh lies in the index buffer. `count` and `offset` are not written when `drawable`
// comes back false.
void GlBackend::BindMesh(const Mesh& mesh, const DrawItem& item, int& count, size_t& offset, bool& drawable) {
  GpuSlot& slot = mesh.Gpu();
  GlMesh* gl = Current<GlMesh>(slot);
  if (!gl || slot.version != mesh.Version()) {
    if (!gl) {
      slot.object = std::make_unique<GlMesh>();
      gl = static_cast<GlMesh*>(slot.object.get());
    }
    slot.version = mesh.Version();
    const auto& v = mesh.Vertices();
    // An attribute is used only if it has one entry per vertex. Otherwise each vertex gets a
    // default: a normal along -z, white, or uv 0.
    const bool normals = mesh.Normals().size() == v.size(), colors = mesh.Colors().size() == v.size();
    const bool uvs = mesh.Uvs().size() == v.size();
    std::vector<float> data;
    // Twelve floats per vertex: position 3, normal 3, colour 4, uv 2.
    data.reserve(v.size() * 12);
    for (size_t i = 0; i < v.size(); ++i) {
      const Vector3 n = normals ? mesh.Normals()[i] : Vector3(0, 0, -1);
      const Color c = colors ? mesh.Colors()[i] : Color::White();
      const Vector2 uv = uvs ? mesh.Uvs()[i] : Vector2(0.0f);
      data.insert(data.end(), {v[i].x, v[i].y, v[i].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    std::vector<uint32_t> indices;
    gl->parts.assign(static_cast<size_t>(mesh.SubMeshCount()), {});
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
      GlMesh::Part& part = gl->parts[static_cast<size_t>(s)];
      std::string reason;
      part.drawable = mesh.SubMeshDrawable(s, &reason);
      // Submeshes lie one after another in a single index buffer: after a first one of 300
      // indices, the second starts at byte 1200. An undrawable submesh adds no indices and keeps a
      // count of 0, and its reason is logged once per upload, not per draw.
      part.offset = indices.size() * sizeof(uint32_t);
      if (!part.drawable) {
        Log::Error(Str("[Render] Mesh \"", mesh.Path(), "\" submesh ", s, " is not drawn: ", reason));
        continue;
      }
      const auto& triangles = mesh.Triangles(s);
      part.count = static_cast<int>(triangles.size());
      indices.insert(indices.end(), triangles.begin(), triangles.end());
    }
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Bound before the buffers because the vertex array records the index buffer binding and the
    // attribute pointers made below.
    glBindVertexArray(gl->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), usage);
    const GLsizei stride = 12 * sizeof(float);
    const GLint sizes[4] = {3, 3, 4, 2};
    size_t at = 0;
    // Attributes 0 to 3 start at bytes 0, 12, 24 and 40 of each 48 byte vertex. Order and sizes
    // must match both the interleaving above and the vertex shader's inputs.
    for (GLuint a = 0; a < 4; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(at * sizeof(float)));
      at += static_cast<size_t>(sizes[a]);
    }
  }
  glBindVertexArray(gl->vao);
  const size_t index = static_cast<size_t>(item.submesh);
  // A negative submesh turns into a huge unsigned index, so it fails the same range check as one
  // that is too large.
  drawable = index < gl->parts.size() && gl->parts[index].drawable && gl->parts[index].count > 0;
  if (drawable) {
    count = gl->parts[index].count;
    offset = gl->parts[index].offset;
  }
}

// Draws one item with the camera and lighting of the last BeginCamera. An item without mesh or
// material, with a failed program or with an undrawable submesh is skipped.
void GlBackend::Draw(const DrawItem& item) {
  if (!item.mesh || !item.material) return;
  const Material& material = *item.material;
  const ShaderDef& shader = material.Shader();
  // Sky materials are drawn by DrawSky, not as meshes.
  if (shader.Has("SKY")) return;
  Program* program = ProgramFor(shader, SurfaceVariant(shader, item));
  if (!program) return;
  int count = 0;
  size_t offset = 0;
  bool drawable = false;
  // A blended item needs the sky already behind it, and one that writes no depth would be painted
  // over by a later sky. Done before the mesh and program are bound, as DrawSky binds its own.
  // Opaque items arriving later still come out right, because the sky writes no depth.
  if (material.Blend() != BlendMode::Opaque || !material.DepthWrite()) DrawPendingSky();
  BindMesh(*item.mesh, item, count, offset, drawable);
  if (!drawable) return;

  glUseProgram(program->id);
  BindGrade(*program);
  switch (material.Blend()) {
    case BlendMode::Opaque:
      glDisable(GL_BLEND);
      break;
    case BlendMode::Alpha:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up properly: 0.5 drawn over an opaque 1
      // gives 0.5 + 1 x 0.5 = 1, where the colour factors would give 0.75.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // Adds light but leaves the frame's alpha as it was.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      break;
  }
  if (material.Cull() == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(material.DepthWrite() ? GL_TRUE : GL_FALSE);

  glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix4fv(program->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(camera_.viewProjection));
  // Keeps normals perpendicular under uneven scale: stretching x by 2 turns the surface direction
  // (1, -1, 0) into (2, -1, 0), and its normal (1, 1, 0) into (0.5, 1, 0), still at a right angle.
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
  glUniformMatrix3fv(program->Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  const Vector2 scale = material.MainTextureScale(), shift = material.MainTextureOffset();
  glUniform4f(program->Uniform("uMainTexST"), scale.x, scale.y, shift.x, shift.y);
  SetColor(program->Uniform("uTint"), item.tint);
  glUniform4f(program->Uniform("uUvRect"), item.uvRect.x, item.uvRect.y, item.uvRect.z, item.uvRect.w);
  glUniform3f(program->Uniform("uCameraPos"), camera_.position.x, camera_.position.y, camera_.position.z);
  const Vector3 dir = math::Normalized(lighting_.lightDirection);
  glUniform3f(program->Uniform("uLightDir"), dir.x, dir.y, dir.z);
  glUniform3f(program->Uniform("uLightColor"), lighting_.lightColor.r, lighting_.lightColor.g,
              lighting_.lightColor.b);
  glUniform3f(program->Uniform("uAmbient"), lighting_.ambient.r, lighting_.ambient.g, lighting_.ambient.b);
  SetColor(program->Uniform("uFogColor"), lighting_.fogColor);
  glUniform3f(program->Uniform("uFogParams"), lighting_.fogDensity, lighting_.fogStart, lighting_.fogEnd);

  for (const ShaderProperty& property : shader.properties) {
    const GLint location = program->Uniform(property.name);
    // Properties this variant does not use are passed over, which also spares uploading their
    // textures.
    if (location < 0) continue;
    switch (property.type) {
      case ShaderPropertyType::Float:
        glUniform1f(location, material.GetFloat(property.name));
        break;
      case ShaderPropertyType::Color:
        SetColor(location, material.GetColor(property.name));
        break;
      case ShaderPropertyType::Texture: {
        // The item's own texture replaces "_MainTex" and no other property, the same choice
        // SurfaceVariant made when picking the program.
        const Texture* texture = item.mainTexture && property.name == "_MainTex"
                                     ? item.mainTexture
                                     : material.GetTexture(property.name).get();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, TextureId(texture));
        glUniform1i(location, 0);
        break;
      }
    }
  }
  // With an index buffer bound, the last argument is a byte offset into it, not a pointer.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
}

// Finishes the last camera's sky, which is still waiting if no transparent item came, then
// stretches the picture into the window's picture area and shows it.
void GlBackend::EndFrame() {
  DrawPendingSky();
  // The last camera's scissor would also cut the window's clear and the copy.
  glDisable(GL_SCISSOR_TEST);
  const Rect area = window_.PictureArea();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, window_.Width(), window_.Height());
  glClearColor(0, 0, 0, 1);
  // Clears the whole window, so whatever lies outside the picture area is black.
  glClear(GL_COLOR_BUFFER_BIT);
  const int x = static_cast<int>(area.x), y = static_cast<int>(area.y);
  glBlitFramebuffer(0, 0, targetWidth_, targetHeight_, x, y, x + static_cast<int>(area.width),
                    y + static_cast<int>(area.height), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  window_.SwapBuffers();
  // Makes the offscreen framebuffer current again for both reading and drawing, after the copy had
  // split the two.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

// None before the first BeginFrame. It reads the offscreen target, so the image has the frame's
// size, not the window's, and its bottom row comes first, as GL returns it. During a frame, a sky
// still pending is not in the picture yet.
std::optional<Image> GlBackend::ReadFrame() {
  if (!framed_) return std::nullopt;
  Image image;
  image.width = targetWidth_;
  image.height = targetHeight_;
  image.rgba.resize(static_cast<size_t>(targetWidth_) * targetHeight_ * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, targetWidth_, targetHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // The window shows no transparency; neither does a picture of it.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine
