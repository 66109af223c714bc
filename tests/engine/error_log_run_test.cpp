// The error log of a run: problems logged by writers, the file statuses, the outcome, the
// stored log file and the printed report.
#include "generator_fixture.h"

#include "core/data/database_error.h"
#include "core/data/error.h"
#include "core/data/firebird_client.h"
#include "core/dm.h"
#include "core/safe_file.h"
#include "engine/log/log_file.h"
#include "engine/log/report_preview.h"
#include "engine/writer_protocol.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>
#include <ibase.h>
#include <new>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::GeneratorScreen;
using zumar::test::conteudo;
using zumar::test::mesmosBytes;

namespace {

constexpr int kPrefeitura = 4;   // 00007, listed last by name
constexpr int kMarco = 2;

struct Problema {
    const char* tipo;
    const char* problema;
    const char* correcao;
};

const Problema kProcessoVazio{"E", "Número do processo vazio! Empenho 2026/000000123",
                              "Informe o processo na tela de Empenhos do Módulo Contas."};
const Problema kAcaoSemFuncao{"I", "Ação sem função definida: 2001", "Corrija a Ação em \"Orçamento\" > \"Ações\"."};
const Problema kNotaSemSerie{"I", "Liquidação sem série da nota fiscal", "Informe a série na tela de Liquidação."};

// A writer of two records that logs `problemas` on its first row, as a record writer does.
void escreve(MotorGerador& m, const QString& arquivo, const std::vector<Problema>& problemas)
{
    if (!m.iniciaArquivo(m.Tipo_Arq, arquivo))
        return;
    layouts::RecordTable& tabela = m._dmACP.table(u"InfoRemessa"_qs);
    tabela.clear();
    m.abreConsulta(u"select first 2 EMPRESA, NOME from TABEMPRESA order by EMPRESA"_qs, false);
    for (bool primeira = true; !m.CdsGeral.eof(); primeira = false) {
        if (primeira)
            for (const Problema& p : problemas)
                m.gravaErro(QString::fromUtf8(p.tipo), QString::fromUtf8(p.problema), QString::fromUtf8(p.correcao));
        tabela.append();
        tabela.setField(u"NomeRespGestao"_qs, m.CdsGeral.text(u"NOME"_qs));
        tabela.post();
        m.proximoRegistro();
        if (m.Cancelar)
            return;
    }
    m.finalizaArquivo(m.Tipo_Arq, arquivo, tabela, tabela.rowCount());
}

QStringList run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    pages.removeLast();   // pdftotext ends every page with a form feed
    return pages;
}


class ErrorLogRun : public GeneratorScreen {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_saida.isValid());
        errorlog::PreviewSeam::instala([this](QPrinter& printer, const errorlog::PreviewSeam::Pintor& pinta) {
            ++m_relatorios;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            pinta(printer);
        });
    }

    // A March run of 2026 for the city hall with every box unticked; the test's writers add
    // "Bloqueio.xml" to COMPRAS and "Indicio.xml" to OBRAS, each of two records.
    void prepara(std::vector<Problema> bloqueio, std::vector<Problema> indicio)
    {
        instala(2026);
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 7"_qs);
        abreTela();
        escolheMes(kMarco);
        escolheEntidade(kPrefeitura);
        m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(m_saida.path() + u'/');
        for (QCheckBox* caixa : m_tela->findChildren<QCheckBox*>())   // the product's writers log nothing here
            caixa->setChecked(false);
        escritores(std::move(bloqueio), std::move(indicio));
        m_messages.clear();
    }

    void escritores(std::vector<Problema> bloqueio, std::vector<Problema> indicio)
    {
        MotorGerador& m = *motor();
        m.escritoresDeTeste = [&m, bloqueio, indicio] {
            if (m.Tipo_Arq == u"COMPRAS")
                escreve(m, u"Bloqueio.xml"_qs, bloqueio);
            else if (m.Tipo_Arq == u"OBRAS")
                escreve(m, u"Indicio.xml"_qs, indicio);
        };
    }

    MotorGerador* motor() const { return m_tela->motor(); }
    bool gera() { return motor()->botaoGerarArquivos(); }
    QString pdf() const { return m_saida.filePath(u"relatorio.pdf"_qs); }

    // "file: status" of the test's files; the envelope-only files of the groups run as well.
    QStringList status() const
    {
        auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* linha = lista->topLevelItem(i);
            if (linha->text(ColArquivo) == u"Bloqueio.xml" || linha->text(ColArquivo) == u"Indicio.xml")
                textos << linha->text(ColArquivo) + u": "_qs + linha->text(ColStatus);
        }
        return textos;
    }

    // Every row of a log data set, column by column.
    static std::vector<QStringList> linhas(const data::DataSet& log)
    {
        std::vector<QStringList> resultado;
        for (int l = 0; l < log.recordCount(); ++l) {
            QStringList linha;
            for (int c = 0; c < 4; ++c)
                linha << log.valueAt(l, c).toString();
            resultado.push_back(linha);
        }
        return resultado;
    }

    QTemporaryDir m_saida;
};

