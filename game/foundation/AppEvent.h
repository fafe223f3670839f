#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// Event records of the string-keyed bus. C++ has no class and class template of one
// name, so the payload-less record is AppEvent<> and the payload records derive from it.
template <class... Payload>
class AppEvent;

// An event without payload: only its name.
template <>
class AppEvent<> {
public:
    explicit AppEvent(std::string type) : type_(std::move(type)) {}
    virtual ~AppEvent() = default;
    const std::string& type() const { return type_; }

private:
    std::string type_;
};

// An event carrying one payload value.
template <class T>
class AppEvent<T> : public AppEvent<> {
public:
    AppEvent(std::string type, T data) : AppEvent<>(std::move(type)), data_(std::move(data)) {}
    const T& data() const { return data_; }

private:
    T data_;
};

// An event carrying two payload values.
template <class T, class U>
class AppEvent<T, U> : public AppEvent<> {
public:
    AppEvent(std::string type, T first, U second)
        : AppEvent<>(std::move(type)), first_(std::move(first)), second_(std::move(second)) {}
    const T& first() const { return first_; }
    const U& second() const { return second_; }

private:
    T first_;
    U second_;
};

// An event carrying an array payload; a record type of its own, distinct from AppListEvent.
template <class T>
class AppArrayEvent : public AppEvent<> {
public:
    AppArrayEvent(std::string type, std::vector<T> data) : AppEvent<>(std::move(type)), data_(std::move(data)) {}
    const std::vector<T>& data() const { return data_; }

private:
    std::vector<T> data_;
};

// An event carrying a list payload.
template <class T>
class AppListEvent : public AppEvent<> {
public:
    AppListEvent(std::string type, std::vector<T> data) : AppEvent<>(std::move(type)), data_(std::move(data)) {}
    const std::vector<T>& data() const { return data_; }

private:
    std::vector<T> data_;
};

}  // namespace game
