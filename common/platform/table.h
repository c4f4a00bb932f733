#pragma once

#include <QList>
#include <QtGlobal>

#include <vector>

namespace platform {

// A fixed-capacity table indexed from 1, with a count of the records in use kept apart from
// the capacity. Index 0 does not exist. Every record from 1 to the capacity can be reached
// (some tables prepare the record past the count before they count it); reaching outside
// 1..Capacity is a programming error and stops the program instead of touching memory.
template <typename T, int Capacity> class FixedTable {
    static_assert(Capacity > 0);

public:
    FixedTable() : m_records(Capacity) {}

    static constexpr int capacity() { return Capacity; }
    int count() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    bool isFull() const { return m_count == Capacity; }

    T &operator[](int index)
    {
        check(index);
        return m_records[static_cast<size_t>(index - 1)];
    }
    const T &operator[](int index) const
    {
        check(index);
        return m_records[static_cast<size_t>(index - 1)];
    }

    // Appends a record; refuses (returns false) when the table is full.
    bool append(T record)
    {
        if (m_count == Capacity)
            return false;
        m_records[static_cast<size_t>(m_count++)] = std::move(record);
        return true;
    }

    // Empties the table; the records themselves are reset too, so no stale value survives.
    void clear()
    {
        for (int i = 0; i < m_count; ++i)
            m_records[static_cast<size_t>(i)] = T{};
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

    std::vector<T> m_records;
    int m_count = 0;
};

}  // namespace platform
