/*
 * Forwards allocation to malloc and free, null results included, and prints log text to standard
 * output.
 */
#include "Runtime/Physics2D/Library/p2Settings.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void* p2Alloc(size_t size) {
    return malloc(size);
}

void p2Free(void* memory) {
    free(memory);
}

void p2Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}
