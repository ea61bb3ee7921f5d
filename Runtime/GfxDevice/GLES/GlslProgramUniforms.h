// Discovery of a linked GLSL program's uniforms into its parameters: values, matrices and
// samplers by GL type, arrays element by element, built-in light uniforms under engine names.
#pragma once
#include "Platform/GL/GLIncludes.h"

class GpuProgramParameters;
struct PropertyNamesSet;

// The program must be current when `assignUnits` is set: each sampler gets the next unit.
void GatherProgramUniforms(GLuint program, GpuProgramParameters& params, PropertyNamesSet* names, bool assignUnits);
