#pragma once

#include <QList>
#include <QtGlobal>

#include <iterator>
#include <utility>
#include <vector>

namespace platform {

// A fixed-capacity table indexed from 1, with a count of the records in use kept apart from
// the capacity. Index 0 does not exist. Every record from 1 to the capacity can be reached
// (some tables prepare the record past the count before they count it); reaching outside
// 1..Capacity is a programming error and stops the program instead of touching memory.
//
// The room for every record is set aside when the table is made, so a record never moves and a
// reference to it stays good; a record is only built when it is first reached, so a large table
// that holds few records costs little memory and no time to make.
template <typename T, int Capacity> class FixedTable {
    static_assert(Capacity > 0);

public:
    FixedTable() { m_records.reserve(Capacity); }
    FixedTable(const FixedTable &other) : FixedTable() { *this = other; }
    FixedTable &operator=(const FixedTable &other)
    {
        if (this != &other) {
            m_records.assign(other.m_records.begin(), other.m_records.end());
            m_count = other.m_count;
        }
        return *this;
    }
    // A table moved away from is left empty, with its room set aside again.
    FixedTable(FixedTable &&other) noexcept
        : m_records(std::move(other.m_records)), m_count(std::exchange(other.m_count, 0))
    {
        other.m_records = {};
        other.m_records.reserve(Capacity);
    }
    FixedTable &operator=(FixedTable &&other) noexcept
    {
        if (this != &other) {
            m_records.assign(std::make_move_iterator(other.m_records.begin()),
                             std::make_move_iterator(other.m_records.end()));
            m_count = std::exchange(other.m_count, 0);
            other.m_records.clear();
        }
        return *this;
    }

    // Exchanges the records of the two tables, with their room: a reference to a record follows
    // it into the other table.
    void swap(FixedTable &other) noexcept
    {
        m_records.swap(other.m_records);
        std::swap(m_count, other.m_count);
    }

    static constexpr int capacity() { return Capacity; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count == Capacity; }

    T &operator[](int index)
    {
        check(index);
        reach(index);
        return m_records[static_cast<size_t>(index - 1)];
    }
    // A record never reached reads as an empty one.
    const T &operator[](int index) const
    {
        check(index);
        if (static_cast<size_t>(index) > m_records.size())
            return blank();
        return m_records[static_cast<size_t>(index - 1)];
    }

    // Appends a record; refuses (returns false) when the table is full.
    bool append(T record)
    {
        if (m_count == Capacity)
            return false;
        if (static_cast<size_t>(m_count) < m_records.size())
            m_records[static_cast<size_t>(m_count)] = std::move(record);
        else
            m_records.push_back(std::move(record));
        ++m_count;
        return true;
    }

    // Empties the table; the records themselves are reset too, so no stale value survives.
    void clear()
    {
        for (T &record : m_records)
            record = T{};
        m_count = 0;
    }

    // The records in use, 1..count().
    auto begin() { return m_records.begin(); }
    auto end() { return m_records.begin() + m_count; }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.begin() + m_count; }
    // The same records as a list, for the code that reads them apart from the table.
    QList<T> lista() const { return QList<T>(begin(), end()); }

private:
    static void check(int index)
    {
        if (index < 1 || index > Capacity)
            qFatal("FixedTable: index %d outside 1..%d", index, Capacity);
    }
    // Builds the records up to the index (within the room set aside: nothing moves).
    void reach(int index)
    {
        if (static_cast<size_t>(index) > m_records.size())
            m_records.resize(static_cast<size_t>(index));
    }
    static const T &blank()
    {
        static const T empty{};
        return empty;
    }

    std::vector<T> m_records;
    int m_count = 0;
};

}  // namespace platform
