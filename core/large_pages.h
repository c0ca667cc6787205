// LargePageAllocator: an allocator for the program's big arrays (the points,
// the cell index, the node tables, the bytes of a data file) that asks the
// system for large memory pages. Where first touching fresh memory is dear
// (a fault per 4 KB page), this saves most of it; where large pages are not
// offered, the hint is ignored and the memory is ordinary.
//
// Elements are default-initialised: a LargeVector<double> grown by
// resize(n) holds indeterminate values, not zeros, because its arrays are
// written whole before they are read. Give resize or assign a value where
// zeros are meant.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace core {

// Asks for large pages over [p, p + bytes), which starts on a large page.
inline void AdviseLargePages(void* p, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  madvise(p, bytes, MADV_HUGEPAGE);  // a hint; failure changes nothing
#else
  (void)p;
  (void)bytes;
#endif
}

inline constexpr size_t kLargePage = size_t{2} << 20;  // a large page: 2 MB

// Memory for `bytes` bytes starting on a large page, asked to be backed by
// large pages when it spans at least two; nullptr when there is none.
// Released with std::free.
inline void* AllocateLargePages(size_t bytes) {
  if (bytes > SIZE_MAX - kLargePage) return nullptr;
  const size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* p = std::aligned_alloc(kLargePage, rounded == 0 ? kLargePage : rounded);
  if (p && rounded >= 2 * kLargePage) AdviseLargePages(p, rounded);
  return p;
}

template <class T>
struct LargePageAllocator {
  using value_type = T;

  LargePageAllocator() = default;
  template <class U>
  LargePageAllocator(const LargePageAllocator<U>&) {}

  T* allocate(size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    const size_t bytes = n * sizeof(T);
    if (bytes < 2 * kLargePage) return std::allocator<T>().allocate(n);
    void* p = AllocateLargePages(bytes);
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) {
    if (n * sizeof(T) < 2 * kLargePage) return std::allocator<T>().deallocate(p, n);
    std::free(p);
  }
  // Default-initialisation: nothing is written for a plain type.
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const LargePageAllocator<U>&) const {
    return true;
  }
};

template <class T>
using LargeVector = std::vector<T, LargePageAllocator<T>>;

}  // namespace core
