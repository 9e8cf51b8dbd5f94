// The emulated editor's lines: a gap buffer, so that inserting or removing a
// line costs the distance from the previous edit, as in FAR's list of lines
// edited at the cursor, and not a move of every line below it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

struct EditorModelLine {
    std::string text;
    std::string eol;  // "\r\n", "\n", "\r" or "" (the last line)
};

class LineTable {
public:
    template <typename Table, typename Line>
    class Iterator {
    public:
        Iterator(Table *table, std::size_t index) : table_(table), index_(index) {}
        Line &operator*() const { return (*table_)[index_]; }
        Line *operator->() const { return &(*table_)[index_]; }
        Iterator &operator++()
        {
            ++index_;
            return *this;
        }
        Iterator operator+(std::ptrdiff_t n) const { return {table_, index_ + n}; }
        std::ptrdiff_t operator-(const Iterator &other) const
        {
            return static_cast<std::ptrdiff_t>(index_) - static_cast<std::ptrdiff_t>(other.index_);
        }
        bool operator==(const Iterator &other) const { return index_ == other.index_; }
        bool operator!=(const Iterator &other) const { return index_ != other.index_; }
        std::size_t index() const { return index_; }

    private:
        Table *table_;
        std::size_t index_;
    };
    using iterator = Iterator<LineTable, EditorModelLine>;
    using const_iterator = Iterator<const LineTable, const EditorModelLine>;

    LineTable() = default;
    LineTable(std::initializer_list<EditorModelLine> lines)
    {
        for (const EditorModelLine &line : lines) push_back(line);
    }

    std::size_t size() const { return store_.size() - (gapEnd_ - gapStart_); }
    bool empty() const { return size() == 0; }
    EditorModelLine &operator[](std::size_t i)
    {
        return store_[i < gapStart_ ? i : i + gapEnd_ - gapStart_];
    }
    const EditorModelLine &operator[](std::size_t i) const
    {
        return store_[i < gapStart_ ? i : i + gapEnd_ - gapStart_];
    }
    EditorModelLine &back() { return (*this)[size() - 1]; }
    const EditorModelLine &back() const { return (*this)[size() - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void clear()
    {
        store_.clear();
        gapStart_ = gapEnd_ = 0;
    }
    void push_back(EditorModelLine line) { insert(size(), std::move(line)); }

    // Line at becomes line; the lines from at on move down one.
    void insert(std::size_t at, EditorModelLine line)
    {
        if (gapStart_ == gapEnd_) grow();
        moveGapTo(at);
        store_[gapStart_++] = std::move(line);
    }
    void insert(iterator at, EditorModelLine line) { insert(at.index(), std::move(line)); }

    // Line at goes; the lines below move up one.
    void erase(std::size_t at)
    {
        moveGapTo(at);
        store_[gapEnd_++] = EditorModelLine{};  // its storage goes now
    }
    void erase(iterator at) { erase(at.index()); }

private:
    // The gap starts before line at.
    void moveGapTo(std::size_t at)
    {
        if (gapStart_ == gapEnd_) {
            // No gap: nothing moves (a line moved onto itself would lose its text).
            gapStart_ = gapEnd_ = at;
            return;
        }
        const auto base = store_.begin();
        if (at < gapStart_) {
            std::move_backward(base + at, base + gapStart_, base + gapEnd_);
            gapEnd_ -= gapStart_ - at;
            gapStart_ = at;
        } else if (at > gapStart_) {
            const std::size_t count = at - gapStart_;
            std::move(base + gapEnd_, base + gapEnd_ + count, base + gapStart_);
            gapStart_ = at;
            gapEnd_ += count;
        }
    }

    // A gap as large as the lines, at the same place.
    void grow()
    {
        const std::size_t lines = size();
        const std::size_t gap = std::max<std::size_t>(lines, kFirstGap);
        std::vector<EditorModelLine> bigger(lines + gap);
        std::move(store_.begin(), store_.begin() + gapStart_, bigger.begin());
        std::move(store_.begin() + gapEnd_, store_.end(), bigger.begin() + gapStart_ + gap);
        gapEnd_ = gapStart_ + gap;
        store_.swap(bigger);
    }

    static constexpr std::size_t kFirstGap = 16;
    std::vector<EditorModelLine> store_;
    std::size_t gapStart_ = 0, gapEnd_ = 0;  // [gapStart_, gapEnd_) of store_ holds no line
};
