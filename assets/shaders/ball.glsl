// The ball in every tier: twelve plates with seams, studs, stars and hoops, mixed by _Pattern.
// aColor holds each vertex's direction on the unturned ball, so the pattern rolls with it.

uniform vec4 _BaseColor;
uniform vec4 _MarkColor;
uniform vec4 _Pattern;  // the size of the seams, studs, stars and hoops
uniform float _Warp;
uniform vec4 _Finish;   // gloss, metal, glow of the base, glow of the marks
uniform float _EMISSION;
uniform vec4 _EmissionColor;

VARYING vec3 vDirection;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vDirection = aColor.rgb + _Warp * sin(aColor.gbr * 5.0 + aColor.brg * 3.0 + vec3(1.0, 2.0, 4.0));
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

// A limit of 0 means that there is no such mark.
vec4 Within(vec4 value, vec4 limit) {
    return sign(limit) * clamp((limit - value) / (fwidth(value) + 1e-4) + 0.5, 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(vDirection);
    vec3 normal = normalize(vNormal);
    vec3 toEye = normalize(vToEye);

    vec2 plates = Plates(direction);
    float fromSeam = plates.x - plates.y;
    float star = (0.553 * plates.x - fromSeam) / 0.894 - 0.66 * sqrt(max(1.0 - plates.x * plates.x, 0.0));
    vec3 hoops = abs(mat3(0.667, 0.667, -0.333, -0.333, 0.667, 0.667, 0.667, -0.333, 0.667) * direction);
    vec4 within = Within(vec4(fromSeam, 1.0 - plates.x, star, min(hoops.x, min(hoops.y, hoops.z))), _Pattern);
    float mark = max(max(within.x, within.y), max(within.z, within.w));
    float besideSeam = _Pattern.x > 0.0 ? 1.0 - smoothstep(_Pattern.x, _Pattern.x + 0.16, fromSeam) : 0.0;

    vec3 albedo = ToLinear(mix(_BaseColor.rgb, _MarkColor.rgb, max(mark, besideSeam * 0.3)));
    // Metal mirrors a bright sky, a dark line of horizon and the belt.
    float mirrored = reflect(-toEye, normal).y;
    float sheen = mirrored > 0.0 ? 0.95 + 0.6 * mirrored : 0.95 - 0.5 * smoothstep(0.0, 0.25, -mirrored);
    vec3 light = Shade(albedo * mix(1.0, sheen, _Finish.y), normal, toEye, _Finish.x);
    light = mix(light, albedo, mix(_Finish.z, _Finish.w, mark));

    float rim = 1.0 - max(dot(normal, toEye), 0.0);
    float heat = _EMISSION * _EmissionColor.r;
    light += vec3(1.0, 0.07, 0.01) * heat * (0.1 + 0.9 * mark + 0.3 * besideSeam + 1.6 * rim * rim);
    light.gb *= 1.0 - heat * rim * rim * vec2(0.6, 1.0);
    fragment = vec4(Veiled(ToDisplay(light)), 1.0);
}

#endif
