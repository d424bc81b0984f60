#version 330 core
// The outline from the mask that DrawSimple drew (red and green 1 on the objects).
// Pass 0 blurs red along _BlurDirection and carries green, the sharp mask, through unchanged.
// Pass 1 shows _OutlineColor where the blurred mask spreads beyond the sharp one: a soft glow
// around each object, nothing on the object itself or elsewhere; it blends over the image.
in vec2 v_UV;

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _BlurDirection;
uniform vec4 _OutlineColor;

out vec4 fragColor;

#if PASS == 0
// A wide Gaussian in 7 fetches, 2 texels to a step: the linear filter smooths between them,
// and once blurred twice the mask is soft enough that nobody sees the coarser sampling.
const float OFFSETS[4] = float[](0.0, 1.4, 3.3, 5.2);
const float WEIGHTS[4] = float[](0.160, 0.260, 0.126, 0.034);

void main() {
    vec2 texel = _BlurDirection.xy * _MainTex_TexelSize.xy * 2.0;
    vec4 centre = texture(_MainTex, v_UV);
    float sum = centre.r * WEIGHTS[0];
    for (int i = 1; i < 4; ++i) {
        sum += texture(_MainTex, v_UV + texel * OFFSETS[i]).r * WEIGHTS[i];
        sum += texture(_MainTex, v_UV - texel * OFFSETS[i]).r * WEIGHTS[i];
    }
    fragColor = vec4(sum, centre.g, 0.0, 1.0);
}
#else
void main() {
    vec4 mask = texture(_MainTex, v_UV);
    float glow = clamp(mask.r * 3.0, 0.0, 1.0) * (1.0 - mask.g);
    if (glow < 0.004) discard;  // most of the screen: leave the image untouched, and quickly
    fragColor = vec4(_OutlineColor.rgb, glow * _OutlineColor.a);
}
#endif
