#pragma once

namespace engine::gl {

// The GLSL 3.30 sources of the game's shaders; each program is one of them with the feature
// switches of its shader and its variant defined in front. The colour grade function comes
// before either fragment source.
extern const char* const kGradeFragment;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

}  // namespace engine::gl
