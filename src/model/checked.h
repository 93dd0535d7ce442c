#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "text/failure.h"

namespace deravidedoz {

/// A shared pointer that may be empty, and fails instead of being undefined when it is used so.
template <typename T>
class Checked {
public:
    Checked() = default;
    template <std::convertible_to<std::shared_ptr<T>> Pointer>
    Checked(Pointer pointer) : pointer_(std::move(pointer)) {}

    T& operator*() const {
        if (!pointer_) throw Failure("object not set");
        return *pointer_;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return pointer_ != nullptr; }

    T* Get() const { return pointer_.get(); }
    const std::shared_ptr<T>& Shared() const { return pointer_; }

private:
    std::shared_ptr<T> pointer_;
};

/// What the pointer points to; fails when it is null.
template <typename T>
T& Require(T* pointer) {
    if (pointer == nullptr) throw Failure("object not found");
    return *pointer;
}

}  // namespace deravidedoz
