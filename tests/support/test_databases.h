#pragma once

#include "core/data/connection.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zumar::test {

// Path of a template database built from db/ at build time ("krdo" or "pcasp").
QString templateDatabase(const QString& name);
// Copies a template into `folder` under `fileName`; answers the new path.
QString copyTemplate(const QString& name, const QString& folder, const QString& fileName);

// Adds rows enough for a backup of some megabytes, and an index that makes the database
// restored from it more than twice as large (a backup holds no index).
void addVolume(data::Connection& connection);

// A fresh copy of the stand-in accounting database per test, open as SYSDBA on the
// embedded engine, with pt-BR number and date formats.
class KrdoDatabase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString exec(const QString& sql) { m_conexao.executeDirect(sql); return {}; }

    QTemporaryDir m_dir;
    QString m_path;
    data::Connection m_conexao{QStringLiteral("Conexao")};
};

// While it lives, an attach to a database whose file name ends in `arquivo` fails as `falha`
// throws (memory the engine could not get, an allocation of our own that failed).
class FalhaAoAbrir {
public:
    FalhaAoAbrir(const QString& arquivo, void (*falha)());
    ~FalhaAoAbrir();
    FalhaAoAbrir(const FalhaAoAbrir&) = delete;
    FalhaAoAbrir& operator=(const FalhaAoAbrir&) = delete;
};

// The two ways memory runs out at an attach, for parameterised tests: the engine's status and
// an allocation of our own.
struct MemoryCase {
    const char* name;
    void (*esgota)();
};
void PrintTo(const MemoryCase& c, std::ostream* os);
::testing::internal::ParamGenerator<MemoryCase> formasDeFaltarMemoria();
std::string nomeDaForma(const ::testing::TestParamInfo<MemoryCase>& info);

} // namespace zumar::test
