// The protocol a writer follows, driven as a writer would on a screen of its own.
#include "generator_fixture.h"

#include "core/data/design_flags.h"
#include "core/dm.h"
#include "engine/writer_protocol.h"
#include "engine/writers/record_writer.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::GeneratorScreen;

namespace {

const QString kObra = u"Obra.xml"_qs;
// Five entities come back, the lowest being 3 and 4. The counts and bar positions expected below
// rest on these rows and their order.
const QString kEntidades = u"select EMPRESA from TABEMPRESA order by EMPRESA"_qs;

// The fixture plays the part of a writer. A test calls prepara first, which opens the screen and
// sets m, and then either escreve or the protocol's calls one by one.
class WriterProtocol : public GeneratorScreen {
protected:
    // The path, folder, unit code and month are set by hand here, as no whole run is started. The
    // path ends in a slash because file paths are made by plain concatenation, and the folder is
    // created because a write into one that doesn't exist fails.
    void prepara(int ano = 2026)
    {
        ASSERT_TRUE(m_saida.isValid());
        abre(ano);
        escolheMes(2);   // March ticks the works boxes
        m = m_tela->motor();
        m->Caminho = m_saida.path() + u'/';
        m->Tipo_Arq = u"OBRAS"_qs;
        m->codUnidCARDUG = u"1234"_qs;
        m->MesRef = u"03"_qs;
        QDir().mkpath(m->Caminho + m->Tipo_Arq);
    }

    // A writer of Obra.xml over the entities: one record per row, `linhas` rows at most.
    void escreve(int linhas, bool erro = false, const QString& tipo = {}, const QString& pasta = u"OBRAS"_qs)
    {
        // A true answer means the file is wanted and has its row in the list. It comes before the
        // query, as finalizaArquivo later fills in that row.
        ASSERT_TRUE(m->iniciaArquivo(pasta, kObra));
        layouts::RecordTable& tabela = m->_dmACP.table(u"Obra"_qs);
        // The table belongs to _dmACP and outlives this call, so rows of an earlier write would
        // otherwise go into the file again.
        tabela.clear();
        m->abreConsulta(u"select first %1 EMPRESA, NOME from TABEMPRESA order by EMPRESA"_qs.arg(linhas), false);
        while (!m->CdsGeral.eof()) {
            tabela.append();
            tabela.setField(u"NumeroContrato"_qs, m->CdsGeral.text(u"EMPRESA"_qs));
            tabela.setField(u"ObjetoContrato"_qs, m->CdsGeral.text(u"NOME"_qs));
            tabela.post();
            // This moves to the next row and may serve the screen, during which a cancel can
            // arrive. That is why Cancelar is looked at straight after it. Returning here skips
            // finalizaArquivo, so no file is written and the row gets no status.
            m->proximoRegistro();
            if (m->Cancelar)
                return;
        }
        // The error flag and its letter must be set before finalizaArquivo, which picks the status
        // from them together with the record count.
        m->Erro = erro;
        m->ErroTipo = tipo;
        m->finalizaArquivo(pasta, kObra, tabela, tabela.rowCount());
    }

    QTreeWidget* lista() const { return m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs); }
    // Gives null when the list has no such row, so tests check the row count first where that is
    // in doubt.
    QTreeWidgetItem* linha(int i = 0) const { return lista()->topLevelItem(i); }
    QString obra() const { return m->Caminho + u"OBRAS/"_qs + kObra; }

    QTemporaryDir m_saida;
    // Borrowed from the screen and null until prepara has run.
    MotorGerador* m = nullptr;
};

// One outcome of finalizaArquivo: the error flag, its letter and the number of rows go in, the
// status text and the image index come out.
struct StatusCase {
    bool erro;
    const char* tipo;
    int linhas;
    const char* status;
    int imagem;   // -1: none
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.tipo << c.linhas; }

class FileStatus : public WriterProtocol, public ::testing::WithParamInterface<StatusCase> {};

