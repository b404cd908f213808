vec4 shade(vec2 at) { return picture(at); }
