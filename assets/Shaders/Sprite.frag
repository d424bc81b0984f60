#version 330 core
// Unlit picture times _Color. Where the picture is clear but lies within _OutLineSpread of its
// opaque part, the outline colour shows (_SpriteOutlineColor, or a warm glow when none is set).
in vec2 v_UV;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _OutLineSpread;
uniform vec4 _SpriteOutlineColor;

out vec4 fragColor;

float coverage(vec2 uv) {
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return 0.0;
    return texture(_MainTex, uv).a;
}

void main() {
    vec4 picture = vec4(0.0);
    if (v_UV.x >= 0.0 && v_UV.y >= 0.0 && v_UV.x <= 1.0 && v_UV.y <= 1.0) picture = texture(_MainTex, v_UV) * _Color;
    if (_OutLineSpread > 0.0 && picture.a < 0.5) {
        float near = 0.0;
        for (int i = 0; i < 16; ++i) {
            float angle = 6.2831853 * float(i) / 16.0;
            vec2 offset = vec2(cos(angle), sin(angle)) * _OutLineSpread;
            near = max(near, coverage(v_UV + offset));
            near = max(near, coverage(v_UV + offset * 0.5));
        }
        vec4 outline = _SpriteOutlineColor.a > 0.0 ? _SpriteOutlineColor : vec4(1.0, 0.82, 0.35, 1.0);
        picture = mix(vec4(outline.rgb, near * outline.a), picture, picture.a);
    }
    if (picture.a <= 0.003) discard;
    fragColor = picture;
}
