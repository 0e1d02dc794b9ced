/*
 * Keeps a comma-separated list of names packed one after another in a single growing heap store.
 * Add splits the text and AddName writes each name behind a head that holds its kind and length;
 * Next reads the heads back in the same layout, so the two must change together. "*" is kept as a
 * flag alone and takes no room in the store.
 */
#include "rules/line/name_list.h"

#include <new>

#include "rules/line/program_names.h"

namespace velumbra {

namespace {

constexpr char kSeparator = ',';
constexpr const char kAnyWindow[] = "*";
constexpr std::size_t kLongFrom = 0x7F;
// A store's first size; it doubles as names come.
constexpr std::size_t kFirstCapacity = 64;

}  // namespace

NameList::~NameList() { delete[] store_; }

void NameList::Clear() {
    delete[] store_;
    store_ = nullptr;
    size_ = capacity_ = 0;
    full_ = anyWindow = namesPrograms = false;
}

// A copy holds the names, in a store of its own as large as they are; where
// no memory is to be had, none of them, as full.
NameList& NameList::operator=(const NameList& other) {
    // Clear would free the very names to be copied if a list were assigned to itself.
    if (this == &other) return *this;
    Clear();
    anyWindow = other.anyWindow;
    namesPrograms = other.namesPrograms;
    full_ = other.full_;
    if (other.size_ == 0) return *this;
    if (!Reserve(other.size_)) {
        full_ = true;
        return *this;
    }
    size_ = other.size_;
    for (std::size_t i = 0; i < size_; ++i) store_[i] = other.store_[i];
    return *this;
}

bool NameList::Reserve(std::size_t size) {
    if (size <= capacity_) return true;
    std::size_t capacity = capacity_ != 0 ? capacity_ : kFirstCapacity;
    while (capacity < size) capacity *= 2;
    // Doubling from 64 passes 32768 to 65536, so the last step is cut to kMostStored, 33024. That
    // is still enough, since AddName turns down a larger size before it asks for room.
    if (capacity > kMostStored) capacity = kMostStored;
    char* const store = new (std::nothrow) char[capacity];
    // The old store is let go only once the new one is filled, so a failure here leaves the names
    // as they were.
    if (store == nullptr) return false;
    for (std::size_t i = 0; i < size_; ++i) store[i] = store_[i];
    delete[] store_;
    store_ = store;
    capacity_ = capacity;
    return true;
}

bool NameList::AddName(Text name) {
    const bool program = IsProgramName(name);
    const bool longName = name.size >= kLongFrom;
    // A name of 126 bytes takes one byte before its text; from 127 on it takes three, as 0x7F in
    // the head marks a long length.
    const std::size_t size = size_ + name.size + (longName ? 3 : 1);
    // Once one did not fit none is added, so that the list keeps the first.
    if (full_ || size > kMostStored || !Reserve(size)) {
        full_ = true;
        return false;
    }
    const auto kind = static_cast<unsigned char>(program ? kProgramBit : 0);
    if (longName) {
        store_[size_++] = static_cast<char>(kind | kLongLength);
        // Low byte first: a name of 300 bytes is written as 0x2C, 0x01.
        store_[size_++] = static_cast<char>(name.size & 0xFF);
        store_[size_++] = static_cast<char>(name.size >> 8);
    } else {
        store_[size_++] = static_cast<char>(kind | name.size);
    }
    for (std::size_t i = 0; i < name.size; ++i) store_[size_++] = name.data[i];
    if (program) namesPrograms = true;
    return true;
}

NameList::Added NameList::Add(Text list) {
    Added added;
    for (;;) {
        std::size_t size = 0;
        while (size < list.size && list.data[size] != kSeparator) ++size;
        const Text name{list.data, size};
        if (Equals(name, MakeText(kAnyWindow)))
            anyWindow = true;
        else if (size == 0)
            added.emptyName = true;
        else if (size <= kLongestClassName && !AddName(name))
            added.full = true;
        // Checked after the name is taken, so the part after a last comma counts too: "a," ends in
        // an empty name, and so does an empty list.
        if (size == list.size) return added;
        list = From(list, size + 1);
    }
}

bool NameList::Next(std::size_t& position, Name& name) const {
    if (position >= size_) return false;
    const auto head = static_cast<unsigned char>(store_[position++]);
    std::size_t length = head & kLongLength;
    if (length == kLongFrom) {
        // Without the unsigned casts a length byte of 0x80 or more could be read as negative and
        // spoil the sum.
        length = static_cast<unsigned char>(store_[position]) |
                 static_cast<std::size_t>(static_cast<unsigned char>(store_[position + 1])) << 8;
        position += 2;
    }
    name.program = (head & kProgramBit) != 0;
    // The text points into the store, so a later Add or Clear can leave it dangling.
    name.text = Text{store_ + position, length};
    position += length;
    return true;
}

}  // namespace velumbra
