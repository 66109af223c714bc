// The accounting balances matrix through the real screen: the files of the four layout years
// byte for byte, its two refusals, and a month that the database cannot total.
#include "generator_fixture.h"

#include "core/dm.h"
#include "engine/log/report_preview.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::GeneratorScreen;
using zumar::test::conteudo;
using zumar::test::mesmosBytes;

namespace {

constexpr int kAutarquia = 0;    // 00003, first by name
constexpr int kPrefeitura = 4;   // 00007, the client's entity, listed last by name
constexpr int kJaneiro = 0;
constexpr int kMarco = 2;
constexpr int kEncerramento = 12;

const QString kMatriz = u"MatrizSaldosContabeis.xml"_qs;

// The city hall (7, a kind-1 entity) with its journal locked up to December. One account per
// class, 00 to 09 but 04. In January: the cash account (02) opens at 1000 D and moves 500 D and
// 200 C; receivables (03) open from a kind-1 entry while a kind-2 entry of 1 January waits for
// the period; payables (08) open at 150 C; 113110000 (05) opens at 250 D and is settled, so it
// has no ending balance; the expense account (07) moves under two combinations of function and
// source. A kind-30 entry and another entity's entry never count. Later months add a June
// debit and December entries, among them kinds 30 and 31 that the closing package leaves out.
const char* const kLancamentos[] = {
    "update TABEMPRESA set CODAUDESP = '1234', TIPO = 1, TRAVA = '@ANO@-12-31' where EMPRESA = 7",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '111110100', '(02)', 'F')",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '112110100', '(03)', 'P')",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '113110000', '(05)', null)",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '211110100', '(08)', 'F')",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '227210000', '(01)', null)",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '621200000', '(06)', null)",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '622130000', '(07)', null)",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '631100000', '(09)', null)",
    "insert into CONPLA_TCE (DB, BALCO, ESPECIFIC, IDENTIFICADOR_SUP_FINAN) values (1, '821110000', null, null)",
};

// UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONRO, CODRE, CDCATEC, CDFUNCAO, CDSUBFUNCAO, ANO_DOC
const char* const kDiario[] = {
    "7, '111110100', '@ANO@-01-01', 0, 1000.00, 0, 'F', '15000000', null, null, null, null, null",
    "7, '112110100', '@ANO@-01-01', 1, 300.00, 0, null, '15001001', null, null, null, null, null",
    "7, '211110100', '@ANO@-01-01', 0, 0, 150.00, 'F', '15000000', null, null, null, null, null",
    "7, '227210000', '@ANO@-01-01', 0, 0, 80.00, null, null, null, null, null, null, null",
    "7, '113110000', '@ANO@-01-01', 0, 250.00, 0, null, '11000000', null, null, null, null, null",
    "7, '111110100', '@ANO@-01-10', 2, 500.00, 0, 'F', '15000000', null, null, null, null, null",
    "7, '111110100', '@ANO@-01-20', 2, 0, 200.00, 'F', '15000000', null, null, null, null, null",
    "7, '112110100', '@ANO@-01-01', 2, 40.00, 0, null, '15001001', null, null, null, null, null",
    "7, '113110000', '@ANO@-01-15', 2, 0, 250.00, null, '11000000', null, null, null, null, null",
    "7, '621200000', '@ANO@-01-12', 2, 0, 900.00, null, '15000000', '1112500100', null, null, null, null",
    "7, '622130000', '@ANO@-01-15', 2, 1200.00, 0, null, '15001001', null, '3.3.90.39.00', '12', '361', null",
    "7, '622130000', '@ANO@-01-16', 2, 300.00, 0, null, '15000000', null, '3.3.90.30.00', '04', '122', null",
    "7, '631100000', '@ANO@-01-05', 2, 0, 100.00, null, '15000000', null, '3.3.90.39.00', '12', '361', 2021",
    "7, '821110000', '@ANO@-01-08', 2, 75.00, 0, null, null, null, null, null, null, null",
    "7, '111110100', '@ANO@-01-31', 30, 9999.00, 0, 'F', '15000000', null, null, null, null, null",
    "3, '111110100', '@ANO@-01-10', 2, 777.00, 0, 'F', '15000000', null, null, null, null, null",
    "7, '111110100', '@ANO@-06-15', 2, 100.00, 0, 'F', '15000000', null, null, null, null, null",
    "7, '211110100', '@ANO@-12-10', 2, 0, 50.00, 'F', '15000000', null, null, null, null, null",
    "7, '211110100', '@ANO@-12-31', 31, 500.00, 0, 'F', '15000000', null, null, null, null, null",
    "7, '621200000', '@ANO@-12-31', 30, 900.00, 0, null, '15000000', '1112500100', null, null, null, null",
    "7, '112110100', '@ANO@-12-15', 2, 0, 340.00, null, '15001001', null, null, null, null, null",
};



