#version 330 core
// A copy of _MainTex, times _Color.
in vec2 v_UV;

uniform sampler2D _MainTex;
uniform vec4 _Color;

out vec4 fragColor;

void main() { fragColor = texture(_MainTex, v_UV) * _Color; }
