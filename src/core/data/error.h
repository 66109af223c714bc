#pragma once

#include <QString>
#include <stdexcept>

namespace zumar {

// The program's general error: a Portuguese message for the user.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A text that is no valid number or date.
class ConversionError : public Error {
public:
    using Error::Error;
};

// The configuration files hold something we cannot use.
class ConfigurationError : public Error {
public:
    using Error::Error;
};

// A database that cannot be opened: the message names it and says why.
class BaseIndisponivel : public Error {
public:
    using Error::Error;
};

} // namespace zumar
