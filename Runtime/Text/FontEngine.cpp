/*
 * Runs one FreeType library for the whole process and routes its memory requests to the engine
 * allocator under the font label. InitializeFontEngine starts the library through
 * StartFontLibrary, and CleanupFontEngine undoes that in reverse: bitmap, library, then memory
 * record. The generation number ties each face to the library it was opened in.
 */
#include "Runtime/Text/FontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_MODULE_H

#include "Runtime/Core/Memory/MemoryManager.h"
#include "Runtime/Core/Platform/DebugLog.h"
#include "Runtime/Text/OSFontSearch.h"

namespace { namespace ORVEX_FILE_ID {

FT_Library s_Library = nullptr;
FT_Memory s_LibraryMemory = nullptr;
bool s_LibraryStarted = false;
int s_Generation = 0;
FT_Bitmap s_ConversionBitmap;
bool s_ConversionBitmapMade = false;

// FreeType calls these from C: nothing may escape them.
void* FontAlloc(FT_Memory, long size) noexcept {
    try {
        return LabelledAlloc(size_t(size), kMemFont, 16, __FILE__, __LINE__);
    } catch (...) {
        return nullptr;
    }
}

void FontFree(FT_Memory, void* block) noexcept {
    try {
        LabelledFree(block, kMemFont);
    } catch (...) {
    }
}

void* FontRealloc(FT_Memory, long, long newSize, void* block) noexcept {
    try {
        return LabelledRealloc(block, size_t(newSize), 16, kMemFont);
    } catch (...) {
        return nullptr;
    }
}

}}  // namespace ::ORVEX_FILE_ID

int StartFontLibrary(FT_LibraryRec_** library, FT_MemoryRec_** memoryOut, const FT_MemoryRec_& memoryTemplate) {
    // The library keeps this pointer and calls through it until it is closed, so the record needs
    // its own heap block and can't be the caller's template.
    FT_Memory memory = static_cast<FT_Memory>(LabelledAlloc(sizeof(FT_MemoryRec_), kMemFont, 16, __FILE__, __LINE__));
    if (memory == nullptr) {
        ErrorString("FT_Init_FreeType: cannot allocate memory manager");
        return FT_Err_Out_Of_Memory;
    }
    *memory = memoryTemplate;
    const FT_Error error = FT_New_Library(memory, library);
    if (error != 0) {
        LabelledFree(memory, kMemFont);
        return error;
    }
    // FT_New_Library yields a library without modules; until the font drivers and renderers are
    // added it can't open a face.
    FT_Add_Default_Modules(*library);
    *memoryOut = memory;
    return 0;
}

void InitializeFontEngine() {
    using namespace ORVEX_FILE_ID;
    // A second class initialisation (a restarted engine) keeps the running library.
    if (s_LibraryStarted) return;
    InitOSFontGlobals();
    FT_MemoryRec_ memory{};
    memory.user = nullptr;
    memory.alloc = &FontAlloc;
    memory.free = &FontFree;
    memory.realloc = &FontRealloc;
    if (StartFontLibrary(&s_Library, &s_LibraryMemory, memory) != 0) {
        ErrorString("Could not initialize FreeType");
        s_Library = nullptr;
    } else {
        // The first library gets generation 1; a failed start leaves the number as it was.
        ++s_Generation;
    }
    // Set after a failure too: later calls return early and GetFontLibrary stays null until
    // CleanupFontEngine clears the flag.
    s_LibraryStarted = true;
}

void CleanupFontEngine() {
    using namespace ORVEX_FILE_ID;
    // The bitmap's buffer is freed through the library's memory record, so this must come before
    // FT_Done_Library.
    if (s_ConversionBitmapMade && s_Library != nullptr) FT_Bitmap_Done(s_Library, &s_ConversionBitmap);
    s_ConversionBitmapMade = false;
    if (s_LibraryStarted && s_Library != nullptr) {
        FT_Done_Library(s_Library);
        LabelledFree(s_LibraryMemory, kMemFont);
    }
    s_Library = nullptr;
    s_LibraryMemory = nullptr;
    s_LibraryStarted = false;
    FreeOSFontMap();
    CleanupOSFontGlobals();
}

FT_LibraryRec_* GetFontLibrary() { return ORVEX_FILE_ID::s_Library; }
int GetFontLibraryGeneration() { return ORVEX_FILE_ID::s_Generation; }

FT_Bitmap_& GetConversionBitmap() {
    using namespace ORVEX_FILE_ID;
    if (!s_ConversionBitmapMade) {
        FT_Bitmap_Init(&s_ConversionBitmap);
        s_ConversionBitmapMade = true;
    }
    return s_ConversionBitmap;
}
