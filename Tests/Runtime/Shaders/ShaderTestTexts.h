// Shader definitions for the shader asset tests: a pass that fills with the "_Color" property,
// wrapped in sub-shaders and shaders as a test needs them.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace OrvexTest {

// A pass whose program draws "_Color"; `state` goes before the program (tags, blending, name).
std::string ColorPass(const std::string& state = std::string());
// A pass whose program draws a fixed colour, given as a GLSL vec4 text.
std::string FixedColorPass(const std::string& color, const std::string& state = std::string());
// A pass with one sub-program per (keyword, colour) entry: the keyword it is chosen by (none for "")
// and the fixed colour it draws, as a GLSL vec4 text.
std::string KeywordVariantsPass(const std::vector<std::pair<std::string, std::string>>& keywordsAndColors);
// Shader "name" with the "_Color" property (default red) and the body.
std::string ColorShader(const std::string& name, const std::string& body);

}  // namespace OrvexTest
