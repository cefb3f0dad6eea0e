// A multiplier platform. It shows "_Color", which a highlight swings between "_ColorMain" and white.
@color _ColorMain #FFFFFF
@include common/Lit

vec4 Shade() { return vec4(Lit(vColor.rgb * _Color.rgb), 1.0); }
