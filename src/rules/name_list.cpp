#include "rules/name_list.h"

#include "rules/program_names.h"

namespace velumbra {

namespace {

constexpr char kSeparator = ',';
constexpr const char kAnyWindow[] = "*";
constexpr std::size_t kLongFrom = 0x7F;

}  // namespace

NameList& NameList::operator=(const NameList& other) {
    if (this == &other) return *this;
    anyWindow = other.anyWindow;
    namesPrograms = other.namesPrograms;
    full_ = other.full_;
    size_ = other.size_;
    for (std::size_t i = 0; i < size_; ++i) store_[i] = other.store_[i];
    return *this;
}

bool NameList::AddName(Text name) {
    const bool program = IsProgramName(name);
    const bool longName = name.size >= kLongFrom;
    // Once one did not fit none is added, so that the list keeps the first.
    if (full_ || size_ + name.size + (longName ? 2 : 1) > kStore) {
        full_ = true;
        return false;
    }
    const auto kind = static_cast<unsigned char>(program ? kProgramBit : 0);
    if (longName) {
        store_[size_++] = static_cast<char>(kind | kLongLength);
        store_[size_++] = static_cast<char>(name.size - kLongFrom);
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
        if (size == list.size) return added;
        list = From(list, size + 1);
    }
}

bool NameList::Next(std::size_t& position, Name& name) const {
    if (position >= size_) return false;
    const auto head = static_cast<unsigned char>(store_[position++]);
    std::size_t length = head & kLongLength;
    if (length == kLongFrom) length += static_cast<unsigned char>(store_[position++]);
    name.program = (head & kProgramBit) != 0;
    name.text = Text{store_ + position, length};
    position += length;
    return true;
}

}  // namespace velumbra
