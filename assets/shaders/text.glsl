// Letters, cut from a distance field so that they are sharp at any size. aNormal.x is the level to cut at.

uniform sampler2D uAtlas;

VARYING vec4 vColor;
VARYING vec3 vGlyph;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(aColor.rgb, 1.0) * aColor.a * (1.0 - Haze(gl_Position.w));
    vGlyph = vec3(aUv, aNormal.x);
}

#else

void main() {
    float inside = texture(uAtlas, vGlyph.xy).r - vGlyph.z;
    // The limit keeps a tiny letter's blur within its field.
    float pixel = clamp(fwidth(inside), 1e-4, 0.38);
    fragment = vColor * clamp(inside / pixel + 0.5, 0.0, 1.0);
}

#endif
