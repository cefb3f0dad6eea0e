// The shape of the picture in the plain colour of its vertices.
@blend alpha
@cull none

vec4 Shade() { return vec4(vColor.rgb, 1.0) * Picture().a; }
