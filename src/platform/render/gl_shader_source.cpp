/*
 * Holds the GLSL text for two kinds of draw, surfaces and sky, each a vertex and fragment pair
 * whose `out` and `in` names have to match. Features are picked by #ifdef when a program is
 * compiled, so a uniform exists only in the programs whose switch declares it. No source has a
 * #version line, so the text put in front must begin with one. Both fragment sources finish by
 * passing their colour through the same grading function when GRADE is defined.
 */
#include "platform/render/gl_shader_source.h"

namespace engine::gl {

// With uGradeSize 16 the strip is 256 by 16 texels. A blue of 0.5 scales to 7.5, so tiles 7 and 8
// are read and mixed half and half. The added 0.5 aims at texel centres, so the highest red, 15,
// samples at 15.5 / 256 and filtering does not bleed into the next tile. Full blue has no tile
// above it, so `min` reads the last one twice. The clamp means colours brighter than 1 are cut off
// here.
const char* const kGradeFragment = R"(
#ifdef GRADE
uniform sampler2D uGradeLut;
uniform float uGradeSize;
// The grade table is a strip of blue tiles; red runs across a tile and green up it. Blue is
// blended between the two nearest tiles.
vec3 Graded(vec3 c) {
  float n = uGradeSize;
  c = clamp(c, 0.0, 1.0) * (n - 1.0);
  float b0 = floor(c.b);
  float b1 = min(b0 + 1.0, n - 1.0);
  vec2 at = vec2((c.r + 0.5) / (n * n), (c.g + 0.5) / n);
  vec3 low = texture(uGradeLut, at + vec2(b0 / n, 0.0)).rgb;
  vec3 high = texture(uGradeLut, at + vec2(b1 / n, 0.0)).rgb;
  return mix(low, high, c.b - b0);
}
#endif
)";

// The raw uv travels beside the scaled and offset one because atlas tiles and bar positions are
// worked out from the mesh's own coordinates, which a material's texture scale must not move. The
// local position is passed on for the _CutoffX clip, which therefore follows the object as it
// turns.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uMainTexST;
out vec3 vWorldPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec2 vRawUv;
out vec3 vLocalPos;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vRawUv = aUv;
  vUv = aUv * uMainTexST.xy + uMainTexST.zw;
  vLocalPos = aPosition;
  gl_Position = uViewProj * world;
}
)";

// The order of steps matters: discards come before lighting, fog covers the finished surface
// colour, and grading is last. TINT doubles the colour, so a _TintColor of 0.5 is neutral. In
// FACADE a raw u of 515.25 gives cell 2 and local 3.25; with 4 columns it samples at (2 + 0.25) /
// 4. `local` runs 0 to 1 across uUvRect. For a bar with _Cutoff 0.6 and _CutoffLength 0.1, the
// part above 0.6 is dimmed and 0.5 to 0.6 is whitened. Linear fog from 50 to 150 leaves half the
// colour at distance 100.
const char* const kSurfaceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec2 vRawUv;
in vec3 vLocalPos;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 uTint;
uniform vec4 uUvRect;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uFogColor;
uniform vec3 uFogParams;
#ifdef TINT
uniform vec4 _TintColor;
#define MAIN_COLOR _TintColor
#else
uniform vec4 _Color;
#define MAIN_COLOR _Color
#endif
#ifdef GRAYSCALE
uniform float _GrayscaleFactor;
#endif
#ifdef COLOR_AMP
uniform float _ColorAmp;
#endif
#if defined(ALPHA_TEST) || defined(STAT_BAR)
uniform float _Cutoff;
#endif
#ifdef STAT_BAR
uniform float _CutoffLength;
#endif
#ifdef CUTOFF_X
uniform float _CutoffX;
#endif
#if defined(SHINE) || defined(PROGRESS)
uniform float _Progress;
#endif
#ifdef PROGRESS
uniform float _Scale;
#endif
#ifdef GLOW
uniform float _Glow;
#endif
#ifdef FACADE
uniform float _Columns;
uniform float _Rows;
#endif

