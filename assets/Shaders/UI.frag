#version 330 core
// Pass 0 draws a picture or a text image times the colour; pass 1 fills with the colour alone, as
// panels do: sampling a blank texture on every pixel of a large panel costs a software renderer
// more than the rest of its work on that pixel.
in vec2 v_UV;

uniform sampler2D _MainTex;
uniform vec4 _Color;

out vec4 fragColor;

void main() {
#if PASS == 1
    fragColor = _Color;
#else
    fragColor = texture(_MainTex, v_UV) * _Color;
#endif
}