TEST_F(ErrorLogRun, ProblemsInTwoFilesAreStoredLoadedBackAndPrintedFilePerPage)
{
    prepara({kProcessoVazio, kAcaoSemFuncao}, {kNotaSemSerie});

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(m_messages.shown().front().tipo, MsgTipo::Erro);
    EXPECT_EQ(status(), (QStringList{u"Bloqueio.xml: Arquivo com Erros Impeditivos"_qs,
                                     u"Indicio.xml: Arquivo com Erros Indicativos"_qs}));
    EXPECT_EQ(motor()->ErroTipoGeral, u"E"_qs);

    const std::vector<QStringList> esperadas = {
        {u"Bloqueio.xml"_qs, u"Impeditivo"_qs, QString::fromUtf8(kProcessoVazio.problema), QString::fromUtf8(kProcessoVazio.correcao)},
        {u"Bloqueio.xml"_qs, u"Indicativo"_qs, QString::fromUtf8(kAcaoSemFuncao.problema), QString::fromUtf8(kAcaoSemFuncao.correcao)},
        {u"Indicio.xml"_qs, u"Indicativo"_qs, QString::fromUtf8(kNotaSemSerie.problema), QString::fromUtf8(kNotaSemSerie.correcao)},
    };
    EXPECT_EQ(linhas(motor()->CdsLog), esperadas);
    ASSERT_TRUE(QFile::exists(errorlog::getCaminhoLogXML()));
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    EXPECT_EQ(linhas(DM->CdsLog), esperadas);

    ASSERT_EQ(m_relatorios, 1);
    const QStringList paginas = run(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf(), u"-"_qs});
    // ZUMAR_KEEP_REPORT=<file.pdf> keeps the rendered report for a look at it.
    if (const QByteArray copia = qgetenv("ZUMAR_KEEP_REPORT"); !copia.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(copia));
        QFile::copy(pdf(), QString::fromLocal8Bit(copia));
    }
    ASSERT_EQ(paginas.size(), 2) << paginas.join(u"<FF>"_qs).toStdString();
    for (const QString& pagina : paginas) {
        EXPECT_TRUE(pagina.contains(u"Log de Erros da Geração de Arquivos do ZUM/AR"_qs)) << pagina.toStdString();
        EXPECT_EQ(pagina.count(u"Arquivo:"_qs), 1) << pagina.toStdString();
    }
    for (const QString& texto : esperadas[0] + esperadas[1] + QStringList{u"Tipo de Erro:"_qs})
        EXPECT_TRUE(paginas[0].contains(texto)) << texto.toStdString() << "\n" << paginas[0].toStdString();
    EXPECT_LT(paginas[0].indexOf(u"Impeditivo"_qs), paginas[0].indexOf(u"Indicativo"_qs));
    for (const QString& texto : esperadas[2] + QStringList{u"Tipo de Erro:"_qs})
        EXPECT_TRUE(paginas[1].contains(texto)) << texto.toStdString() << "\n" << paginas[1].toStdString();
    EXPECT_FALSE(paginas[1].contains(u"Bloqueio.xml"_qs));
}

