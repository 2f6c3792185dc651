// A list that keeps its first few elements inside its owner, so that most owners need no
// allocation for it; in the order the elements were added.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace qz::host {

template <class T, size_t N>
class InlineList {
public:
    size_t size() const { return first_ + more_.size(); }
    bool empty() const { return first_ == 0; }
    T& operator[](size_t i) { return i < N ? inline_[i] : more_[i - N]; }
    const T& operator[](size_t i) const { return i < N ? inline_[i] : more_[i - N]; }
    void push_back(T&& value) { Add() = std::move(value); }
    // A new element at the end, as default-made, to be filled in.
    T& Add() {
        if (first_ < N) return inline_[first_++];
        return more_.emplace_back();
    }
    // The first element that matches, or null.
    template <class Pred>
    T* FindIf(Pred matches) {
        for (size_t i = 0; i < first_; ++i)
            if (matches(inline_[i])) return &inline_[i];
        for (T& e : more_)
            if (matches(e)) return &e;
        return nullptr;
    }
    template <class Pred>
    const T* FindIf(Pred matches) const {
        return const_cast<InlineList*>(this)->FindIf(matches);
    }

    template <class List, class Ref>
    class Iterator {
    public:
        Iterator(List* list, size_t i) : list_(list), i_(i) {}
        Ref operator*() const { return (*list_)[i_]; }
        auto* operator->() const { return &(*list_)[i_]; }
        Iterator& operator++() { ++i_; return *this; }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

    private:
        List* list_;
        size_t i_;
    };
    auto begin() { return Iterator<InlineList, T&>(this, 0); }
    auto end() { return Iterator<InlineList, T&>(this, size()); }
    auto begin() const { return Iterator<const InlineList, const T&>(this, 0); }
    auto end() const { return Iterator<const InlineList, const T&>(this, size()); }

private:
    T inline_[N]{};
    size_t first_ = 0;  // elements held inline
    std::vector<T> more_;
};

}  // namespace qz::host
