// Sight without blue cones, after the model of Machado, Oliveira and Fernandes (2009).
const mat3 kSeen = mat3(1.255528, -0.076749, -0.178779,
                        -0.078411, 0.930809, 0.147602,
                        0.004733, 0.691367, 0.303900);

vec4 shade(vec2 at) { return mixChannels(picture(at), kSeen); }
