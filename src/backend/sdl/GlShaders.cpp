#include "backend/sdl/GlShaders.h"

namespace engine::shaders {

// Light is worked out per vertex (the ground is one flat quad and the models are
// low-poly, so nothing is lost) and only what must vary inside a triangle is left
// to the fragments: the picture, the sun's shadow and nearby point lights. A
// software rasterizer pays per fragment instruction, and the ground covers the screen.
//
// Both stages are built with TEXTURED, CUTOUT, UNLIT, SHADOWS, SOFT_SHADOWS,
// POINT_LIGHTS (a count), SHEEN and FOG defined: each draw runs only what its
// material and the scene need, and without CUTOUT there is no discard, so hidden
// fragments are rejected before shading. SMOOTH is how most outputs are
// interpolated (straight, without the divide by depth, in a parallel view),
// LIGHTING how the per-vertex light is (flat on the ground: one normal), and
// GIVEN_LOD takes the picture's mip level from the instance instead of working it
// out at every pixel (flat things in a parallel view).
const char* const MESH_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec4 iParams;  // unlit, receive shadows, alpha cutoff, mip level
layout(location = 13) in vec4 iUvTransform;  // scale xy, offset zw

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowTexel;  // world units of one shadow texel
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uViewDirection;

SMOOTH out vec2 vUv;
LIGHTING out vec3 vAmbient;  // light that no shadow takes away, with the sheen
LIGHTING out vec3 vSun;      // sunlight a shadow takes away
#if SHADOWS
SMOOTH out vec3 vShadow;
#endif
#if POINT_LIGHTS > 0 || FOG
SMOOTH out vec3 vWorldPosition;
#endif
#if POINT_LIGHTS > 0
SMOOTH out vec3 vNormal;
#endif
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vParams;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
#if POINT_LIGHTS > 0 || FOG
    vWorldPosition = world.xyz;
#endif
#if POINT_LIGHTS > 0
    vNormal = n;
#endif
    // Mesh v runs up, image rows run down: flip so pictures stand upright.
    vUv = vec2(aUv.x, 1.0 - aUv.y) * iUvTransform.xy + iUvTransform.zw;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams;
#if UNLIT
    vAmbient = vec3(1.0);
    vSun = vec3(0.0);
#else
    // Faces turning away from the eye darken a little: round shapes get a rim that
    // sets them off from the ground. The eye looks along one direction (orthographic).
    float facing = dot(n, -uViewDirection);
    float rim = 0.72 + 0.28 * clamp(facing * 1.6, 0.0, 1.0);
    vAmbient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) * rim;
    vSun = uLightColor * (max(dot(n, -uLightDirection), 0.0) * rim);
#if SHEEN
    // A touch of sheen so that round shapes read as round.
    float h = max(dot(n, normalize(-uViewDirection - uLightDirection)), 0.0);
    float h4 = (h * h) * (h * h);
    float h8 = h4 * h4;
    vAmbient += uLightColor * (h8 * h8 * h8 * 0.12);  // h^24 without pow
#endif
#endif
#if SHADOWS
    // The sun's view is a parallel projection, linear in position: worked out per vertex.
    // Offset along the normal so that surfaces do not shadow themselves.
    vShadow = (uLightViewProjection * vec4(world.xyz + n * (uShadowTexel * 1.5), 1.0)).xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const MESH_FS = R"(#version 330 core
SMOOTH in vec2 vUv;
LIGHTING in vec3 vAmbient;
LIGHTING in vec3 vSun;
#if SHADOWS
SMOOTH in vec3 vShadow;
#endif
#if POINT_LIGHTS > 0 || FOG
SMOOTH in vec3 vWorldPosition;
#endif
#if POINT_LIGHTS > 0
SMOOTH in vec3 vNormal;
#endif
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec4 vParams;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec4 uPointPositionRange[8];
uniform vec4 uPointColor[8];
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // start, end
uniform vec3 uFogColor;

out vec4 fragColor;

#if SHADOWS
uniform float uShadowTexelUv;  // one shadow texel in map coordinates
uniform float uShadowBias;

// 1 lit, 0 in shadow; outside the map everything is lit. Receivers beyond the
// farthest caster are compared at the far end: behind whatever the map holds.
float ShadowAt(vec3 s) {
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0) return 1.0;
    float z = min(s.z, 0.99999) - uShadowBias;
#if SOFT_SHADOWS
    // Two blended lookups across a diagonal: each compares and blends four texels,
    // together a soft edge about three texels wide, without steps.
    float o = uShadowTexelUv * 0.75;
    return 0.5 * (texture(uShadowMap, vec3(s.x - o, s.y - o * 0.5, z)) +
                  texture(uShadowMap, vec3(s.x + o, s.y + o * 0.5, z)));
#else
    return texture(uShadowMap, vec3(s.xy, z));
#endif
}
#endif