// Runs one whole write and reads the result from the list's row, as a user would see it.
TEST_P(FileStatus, FinishedRowShowsCountDateSizeAndStatus)
{
    const StatusCase& c = GetParam();
    prepara();
    escreve(c.linhas, c.erro, QLatin1String(c.tipo));
    ASSERT_EQ(lista()->topLevelItemCount(), 1);
    EXPECT_EQ(linha()->text(ColArquivo), kObra);
    EXPECT_EQ(linha()->text(ColTipo), u"OBRAS"_qs);
    EXPECT_EQ(linha()->text(ColRegistros), QString::number(c.linhas));
    EXPECT_EQ(linha()->text(ColData), QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
    EXPECT_EQ(linha()->text(ColStatus), QString::fromUtf8(c.status));
    const QVariant imagem = linha()->data(ColArquivo, kImagemEstado);
    // A row without an image has no data under this role, and that is told apart from image 0 by
    // -1.
    EXPECT_EQ(imagem.isValid() ? imagem.toInt() : -1, c.imagem);
    // The size is in units of 1024 bytes with three decimals and a comma, so 1536 bytes would show
    // as 1,500 Kb. A file without records is expected to show zero.
    const QString tamanho = c.linhas == 0
        ? u"0,000"_qs
        : QString::number(QFileInfo(obra()).size() / 1024.0, 'f', 3).replace(u'.', u',');
    EXPECT_EQ(linha()->text(ColTamanho), tamanho + u" Kb"_qs);
    // The flag must be down again after the file is finished, or the next file would inherit the
    // error.
    EXPECT_FALSE(m->Erro);
    EXPECT_TRUE(m_tela->findChild<QProgressBar*>(u"pb"_qs)->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Statuses, FileStatus, ::testing::Values(
    StatusCase{false, "", 3, "Arquivo Gerado com Sucesso", 1},
    StatusCase{true, "I", 3, "Arquivo com Erros Indicativos", 0},
    StatusCase{true, "E", 2, "Arquivo com Erros Impeditivos", 4},
    StatusCase{true, "E", 0, "Arquivo com Erros Impeditivos", 4},   // a failure is no empty success
    StatusCase{true, "I", 0, "Arquivo sem Registros", 2},
    StatusCase{false, "", 0, "Arquivo sem Registros", 2},
    StatusCase{true, "X", 1, "", -1}));

TEST_F(WriterProtocol, WritesTheRowsOfTheTableInTheEnvelope)
{
    prepara();
    escreve(1);
    QFile arquivo(obra());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return at the end of each piece, hence the \r
    // in the expected lines. The last piece, after the final CRLF, is empty.
    const QList<QByteArray> linhas = arquivo.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 6 + 2 + 22 + 1);   // envelope, record tags, fields, after the last CRLF
    EXPECT_EQ(linhas[4], "<Mes>03</Mes>\r");
    EXPECT_EQ(linhas[5], "<Obra>\r");
    EXPECT_EQ(linhas[6], "<NumeroLicitacao></NumeroLicitacao>\r");
    EXPECT_EQ(linhas[8], "<NumeroContrato>3</NumeroContrato>\r");
    // The Á is the single byte C1, so the file isn't in UTF-8. The accent survives because escreve
    // puts the text straight into the table without formatting it. The escape ends at G, which is
    // no hexadecimal digit.
    EXPECT_EQ(linhas[11], "<ObjetoContrato>AUTARQUIA DE \xc1GUA</ObjetoContrato>\r");
}

TEST_F(WriterProtocol, AFailedWriteLeavesNoFileAndSaysSo)
{
    prepara();
    m_messages.clear();
    // prepara doesn't create this folder. iniciaArquivo still accepts the file, and the failure
    // shows up when finalizaArquivo writes it.
    escreve(2, false, {}, u"SEMPASTA"_qs);
    EXPECT_FALSE(QFile::exists(m->Caminho + u"SEMPASTA/"_qs + kObra));
    EXPECT_EQ(linha()->text(ColStatus), u"Arquivo não Gerado"_qs);
    EXPECT_EQ(linha()->data(ColArquivo, kImagemEstado).toInt(), 4);
    // The two lists run in parallel: the file with its folder in one, the reason at the same
    // position in the other.
    EXPECT_EQ(m->ArquivosNaoGerados, QStringList{u"SEMPASTA/"_qs + kObra});
    EXPECT_EQ(m->MotivosNaoGerados, QStringList{u"a pasta não existe"_qs});
}

TEST_F(WriterProtocol, AnUntickedFileGetsNoRowAndKeepsItsOlderFile)
{
    prepara();
    QFile antigo(obra());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    box("chkObra")->setChecked(false);
    // A refusal leaves both the list and the disk as they were, so a user who unticks a file keeps
    // the one from an earlier run.
    EXPECT_FALSE(m->iniciaArquivo(u"OBRAS"_qs, kObra));
    EXPECT_EQ(lista()->topLevelItemCount(), 0);
    EXPECT_TRUE(QFile::exists(obra()));
    box("chkObra")->setChecked(true);
    // With the box ticked again, the cancel flag alone is enough for a refusal.
    m->Cancelar = true;
    EXPECT_FALSE(m->iniciaArquivo(u"OBRAS"_qs, kObra));
    EXPECT_TRUE(QFile::exists(obra()));
}

// A clock that moves 10 ms each time it is read, so the screen is served every other row.
qint64 g_agora = 0;
// One step of 10 ms is short of the 16 ms the pump waits for, two steps pass it. The pumps then
// depend on the count of reads and not on the machine's speed.
qint64 relogioDeDezEmDez()
{
    return g_agora += 10;
}

// Puts the stepping clock in place for the length of a test, so that the rows at which the screen
// is served are known beforehand.
class PumpedWriter : public WriterProtocol {
protected:
    void SetUp() override
    {
        WriterProtocol::SetUp();
        g_agora = 0;   // each test sees the same pumps
        defineRelogioBomba(relogioDeDezEmDez);
    }
    void TearDown() override
    {
        // The clock is shared by the whole program and is taken out again, or later tests would
        // pump by it.
        defineRelogioBomba(nullptr);
        WriterProtocol::TearDown();
    }

    // The bar's position at each pump, seen by a timer that the pump runs.
    std::vector<int> posicoesNaBomba(const std::function<void()>& corpo)
    {
        std::vector<int> posicoes;
        QTimer bomba;
        // An interval of zero makes the timer due whenever events are processed. As corpo runs
        // without an event loop of its own, it fires when the writer's pump runs.
        bomba.setInterval(0);
        QObject::connect(&bomba, &QTimer::timeout, [&] {
            // Pumps before the bar is shown leave no entry in the list.
            if (auto* barra = m_tela->findChild<QProgressBar*>(u"pb"_qs); barra && !barra->isHidden())
                posicoes.push_back(barra->value());
        });
        bomba.start();
        corpo();
        return posicoes;
    }
};

// Cancel pressed while rows are appended: no new file appears, the previous run's file stays
// whole, the row keeps its empty status and its bar, and no row is read after the pump that
// saw the cancel.
TEST_F(PumpedWriter, CancellingWhileRowsAreAppendedWritesNoFileAndKeepsTheOlderOne)
{
    prepara();
    QFile antigo(obra());
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("<SIAP>anterior</SIAP>\r\n");
    antigo.close();
    QTimer cancela;
    cancela.setInterval(0);
    int barraAoCancelar = -1;
    QObject::connect(&cancela, &QTimer::timeout, [&] {
        auto* barra = m_tela->findChild<QProgressBar*>(u"pb"_qs);
        // Waiting for a value above zero makes the cancel fall among the rows and not at the
        // opening of the query. The flag check keeps the first position from being overwritten.
        if (barra && barra->value() > 0 && !m->Cancelar) {
            m->Cancelar = true;
            barraAoCancelar = barra->value();
        }
    });
    cancela.start();
    escreve(5);
    cancela.stop();
    EXPECT_TRUE(m->Cancelar);
    // The first pump comes after two rows. The query already stands on the third by then, but
    // escreve sees the flag before using it.
    EXPECT_EQ(barraAoCancelar, 2);
    EXPECT_EQ(m->CdsGeral.recNo(), 3);   // the writer returned on the row after the second
    // Hidden entries are listed too, so a temporary file left behind would fail the test.
    EXPECT_EQ(QDir(m->Caminho + u"OBRAS"_qs).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{kObra});
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("<SIAP>anterior</SIAP>\r\n"));
    EXPECT_EQ(linha()->text(ColStatus), QString());
    EXPECT_FALSE(m_tela->findChild<QProgressBar*>(u"pb"_qs)->isHidden());
}

