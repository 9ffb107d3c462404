// Read before every shader: the vertex layout, the light and the haze.
precision highp float;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
#define VARYING in
out vec4 fragment;
#endif

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec2 uHazeRange;
uniform vec4 uVeil;

uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _SeaColor;

const vec3 kToSun = vec3(-0.4364, 0.7638, -0.4755);
const vec3 kSunlight = vec3(0.6, 0.48, 0.28);
const vec3 kSkyLight = vec3(0.56, 0.66, 0.82);
const vec3 kGroundLight = vec3(0.34, 0.48, 0.74);

// A gamma of two is near enough to sRGB, and far cheaper.
vec3 ToLinear(vec3 color) { return color * color; }
vec3 ToDisplay(vec3 light) { return sqrt(light); }

// Takes and gives linear colours.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toEye, float gloss) {
    vec3 ambient = mix(kGroundLight, kSkyLight, normal.y * 0.5 + 0.5);
    vec3 diffuse = albedo * (ambient + kSunlight * max(dot(normal, kToSun), 0.0));

    float highlight = max(dot(normal, normalize(kToSun + toEye)), 0.0);
    highlight /= 48.0 - 47.0 * highlight;
    float rim = 1.0 - abs(dot(normal, toEye));
    return diffuse + gloss * (highlight * highlight + kSkyLight * 0.4 * rim * rim * rim);
}

// The sky or the sea in a direction. Far things fade into exactly this, so nothing pops in.
vec3 Backdrop(vec3 direction) {
    float away = 1.0 - min(max(direction.y * 2.2, direction.y * -3.3), 1.0);
    return mix(direction.y > 0.0 ? _SkyColor.rgb : _SeaColor.rgb, _HorizonColor.rgb, away * away);
}

float Haze(float depth) {
    return smoothstep(uHazeRange.x, uHazeRange.y, depth);
}

vec3 Veiled(vec3 color) {
    return mix(color, uVeil.rgb, uVeil.a);
}

// Haze and veil together, for a pixel to apply as color * a + rgb.
vec4 Air(vec3 direction, float haze) {
    return vec4(Veiled(Backdrop(direction) * haze), (1.0 - haze) * (1.0 - uVeil.a));
}
