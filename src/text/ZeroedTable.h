#pragma once
// A table of entries that read as zero bytes until written, for tables indexed by line number of
// which a search may touch only a few stretches: its room is mapped anonymously, so the pages of
// entries never written take no memory however far the table reaches. Growing keeps the entries;
// entries cut off by shrinking read as zero when the table grows over them again.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace duovex {

template <typename T>
class TZeroedTable {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TZeroedTable() = default;
  TZeroedTable(const TZeroedTable&) = delete;
  TZeroedTable& operator=(const TZeroedTable&) = delete;
  ~TZeroedTable() { Release(); }

  size_t Size() const { return Count; }
  size_t Capacity() const { return Room; }
  T* Data() { return Entries; }
  const T* Data() const { return Entries; }
  T& operator[](size_t i) { return Entries[i]; }
  const T& operator[](size_t i) const { return Entries[i]; }

  // Room for count entries; raises std::bad_alloc when the system gives none.
  void Reserve(size_t count) {
    if (count > Room) Map(count);
  }
  // count entries; the new ones read as zero.
  void Resize(size_t count) {
    if (count > Room) Map(std::max(count, 2 * Room));
    if (count < Count) Zero(count, Count);
    Count = count;
  }
  void Clear() { Resize(0); }
  // No entries and no room.
  void Release() {
    if (Entries) munmap(Entries, Bytes(Room));
    Entries = nullptr;
    Count = Room = 0;
  }

 private:
  static size_t PageSize() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }
  static size_t Bytes(size_t count) {
    const size_t page = PageSize();
    return (count * sizeof(T) + page - 1) / page * page;
  }
  void Map(size_t count) {
    void* at = Entries ? mremap(Entries, Bytes(Room), Bytes(count), MREMAP_MAYMOVE)
                       : mmap(nullptr, Bytes(count), PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (at == MAP_FAILED) throw std::bad_alloc();
    Entries = static_cast<T*>(at);
    Room = Bytes(count) / sizeof(T);
  }
  // Entries [from, to) back to zero: their whole pages given back, the rest cleared.
  void Zero(size_t from, size_t to) {
    char* begin = reinterpret_cast<char*>(Entries + from);
    char* end = reinterpret_cast<char*>(Entries + to);
    const size_t page = PageSize();
    char* firstPage =
        reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(begin) + page - 1) / page * page);
    if (firstPage >= end) {
      std::memset(begin, 0, static_cast<size_t>(end - begin));
      return;
    }
    std::memset(begin, 0, static_cast<size_t>(firstPage - begin));
    const auto whole = static_cast<size_t>(end - firstPage) / page * page;
    if (whole > 0) madvise(firstPage, whole, MADV_DONTNEED);
    std::memset(firstPage + whole, 0, static_cast<size_t>(end - firstPage) - whole);
  }

  T* Entries = nullptr;
  size_t Count = 0, Room = 0;
};

}  // namespace duovex
