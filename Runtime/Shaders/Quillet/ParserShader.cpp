/*
 * Deletes a parse root, whose unique_ptr members free the tree.
 */
#include "Runtime/Shaders/Quillet/ParserShader.h"

namespace Quillet {

void DestroyParsedShader(ParserShader* root) { delete root; }

}  // namespace Quillet