void main() {
    vec4 base = vColor;
#if TEXTURED && GIVEN_LOD
    base *= textureLod(uTexture, vUv, vParams.w);
#elif TEXTURED
    base *= texture(uTexture, vUv);
#endif
#if CUTOUT
    if (base.a < vParams.z) discard;
#endif
#if UNLIT
    vec3 colour = base.rgb + vEmission;
#else
    vec3 sun = vSun;
#if SHADOWS
    if (vParams.y > 0.5 && dot(sun, sun) > 0.0) sun *= mix(1.0, ShadowAt(vShadow), uShadowStrength);
#endif
    vec3 light = vAmbient + sun;
#if POINT_LIGHTS > 0
    // A fixed count unrolls: a loop bound read from a uniform costs a software
    // rasterizer far more than the lights themselves.
    vec3 n = normalize(vNormal);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorldPosition;
        float dist = length(d);
        float fade = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * (fade * fade * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
#endif
    vec3 colour = base.rgb * light + vEmission;
    // A soft shoulder instead of a hard clip: sunlit snow and sand keep their grain.
    vec3 over = max(colour - 0.75, 0.0);
    colour = min(colour, 0.75) + over / (1.0 + over * 2.0);
#endif
#if FOG
    float along = distance(uCameraPosition, vWorldPosition) - uFog.x;
    colour = mix(colour, uFogColor, clamp(along / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0));
#endif
    fragColor = vec4(colour, base.a);
}
)";

// Reads the model matrix from the same attribute locations as MESH_VS and multiplies in the same
// order, so a caster lands where the lit mesh stands. MESH_VS then turns light clip space into map
// coordinates by * 0.5 + 0.5, so a clip x of 0.5 is looked up at 0.75. That skips the divide by w
// and holds only while the light matrix is a parallel projection. No texture coordinate is read
// here: a mesh with a cutout picture casts the shadow of its whole shape.
const char* const SHADOW_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uLightViewProjection;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    gl_Position = uLightViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// The body is empty because the rasterizer writes depth from gl_Position by itself. With no colour
// output, the pass needs no colour attachment, and with no discard, depth can be tested and
// written before this stage.
const char* const SHADOW_FS = R"(#version 330 core
void main() {}
)";

// Built with SMOOTH as the mesh program's: noperspective in a parallel view.
const char* const QUAD_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
SMOOTH out vec2 vUv;
SMOOTH out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const QUAD_FS = R"(#version 330 core
SMOOTH in vec2 vUv;
SMOOTH in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
// No discard: quads hidden behind the world are dropped before shading.
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

// Built with UI_KIND 0 (plain colour), 1 (colour times picture) or 2 (picture,
// fills and clip rectangle): most of the interface needs no more than the first
// two, and a software rasterizer runs every instruction of the shader at every
// pixel, branches or not.
const char* const UI_VS = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // screen pixels, bottom-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;     // 0..1 across the rectangle
layout(location = 4) in vec4 aFill;      // type, amount, origin, clockwise (+2: no picture)
layout(location = 5) in vec4 aClip;      // x0, y0, x1, y1 in pixels
uniform vec2 uScreen;
out vec4 vColor;
#if UI_KIND >= 1
out vec2 vUv;
#endif
#if UI_KIND == 2
out vec2 vLocal;
flat out vec4 vFill;
flat out vec4 vClip;
#endif
void main() {
    vColor = aColor;
#if UI_KIND >= 1
    vUv = aUv;
#endif
#if UI_KIND == 2
    vLocal = aLocal;
    vFill = aFill;
    vClip = aClip;
#endif
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Kind 2 hides a pixel by zeroing alpha alone, so blending must weight colour by source alpha. The
// clip test uses gl_FragCoord, which counts from the bottom left as aPosition does. A horizontal
// fill of 0.3 from the right keeps x >= 0.7. Types from 2.5 up sweep an angle around the centre:
// with origin top and clockwise, the middle of the right edge has side = -0.5, negated to 0.5, so
// the angle is a quarter turn and it shows once amount reaches 0.25. A w of 3 means clockwise and
// no picture, hence the mod.
const char* const UI_FS = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
#if UI_KIND >= 1
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if UI_KIND == 2
in vec2 vLocal;
flat in vec4 vFill;
flat in vec4 vClip;

const float TAU = 6.28318530718;

// Fill origins: 0 bottom, 1 right, 2 top, 3 left.
vec2 OriginDirection(float origin) {
    if (origin < 0.5) return vec2(0.0, -1.0);
    if (origin < 1.5) return vec2(1.0, 0.0);
    if (origin < 2.5) return vec2(0.0, 1.0);
    return vec2(-1.0, 0.0);
}

bool Filled() {
    float type = vFill.x;
    float amount = vFill.y;
    if (type < 0.5) return true;
    if (type < 1.5) {  // horizontal: from the left unless the origin is the right
        return abs(vFill.z - 1.0) < 0.5 ? vLocal.x >= 1.0 - amount : vLocal.x <= amount;
    }
    if (type < 2.5) {  // vertical: from the bottom unless the origin is the top
        return abs(vFill.z - 2.0) < 0.5 ? vLocal.y >= 1.0 - amount : vLocal.y <= amount;
    }
    vec2 v = vLocal - vec2(0.5);
    vec2 o = OriginDirection(vFill.z);
    float side = o.x * v.y - o.y * v.x;  // > 0: v lies counter-clockwise of o
    bool clockwise = mod(vFill.w, 2.0) > 0.5;
    float a = atan(clockwise ? -side : side, dot(o, v));
    if (a < 0.0) a += TAU;
    return a <= amount * TAU;
}
#endif

void main() {
#if UI_KIND == 0
    fragColor = vColor;
#elif UI_KIND == 1
    fragColor = vColor * texture(uTexture, vUv);
#else
    // Plain rectangles (flag 2 in w) skip the picture.
    vec4 c = vFill.w > 1.5 ? vColor : vColor * texture(uTexture, vUv);
    vec2 p = gl_FragCoord.xy;
    // Outside the clip rectangle or the fill: nothing (blended away, no discard).
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) c.a = 0.0;
    if (vFill.x > 0.5 && !Filled()) c.a = 0.0;
    fragColor = c;
#endif
}
)";

}  // namespace engine::shaders
