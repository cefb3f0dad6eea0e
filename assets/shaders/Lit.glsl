// Painted meshes: balls, chests, decor.
@include common/Lit

vec4 Shade() { return vec4(Lit(vColor.rgb * _Color.rgb), 1.0); }
