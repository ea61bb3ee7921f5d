// Writing the device's built-in shader values by name; each name is looked up once per call site.
#pragma once
#include "Runtime/Core/Math/Matrix4x4.h"
#include "Runtime/Core/Math/Vector4.h"

// The index of a built-in vector or matrix name; -1 when the table has no such name.
int BuiltinVectorIndex(const char* name);
int BuiltinMatrixIndex(const char* name);
void SetBuiltinVector(int index, const Vector4f& value);
void SetBuiltinMatrix(int index, const Matrix4x4f& value);
