#pragma once

#include <optional>
#include <utility>
#include <variant>

// The reason an operation failed, from which a failed Result is made.
template <typename Error>
struct Failure
{
    Error reason;
};
template <typename Error>
Failure(Error) -> Failure<Error>;

// What an operation that can fail gives: its value, or the reason it failed
// (as std::expected does from C++23 on). Result<void, Error> has no value.
template <typename Value, typename Error>
class [[nodiscard]] Result
{
public:
    Result(Value value)
        : state_(std::in_place_index<0>, std::move(value))
    {
    }
    template <typename Reason>
    Result(Failure<Reason> failure)
        : state_(std::in_place_index<1>, std::move(failure.reason))
    {
    }

    explicit operator bool() const { return state_.index() == 0; }
    const Value& value() const { return std::get<0>(state_); }
    Value& value() { return std::get<0>(state_); }
    const Error& error() const { return std::get<1>(state_); }
    Error& error() { return std::get<1>(state_); }

private:
    std::variant<Value, Error> state_;
};

template <typename Error>
class [[nodiscard]] Result<void, Error>
{
public:
    Result() = default;
    template <typename Reason>
    Result(Failure<Reason> failure)
        : error_(std::move(failure.reason))
    {
    }

    explicit operator bool() const { return !error_; }
    const Error& error() const { return *error_; }
    Error& error() { return *error_; }

private:
    std::optional<Error> error_;
};
