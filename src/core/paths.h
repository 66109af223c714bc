#pragma once

#include <QString>

namespace zumar {

// Folder (ending with '/') in which the configuration file `file` is to be opened: the
// program's folder, or the per-user copy of terminal-server installations.
QString diretorioIni(const QString& file, bool forcedCopy = false);

// Folder or connection prefix of a kind of database or working folder ("B", "TB", "D", ...),
// built from section KRDO of "KRDO.INI". Throws ConfigurationError for a year that is not four
// digits, an offset that is not digits, or a folder that cannot be created.
QString caminhoBase(const QString& kind);

// What a throw-away connection to a database file found: it opened, the file is not there,
// another program holds it, or it is there but cannot be read as a database.
enum class SituacaoBase { Aberta, NaoEncontrada, EmUso, Ilegivel, ServidorSemResposta };
SituacaoBase verificaBase(const QString& file, const QString& kind);

// True when a throw-away connection to that database file opens.
bool testaConexao(const QString& file, const QString& kind);

QString nomeModulo();
QString leVariavelAmbiente(const QString& name);
QString filtraDB(const QString& alias, const QString& connector);

// "KRDO.INI" as found in diretorioIni, whatever the case of its name on disk.
QString krdoIniPath();

} // namespace zumar
