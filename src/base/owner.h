// The one owner of a handle: releases it once, when it is replaced or when
// the owner goes, and cannot be copied. What a handle is and how it is let
// go are a policy's, as in wil's unique_any; a policy may carry what the
// release needs (the window a timer belongs to, the platform that closes).
//   struct Policy {
//       using Handle = ...;
//       static constexpr Handle kNone = ...;
//       void Release(Handle handle);  // may be static
//   };
#pragma once

namespace velumbra {

template <typename Policy>
class Owner : private Policy {
public:
    using Handle = typename Policy::Handle;

    Owner() = default;
    explicit Owner(const Policy& policy) : Policy(policy) {}
    ~Owner() { Reset(); }
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Handle Get() const { return handle_; }
    bool Holds() const { return handle_ != Policy::kNone; }

    // Lets go of what it held, then holds handle.
    void Reset(Handle handle = Policy::kNone) {
        const Handle old = handle_;
        handle_ = handle;
        if (old != Policy::kNone) Policy::Release(old);
    }
    // Gives the handle up unreleased: the system has let go of it already.
    void Forget() { handle_ = Policy::kNone; }

    const Policy& policy() const { return *this; }
    void SetPolicy(const Policy& policy) { static_cast<Policy&>(*this) = policy; }

private:
    Handle handle_ = Policy::kNone;
};

}  // namespace velumbra
