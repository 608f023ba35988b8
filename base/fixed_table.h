// A table of fixed capacity indexed from 1, as every table of the model is.
//
// What a table promises:
// - The capacity N is a limit, not a cost. An index outside 1..N is a
//   programming error (readers reject input that would need one): it throws
//   TableIndexError instead of touching memory, and the run driver ends the
//   run with its internal-error message. A library never aborts its caller.
// - Entries never written read as zero: 0, false, the first enumerator, an
//   empty string, a record whose fields are zero and whose tables are empty.
// - A run touches only the entries it uses. The storage lies inside the table
//   but is neither cleared nor written when the table is made; entry i comes
//   into being (as zero) when an entry at or above i is first reached through
//   a non-const reference, so the entries in being are always 1..extent().
//   A const look-up above extent() reads a shared zero and creates nothing.
// - References to entries stay valid while the table lives: nothing moves.
// - Iteration visits the entries in being, 1..extent(): every entry that may
//   be non-zero. Those above it read as zero and are not visited.
// - fill(v) gives every entry the value v; fill with zero only clears the
//   entries in being. clear() makes every entry read as zero again.
// - Copies copy the entries in being.
// Records of up to kZeroedRecordBytes come into being zero-filled. Larger
// records hold tables of their own and come into being by their default
// constructor, so that their tables stay untouched: every field of such a
// record needs an initializer, as every record of the model has.
#pragma once

#include <cmath>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <type_traits>

namespace drovi {

struct TableIndexError : std::logic_error {
    using std::logic_error::logic_error;
};

[[noreturn]] void TableIndexFault(int index, int capacity);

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

template <typename T>
bool isZero(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return value == T{} && !std::signbit(value);
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return value == T{};
    else
        return false;
}

}  // namespace table_detail

// Gives a record its initial state again (fields zero or their initializers,
// tables empty) in place, without touching its tables' storage.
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

    Table() noexcept {}
    Table(const Table& other) { copyFrom(other); }
    Table& operator=(const Table& other) {
        if (this != &other) {
            clear();
            copyFrom(other);
        }
        return *this;
    }
    ~Table() requires std::is_trivially_destructible_v<T>
    = default;
    ~Table() requires(!std::is_trivially_destructible_v<T>) { clear(); }

    T& operator[](int i) {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(extent_)) [[unlikely]]
            return reach(i);
        return data()[i - 1];
    }
    const T& operator[](int i) const {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(extent_)) [[unlikely]] {
            if (i < 1 || i > N) TableIndexFault(i, N);
            return table_detail::zero<T>();
        }
        return data()[i - 1];
    }

    void fill(const T& value) {
        if (table_detail::isZero(value)) {
            for (T& entry : *this) entry = value;
            return;
        }
        reach(N);
        for (T& entry : *this) entry = value;
    }
    void clear() {
        if constexpr (!std::is_trivially_destructible_v<T>)
            for (T& entry : *this) entry.~T();
        extent_ = 0;
    }
    // Entries 1..extent() are in being.
    int extent() const { return extent_; }

    T* begin() { return data(); }
    T* end() { return data() + extent_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + extent_; }

private:
    T* data() { return std::launder(reinterpret_cast<T*>(storage_)); }
    const T* data() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

    // Brings entries extent_ + 1 .. i into being.
    T& reach(int i) {
        if (i < 1 || i > N) TableIndexFault(i, N);
        for (; extent_ < i; ++extent_)
            table_detail::makeZero<T>(storage_ + sizeof(T) * static_cast<std::size_t>(extent_));
        return data()[i - 1];
    }
    void copyFrom(const Table& other) {
        for (; extent_ < other.extent_; ++extent_)
            ::new (storage_ + sizeof(T) * static_cast<std::size_t>(extent_)) T(other.data()[extent_]);
    }

    int extent_ = 0;
    alignas(T) unsigned char storage_[sizeof(T) * N];
};

}  // namespace drovi