// The screen is served once 16 ms have passed (every other row by this clock), the bar then
// showing the rows read; on the last row the bar takes the whole count.
TEST_F(PumpedWriter, TheBarCountsTheRowsOfTheQueryAtEveryPumpAndEndsOnTheLast)
{
    prepara();
    ASSERT_TRUE(m->iniciaArquivo(u"OBRAS"_qs, kObra));
    auto* barra = m_tela->findChild<QProgressBar*>(u"pb"_qs);
    // iniciaArquivo alone doesn't show the bar; it appears when the query opens and its row count
    // is known.
    EXPECT_TRUE(barra->isHidden());
    const std::vector<int> posicoes = posicoesNaBomba([&] {
        m->abreConsulta(kEntidades, false);
        EXPECT_FALSE(barra->isHidden());
        EXPECT_EQ(barra->maximum(), 5);
        while (!m->CdsGeral.eof())
            m->proximoRegistro();
    });
    // Of five steps, the second and the fourth pass the 16 ms. The fifth isn't pumped, so the full
    // count is checked on the bar itself.
    EXPECT_EQ(posicoes, (std::vector<int>{2, 4}));
    EXPECT_EQ(barra->value(), 5);
}

// A whole file through the shared writer: rows go to the file as they are read, the table keeps
// none, and a cancel drops the half-written file.
TEST_F(PumpedWriter, TheRecordWriterStreamsItsRecordsAndACancelLeavesNoTrace)
{
    prepara();
    // A pair holds the file's field and the query's column; a format and a size may follow.
    const Campo campos[] = {{"NumeroContrato", "EMPRESA"}, {"ObjetoContrato", "NOME", Formato::Texto, 200}};
    layouts::RecordTable& tabela = m->_dmACP.table(u"Obra"_qs);
    // Stays at -1 if the row function is never called, which the check for 0 below would catch.
    int guardadas = -1;
    geraRegistros(*m, u"Obra"_qs, u"select EMPRESA, NOME from TABEMPRESA order by EMPRESA"_qs,
                  [&](layouts::RecordTable& t, const data::DataSet& linha) {
                      preencheCampos(t, campos, linha, m->anoLayout());
                      // Asked while a row is being filled, the table must say that it is sending
                      // its records on. After the run it must have left that state, or a later use
                      // of the same table would stream as well.
                      guardadas = t.enviando() ? 0 : 1;
                  });
    EXPECT_EQ(guardadas, 0);
    EXPECT_FALSE(tabela.enviando());
    EXPECT_EQ(linha()->text(ColRegistros), u"5"_qs);
    QFile arquivo(obra());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    arquivo.close();
    EXPECT_EQ(texto.count("<Obra>"), 5);
    EXPECT_TRUE(texto.endsWith("</Obra>\r\n</SIAP>\r\n"));

    int lidas = 0;
    QTimer cancela;
    cancela.setInterval(0);
    QObject::connect(&cancela, &QTimer::timeout, [&] {
        // The cancel waits until two rows have been filled. The pump after the second row then
        // sets the flag, and a third row must not be filled.
        if (lidas >= 2)
            m->Cancelar = true;
    });
    cancela.start();
    // The descending order makes this run's content differ from the first, so equal bytes at the
    // end prove that the finished file wasn't replaced.
    geraRegistros(*m, u"Obra"_qs, u"select EMPRESA, NOME from TABEMPRESA order by EMPRESA desc"_qs,
                  [&](layouts::RecordTable& t, const data::DataSet& linha) {
                      preencheCampos(t, campos, linha, m->anoLayout());
                      ++lidas;
                  });
    cancela.stop();
    EXPECT_TRUE(m->Cancelar);
    EXPECT_EQ(lidas, 2);
    EXPECT_FALSE(tabela.enviando());
    EXPECT_EQ(QDir(m->Caminho + u"OBRAS"_qs).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{kObra});
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.readAll(), texto);
}

