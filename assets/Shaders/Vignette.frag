#version 330 core
// Darkens towards the corners: none at _Intensity 0; at 1 only the middle stays bright. The
// shaded band widens with _Smoothness.
in vec2 v_UV;

uniform float _Intensity;
uniform float _Smoothness;
uniform vec4 _Color;

out vec4 fragColor;

void main() {
    float d = length(v_UV - 0.5) * 1.41421;  // 0 in the middle, 1 in the corners
    float inner = (1.0 - _Intensity) * 0.9;
    float shade = smoothstep(inner, inner + _Smoothness + 0.05, d) * _Intensity;
    fragColor = vec4(_Color.rgb, clamp(shade, 0.0, 1.0));
}
