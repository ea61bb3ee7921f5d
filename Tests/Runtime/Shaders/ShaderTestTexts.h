// Shader definitions for the shader asset tests: a pass that fills with the "_Color" property,
// wrapped in sub-shaders and shaders as a test needs them.
#pragma once
#include <string>

namespace OrvexTest {

// A pass whose program draws "_Color"; `state` goes before the program (tags, blending, name).
std::string ColorPass(const std::string& state = std::string());
// A pass whose program draws a fixed colour, given as a GLSL vec4 text.
std::string FixedColorPass(const std::string& color, const std::string& state = std::string());
// Shader "name" with the "_Color" property (default red) and the body.
std::string ColorShader(const std::string& name, const std::string& body);

}  // namespace OrvexTest
