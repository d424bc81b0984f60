#version 330 core
// Full mask (red and green 1) wherever an object covers the pixel; the clear parts of a picture
// are left out.
in vec2 v_UV;

uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    if (texture(_MainTex, v_UV).a < 0.5) discard;
    fragColor = vec4(1.0);
}
