// The sky of a camera that sees nothing else.
@include common/Sky

vec4 Shade() { return Sky(); }
