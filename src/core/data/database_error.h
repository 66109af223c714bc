#pragma once

#include "core/data/error.h"

#include <vector>

namespace zumar::data {

// Every failure of the data layer. Database failures carry Firebird's gds codes in the
// order of the status vector, and the operating system's error number when the vector holds
// one (28: no space left on device); errors of our own layer carry none.
class DatabaseError : public Error {
public:
    explicit DatabaseError(const QString& message, std::vector<long> codes = {}, long systemError = 0)
        : Error(message), m_codes(std::move(codes)), m_systemError(systemError) {}

    // A field a data set does not have: the error handler explains it as a structure problem.
    static DatabaseError fieldNotFound(const QString& field, const QString& dataSet)
    {
        DatabaseError e(QStringLiteral("O Campo \"%1\" não foi encontrado na tabela %2!!").arg(field, dataSet));
        e.m_field = field;
        e.m_dataSet = dataSet;
        return e;
    }
    bool isFieldNotFound() const { return !m_field.isEmpty(); }
    const QString& field() const { return m_field; }
    const QString& dataSet() const { return m_dataSet; }
    // From the Firebird server or client, as opposed to our own data sets.
    bool fromFirebird() const { return !m_codes.empty(); }

    const std::vector<long>& codes() const { return m_codes; }
    bool hasCode(long code) const
    {
        for (long c : m_codes)
            if (c == code)
                return true;
        return false;
    }
    long firstCode() const { return m_codes.empty() ? 0 : m_codes.front(); }
    long systemError() const { return m_systemError; }

private:
    std::vector<long> m_codes;
    long m_systemError = 0;
    QString m_field;
    QString m_dataSet;
};

} // namespace zumar::data
