// velumbra.exe links no C runtime: it imports from KERNEL32, USER32 and GDI32
// alone, which every Windows has. These are the few C library functions a
// compiler may call on its own, for a block copy, fill or count, and the
// heap that the backdrop and the name lists' stores come from, as the C++
// library would give it (without exceptions: what cannot be had is none).
#include <windows.h>

#include <cstddef>
#include <new>

namespace std {
const nothrow_t nothrow{};
}  // namespace std

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void operator delete(void* block) noexcept {
    if (block != nullptr) HeapFree(GetProcessHeap(), 0, block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

void operator delete[](void* block) noexcept {
    if (block != nullptr) HeapFree(GetProcessHeap(), 0, block);
}

void operator delete[](void* block, std::size_t) noexcept { operator delete[](block); }

extern "C" {

void* memcpy(void* to, const void* from, std::size_t size) {
    void* start = to;
    // One instruction, which no compiler turns back into a call of memcpy.
    __asm__ volatile("rep movsb" : "+D"(to), "+S"(from), "+c"(size) : : "memory");
    return start;
}

void* memmove(void* to, const void* from, std::size_t size) {
    auto* target = static_cast<volatile unsigned char*>(to);
    const auto* source = static_cast<const volatile unsigned char*>(from);
    if (target < source) {
        for (std::size_t i = 0; i < size; ++i) target[i] = source[i];
    } else {
        for (std::size_t i = size; i > 0; --i) target[i - 1] = source[i - 1];
    }
    return to;
}

void* memset(void* to, int value, std::size_t size) {
    void* start = to;
    __asm__ volatile("rep stosb" : "+D"(to), "+c"(size) : "a"(value) : "memory");
    return start;
}

int memcmp(const void* a, const void* b, std::size_t size) {
    const auto* left = static_cast<const volatile unsigned char*>(a);
    const auto* right = static_cast<const volatile unsigned char*>(b);
    for (std::size_t i = 0; i < size; ++i)
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    return 0;
}

std::size_t strlen(const char* text) {
    const volatile char* at = text;
    while (*at != '\0') ++at;
    return static_cast<std::size_t>(at - text);
}

}  // extern "C"
