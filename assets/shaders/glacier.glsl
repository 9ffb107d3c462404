// The final wall: strata that deepen downwards. They are worked out from world positions, so no seam shows between
// its blocks, and faces opened by melting carry on the same strata.

uniform vec4 _BaseColor;  // at the top
uniform vec4 _MarkColor;  // half way down
uniform vec4 _DeepColor;  // at the foot
uniform float _Depth;
uniform vec4 _Warmth;  // where the ball is, and how hot from 0 to 1

VARYING vec3 vWorld;
VARYING vec4 vOverlay;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vWorld = aPosition;
    vec3 normal = normalize(aNormal);
    vec3 toEye = normalize(uEye - aPosition);
    // The face has its plain colours. What turns away from it, as the sides of a channel do, is lighter or darker.
    float light = 1.0 + 0.12 * (dot(normal, kToSun) + kToSun.z);
    float haze = Haze(gl_Position.w);
    // Only melting makes faces that are square to the front, and those shine.
    float wet = abs(normal.z) < 1e-4 ? 0.45 : 0.0;
    vOverlay = vec4(mix(vec3(0.72, 0.98, 1.15) * wet, Backdrop(-toEye), haze), light * (1.0 - wet) * (1.0 - haze));
}

#else

float Zigzag(float x) {
    return abs(fract(x) - 0.5);
}

void main() {
    float depth = -vWorld.y;
    float crags = Zigzag(vWorld.x * 0.23 + depth * 0.11) * 0.7 + Zigzag(vWorld.x * 0.61 + depth * 0.37) * 0.25;
    float level = depth * 0.5 - crags;
    float pixel = fwidth(level) + 1e-4;
    float within = fract(level);
    float stratum = floor(level) + min(within / pixel, 1.0);

    float down = min(2.0 * sqrt(max(stratum - 0.7, 0.0) * 2.0 / _Depth), 2.0);
    vec3 color = mix(mix(_BaseColor.rgb, _MarkColor.rgb, min(down, 1.0)), _DeepColor.rgb, max(down - 1.0, 0.0));
    // Each stratum has a bright lip and darkens towards the next; slanting glints and bubbles lie in them.
    float lip = clamp(min(within, 0.07 - within) / pixel, 0.0, 1.0);
    float glint = clamp((0.05 - Zigzag(vWorld.x * 0.19 + depth * 0.1 + stratum * 0.37)) * 60.0, 0.0, 1.0);
    vec2 cell = vWorld.xy * 1.1 + stratum * 0.43;
    float lot = fract(dot(floor(cell) * floor(cell).yx + floor(cell), vec2(0.317, 0.7549)));
    float bubble = clamp((lot * 0.42 - 0.27 - length(fract(cell) - 0.5)) * 0.5 / pixel, 0.0, 1.0);
    color += bubble * 0.15 + lip * 0.13 + glint * 0.045 + 0.04 - (level - stratum + 1.0) * 0.1;
    // The topmost is snow.
    color = mix(vec3(0.97, 0.99, 1.0), color, clamp(stratum, 0.0, 1.0));
    color = color * vOverlay.a + vOverlay.rgb;

    vec3 toBall = vWorld - _Warmth.xyz;
    float warmth = _Warmth.w * max(1.0 - dot(toBall, toBall) * 0.2, 0.0);
    fragment = vec4(Veiled(mix(color, vec3(1.0, 0.62, 0.25), warmth * warmth * 0.8)), 1.0);
}

#endif
