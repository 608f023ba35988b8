// A table of fixed capacity indexed from 1, as every table of the model is.
//
// What a table promises:
// - The capacity N is a limit, not a cost. An index outside 1..N is a
//   programming error (readers reject input that would need one): it throws
//   TableIndexError instead of touching memory, and the run driver ends the
//   run with its internal-error message. A library never aborts its caller.
// - Entries never written read as zero: 0, false, the first enumerator, an
//   empty string, a record whose fields are zero (or their initializers)
//   and whose tables are empty.
// - A run touches the memory of a large table only as far as it uses it. A
//   table of more than kEagerTableBytes is made without clearing or writing
//   its storage; its entry i comes into being (as zero) when an entry at or
//   above i is first reached through a non-const reference, so its entries
//   in being are 1..extent(). A const look-up above extent() reads a shared
//   zero and creates nothing. A smaller table is cleared when it is made, as
//   cheaply as it is read: all its N entries are in being.
// - References to entries stay valid while the table lives: nothing moves.
// - Iteration visits the entries in being, 1..extent(): every entry that may
//   be non-zero. Those above it read as zero and are not visited.
// - fill(v) gives every entry the value v; clear() makes every entry read as
//   zero again. Copies copy the entries in being.
// A record of more than kZeroedRecordBytes (one that holds large tables)
// comes into being by its default constructor, which leaves its large
// tables untouched: every field of such a record needs an initializer, as
// every record of the model has. Smaller entries come into being zero-filled.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace drovi {

struct TableIndexError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void TableIndexFault(int index, int capacity);

inline constexpr std::size_t kEagerTableBytes = 8192;
inline constexpr std::size_t kZeroedRecordBytes = 4096;

namespace table_detail {

// Entries that come into being by their default constructor.
template <typename T>
inline constexpr bool kConstructedEntry = std::is_class_v<T> && sizeof(T) > kZeroedRecordBytes;

template <typename T>
void makeZero(void* where) {
    if constexpr (kConstructedEntry<T>)
        ::new (where) T;
    else
        ::new (where) T();
}

// The value that an entry not in being reads as.
template <typename T>
const T& zero() {
    if constexpr (kConstructedEntry<T>) {
        static const T value;
        return value;
    } else {
        static const T value{};
        return value;
    }
}

// Storage of a small table: cleared when made, every entry in being.
template <typename T, int N>
struct EagerStorage {
    std::array<T, N> entries{};

    int extent() const { return N; }
    T* data() { return entries.data(); }
    const T* data() const { return entries.data(); }
    T& at(int i) {
        if (i < 1 || i > N) TableIndexFault(i, N);
        return entries[static_cast<std::size_t>(i - 1)];
    }
    const T& at(int i) const {
        if (i < 1 || i > N) TableIndexFault(i, N);
        return entries[static_cast<std::size_t>(i - 1)];
    }
    void fill(const T& value) { entries.fill(value); }
    void clear() { entries.fill(T{}); }
};

// Storage of a large table: entries come into being when first reached.
// Trivially destructible like its entries (the owning kind below ends
// entries that are not); a base class rather than a constrained destructor,
// which clang before 16 cannot choose between.
template <typename T, int N>
class LazyStorageCore {
public:
    LazyStorageCore() noexcept {}
    LazyStorageCore(const LazyStorageCore& other) { copyFrom(other); }
    LazyStorageCore& operator=(const LazyStorageCore& other) {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }

    int extent() const { return extent_; }
    T* data() { return std::launder(reinterpret_cast<T*>(bytes_)); }
    const T* data() const { return std::launder(reinterpret_cast<const T*>(bytes_)); }
    T& at(int i) {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(extent_)) [[unlikely]]
            return reach(i);
        return data()[i - 1];
    }
    const T& at(int i) const {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(extent_)) [[unlikely]] {
            if (i < 1 || i > N) TableIndexFault(i, N);
            return zero<T>();
        }
        return data()[i - 1];
    }
    void fill(const T& value) {
        reach(N);
        for (int i = 0; i < N; ++i) data()[i] = value;
    }
    void clear() {
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (int i = 0; i < extent_; ++i) data()[i].~T();
        extent_ = 0;
    }

private:
    // Brings entries extent_ + 1 .. i into being; out of line, so that the
    // look-up stays one comparison.
    [[gnu::noinline]] T& reach(int i) {
        if (i < 1 || i > N) TableIndexFault(i, N);
        for (; extent_ < i; ++extent_) makeZero<T>(bytes_ + sizeof(T) * static_cast<std::size_t>(extent_));
        return data()[i - 1];
    }
    void copyFrom(const LazyStorageCore& other) {
        for (; extent_ < other.extent_; ++extent_)
            ::new (bytes_ + sizeof(T) * static_cast<std::size_t>(extent_)) T(other.data()[extent_]);
    }

    int extent_ = 0;
    alignas(T) unsigned char bytes_[sizeof(T) * N];
};

template <typename T, int N>
class OwningLazyStorage : public LazyStorageCore<T, N> {
public:
    OwningLazyStorage() noexcept = default;
    OwningLazyStorage(const OwningLazyStorage&) = default;
    OwningLazyStorage& operator=(const OwningLazyStorage&) = default;
    ~OwningLazyStorage() { this->clear(); }
};

template <typename T, int N>
using LazyStorage =
    std::conditional_t<std::is_trivially_destructible_v<T>, LazyStorageCore<T, N>, OwningLazyStorage<T, N>>;

}  // namespace table_detail

// Gives a record its initial state again (fields zero or their initializers,
// tables empty) in place, without touching its large tables' storage.
template <typename T>
void ResetRecord(T& record) {
    record.~T();
    table_detail::makeZero<T>(&record);
}

template <typename T, int N>
class Table {
    static_assert(N >= 1);

public:
    static constexpr int capacity = N;
    // Made without clearing its storage; see above.
    static constexpr bool lazy = sizeof(T) * N > kEagerTableBytes;

    T& operator[](int i) { return store_.at(i); }
    const T& operator[](int i) const { return store_.at(i); }

    void fill(const T& value) { store_.fill(value); }
    void clear() { store_.clear(); }
    // Entries 1..extent() are in being.
    int extent() const { return store_.extent(); }

    T* begin() { return store_.data(); }
    T* end() { return store_.data() + store_.extent(); }
    const T* begin() const { return store_.data(); }
    const T* end() const { return store_.data() + store_.extent(); }

private:
    std::conditional_t<lazy, table_detail::LazyStorage<T, N>, table_detail::EagerStorage<T, N>> store_;
};

}  // namespace drovi
