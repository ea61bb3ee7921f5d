#include "Runtime/Graphics/TextureDecompression.h"

// No format has a software decoder yet.
bool DecompressNativeTextureFormat(int, int, int, const uint8_t*, int, int, uint8_t*) { return false; }
