// The ball in every tier: twelve plates with seams, studs and bands, mixed by _Pattern.
// aColor holds each vertex's direction on the unturned ball, so the pattern rolls with it.

uniform vec4 _BaseColor;
uniform vec4 _MarkColor;
uniform vec4 _Pattern;  // warp, seam width, stud size, band width
uniform vec4 _Finish;   // gloss, metal, glow of the base, glow of the marks
uniform float _EMISSION;
uniform vec4 _EmissionColor;

VARYING vec3 vDirection;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vDirection = aColor.rgb + _Pattern.x * sin(aColor.gbr * 5.0 + aColor.brg * 3.0 + vec3(1.0, 2.0, 4.0));
    vNormal = aNormal;
    vToEye = uEye - aPosition;
}

#else

// How near a direction is to the middle of its plate, and to that of the next nearest.
vec2 Plates(vec3 direction) {
    vec3 folded = abs(direction);
    vec3 own = folded * 0.5257 + folded.yzx * 0.8507;
    vec3 mirrored = abs(folded.yzx * 0.8507 - folded * 0.5257);
    float nearest = max(own.x, max(own.y, own.z));
    float middle = own.x + own.y + own.z - nearest - min(own.x, min(own.y, own.z));
    return vec2(nearest, max(middle, max(mirrored.x, max(mirrored.y, mirrored.z))));
}

float Within(float value, float limit) {
    return limit > 0.0 ? clamp((limit - value) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0) : 0.0;
}

void main() {
    vec3 direction = normalize(vDirection);
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);

    vec2 plates = Plates(direction);
    float fromSeam = plates.x - plates.y;
    float band = abs(fract(direction.y * 1.5 + direction.z * 0.4) - 0.5);
    float mark = max(Within(fromSeam, _Pattern.y), max(Within(1.0 - plates.x, _Pattern.z), Within(band, _Pattern.w)));
    float besideSeam = _Pattern.y > 0.0 ? 1.0 - smoothstep(_Pattern.y, _Pattern.y + 0.16, fromSeam) : 0.0;

    vec3 albedo = ToLinear(mix(_BaseColor.rgb, _MarkColor.rgb, max(mark, besideSeam * 0.3)));
    // Metal mirrors a bright sky, a dark line of horizon and the belt.
    float mirrored = reflect(-toEye, normal).y;
    float sheen = mirrored > 0.0 ? 0.95 + 0.6 * mirrored : 0.95 - 0.5 * smoothstep(0.0, 0.25, -mirrored);
    vec3 light = Shade(albedo * mix(1.0, sheen, _Finish.y), normal, toEye, _Finish.x);
    light = mix(light, albedo, mix(_Finish.z, _Finish.w, mark));

    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    float heat = _EMISSION * _EmissionColor.r;
    light += vec3(1.0, 0.07, 0.01) * heat * (0.1 + 0.9 * mark + 0.3 * besideSeam + 1.6 * rim * rim);
    light.b *= 1.0 - heat * rim;
    fragment = vec4(ToDisplay(light), 1.0);
}

#endif
