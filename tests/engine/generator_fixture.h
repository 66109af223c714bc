#pragma once

#include "engine/generator_screen.h"
#include "engine/writer_protocol.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"
#include "support/second_entity.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <span>

class QCheckBox;
class QComboBox;
class QTreeWidget;

namespace zumar::test {

// An installed program of one fiscal year with five entities, its main data module, and the
// generator screen opened on it.
// The bytes of a package file, or a marker naming it when it is missing.
QByteArray conteudo(const QString& caminho);
// Names the first line that differs, so a failure reads without a hex dump.
::testing::AssertionResult mesmosBytes(const QByteArray& obtido, const QByteArray& esperado);
// A written file against the expected one at `esperado`; a file kept once for 2026 and read
// back with the run's year gives that year as `anoLido`. ZUMAR_UPDATE_GOLDEN=1 writes the
// expected file from the run instead (read it before trusting it); a 2026 file is written by
// the 2026 run alone.
::testing::AssertionResult bateComEsperado(const QByteArray& obtido, const QString& esperado, int anoLido = 0);
// Every text of `elemento` in a package file (Windows-1252).
QStringList valores(const QString& caminho, const QString& elemento);
// The file list's name and status columns against what the view says their rows need (status
// disc, text and the cell's margins); names the first cell that would be cut.
::testing::AssertionResult colunasInteiras(const QTreeWidget& lista);
// A fixture row with @ANO@ the fiscal year and @ANT@ the year before.
QString comAno(const char* sql, int ano);

class GeneratorScreen : public ::testing::Test {
protected:
    void SetUp() override;      // reports are counted in m_relatorios instead of shown
    void TearDown() override;

    // Installs the year and starts the data modules; the screen is opened by abreTela.
    void instala(int ano);
    void abreTela();
    void abre(int ano) { instala(ano); abreTela(); }

    QString arquivoParametros() const;
    void gravaParametros(const QByteArray& conteudo) const;   // Windows-1252 bytes

    QCheckBox* box(const char* nome) const;
    QComboBox* combo(const char* nome) const;
    void escolheMes(int indice);
    void escolheEntidade(int indice);

    std::unique_ptr<InstalledProgram> m_program;
    RecordingMessages m_messages;
    QPointer<engine::TFrmGerador> m_tela;
    int m_relatorios = 0;
};

// The screen writing a package of fixture rows into a temporary folder.
class PackageFiles : public GeneratorScreen {
protected:
    void SetUp() override;

    // Installs `ano` and runs `linhas` through comAno.
    void instalaCom(int ano, std::span<const char* const> linhas);
    void saidaTemporaria();
    // Unticks the group boxes and ticks the file boxes of `arquivos` alone.
    void marcaSo(const QStringList& arquivos);
    // The status the file list shows for `arquivo`, "<ausente>" when it is not listed.
    QString status(const QString& arquivo) const;
    // The log of the run: file, kind, problem, correction.
    QList<QStringList> linhasDoLog() const;

    QTemporaryDir m_saida;
    int m_ano = 0;
};

// The screen is served at most every 16 ms; by this clock every file start is due a pump, so a
// timer's action lands on the row it waits for.
struct BombaACadaArquivo {
    BombaACadaArquivo()
    {
        engine::defineRelogioBomba([] {
            static qint64 agora = 0;
            return agora += 16;
        });
    }
    ~BombaACadaArquivo() { engine::defineRelogioBomba(nullptr); }
};

} // namespace zumar::test
