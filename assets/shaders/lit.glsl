// Painted models and flat pictures, lit at their corners: most of the screen then costs next to nothing a pixel.
// aUv is (glow, gloss).

// Where it is set, the mesh is the sky and the sea themselves.
uniform float _BACKDROP;

VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vec3 toEye = normalize(uEye - aPosition + 1e-4);
    vec3 albedo = ToLinear(aColor.rgb);
    vec3 light = mix(Shade(albedo, normalize(aNormal), toEye, aUv.y), albedo, aUv.x);
    vec3 color = mix(ToDisplay(light), Backdrop(-toEye), max(Haze(gl_Position.w), _BACKDROP));
    vColor = vec4(Veiled(color) * aColor.a, aColor.a);
}

#else

void main() {
    fragment = vColor;
}

#endif
