const vec3 kLuminance = vec3(0.2126, 0.7152, 0.0722);

vec4 shade(vec2 at) { return mixChannels(picture(at), mat3(kLuminance, kLuminance, kLuminance)); }
