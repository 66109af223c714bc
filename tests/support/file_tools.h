#pragma once

#include <QByteArray>
#include <QString>

namespace zumar::test {

// Copies every file under `de` to the same place under `para`, writable by its owner (the
// templates are read-only).
void copiaPasta(const QString& de, const QString& para);
// Writes `conteudo` over the file at `caminho`; a failure fails the test.
void escreve(const QString& caminho, const QByteArray& conteudo);

} // namespace zumar::test
