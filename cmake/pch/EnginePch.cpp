// Compiles the engine precompiled header.