class BalancesMatrix : public GeneratorScreen {
protected:
    void SetUp() override
    {
        GeneratorScreen::SetUp();
        ASSERT_TRUE(m_saida.isValid());
    }

    // Installs `ano` with the city hall's accounts, and the journal when asked for.
    void instalaDados(int ano, bool diario = true)
    {
        instala(ano);
        const QString exercicio = QString::number(ano);
        for (const char* sql : kLancamentos)
            DM->Conexao.execute(QString::fromUtf8(sql).replace(u"@ANO@"_qs, exercicio));
        if (diario)
            for (const char* l : kDiario)
                lanca(QString::fromUtf8(l).replace(u"@ANO@"_qs, exercicio));
    }

    // One journal entry in the columns of kDiario.
    static void lanca(const QString& valores)
    {
        DM->Conexao.execute(u"insert into CONDIA_TCE (DB, UG, BALCO, DATAE, IE, DEBIT, CREDI, ISF, FONRO, CODRE, CDCATEC, "
                            "CDFUNCAO, CDSUBFUNCAO, ANO_DOC) values (1, "_qs + valores + u')');
    }

    // Runs the month for the entity (the city hall unless told) and answers the matrix file's
    // bytes; the fixture is copied into three other entities first when asked.
    QByteArray gera(int mes, int entidade = kPrefeitura, bool segundaEntidade = false)
    {
        abreTela();
        escolheMes(mes);
        escolheEntidade(entidade);
        if (segundaEntidade)
            zumar::test::copiaOutrasEntidades(DM->Conexao);
        m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(m_saida.path() + u'/');
        box("chkMatrizSaldosContabeis")->setChecked(true);
        m_messages.clear();
        EXPECT_TRUE(m_tela->motor()->botaoGerarArquivos());
        const MotorGerador& m = *m_tela->motor();
        return conteudo(m.Caminho + u"CONTÁBIL/"_qs + kMatriz);
    }

    MotorGerador* motor() const { return m_tela->motor(); }

    QString status(const QString& arquivo) const
    {
        auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            if (lista->topLevelItem(i)->text(ColArquivo) == arquivo)
                return lista->topLevelItem(i)->text(ColStatus);
        return u"<sem linha>"_qs;
    }

    QStringList arquivosListados() const
    {
        auto* lista = m_tela->findChild<QTreeWidget*>(u"lstArqs"_qs);
        QStringList nomes;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            nomes << lista->topLevelItem(i)->text(ColArquivo);
        return nomes;
    }

    std::vector<QStringList> log() const
    {
        std::vector<QStringList> linhas;
        const data::DataSet& cds = motor()->CdsLog;
        for (int l = 0; cds.active() && l < cds.recordCount(); ++l) {
            QStringList linha;
            for (int c = 0; c < 4; ++c)
                linha << cds.valueAt(l, c).toString();
            linhas.push_back(linha);
        }
        return linhas;
    }

    QTemporaryDir m_saida;
};

// The records of a file as "account amount kind nature", with the elements named in `extras`
// appended, in file order.
QStringList registros(const QByteArray& arquivo, const QStringList& extras = {})
{
    QStringList linhas;
    static const QRegularExpression registro(u"<MatrizSaldosContabeis>(.*?)</MatrizSaldosContabeis>"_qs,
                                             QRegularExpression::DotMatchesEverythingOption);
    const auto elemento = [](const QString& texto, const QString& nome) {
        const QRegularExpression e(u'<' + nome + u">(.*?)</"_qs + nome + u'>');
        return e.match(texto).captured(1);
    };
    for (const auto& m : registro.globalMatch(QString::fromLatin1(arquivo))) {
        QStringList campos;
        for (const char* nome : {"Conta", "Valor", "TipoValor", "NaturezaValor"})
            campos << elemento(m.captured(1), QLatin1String(nome));
        for (const QString& nome : extras)
            campos << u'[' + elemento(m.captured(1), nome) + u']';
        linhas << campos.join(u' ');
    }
    return linhas;
}

