#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <cstring>

namespace zumar::data {

// The positions of names as callers spell them. Writers ask for the same few names on every
// row, mostly through the same string object: a slot chosen by where the text lies answers
// those with one comparison, no hashing; the others go to the table of every spelling seen.
class AskedNames {
public:
    // The position remembered for `name`, or nullptr when it was not asked for yet.
    const int* find(const QString& name) const
    {
        const Slot& slot = m_slots[slotOf(name)];
        if (slot.name.size() == name.size() && !slot.name.isNull()
            && (slot.name.constData() == name.constData()
                || std::memcmp(slot.name.constData(), name.constData(), name.size() * sizeof(QChar)) == 0))
            return &slot.position;
        const auto it = m_byName.constFind(name);
        if (it == m_byName.cend())
            return nullptr;
        m_slots[slotOf(name)] = {name, *it};
        return &*it;
    }

    void insert(const QString& name, int position)
    {
        if (m_byName.size() >= kMaxNames)
            clear();
        m_byName.insert(name, position);
        m_slots[slotOf(name)] = {name, position};
    }

    void clear()
    {
        m_byName.clear();
        m_slots.fill({});
    }

private:
    static constexpr qsizetype kMaxNames = 512;
    static constexpr int kSlotBits = 6;

    struct Slot {
        QString name;   // held, so its text stays as it was compared
        int position = -1;
    };

    static std::size_t slotOf(const QString& name)
    {
        const auto at = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name.constData()));
        return static_cast<std::size_t>(((at >> 1) * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    }

    QHash<QString, int> m_byName;
    mutable std::array<Slot, std::size_t{1} << kSlotBits> m_slots;
};

} // namespace zumar::data
