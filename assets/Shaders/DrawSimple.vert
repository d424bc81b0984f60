#version 330 core
// The outline mask: every object of the outline layer, flat, where the camera sees it.
layout(location = 0) in vec3 a_Position;
layout(location = 2) in vec2 a_UV;

uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;

out vec2 v_UV;

void main() {
    v_UV = a_UV;
    gl_Position = u_Projection * u_View * u_Model * vec4(a_Position, 1.0);
}
