#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

// On a virtual machine every page the kernel faults in costs more than the copying into it: the
// buffers of megabytes that a log and its report fill at once (read buffers, columns, pictures)
// ask for huge pages. Smaller ranges, and systems without them, are left as they are.
inline void ZAVGrosseSeiten(const void* p, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::uintptr_t seite = 4096;
    const std::uintptr_t a = (reinterpret_cast<std::uintptr_t>(p) + seite - 1) & ~(seite - 1);
    const std::uintptr_t e = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(seite - 1);
    if (e >= a + 2 * 1024 * 1024)
        madvise(reinterpret_cast<void*>(a), e - a, MADV_HUGEPAGE);
#else
    Q_UNUSED(p);
    Q_UNUSED(bytes);
#endif
}