struct GoldenCase {
    int ano;
    int mes;   // screen index: 0 January, 12 the closing package
    const char* arquivo;
};

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.ano << '/' << c.arquivo; }

class BalancesMatrixGolden : public BalancesMatrix, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(BalancesMatrixGolden, WritesTheYearsFileByteForByte)
{
    const GoldenCase& c = GetParam();
    instalaDados(c.ano);
    const QByteArray obtido = gera(c.mes);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    const QString golden = QStringLiteral(ZUMAR_GOLDEN_DIR "/%1/%2").arg(c.ano).arg(QLatin1String(c.arquivo));
    EXPECT_TRUE(mesmosBytes(obtido, conteudo(golden))) << golden.toStdString();
    // The matrix's records are held for their order until written, and not for the rest of the run.
    EXPECT_EQ(motor()->_dmACP.table(u"MatrizSaldosContabeis"_qs).rowCount(), 0);
}

// The fixture copied into three other entities (same codes, other values; one keeps the
// commitment keys, one has lower keys) changes no file.
TEST_P(BalancesMatrixGolden, ASecondEntityChangesNoFile)
{
    const GoldenCase& c = GetParam();
    instalaDados(c.ano);
    const QByteArray obtido = gera(c.mes, kPrefeitura, true);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    const QString golden = QStringLiteral(ZUMAR_GOLDEN_DIR "/%1/%2").arg(c.ano).arg(QLatin1String(c.arquivo));
    EXPECT_TRUE(mesmosBytes(obtido, conteudo(golden))) << golden.toStdString();
}

// A chart account with a blank class that no entry uses gives the entity no class: the matrix
// is written as without it.
TEST_F(BalancesMatrix, AnUnusedAccountWithABlankClassChangesNothing)
{
    instalaDados(2026);
    DM->Conexao.execute(u"insert into CONPLA_TCE (DB, BALCO, ESPECIFIC) values (1, '899999999', '(  )')"_qs);
    const QByteArray obtido = gera(kJaneiro);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_TRUE(mesmosBytes(obtido, conteudo(QStringLiteral(ZUMAR_GOLDEN_DIR "/2026/MatrizSaldosContabeis-01.xml"))));
}

INSTANTIATE_TEST_SUITE_P(Years, BalancesMatrixGolden, ::testing::Values(
    GoldenCase{2023, kJaneiro, "MatrizSaldosContabeis-01.xml"},
    GoldenCase{2023, kEncerramento, "MatrizSaldosContabeis-13.xml"},
    GoldenCase{2024, kJaneiro, "MatrizSaldosContabeis-01.xml"},
    GoldenCase{2024, kEncerramento, "MatrizSaldosContabeis-13.xml"},
    GoldenCase{2025, kJaneiro, "MatrizSaldosContabeis-01.xml"},
    GoldenCase{2025, kEncerramento, "MatrizSaldosContabeis-13.xml"},
    GoldenCase{2026, kJaneiro, "MatrizSaldosContabeis-01.xml"},
    GoldenCase{2026, kEncerramento, "MatrizSaldosContabeis-13.xml"}),
    [](const auto& info) { return std::to_string(info.param.ano) + (info.param.mes == kJaneiro ? "January" : "Closing"); });

// The refusals of a March 2026 run: each shows its dialog, logs its row, writes the envelope
// alone, and the run goes on with the next file.
struct RefusalCase {
    const char* nome;
    bool diario;
    const char* trava;   // SQL value of the lock date
    std::vector<const char*> problemas;
    bool autarquia = false;   // the run is for entity 3 (no lock date), entity 7 locked at `trava`
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.nome; }

const char* const kPlano = "Plano de Contas Desatualizado!";
const char* const kTrava = "MatrizSaldosContabeis não pode ser gerado!";

class BalancesMatrixChecks : public BalancesMatrix, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BalancesMatrixChecks, RefuseWithDialogLogRowAndEnvelopeOnly)
{
    const RefusalCase& c = GetParam();
    instalaDados(2026, c.diario);
    DM->Conexao.execute(u"update TABEMPRESA set TRAVA = "_qs + QLatin1String(c.trava) + u" where EMPRESA = 7"_qs);
    if (c.autarquia)
        DM->Conexao.execute(u"update TABEMPRESA set CODAUDESP = '1234' where EMPRESA = 3"_qs);
    const QByteArray arquivo = gera(kMarco, c.autarquia ? kAutarquia : kPrefeitura);

