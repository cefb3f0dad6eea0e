// See-through, and brighter and denser towards its silhouette.
@blend alpha
@color _Color #BFE9FF59
@color _RimColor #FFFFFFD9
@float _Gloss 0.8
@include common/ThreeTone

vec4 Shade() {
    vec3 normal = Normal(), toEye = ToEye();
    vec3 body = ThreeTone(normal, _Color.rgb * 0.75, _Color.rgb, vec3(1.0), 0.4 * Sunlit(normal));
    vec4 glass = mix(Premultiplied(vec4(body, _Color.a)), Premultiplied(_RimColor), Rim(normal, toEye));
    return mix(glass, vec4(1.0), _Gloss * Glint(normal, toEye)) * Premultiplied(vColor);
}
