// The game's look: one tone in shade, one in light, and as much of a third as `shine` asks for.
vec3 ThreeTone(vec3 normal, vec3 shade, vec3 light, vec3 highlight, float shine) {
    float lit = smoothstep(-0.35, 0.5, dot(normal, uLight));
    return mix(shade, mix(light, highlight, shine), lit);
}

// How squarely a surface meets the light, 0 to 1.
float Sunlit(vec3 normal) { return smoothstep(0.55, 1.0, dot(normal, uLight)); }

// The light's reflection in a polished surface, 0 to 1.
float Glint(vec3 normal, vec3 toEye) {
    float glint = smoothstep(0.88, 1.0, dot(normal, normalize(uLight + toEye)));
    return glint * glint;
}

// 0 where a surface faces the eye, 1 at its silhouette.
float Rim(vec3 normal, vec3 toEye) {
    float rim = 1.0 - abs(dot(normal, toEye));
    return rim * rim;
}
