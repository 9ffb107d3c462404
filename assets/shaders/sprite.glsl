// Letters and particles: shapes cut from a distance field, so they are sharp at any size.
// aNormal is (kind, softness, glow); a kind below 0 is a star, 0 a disc, and above 0 the level of a glyph's edge.

uniform sampler2D uAtlas;

VARYING vec4 vColor;
VARYING vec4 vShape;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    float opacity = aColor.a * (1.0 - Haze(gl_Position.w));
    vColor = vec4(aColor.rgb, 1.0 - aNormal.z) * opacity;
    vShape = vec4(aUv, aNormal.xy);
}

#else

void main() {
    vec2 uv = vShape.xy;
    float kind = vShape.z;
    float reach = kind < 0.0 ? sqrt(abs(uv.x)) + sqrt(abs(uv.y)) : length(uv);
    float inside = kind > 0.0 ? texture(uAtlas, uv).r - kind : 1.0 - reach;

    float pixel = clamp(fwidth(inside), 1e-4, 0.38);
    float edge = kind > 0.0 ? -0.5 * pixel : 0.0;
    fragment = vColor * smoothstep(edge, edge + max(pixel, vShape.w), inside);
}

#endif