// Asking for the entity filter fills an empty Entidade with 0 but leaves the row count as it was.
TEST_F(WriterProtocol, TheEntityFlagChangesNoRow)
{
    prepara();
    m->Entidade.clear();
    m->abreConsulta(kEntidades, false);
    const int semFiltro = m->CdsGeral.recordCount();
    EXPECT_TRUE(m->Entidade.isEmpty());
    m->abreConsulta(kEntidades, true);
    EXPECT_EQ(m->Entidade, u"0"_qs);
    EXPECT_EQ(m->CdsGeral.recordCount(), semFiltro);
}

// The year of the layout and the whole text expected in the SQL memo after one refused and one
// good query.
struct EchoCase {
    int ano;
    const char* eco;
};

void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.ano; }

class QueryEcho : public WriterProtocol, public ::testing::WithParamInterface<EchoCase> {};

// A refused query is echoed only where the echo comes before the query runs.
TEST_P(QueryEcho, EchoesAsTheYearSays)
{
    prepara(GetParam().ano);
    // The refusal reaches the caller as an exception, and the motor must still be able to open the
    // next query.
    EXPECT_ANY_THROW(m->abreConsulta(u"select * from NAO_EXISTE"_qs, false));
    m->abreConsulta(kEntidades, false);
    EXPECT_EQ(m_tela->findChild<QPlainTextEdit*>(u"MemoSql"_qs)->toPlainText(), QString::fromUtf8(GetParam().eco));
}

