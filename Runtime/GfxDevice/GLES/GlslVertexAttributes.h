// The fixed attribute locations of GLSL ES programs and the vertex channels that feed them.
#pragma once
#include "Platform/GL/GLIncludes.h"

struct ChannelBindingSet;

// Binds the attributes the vertex text names (before linking) and records their channels.
// False, with an error, when a location is beyond the device's vertex attribute limit.
bool BindVertexAttributes(const char* vertexText, ChannelBindingSet& channels, GLuint program);
// Binds every fixed attribute name to its location (those within the vertex attribute limit).
void BindFixedAttributeLocations(GLuint program);
