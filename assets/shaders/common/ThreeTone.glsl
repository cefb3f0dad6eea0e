// The game's look: one tone in shade, one in light, and a third that tints tops and catches bevels.
vec3 ThreeTone(vec3 normal, vec3 shade, vec3 light, vec3 highlight) {
    float facing = dot(normal, uLight);
    vec3 color = mix(shade, light, smoothstep(-0.4, 0.55, facing));
    float top = 0.3 * smoothstep(0.5, 1.0, normal.y);
    return mix(color, highlight, max(top, smoothstep(0.8, 0.98, facing)));
}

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
