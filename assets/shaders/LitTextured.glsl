// A lit mesh wrapped in "_MainTex".
@include common/Lit

vec4 Shade() { return vec4(Lit(Picture().rgb * _Color.rgb), 1.0); }
