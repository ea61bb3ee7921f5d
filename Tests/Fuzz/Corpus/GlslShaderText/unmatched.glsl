#ifdef VERTEX
#if A
#endif