TEST_F(ErrorLogRun, OnlyIndicativeProblemsGiveTheWarningAndTheReport)
{
    prepara({kAcaoSemFuncao}, {kNotaSemSerie});
    ASSERT_TRUE(gera());
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Indicativos!"_qs});
    EXPECT_EQ(m_messages.shown().front().tipo, MsgTipo::Aviso);
    EXPECT_EQ(m_relatorios, 1);
}

TEST_F(ErrorLogRun, ARunWithoutProblemsAfterOneWithProblemsStoresAnEmptyLog)
{
    prepara({kProcessoVazio}, {});
    ASSERT_TRUE(gera());
    escritores({}, {});
    m_messages.clear();

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(status(), (QStringList{u"Bloqueio.xml: Arquivo Gerado com Sucesso"_qs,
                                     u"Indicio.xml: Arquivo Gerado com Sucesso"_qs}));
    EXPECT_EQ(m_relatorios, 1);
    EXPECT_TRUE(motor()->CdsLog.active());
    EXPECT_EQ(motor()->CdsLog.recordCount(), 0);
    ASSERT_TRUE(QFile::exists(errorlog::getCaminhoLogXML()));
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    EXPECT_TRUE(DM->CdsLog.active());
    EXPECT_EQ(DM->CdsLog.recordCount(), 0);
}

TEST_F(ErrorLogRun, AnEngineThatNeverLoggedDeletesTheOldLogAndWritesNone)
{
    prepara({}, {});
    QFile antigo(errorlog::getCaminhoLogXML());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("log de uma execução anterior");
    antigo.close();

    ASSERT_TRUE(gera());

    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_FALSE(QFile::exists(errorlog::getCaminhoLogXML()));
    EXPECT_FALSE(motor()->CdsLog.active());
    EXPECT_EQ(m_relatorios, 0);
}

TEST_F(ErrorLogRun, ACancelledRunLeavesThePreviousLogAndSaysItWasCancelled)
{
    prepara({kProcessoVazio}, {});
    ASSERT_TRUE(gera());
    const QByteArray anterior = conteudo(errorlog::getCaminhoLogXML());
    MotorGerador& m = *motor();
    m_tela->findChild<QCheckBox*>(u"chkObra"_qs)->setChecked(true);   // a file of the run after the cancel
    auto* cancelar = m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs);
    m.escritoresDeTeste = [&m, cancelar] {
        if (m.Tipo_Arq != u"COMPRAS")
            return;
        m.Arquivo = u"Cancelado.xml"_qs;
        m.gravaErro(u"I"_qs, u"Problema de uma execução cancelada"_qs, u"Nenhuma"_qs);
        cancelar->click();
    };
    m_messages.clear();

    m_tela->RzBitBtn1Click();

    ASSERT_EQ(m_messages.texts().size(), 1);
    EXPECT_TRUE(m_messages.texts().front().startsWith(
        u"A geração dos arquivos foi cancelada em \"Obra.xml\": esse arquivo e os seguintes não foram gerados "
        "(1 de 2 arquivos gerados)."_qs))
        << m_messages.texts().front().toStdString();
    EXPECT_EQ(conteudo(errorlog::getCaminhoLogXML()), anterior);
    EXPECT_EQ(m_relatorios, 1);
}

// A stop signal that came while a writer waited for its database (the events database opens on
// first use; its server may not answer) ends the run as a cancel does: no outcome is told (it was
// told as an interrupted run whose cause read "stop requested during an attach"), the previous
// log stays and the files not written say so; the program's stop handling then closes the screen.
TEST_F(ErrorLogRun, AStopWhileAWriterWaitsForItsDatabaseEndsTheRunAsACancel)
{
    prepara({kProcessoVazio}, {});
    ASSERT_TRUE(gera());
    const QByteArray anterior = conteudo(errorlog::getCaminhoLogXML());
    MotorGerador& m = *motor();
    m_tela->findChild<QCheckBox*>(u"chkObra"_qs)->setChecked(true);   // a file after the stop
    m.escritoresDeTeste = [&m] {
        if (m.Tipo_Arq == u"COMPRAS")
            throw data::fb::StopRequested();
    };
    m_messages.clear();

    EXPECT_THROW(gera(), data::fb::StopRequested);

    EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_EQ(conteudo(errorlog::getCaminhoLogXML()), anterior);
    const auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
    QStringList paradas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(ColStatus).startsWith(u"Não Gerado"_qs))
            paradas << lista->topLevelItem(i)->text(ColStatus);
    ASSERT_FALSE(paradas.isEmpty());
    EXPECT_EQ(paradas.filter(u"geração cancelada"_qs), paradas);
}

