#pragma once

#include "engine/generator_screen.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

class QCheckBox;
class QComboBox;

namespace zumar::test {

// An installed program of one fiscal year with five entities, its main data module, and the
// generator screen opened on it.
// The bytes of a package file, or a marker naming it when it is missing.
QByteArray conteudo(const QString& caminho);
// Names the first line that differs, so a failure reads without a hex dump.
::testing::AssertionResult mesmosBytes(const QByteArray& obtido, const QByteArray& esperado);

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

} // namespace zumar::test
