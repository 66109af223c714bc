#pragma once

#include <initializer_list>
#include <span>

// The source form of the record layouts: each table and each field once, with the layout years
// it exists in. Layout year 2023 stands for every fiscal year before 2024.
namespace zumar::layouts {

using Years = unsigned;   // one bit per layout year, 2023 to 2026

constexpr Years only(int year) { return 1u << (year - 2023); }
constexpr Years upTo(int year) { return (only(year) << 1) - 1; }
constexpr Years before(int year) { return upTo(year - 1); }
constexpr Years from(int year) { return upTo(2026) & ~before(year); }
constexpr Years kEveryYear = upTo(2026);

constexpr int Int = 0;   // size given for an integer field

struct FieldEntry {
    const char* name;   // the XML element name
    int size;
    Years years = kEveryYear;
};

struct TableEntry {
    const char* name;
    std::initializer_list<FieldEntry> fields;
    Years years = kEveryYear;
};

// One list per file group, in the order the layout holds them.
std::span<const TableEntry> tabelasOrcamento();
std::span<const TableEntry> tabelasContabil();
std::span<const TableEntry> tabelasRreo();
std::span<const TableEntry> tabelasRgf();
std::span<const TableEntry> tabelasCompras();
std::span<const TableEntry> tabelasObras();
std::span<const TableEntry> tabelasExigibilidade();

} // namespace zumar::layouts
