// A disc that fills its quad, where aUv runs from -1 to 1. aNormal.xy is (softness, glow).

VARYING vec4 vColor;
VARYING vec3 vDisc;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(Veiled(aColor.rgb), 1.0 - aNormal.y) * aColor.a * (1.0 - Haze(gl_Position.w));
    // Even the sharpest rim has a little blur, against jagged edges.
    vDisc = vec3(aUv, 1.0 / max(aNormal.x, 0.15));
}

#else

void main() {
    fragment = vColor * smoothstep(0.0, 1.0, (1.0 - length(vDisc.xy)) * vDisc.z);
}

#endif