// Regression: a cancel that came once the last file was written turned the finished run into a
// cancelled one: the outcome, the log and its report were lost although every file was on disk.
TEST_F(ErrorLogRun, ACancelAfterTheLastFileLeavesAFinishedRun)
{
    prepara({kProcessoVazio}, {});
    ASSERT_TRUE(gera());
    QFile::remove(errorlog::getCaminhoLogXML());
    m_relatorios = 0;
    MotorGerador& m = *motor();
    auto* cancelar = m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs);
    m.escritoresDeTeste = [&m, cancelar] {
        if (m.Tipo_Arq == u"COMPRAS")
            escreve(m, u"Bloqueio.xml"_qs, {kProcessoVazio});
        else if (m.Tipo_Arq == u"OBRAS") {   // the last group: no file of the run comes after this one
            escreve(m, u"Indicio.xml"_qs, {kNotaSemSerie});
            cancelar->click();
        }
    };
    m_messages.clear();

    m_tela->RzBitBtn1Click();

    EXPECT_TRUE(m.Cancelar);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(status(), (QStringList{u"Bloqueio.xml: Arquivo com Erros Impeditivos"_qs,
                                     u"Indicio.xml: Arquivo com Erros Indicativos"_qs}));
    EXPECT_EQ(m_tela->findChild<QProgressBar*>(u"p3"_qs)->text(), u"100%"_qs);
    EXPECT_EQ(m_relatorios, 1);
    ASSERT_TRUE(QFile::exists(errorlog::getCaminhoLogXML()));
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    EXPECT_EQ(DM->CdsLog.recordCount(), 2);
}

// After a cancelled run, a run that its checks refuse tells only why it was refused.
TEST_F(ErrorLogRun, ARefusedRunAfterACancelledOneSaysNothingOfTheCancel)
{
    prepara({}, {});
    MotorGerador& m = *motor();
    auto* cancelar = m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs);
    m.escritoresDeTeste = [&m, cancelar] {
        if (m.Tipo_Arq == u"COMPRAS")
            cancelar->click();
        else if (m.Tipo_Arq == u"OBRAS")
            escreve(m, u"Indicio.xml"_qs, {});
    };
    m_tela->RzBitBtn1Click();
    ASSERT_EQ(m_messages.texts().size(), 1);
    ASSERT_TRUE(m_messages.texts().front().startsWith(u"A geração dos arquivos foi cancelada"_qs));
    m_messages.clear();

    m_tela->findChild<QComboBox*>(u"cbRef"_qs)->setCurrentText(QString());
    m_tela->RzBitBtn1Click();

    EXPECT_EQ(m_messages.texts(), QStringList{u"Selecione o Mês de Referência!"_qs});
}

