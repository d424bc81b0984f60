#version 330 core
// Diffuse lighting: an even ambient term, directional lights and point lights that fade to
// nothing at their range. Colour = texture x _Color x light + _Emission.
const int MAX_POINT_LIGHTS = 16;
const int MAX_DIRECTIONAL_LIGHTS = 4;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_UV;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Emission;
uniform vec3 u_Ambient;
uniform int u_PointLightCount;
uniform vec4 u_PointLightPosRange[MAX_POINT_LIGHTS];  // xyz position, w range
uniform vec3 u_PointLightColor[MAX_POINT_LIGHTS];
uniform int u_DirLightCount;
uniform vec3 u_DirLightDirection[MAX_DIRECTIONAL_LIGHTS];  // the way the light travels
uniform vec3 u_DirLightColor[MAX_DIRECTIONAL_LIGHTS];

out vec4 fragColor;

void main() {
    vec4 albedo = texture(_MainTex, v_UV) * _Color;
    vec3 n = normalize(v_Normal);
    if (!gl_FrontFacing) n = -n;

    vec3 light = u_Ambient;
    for (int i = 0; i < u_DirLightCount; ++i) {
        light += u_DirLightColor[i] * max(dot(n, -u_DirLightDirection[i]), 0.0);
    }
    for (int i = 0; i < u_PointLightCount; ++i) {
        vec3 toLight = u_PointLightPosRange[i].xyz - v_WorldPosition;
        float range = max(u_PointLightPosRange[i].w, 0.0001);
        float distance = length(toLight);
        float fade = clamp(1.0 - (distance * distance) / (range * range), 0.0, 1.0);
        light += u_PointLightColor[i] * max(dot(n, toLight / max(distance, 0.0001)), 0.0) * fade * fade;
    }
    fragColor = vec4(albedo.rgb * light + _Emission.rgb, albedo.a);
}
