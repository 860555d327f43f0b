#include "backend/sdl/GlShaders.h"

namespace engine::shaders {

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
layout(location = 12) in vec4 iParams;  // unlit, receive shadows, alpha cutoff, -
layout(location = 13) in vec4 iUvTransform;  // scale xy, offset zw

uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowTexel;  // world units of one shadow texel

out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vParams;

void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    // Mesh v runs up, image rows run down: flip so pictures stand upright.
    vUv = vec2(aUv.x, 1.0 - aUv.y) * iUvTransform.xy + iUvTransform.zw;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams;
    // The sun's view is a parallel projection, linear in position: worked out per vertex.
    // Offset along the normal so that surfaces do not shadow themselves.
    vec3 n = normalize(vNormal);
    vShadow = (uLightViewProjection * vec4(world.xyz + n * (uShadowTexel * 1.5), 1.0)).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)";

// Built with TEXTURED, CUTOUT, UNLIT, SHADOWS, POINT_LIGHTS (a count), SHEEN and FOG defined: each
// draw runs only what its material and the scene need (a software rasterizer pays
// for every instruction), and without CUTOUT there is no discard, so hidden
// fragments are rejected before shading.
const char* const MESH_FS = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec4 vParams;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec3 uLightDirection;  // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uPointPositionRange[8];
uniform vec4 uPointColor[8];
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // start, end
uniform vec3 uFogColor;

out vec4 fragColor;

#if SHADOWS
// 1 lit, 0 in shadow; outside the map everything is lit.
float ShadowAt(vec3 s) {
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    return texture(uShadowMap, vec3(s.xy, s.z - 0.0015));
}
#endif

void main() {
    vec4 base = vColor;
#if TEXTURED
    base *= texture(uTexture, vUv);
#endif
#if CUTOUT
    if (base.a < vParams.z) discard;
#endif
#if UNLIT
    vec3 colour = base.rgb + vEmission;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
#if SHADOWS
    if (vParams.y > 0.5) diffuse *= mix(1.0, ShadowAt(vShadow), uShadowStrength);
#endif
    light += uLightColor * diffuse;
#if POINT_LIGHTS > 0
    // A fixed count unrolls: a loop bound read from a uniform costs a software
    // rasterizer far more than the lights themselves.
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorldPosition;
        float dist = length(d);
        float fade = clamp(1.0 - dist / uPointPositionRange[i].w, 0.0, 1.0);
        light += uPointColor[i].rgb * (fade * fade * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
#endif
    vec3 colour = base.rgb * light + vEmission;
#if SHEEN
    // A touch of sheen so that round shapes read as round.
    vec3 view = normalize(uCameraPosition - vWorldPosition);
    float h = max(dot(n, normalize(view - uLightDirection)), 0.0);
    float h4 = (h * h) * (h * h);
    float h8 = h4 * h4;
    colour += uLightColor * (h8 * h8 * h8 * 0.12);  // h^24 without pow
#endif
#endif
#if FOG
    float along = distance(uCameraPosition, vWorldPosition) - uFog.x;
    colour = mix(colour, uFogColor, clamp(along / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0));
#endif
    fragColor = vec4(colour, base.a);
}
)";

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

const char* const SHADOW_FS = R"(#version 330 core
void main() {}
)";

const char* const QUAD_VS = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const QUAD_FS = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
// No discard: quads hidden behind the world are dropped before shading.
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

const char* const UI_VS = R"(#version 330 core
layout(location = 0) in vec2 aPosition;  // screen pixels, bottom-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;     // 0..1 across the rectangle
layout(location = 4) in vec4 aFill;      // type, amount, origin, clockwise
layout(location = 5) in vec4 aClip;      // x0, y0, x1, y1 in pixels
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vFill;
flat out vec4 vClip;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vFill = aFill;
    vClip = aClip;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const UI_FS = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vFill;
flat in vec4 vClip;
uniform sampler2D uTexture;
out vec4 fragColor;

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
    float a = atan(vFill.w > 0.5 ? -side : side, dot(o, v));
    if (a < 0.0) a += TAU;
    return a <= amount * TAU;
}

void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) discard;
    if (!Filled()) discard;
    vec4 c = vColor * texture(uTexture, vUv);
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace engine::shaders
