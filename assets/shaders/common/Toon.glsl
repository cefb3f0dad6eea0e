@color _ColorMain #0E7284
@color _MidColor #17AAAC
@color _SpecColor #5CE8D6
@color _Color #FFFFFF
@include common/ThreeTone

vec3 Toon() { return ThreeTone(Normal(), _ColorMain.rgb, _MidColor.rgb, _SpecColor.rgb) * _Color.rgb * vColor.rgb; }
