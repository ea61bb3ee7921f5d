// Compiles the test precompiled header.