// Memory that runs out stops the run at a file with the earlier files whole, said in Portuguese;
// the database engine's own text is the detail, a type name is never shown.
struct MemoryCase {
    const char* name;
    std::function<void()> esgota;
    const char* detalhe;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class RunOutOfMemory : public ErrorLogRun, public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(RunOutOfMemory, StopsSayingSoInPortugueseAndKeepsTheFilesWritten)
{
    prepara({kProcessoVazio}, {});
    MotorGerador& m = *motor();
    m.escritoresDeTeste = [&m, esgota = GetParam().esgota] {
        if (m.Tipo_Arq == u"COMPRAS")
            escreve(m, u"Bloqueio.xml"_qs, {kProcessoVazio});
        else if (m.Tipo_Arq == u"OBRAS" && m.iniciaArquivo(m.Tipo_Arq, u"Indicio.xml"_qs))
            esgota();
    };

    EXPECT_THROW(gera(), Error);

    ASSERT_EQ(m_messages.shown().size(), 1u);
    const Mensagem& aviso = m_messages.shown().front();
    EXPECT_TRUE(aviso.texto.startsWith(u"A geração dos arquivos foi interrompida em \"Indicio.xml\""_qs)) << aviso.texto.toStdString();
    EXPECT_TRUE(aviso.texto.contains(u"\rCausa: falta de memória no computador.\r"_qs)) << aviso.texto.toStdString();
    EXPECT_FALSE(aviso.texto.contains(u"alloc"_qs)) << aviso.texto.toStdString();
    EXPECT_EQ(aviso.detalhe, QString::fromUtf8(GetParam().detalhe));
    EXPECT_TRUE(conteudo(m_saida.filePath(u"MES032026/COMPRAS/Bloqueio.xml"_qs)).endsWith("</SIAP>\r\n"));
    EXPECT_FALSE(QFile::exists(m_saida.filePath(u"MES032026/OBRAS/Indicio.xml"_qs)));
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    EXPECT_EQ(DM->CdsLog.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RunOutOfMemory, ::testing::Values(
    MemoryCase{"OurOwnAllocation", [] { ::operator delete(::operator new(std::size_t{1} << 60)); },
               ""},
    MemoryCase{"TheDatabaseEngine",
               [] { throw data::DatabaseError(u"unable to allocate memory from operating system"_qs, {isc_virmemexh}); },
               "unable to allocate memory from operating system"}),
    [](const auto& info) { return std::string(info.param.name); });

// A writer that raises ends the run: what was logged so far is stored but not printed as if the
// run were complete, the outcome says where it stopped and why, and the error goes on, told.
TEST_F(ErrorLogRun, AWriterThatRaisesStoresWhatWasLoggedAndSaysTheRunStopped)
{
    prepara({kProcessoVazio}, {});
    MotorGerador& m = *motor();
    m.escritoresDeTeste = [&m] {
        if (m.Tipo_Arq == u"COMPRAS")
            escreve(m, u"Bloqueio.xml"_qs, {kProcessoVazio});
        else if (m.Tipo_Arq == u"OBRAS")
            throw Error(u"falha do escritor"_qs);
    };

    EXPECT_THROW(gera(), Error);

    ASSERT_EQ(m_messages.texts().size(), 1);
    // The judgement file of every 2026 run, then this test's own file, both complete (test
    // writers are not in the run's count of files, so only what was written is checked).
    EXPECT_TRUE(m_messages.texts().front().startsWith(u"A geração dos arquivos foi interrompida (2 de "_qs))
        << m_messages.texts().front().toStdString();
    EXPECT_TRUE(m_messages.texts().front().contains(u"\rCausa: falha do escritor.\r"_qs));
    EXPECT_EQ(m_relatorios, 0);
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    EXPECT_EQ(DM->CdsLog.recordCount(), 1);
}

// Regression: a line feed stored in the entity's court code went raw into every file. It is
// written as a blank and logged as a blocking problem naming the entity.
TEST_F(ErrorLogRun, ALineBreakInTheCourtCodeIsWrittenAsABlankAndLogged)
{
    prepara({}, {});
    DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '12' || ascii_char(10) || '34' where EMPRESA = 7"_qs);

    ASSERT_TRUE(gera());

    const std::vector<QStringList> log = linhas(motor()->CdsLog);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].mid(1, 2), (QStringList{u"Impeditivo"_qs,
                                             u"Código da Unidade Gestora da entidade 7 com quebra de linha: gravado como \"12 34\" em todos os arquivos"_qs}));
    const QByteArray bytes = conteudo(m_saida.filePath(u"MES032026/COMPRAS/Bloqueio.xml"_qs));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n<Codigo>12 34</Codigo>\r\n")) << bytes.toStdString();
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
}

ssize_t discoCheio(int, const void*, size_t)
{
    errno = ENOSPC;
    return -1;
}

