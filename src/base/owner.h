// The one owner of a handle: takes the handle and what frees it in one step,
// frees it once, when it is reset or goes, and can be moved but not copied,
// as wil's unique_any. What a handle is and how it is freed are a policy's;
// a policy may carry what the freeing needs (the window a timer belongs to,
// the seam that closes).
//   struct Policy {
//       using Handle = ...;
//       static constexpr Handle kNone = ...;
//       void Free(Handle handle) const;  // may be static
//   };
#pragma once

namespace velumbra {

template <typename Policy>
class Owner {
public:
    using Handle = typename Policy::Handle;

    // Holds nothing.
    Owner() = default;
    // Holds handle, freed as policy says; kNone holds nothing.
    Owner(Handle handle, const Policy& policy) : policy_(policy), handle_(handle) {}
    explicit Owner(Handle handle) : handle_(handle) {}
    ~Owner() { Reset(); }

    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    Owner(Owner&& other) noexcept : policy_(other.policy_), handle_(other.Release()) {}
    Owner& operator=(Owner&& other) noexcept {
        if (this != &other) {
            Reset();
            policy_ = other.policy_;
            handle_ = other.Release();
        }
        return *this;
    }

    Handle Get() const { return handle_; }
    bool Holds() const { return handle_ != Policy::kNone; }

    // Frees what it holds, and holds nothing.
    void Reset() {
        const Handle held = Release();
        if (held != Policy::kNone) policy_.Free(held);
    }
    // Gives the handle up unfreed (the system let go of it already, or
    // another owner takes it), and holds nothing.
    Handle Release() {
        const Handle held = handle_;
        handle_ = Policy::kNone;
        return held;
    }

private:
    Policy policy_{};
    Handle handle_ = Policy::kNone;
};

}  // namespace velumbra
