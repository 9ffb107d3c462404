// A conveyor belt: repeating chevrons, and the warmth that the ball leaves on them.
// aUv.x runs from -1 to 1 across the belt.

uniform vec2 uTextureOffset;
uniform vec4 _BaseColor;
uniform vec4 _MarkColor;
// How far a chevron's tip lies ahead of its ends, in repeats.
uniform float _Sweep;
uniform float _RepeatsPerUnit;

uniform sampler2D _GlobalEffectRT;
uniform float _OrthographicCamSize;
uniform vec4 _Position;

VARYING vec2 vBelt;
VARYING vec4 vAir;
VARYING vec2 vEffectUv;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vBelt = vec2(aUv.x, uTextureOffset.y - aPosition.z * _RepeatsPerUnit);
    vAir = Air(normalize(aPosition - uEye), Haze(gl_Position.w));
    vEffectUv = (aPosition.xz - _Position.xz) / (2.0 * _OrthographicCamSize) + 0.5;
}

#else

void main() {
    float across = abs(vBelt.x);
    float wave = abs(fract(vBelt.y - across * _Sweep) - 0.5);
    float blur = fwidth(vBelt.y) + 0.004;
    float chevron = clamp((0.17 - wave) / blur + 0.5, 0.0, 1.0);
    vec3 color = mix(_BaseColor.rgb, _MarkColor.rgb, mix(chevron, 0.34, min(blur * 2.5, 1.0)));

    // The rails shade the belt's edges.
    color *= 1.0 - 2.2 * max(across - 0.86, 0.0);
    // Warmth drives the blue out of the slate as well, or the glow would be pink.
    vec3 warmth = texture(_GlobalEffectRT, vEffectUv).rgb;
    color = color * (1.0 - warmth.r * vec3(0.0, 0.3, 1.0)) + warmth * (0.85 + 0.2 * chevron);
    fragment = vec4(color * vAir.a + vAir.rgb, 1.0);
}

#endif
