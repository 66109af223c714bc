#pragma once

#include "core/data/database_error.h"

#include <QString>
#include <exception>

namespace zumar {

// An error that a screen has already told the user, passed on so that the handler can still
// reopen a lost main connection; the handler shows nothing else for it.
class ErroInformado : public Error {
public:
    explicit ErroInformado(std::exception_ptr original);
    const std::exception_ptr& original() const { return m_original; }

private:
    std::exception_ptr m_original;
};

// The program-wide handler of errors no screen handles: Portuguese messages through the
// message seam, structure errors explained, the main connection reopened after a loss.
void instalaTratadorExcecao();
bool tratadorInstalado();
void AppException(const std::exception& e);

// Message for a Firebird status code of the table; false (nothing shown) for other codes.
bool traduzErroIB(const data::DatabaseError& e);

// Memory ran out: the program's own allocation (std::bad_alloc) or the database engine's, or
// the system's when the engine asked it for memory or for a thread (whose stack is memory).
bool faltaDeMemoria(const std::exception& e);
// An error's text for the user: its own message; for memory of our own that ran out, which has
// none but a type name, the Portuguese "falta de memória no computador".
QString textoDoErro(const std::exception& e);
extern const QString kFaltaDeMemoria;

// Explains known database errors of a failed save; always answers true.
bool trataErroEspecifico(const QString& texto);
// The same for the error a save met, which may say that memory ran out.
bool trataErroEspecifico(const data::DatabaseError& e);
// A line feed, then `texto` from `posicao` (0-based) up to and including the next double quote.
QString copiaAteAspas(const QString& texto, qsizetype posicao);

} // namespace zumar
