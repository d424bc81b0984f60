#version 330 core
// A picture on a quad. With an outline (_OutLineSpread > 0, in parts of the picture's size) the
// quad grows by that much on every side, so the outline has room around the picture.
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;

uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform float _OutLineSpread;

out vec2 v_UV;

void main() {
    float grow = 1.0 + 2.0 * max(_OutLineSpread, 0.0);
    v_UV = (a_UV - 0.5) * grow + 0.5;
    gl_Position = u_Projection * u_View * u_Model * vec4(a_Position.xy * grow, a_Position.z, 1.0);
}
