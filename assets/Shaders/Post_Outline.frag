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
// Gaussian weights of a 13-tap kernel (taps 2.5 texels apart), the centre first.
const float WEIGHTS[7] = float[](0.1964, 0.1748, 0.1232, 0.0688, 0.0304, 0.0106, 0.0029);

void main() {
    vec2 stride = _BlurDirection.xy * _MainTex_TexelSize.xy * 2.5;
    vec4 centre = texture(_MainTex, v_UV);
    float sum = centre.r * WEIGHTS[0];
    for (int i = 1; i < 7; ++i) {
        sum += texture(_MainTex, v_UV + stride * float(i)).r * WEIGHTS[i];
        sum += texture(_MainTex, v_UV - stride * float(i)).r * WEIGHTS[i];
    }
    fragColor = vec4(sum, centre.g, 0.0, 1.0);
}
#else
void main() {
    vec4 mask = texture(_MainTex, v_UV);
    float glow = clamp(mask.r * 3.0, 0.0, 1.0) * (1.0 - mask.g);
    fragColor = vec4(_OutlineColor.rgb, glow * _OutlineColor.a);
}
#endif
