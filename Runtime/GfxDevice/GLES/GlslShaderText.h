// Text steps of building a GLSL ES program: cutting the vertex and fragment sections out of the
// combined text, and giving a fragment text its default precision.
#pragma once
#include <string>

// Cuts "#ifdef <name>" ... its matching "#endif" out of `text`: `section` gets what lies between,
// `rest` what lies outside (the character after the "#endif" dropped, when there is one).
// Without the directive or its "#endif", the section is empty and `rest` is the whole text.
void ExtractShaderSection(const std::string& text, const char* name, std::string& section, std::string& rest);

// The fragment text with "precision highp float;" or "precision mediump float;" after its
// leading white space and directive lines.
std::string AddFragmentPrecision(const std::string& text, bool highPrecision);
