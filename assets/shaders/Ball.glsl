// Three authored tones with a glint, for what is round.
@color _ColorMain #F07F13
@color _MidColor #FFC21F
@color _SpecColor #FFF1B8
@include common/ThreeTone

vec4 Shade() {
    vec3 normal = Normal();
    vec3 tone = ThreeTone(normal, _ColorMain.rgb, _MidColor.rgb, _SpecColor.rgb, 0.45 * Sunlit(normal));
    return vec4(mix(tone * vColor.rgb, vec3(1.0), 0.7 * Glint(normal, ToEye())), 1.0);
}
