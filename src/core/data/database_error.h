#pragma once

#include "core/data/error.h"

#include <vector>

namespace zumar::data {

// Every failure of the data layer. Database failures carry Firebird's gds codes in the
// order of the status vector; errors of our own layer carry none.
class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, std::vector<long> codes = {})
        : Error(message), m_codes(std::move(codes)) {}

    const std::vector<long>& codes() const { return m_codes; }
    bool hasCode(long code) const
    {
        for (long c : m_codes)
            if (c == code)
                return true;
        return false;
    }
    long firstCode() const { return m_codes.empty() ? 0 : m_codes.front(); }

private:
    std::vector<long> m_codes;
};

} // namespace zumar::data
