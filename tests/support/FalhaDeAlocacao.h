#pragma once
// Allocation failure on demand: with `AlocacoesAteFalhar` set to n, the n-th
// allocation after it throws std::bad_alloc. The replaced allocator is the
// whole program's, so this header is included by one source file of a test
// binary only, and that binary holds the tests that need it.

#include <cstdlib>
#include <new>

inline long AlocacoesAteFalhar = 0;

void* operator new(std::size_t n)
{
    if (AlocacoesAteFalhar > 0 && --AlocacoesAteFalhar == 0) throw std::bad_alloc();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Every other replaceable form too, so that no block is taken by one
// allocator and given back to another (the sanitizer's and ours).
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
