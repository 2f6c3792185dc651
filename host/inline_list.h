// A list that keeps its first few elements inside its owner, so that most owners need no
// allocation for it; in the order the elements were added. Only the elements added are made, so
// an owner that holds few touches little of its memory when it is made and dropped.
#pragma once
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace qz::host {

template <class T, size_t N>
class InlineList {
public:
    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        for (size_t i = 0; i < first_; ++i) Slot(i)->~T();
    }

    size_t size() const { return first_ + more_.size(); }
    bool empty() const { return first_ == 0; }
    T& operator[](size_t i) { return i < N ? *Slot(i) : more_[i - N]; }
    const T& operator[](size_t i) const { return i < N ? *Slot(i) : more_[i - N]; }
    // A new element at the end, as default-made, to be filled in.
    T& Add() {
        if (first_ < N) return *new (Slot(first_++)) T();
        return more_.emplace_back();
    }
    // The first element that matches, or null.
    template <class Pred>
    T* FindIf(Pred matches) {
        for (size_t i = 0; i < first_; ++i)
            if (matches(*Slot(i))) return Slot(i);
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
    T* Slot(size_t i) { return std::launder(reinterpret_cast<T*>(storage_ + i * sizeof(T))); }
    const T* Slot(size_t i) const { return std::launder(reinterpret_cast<const T*>(storage_ + i * sizeof(T))); }

    size_t first_ = 0;  // elements made inline
    std::vector<T> more_;
    alignas(T) unsigned char storage_[N * sizeof(T)];
};

}  // namespace qz::host
