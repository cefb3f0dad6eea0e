// What both stages of every shader can read. Directions and positions are in the world.
precision highp float;

uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uLight; // towards the light
uniform vec4 uFogPlane;
uniform float uTime; // unscaled seconds
uniform sampler2D _MainTex;
uniform vec2 uPartHeld; // of its atlas page, inverted: what the coordinates of a picture on it are scaled by