// Regression: a log that could not be saved (full disk) took the outcome and the report with
// it, and the previous run's log stayed to be shown as this run's problems.
TEST_F(ErrorLogRun, ALogThatCannotBeSavedIsShownOnceAndNeverTakenForCurrent)
{
    prepara({kAcaoSemFuncao}, {});
    ASSERT_TRUE(gera());   // a log of an earlier run
    ASSERT_TRUE(QFile::exists(errorlog::getCaminhoLogXML()));
    m_messages.clear();
    m_relatorios = 0;
    MotorGerador& m = *motor();
    m.escritoresDeTeste = [&m] {
        if (m.Tipo_Arq == u"COMPRAS")
            escreve(m, u"Bloqueio.xml"_qs, {kProcessoVazio});
        else if (m.Tipo_Arq == u"OBRAS")   // the last group: after it only the log is written
            defineFuncaoEscrita(discoCheio);
    };

    const bool concluida = gera();
    defineFuncaoEscrita(nullptr);

    EXPECT_TRUE(concluida);
    EXPECT_EQ(m_messages.texts(),
              QStringList{u"Arquivos gerados com erros Impeditivos!\rO log de erros desta geração não pôde ser gravado "
                          "(Não foi possível gravar o arquivo \"%1\": não há espaço livre no disco.); ele é mostrado agora "
                          "e não ficará em \"Log de Erros\"."_qs.arg(errorlog::getCaminhoLogXML())});
    EXPECT_EQ(m_relatorios, 1);
    EXPECT_TRUE(run(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf(), u"-"_qs}).join(u'\n').contains(u"Número do processo vazio!"_qs));
    EXPECT_FALSE(QFile::exists(errorlog::getCaminhoLogXML()));
}

// gravaErro's state, one file at a time: "E" sticks once logged; a kind other than "I" or "E"
// counts as a problem but has no text.
struct KindCase {
    const char* name;
    std::vector<const char*> tipos;
    const char* erroTipo;
    QStringList textos;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class LogKinds : public ErrorLogRun, public ::testing::WithParamInterface<KindCase> {};

TEST_P(LogKinds, KeepTheFileAndRunKinds)
{
    const KindCase& c = GetParam();
    prepara({}, {});
    MotorGerador& m = *motor();
    m.Arquivo = u"Empenho.xml"_qs;
    for (const char* tipo : c.tipos)
        m.gravaErro(QString::fromLatin1(tipo), u"Problema"_qs, u"Correção"_qs);

    EXPECT_TRUE(m.Erro);
    EXPECT_TRUE(m.ErroGeral);
    EXPECT_EQ(m.ErroTipo, QLatin1String(c.erroTipo));
    EXPECT_EQ(m.ErroTipoGeral, QLatin1String(c.erroTipo));
    QStringList textos;
    for (const QStringList& linha : linhas(m.CdsLog))
        textos << linha[1];
    EXPECT_EQ(textos, c.textos);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LogKinds, ::testing::Values(
    KindCase{"BlockingThenIndicative", {"E", "I"}, "E", {u"Impeditivo"_qs, u"Indicativo"_qs}},
    KindCase{"IndicativeThenBlocking", {"I", "E", "I"}, "E", {u"Indicativo"_qs, u"Impeditivo"_qs, u"Indicativo"_qs}},
    KindCase{"IndicativeOnly", {"I"}, "I", {u"Indicativo"_qs}},
    KindCase{"LowerCaseKind", {"e"}, "e", {QString()}},
    KindCase{"LongKindKeepsItsFirstLetter", {"Impeditivo"}, "I", {QString()}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ErrorLogRun, TextsLongerThanTheirColumnsAreCutAndStoredCut)
{
    prepara({}, {});
    MotorGerador& m = *motor();
    m.Arquivo = QString(120, u'A') + u".xml"_qs;
    m.gravaErro(u"E"_qs, QString(300, u'ç'), QString(256, u'õ'));
    errorlog::armazenaLog(m.CdsLog);
    errorlog::carregaLog(DM->CdsLog, errorlog::getCaminhoLogXML());
    const std::vector<QStringList> esperadas = {
        {QString(100, u'A'), u"Impeditivo"_qs, QString(255, u'ç'), QString(255, u'õ')}};
    EXPECT_EQ(linhas(m.CdsLog), esperadas);
    EXPECT_EQ(linhas(DM->CdsLog), esperadas);
}

} // namespace