    const QString correcaoPlano = u"Atualizar o Plano de Contas do Diário e relançar o mês!"_qs;
    const QString correcaoTrava = u"Efetue os Lancamentos de Rotina do Diário até 31.03.2026"_qs;
    QStringList dialogos;
    std::vector<QStringList> linhas;
    for (const char* p : c.problemas) {
        if (p == kPlano) {
            dialogos << correcaoPlano;
            linhas.push_back({kMatriz, u"Impeditivo"_qs, QString::fromUtf8(kPlano), correcaoPlano});
        } else {
            dialogos << QString::fromUtf8(kTrava) + u' ' + correcaoTrava;
            linhas.push_back({kMatriz, u"Impeditivo"_qs, QString::fromUtf8(kTrava), correcaoTrava + u'!'});
        }
    }
    EXPECT_EQ(m_messages.texts(), dialogos + QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    EXPECT_EQ(m_messages.shown().front().tipo, MsgTipo::Erro);
    EXPECT_EQ(log(), linhas);
    EXPECT_EQ(arquivo, QByteArray("<?xml version=\"1.0\" ?>\r\n<SIAP>\r\n<Codigo>1234</Codigo>\r\n"
                                  "<Exercicio>2026</Exercicio>\r\n<Mes>03</Mes>\r\n</SIAP>\r\n"));
    EXPECT_EQ(status(kMatriz), u"Arquivo com Erros Impeditivos"_qs);   // not the grey "sem Registros"
    const QStringList listados = arquivosListados();
    ASSERT_TRUE(listados.contains(kMatriz));
    EXPECT_NE(listados.last(), kMatriz);   // the files after it were still written
}

INSTANTIATE_TEST_SUITE_P(Checks, BalancesMatrixChecks, ::testing::Values(
    RefusalCase{"NoEntriesUpToTheMonth", false, "'2026-12-31'", {kPlano}},
    RefusalCase{"NoLockDate", true, "null", {kTrava}},
    RefusalCase{"LockedUpToAnEarlierMonth", true, "'2026-02-28'", {kTrava}},
    RefusalCase{"BothChecksFire", false, "'2026-01-31'", {kPlano, kTrava}},
    RefusalCase{"AnotherEntitysLockDate", true, "'2026-12-31'", {kTrava}, true}),
    [](const auto& info) { return std::string(info.param.nome); });

// Only the month of the lock date is compared: the reference month itself passes, and so does
// a later month of an earlier year.
class BalancesMatrixLock : public BalancesMatrix, public ::testing::WithParamInterface<const char*> {};

TEST_P(BalancesMatrixLock, InTheMonthOrALaterMonthLetsTheMatrixThrough)
{
    instalaDados(2026);
    DM->Conexao.execute(u"update TABEMPRESA set TRAVA = "_qs + QLatin1String(GetParam()) + u" where EMPRESA = 7"_qs);
    const QByteArray arquivo = gera(kMarco);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_TRUE(arquivo.contains("<Conta>111110100</Conta>"));
}

INSTANTIATE_TEST_SUITE_P(Dates, BalancesMatrixLock, ::testing::Values("'2026-03-01'", "'2025-04-30'"));

// The class code comes from the chart as text: a quote in it must reach the query as a value,
// not as SQL. Such a class brings no items of its own; from 2024 it still gets those of class 3.
TEST_F(BalancesMatrix, AClassCodeWithAQuoteReachesTheQueryAsAValue)
{
    instalaDados(2026);
    DM->Conexao.execute(u"insert into CONPLA_TCE (DB, BALCO, ESPECIFIC) values (1, '899000000', '(0'')')"_qs);
    lanca(u"7, '899000000', '2026-02-10', 2, 12.50, 0, null, '17000000', null, null, null, null, null"_qs);
    const QByteArray arquivo = gera(kMarco);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_TRUE(arquivo.contains("<Conta>899000000</Conta>\r\n<Valor>12.50</Valor>\r\n<TipoValor>beginning_balance"
                                 "</TipoValor>\r\n<NaturezaValor>D</NaturezaValor>\r\n<PoderOrgao>10131</PoderOrgao>\r\n"
                                 "<FinanceiroPermanente>1</FinanceiroPermanente>\r\n<DividaConsolidada>1</DividaConsolidada>\r\n"
                                 "<CodigoFonteRecurso>1700</CodigoFonteRecurso>"))
        << arquivo.toStdString();
}

// Debits of one account in the month whose total overflows the database's integer arithmetic,
// each entry credited as much as debited so the balances still total: the month is logged as a
// blocking problem with the database's message, the balances are written and the file is not
// reported as a success.
TEST_F(BalancesMatrix, AMonthTheDatabaseCannotTotalIsABlockingProblem)
{
    instalaDados(2026);
    for (int i = 0; i < 2; ++i)
        lanca(u"7, '821110000', '2026-03-10', 2, 47000000000000000.00, 47000000000000000.00, null, null, null, null, "
              "null, null, null"_qs);
    const QByteArray arquivo = gera(kMarco);

    const std::vector<QStringList> linhas = log();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].mid(0, 2), (QStringList{kMatriz, u"Impeditivo"_qs}));
    EXPECT_TRUE(linhas[0][2].startsWith(u"Movimentação do mês da classe 00 não gerada: "_qs)) << linhas[0][2].toStdString();
    EXPECT_TRUE(linhas[0][2].contains(u"overflow"_qs)) << linhas[0][2].toStdString();
    EXPECT_EQ(status(kMatriz), u"Arquivo com Erros Impeditivos"_qs);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
    // The class's own balances and the other classes are still there.
    EXPECT_TRUE(arquivo.contains("<Conta>821110000</Conta>\r\n<Valor>75.00</Valor>\r\n<TipoValor>beginning_balance"));
    EXPECT_TRUE(arquivo.contains("<Conta>821110000</Conta>\r\n<Valor>75.00</Valor>\r\n<TipoValor>ending_balance"));
    EXPECT_TRUE(arquivo.contains("<Conta>111110100</Conta>\r\n<Valor>1300.00</Valor>\r\n<TipoValor>ending_balance"));
}