#ifdef FACADE
// An atlas of repeating tiles: a uv's whole part over 256 picks the tile, the rest repeats
// inside it. The gradients come from the unrepeated uv, so tile seams keep their mip level.
vec4 AtlasTexel() {
  vec2 cell = floor(vRawUv / 256.0);
  vec2 local = vRawUv - cell * 256.0;
  vec2 grid = vec2(_Columns, _Rows);
  return textureGrad(_MainTex, (cell + fract(local)) / grid, dFdx(local) / grid, dFdy(local) / grid);
}
#define MAIN_TEXEL AtlasTexel()
#elif defined(PLAIN)
// Nothing but white is bound: the texel is known.
#define MAIN_TEXEL vec4(1.0)
#else
#define MAIN_TEXEL texture(_MainTex, vUv)
#endif

void main() {
#ifdef CUTOFF_X
  if (vLocalPos.x > _CutoffX) discard;
#endif
  vec4 c = MAIN_TEXEL * MAIN_COLOR * uTint;
#ifdef VERTEX_COLOR
  c *= vColor;
#endif
#ifdef TINT
  c *= 2.0;
#endif
#ifdef ALPHA_TEST
  if (c.a < _Cutoff) discard;
#endif
  vec2 local = (vRawUv - uUvRect.xy) / max(uUvRect.zw, vec2(1e-6));
#ifdef LIT
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, -uLightDir), 0.0);
#ifdef GLOW
  // Bright parts of the texture (lit windows) shine by themselves, as much as _Glow says.
  float glow = _Glow * smoothstep(0.55, 0.85, dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  c.rgb = mix(c.rgb * (uAmbient + uLightColor * diffuse), c.rgb, glow);
#else
  c.rgb *= uAmbient + uLightColor * diffuse;
#endif
#endif
#ifdef GRAYSCALE
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  c.rgb = mix(c.rgb, vec3(grey), _GrayscaleFactor);
#endif
#ifdef SHINE
  float band = 1.0 - smoothstep(0.0, 0.12, abs((local.x + local.y) * 0.5 - _Progress));
  c.rgb += vec3(band * 0.6) * c.a;
#endif
#ifdef PROGRESS
  float edge = max(_Scale, 0.001) * 0.01;
  float filled = 1.0 - smoothstep(_Progress - edge, _Progress + edge, local.x);
  c.rgb *= mix(0.35, 1.0, filled);
  c.a *= mix(0.5, 1.0, filled);
#endif
#ifdef STAT_BAR
  if (local.x > _Cutoff) {
    c.rgb *= 0.3;
    c.a *= 0.5;
  } else if (local.x > _Cutoff - _CutoffLength) {
    c.rgb = mix(c.rgb, vec3(1.0), 0.5);
  }
#endif
#ifdef COLOR_AMP
  c.rgb *= _ColorAmp;
#endif
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
  // uFogParams: density, start, end.
  float d = length(vWorldPos - uCameraPos);
#if defined(FOG_LINEAR)
  float f = clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
#elif defined(FOG_EXP)
  float f = exp(-uFogParams.x * d);
#else
  float k = uFogParams.x * d;
  float f = exp(-k * k);
#endif
  c.rgb = mix(uFogColor.rgb, c.rgb, f);
#endif
#ifdef GRADE
  c.rgb = Graded(c.rgb);
#endif
  fragColor = c;
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), one
// triangle that covers the whole screen. Depth equals w, which puts the sky on the far plane, so
// the depth comparison must accept equality to fill pixels still at a cleared depth of 1.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Turns the pixel back into a far-plane point and uses that point itself as the view direction, so
// uInvViewProj must come from a view without the camera's position. In a panorama, +z falls on the
// middle column and +x on u 0.75; the clamp keeps rounding from pushing `asin` out of range. In
// the gradient, the square root makes colours leave the horizon fast: at dir.y 0.25 the mix is
// already half sky.
const char* const kSkyFragment = R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform sampler2D _MainTex;
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
void main() {
  vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(p.xyz / p.w);
#ifdef PANORAMA
  vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927 + 0.5);
  fragColor = texture(_MainTex, uv);
#else
  fragColor = mix(_HorizonColor, dir.y >= 0.0 ? _SkyColor : _GroundColor, sqrt(abs(dir.y)));
#endif
#ifdef GRADE
  fragColor.rgb = Graded(fragColor.rgb);
#endif
}
)";

}  // namespace engine::gl