// In 2024 the refused query is absent from the memo, so the echo follows the run. In 2025 both
// appear, so the echo comes first.
INSTANTIATE_TEST_SUITE_P(Years, QueryEcho, ::testing::Values(
    EchoCase{2023, ""},
    EchoCase{2024, " ------------------- \nselect EMPRESA from TABEMPRESA order by EMPRESA"},
    EchoCase{2025, " ------------------- \nselect * from NAO_EXISTE\n ------------------- \n"
                   "select EMPRESA from TABEMPRESA order by EMPRESA"}));

TEST_F(WriterProtocol, DeveloperModeKeepsACopyOfEveryTable)
{
    prepara();
    // The copy goes under the temporary folder, which is pointed at a folder of the test's own.
    // That folder is made before the variable changes.
    QTemporaryDir temporaria;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    // The flag is shared by the program, so it is up for the one write and down again at once.
    DesignFlags::current().design = true;
    escreve(2);
    DesignFlags::current().design = false;
    qputenv("TMPDIR", tmpdir);

    QFile copia(temporaria.path() + u"/SP/"_qs + kObra);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&copia);
    int linhas = 0;
    QStringList contratos;
    while (!xml.atEnd()) {
        // Just the opening tags matter. LINHA stands for a row and is counted, while the
        // contract's text is read on the spot, which also moves the reader past its closing tag.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"LINHA")
            ++linhas;
        else if (xml.name() == u"NumeroContrato")
            contratos << xml.readElementText();
    }
    // The loop also ends when the XML is broken, so without this check a damaged copy could pass
    // for a short one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(contratos, (QStringList{u"3"_qs, u"4"_qs}));
}

// A file named apart from its table, a row the writer leaves out, and the rounded and integer
// notations, through the shared writer of one file.
TEST_F(WriterProtocol, TheRecordWriterNamesTheFileSkipsRefusedRowsAndFormatsVRAndI)
{
    prepara(2025);
    // Six digits pad 3 to 000003 and leave 123456 whole. METADE is half the entity's number,
    // chosen to give ties: 1.5 becomes 2 and 2.5 becomes 3, both away from zero.
    const Campo campos[] = {
        {"NumeroContrato", "EMPRESA", Formato::Inteiro, 6},
        {"ObjetoContrato", "METADE", Formato::ValorArredondado},
    };
    // Dividing by 2.0 keeps the half; a division of two integers in SQL could drop it, and then
    // the rounding wouldn't be tested.
    geraRegistros(*m, u"Obra"_qs, u"select EMPRESA, EMPRESA / 2.0 as METADE from TABEMPRESA order by EMPRESA"_qs,
                  [&](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, campos, linha, m->anoLayout());
                  },
                  {.arquivo = u"ObraExecucao.xml"_qs,
                   .aceita = [](const data::DataSet& linha) { return linha.text(u"EMPRESA"_qs) != u"4"; }});

    QFile arquivo(m->Caminho + u"OBRAS/ObraExecucao.xml"_qs);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray texto = arquivo.readAll();
    // The record's tag follows the name of the file, not that of the table. Entity 4 is turned
    // away by the filter, which leaves four of the five rows.
    EXPECT_EQ(texto.count("<ObraExecucao>"), 4);
    EXPECT_FALSE(texto.contains("<Obra>"));
    for (const char* valor : {"<NumeroContrato>000003</NumeroContrato>", "<ObjetoContrato>2</ObjetoContrato>",
                              "<NumeroContrato>000005</NumeroContrato>", "<ObjetoContrato>3</ObjetoContrato>",
                              "<NumeroContrato>123456</NumeroContrato>", "<ObjetoContrato>61728</ObjetoContrato>"})
        EXPECT_TRUE(texto.contains(valor)) << valor;
    EXPECT_FALSE(texto.contains("<NumeroContrato>000004</NumeroContrato>"));
    EXPECT_EQ(linha()->text(ColArquivo), u"ObraExecucao.xml"_qs);
    EXPECT_EQ(linha()->text(ColRegistros), u"4"_qs);
    // The bar counts rows read and the list counts records written, so a refused row moves the bar
    // but not the record count.
    EXPECT_EQ(m_tela->findChild<QProgressBar*>(u"pb"_qs)->value(), 5);
}

} // namespace
