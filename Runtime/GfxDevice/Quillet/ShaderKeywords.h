// The process-wide registry that turns shader keyword names into bit indices of a keyword set.
// The built-in keywords come first, so their indices are fixed (SPOT 0 ... HDR_LIGHT_PREPASS_ON 18).
#pragma once
#include <string>

namespace ShaderKeywords {

enum { kMaxKeywords = 64 };

// The index of the name (registered when new); 64 once every index is taken. Case matters.
int Create(const std::string& name);
// Frees the registry; the next Create builds it again, built-ins first.
void Cleanup();

}  // namespace ShaderKeywords