// Regression: the source expression cast characters 5 to 8 of the source of funds, so one entry
// with a letter there ended the run at the opening balances. The account's rows are written
// with the code as stored and the code is logged as a blocking problem naming the account.
TEST_F(BalancesMatrix, ALetterInTheBudgetCodeNamesTheAccountAndTheRunGoesOn)
{
    instalaDados(2026);
    lanca(u"7, '621200000', '2026-02-10', 2, 0, 40.00, null, '1500ABCD', '1112500100', null, null, null, null"_qs);
    const QByteArray arquivo = gera(kMarco);

    // One entry, one log row, though its code reaches the rows of two passes.
    const std::vector<QStringList> linhas = log();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas.front().mid(0, 3), (QStringList{kMatriz, u"Impeditivo"_qs,
                                                     u"Código orçamentário da fonte de recurso não numérico (ABCD) na conta "
                                                     "621200000"_qs}));
    EXPECT_TRUE(arquivo.contains("<CodigoOrcamentario>ABCD</CodigoOrcamentario>")) << arquivo.toStdString();
    EXPECT_EQ(status(kMatriz), u"Arquivo com Erros Impeditivos"_qs);
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com erros Impeditivos!"_qs});
}

// Each pass's query returns its rows sorted by all their columns, the amount before the nature;
// rows equal in every ordering element keep that order in the file. January: the debit of the
// month (100) comes before its larger credit (300); two expense entries whose function and
// subfunction read "122" either way are one combination with their sum, in one scan of the
// journal and in the passes apart (a blank in a source sends the class there); the opening
// entries count whatever their date, the closing balance only those of January; another
// entity's entries never count, not even in a combination of their own; a combination that
// opens at 40 D and is credited 40 in the month has no closing row and no debit of the month.
// The blank must fall within the source's eight characters to reach the database.
class BalancesMatrixPasses : public BalancesMatrix, public ::testing::WithParamInterface<const char*> {};

