// Two-level segregated fit allocation over one pool whose control structure sits at the start of
// the pool's memory: constant-time allocation and release, blocks merged with free neighbours.
// Takes no lock.
#pragma once
#include <cstddef>

using tlsf_t = void*;
// Called for each block of the pool in address order; `used` is 1 for a block in use.
using tlsf_walker = void (*)(void* ptr, size_t size, int used, void* user);

// Null (after a message on standard output) when `bytes` is outside the accepted pool sizes.
tlsf_t tlsf_create(void* mem, size_t bytes);
void tlsf_destroy(tlsf_t tlsf);
void* tlsf_malloc(tlsf_t tlsf, size_t bytes);
void tlsf_free(tlsf_t tlsf, void* ptr);
void* tlsf_realloc(tlsf_t tlsf, void* ptr, size_t size);
// The number of inconsistencies found in the free lists; 0 when sound.
int tlsf_check(tlsf_t tlsf);
// A null walker prints each block.
void tlsf_walk_heap(tlsf_t tlsf, tlsf_walker walker, void* user);

// The accepted pool sizes, control structure included.
size_t tlsf_pool_size_min();
size_t tlsf_pool_size_max();
