// A small success-or-error result for engine calls that can fail.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// Outcome without a value: ok, or an error text for the log. Never dropped unread: a failure is acted on.
class [[nodiscard]] Status {
  public:
    static Status Ok() { return Status(); }
    static Status Fail(std::string error) { return Status(std::move(error)); }
    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return error_ ? *error_ : none;
    }

  private:
    Status() = default;
    explicit Status(std::string error) : error_(std::move(error)) {}
    std::optional<std::string> error_;
};

// A value, or an error text.
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : value_(std::move(value)) {}        // NOLINT: implicit for `return value;`
    Result(Status failure) : error_(failure.error()) {}  // NOLINT: implicit for `return Status::Fail(...)`
    static Result Fail(std::string error) { return Result(Status::Fail(std::move(error))); }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    T& value() & { return *value_; }
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    const std::string& error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