TEST_P(BalancesMatrixPasses, EachPassSumsTheRowsItsItemsMakeEqual)
{
    instalaDados(2026, false);
    const QString fonteDespesa = QString::fromLatin1(GetParam());
    for (const char* l : {
             "7, '111110100', '2026-01-10', 2, 100.00, 0, 'F', '15000000', null, null, null, null, null",
             "7, '111110100', '2026-01-20', 2, 0, 300.00, 'F', '15000000', null, null, null, null, null",
             "7, '622130000', '2026-01-15', 2, 50.00, 0, null, @F@, null, '3.3.90.39.00', '1', '22', null",
             "7, '622130000', '2026-01-16', 2, 50.00, 0, null, '15000000', null, '3.3.90.39.00', '12', '2', null",
             "3, '622130000', '2026-01-17', 2, 70.00, 0, null, @F@, null, '3.3.90.39.00', '12', '2', null",
             "3, '622130000', '2026-01-18', 2, 60.00, 0, null, '15000000', null, '3.3.90.39.00', '10', '301', null",
             "7, '622130000', '2026-01-01', 0, 40.00, 0, null, '15000000', null, '3.3.90.30.00', '04', '122', null",
             "7, '622130000', '2026-01-12', 2, 0, 40.00, null, '15000000', null, '3.3.90.30.00', '04', '122', null",
             "7, '211110100', '2026-06-30', 0, 0, 150.00, 'F', '15000000', null, null, null, null, null",
             "7, '211110100', '2026-01-05', 1, 0, 20.00, 'F', '15000000', null, null, null, null, null",
         })
        lanca(QString::fromLatin1(l).replace(u"@F@"_qs, fonteDespesa));
    EXPECT_EQ(registros(gera(kJaneiro), {u"FuncaoSubfuncao"_qs}),
              (QStringList{u"111110100 200.00 ending_balance C []"_qs,
                           u"111110100 100.00 period_change D []"_qs,
                           u"111110100 300.00 period_change C []"_qs,
                           u"211110100 170.00 beginning_balance C []"_qs,
                           u"211110100 20.00 ending_balance C []"_qs,
                           u"622130000 40.00 beginning_balance D [04122]"_qs,
                           u"622130000 40.00 period_change C [04122]"_qs,
                           u"622130000 100.00 ending_balance D [122]"_qs,
                           u"622130000 100.00 period_change D [122]"_qs}));
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
}

INSTANTIATE_TEST_SUITE_P(Forms, BalancesMatrixPasses, ::testing::Values("'15000000'", "'1500000 '"),
                         [](const auto& info) { return std::string(info.index == 0 ? "OneScan" : "PassesApart"); });

// A budget code stored with trailing blanks is the code without them: written so, and not logged.
TEST_F(BalancesMatrix, ABudgetCodeIsReadWithoutItsTrailingBlanks)
{
    instalaDados(2026);
    lanca(u"7, '621200000', '2026-02-10', 2, 0, 40.00, null, '1500001 ', '1112500100', null, null, null, null"_qs);
    const QByteArray arquivo = gera(kMarco);
    EXPECT_EQ(log(), std::vector<QStringList>{});
    EXPECT_TRUE(arquivo.contains("<CodigoOrcamentario>001</CodigoOrcamentario>")) << arquivo.toStdString();
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
}

// Firebird groups a text and the same text with trailing blanks as one value, and a pass shows
// the spelling of the entries it totals: the February source "15" in the opening balance, the
// March source "15 " in the month.
TEST_F(BalancesMatrix, EachValueKindShowsTheSpellingOfItsOwnEntries)
{
    instalaDados(2026, false);
    lanca(u"7, '113110000', '2026-02-10', 2, 10.00, 0, null, '15', null, null, null, null, null"_qs);
    lanca(u"7, '113110000', '2026-03-10', 2, 5.00, 0, null, '15 ', null, null, null, null, null"_qs);
    const QStringList linhas = registros(gera(kMarco), {u"CodigoFonteRecurso"_qs});
    EXPECT_TRUE(linhas.contains(u"113110000 10.00 beginning_balance D [15]"_qs)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"113110000 5.00 period_change D [15 ]"_qs)) << linhas.join(u'\n').toStdString();
}

// February entries whose debits and credits together exceed what the database can total,
// while each balance and the month total them: every pass is still written, nothing is logged.
TEST_F(BalancesMatrix, AGrossTotalBeyondTheDatabaseStillWritesEveryPass)
{
    instalaDados(2026);
    for (const char* l : {
             "7, '821110000', '2026-02-10', 2, 47000000000000000.00, 0, null, null, null, null, null, null, null",
             "7, '821110000', '2026-02-11', 2, 0, 47000000000000000.00, null, null, null, null, null, null, null",
             "7, '821110000', '2026-03-10', 2, 5.00, 0, null, null, null, null, null, null, null",
         })
        lanca(QString::fromLatin1(l));
    const QStringList linhas = registros(gera(kMarco));
    EXPECT_EQ(log(), std::vector<QStringList>{});
    EXPECT_EQ(m_messages.texts(), QStringList{u"Arquivos gerados com sucesso!"_qs});
    EXPECT_EQ(linhas.filter(u"821110000"_qs),
              (QStringList{u"821110000 75.00 beginning_balance D"_qs, u"821110000 80.00 ending_balance D"_qs,
                           u"821110000 5.00 period_change D"_qs}));
}

} // namespace
