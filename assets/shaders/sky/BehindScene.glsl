// What the cameras drew, laid over the sky.
@include common/Sky
@include common/Scene

vec4 Shade() { return SceneOver(Sky()); }
