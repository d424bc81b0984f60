#version 330 core
// Interface rectangles in screen pixels (origin lower left), four corners from the vertex index.
uniform vec4 u_Rect;        // x, y, width, height in pixels
uniform vec4 u_UvRect;      // u, v, width, height in the texture
uniform vec2 u_ScreenSize;  // pixels

out vec2 v_UV;

void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    vec2 pixel = u_Rect.xy + corner * u_Rect.zw;
    v_UV = u_UvRect.xy + corner * u_UvRect.zw;
    gl_Position = vec4(pixel / u_ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
