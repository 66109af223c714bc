/*
 * Checks the record layouts of each year and the tables they hand out. A Layout built for a year
 * gives RecordTables by name; a row is opened with append, filled with setField, closed with post
 * and read back by row and column through value. The first tests compare a year's tables and
 * fields with expected counts and element lists, and the later ones put values through the tables
 * and look at what is stored, refused, released or reordered. The memory test also drives a
 * data::DataSet. Every test builds its own objects, so no rows pass from one to another.
 */
#include "core/data/data_set.h"
#include "core/data/error.h"
#include "engine/layouts/layout.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <functional>
#include <malloc.h>
#include <optional>

using namespace zumar;
using namespace zumar::layouts;

namespace {

// exercicio is the year asked for and anoLeiaute the year the layout reports, which differ when no
// layout matches the year asked for. The other three are totals over the whole layout, with
// inteiros a part of campos.
struct CountCase {
    int exercicio;
    int anoLeiaute;
    int tabelas;
    int campos;
    int inteiros;
};

class LayoutCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(LayoutCounts, MatchTheCourtsLayoutOfTheYear)
{
    const CountCase& c = GetParam();
    const Layout layout(c.exercicio);
    int campos = 0;
    int inteiros = 0;
    for (const RecordTable& tabela : layout.tables())
        for (const Field& campo : tabela.fields()) {
            ++campos;
            // The comparison adds 1 for an integer field and 0 for the others.
            inteiros += campo.kind == FieldKind::Integer;
        }
    EXPECT_EQ(layout.ano(), c.anoLeiaute);
    EXPECT_EQ(static_cast<int>(layout.tables().size()), c.tabelas);
    EXPECT_EQ(campos, c.campos);
    EXPECT_EQ(inteiros, c.inteiros);
}

// 2019 is answered with the 2023 layout and 2031 with the 2026 one. 2024 and 2025 have 106 tables
// each but differ by 19 fields (909 and 890), so the table count alone would not tell them apart.
INSTANTIATE_TEST_SUITE_P(Years, LayoutCounts, ::testing::Values(
    CountCase{2019, 2023, 100, 864, 1},
    CountCase{2024, 2024, 106, 909, 13},
    CountCase{2025, 2025, 106, 890, 13},
    CountCase{2031, 2026, 110, 944, 13}));

// Element name and size (0 for an integer) of each field, in file order.
QString descreve(const RecordTable& tabela)
{
    QStringList campos;
    // An integer field is written with the word int in place of a size, giving "Bimestre int"
    // beside "Exercicio 4".
    for (const Field& campo : tabela.fields())
        campos << campo.name + u' ' + (campo.kind == FieldKind::Integer ? QStringLiteral("int") : QString::number(campo.size));
    return campos.join(QStringLiteral(", "));
}

// campos is one string in the exact form descreve gives, with a comma and a space between fields,
// so a change of order, name, size or kind all show up as one failed comparison.
struct OrderCase {
    int ano;
    const char* tabela;
    const char* campos;
};

class LayoutFieldOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(LayoutFieldOrder, IsTheElementOrderOfTheRecord)
{
    const OrderCase& c = GetParam();
    // table() returns a reference into the temporary Layout, which lives to the end of this
    // statement. Keeping that reference in a variable would leave it dangling.
    EXPECT_EQ(descreve(Layout(c.ano).table(QString::fromLatin1(c.tabela))), QString::fromLatin1(c.campos));
}

// PrevisaoReceita stands here for two years because ContaContabil is in 2024 and not in 2026.
// Adjacent literals are joined with nothing between them, so each broken line must end with its
// own comma and space.
INSTANTIATE_TEST_SUITE_P(Tables, LayoutFieldOrder, ::testing::Values(
    OrderCase{2026, "PrevisaoReceita", "Exercicio 4, NaturezaReceita 8, Valor 20"},
    OrderCase{2024, "PrevisaoReceita", "Exercicio 4, NaturezaReceita 8, ContaContabil 9, Valor 20"},
    OrderCase{2026, "ProjecaoAtuarial",
              "CodigoLRF 6, ValorExercicio 20, Valor10Exercicio 20, Valor20Exercicio 20, Valor35Exercicio 20"},
    OrderCase{2025, "ProjetoLeisOrcamentarias",
              "Exercicio 4, DataEnvioPPPA 10, DataEnvioPLDO 10, DataEnvioPLOA 10, DataPublicacaoLDO 10, "
              "ArtigoPLOASuplementacao 255, NumeroPLOA 16, DataPublicacaoPLOA 10, VeiculoPublicacaoPLOA 1, "
              "LimiteSuplementacao 20, LimiteOperacoesCredito 20, LimiteMinimoEducacao 20, LimiteMaximoPessoal 20, "
              "ValorReceitaPrevista 20, ValorDespesaFixada 20"},
    OrderCase{2023, "RestosPagar",
              "Numero 16, Tipo 1, TipoEmpenho 1, CodigoUnidadeGestora 10, CodigoUnidadeOrcamentaria 10, "
              "FuncaoSubfuncao 5, CodigoPrograma 16, NumeroAcao 16, ContaContabil 9, NaturezaDespesa 8, "
              "AnoEmissaoEmpenho 4, DataEmissao 10, NumeroContratacao 16, NumeroEmpenho 16, NumeroLicitacao 16, "
              "NumeroContrato 16, NumeroConvenio 16, NumeroProcesso 32, Credor 14, Valor 20"},
    OrderCase{2023, "AnulacaoPagamentoRestosPagar",
              "Numero 16, NumeroPagamentoRestosPagar 16, NumeroEmpenho 16, CodigoUnidadeOrcamentaria 10, Tipo 1, "
              "Ano 4, ContaContabil 9, AnulacaoParcial 1, Valor 20, Data 10"},
    OrderCase{2024, "DotacaoExecucao",
              "NumeroAcao 16, NumeroPlanoInterno 16, CodigoUnidadeGestora 10, CodigoUnidadeOrcamentaria 10, "
              "ContaContabil 9, CodigoFonteRecursoProprio 16, Valor 20, TipoAto int, NumeroAto 16, "
              "DataPublicacaoAto 10, VeiculoPublicacaoAto int"},
    OrderCase{2025, "AcaoInicial",
              "Numero 16, Descricao 255, Tipo 1, CodigoUnidadeGestora 10, CodigoUnidadeOrcamentaria 10, "
              "CodigoFuncao 2, CodigoSubfuncao 3, CodigoPrograma 10"},
    OrderCase{2026, "InfoRemessa",
              "CodUndGestora 14, CodigoUA 4, Bimestre int, Exercicio 4, DataInicio 10, DataFim 10, DataGeracao 10, "
              "CpfRespGestao 14, NomeRespGestao 40, CpfRespContInt 14, NomeRespContInt 40, CpfRespContabil 14, "
              "NomeRespContabil 40"}));

TEST(Layout, NamesTheYearLacksThrow)
{
    Layout l2025(2025);
    EXPECT_THROW(l2025.table(QStringLiteral("JulgamentoContas")), Error);
    EXPECT_THROW(l2025.table(QStringLiteral("CreditoSuplementar")), Error);
    // The same name is found in 2023, so the throw above comes from the year and not from a
    // misspelt name.
    EXPECT_TRUE(Layout(2023).hasTable(QStringLiteral("CreditoSuplementar")));

    // FuncaoSubfuncao left Empenho in 2024: a writer setting it for 2026 is a slip.
    Layout l2026(2026);
    RecordTable& empenho = l2026.table(QStringLiteral("Empenho"));
    // setField also throws when no row is open, so a row is appended first to leave the field name
    // as the cause of the error.
    empenho.append();
    EXPECT_THROW(empenho.setField(QStringLiteral("FuncaoSubfuncao"), QStringLiteral("04122")), Error);
    Layout l2023(2023);
    RecordTable& antigo = l2023.table(QStringLiteral("Empenho"));
    antigo.append();
    // Same name and value as above, accepted under 2023: neither is at fault in the 2026 refusal.
    EXPECT_NO_THROW(antigo.setField(QStringLiteral("FuncaoSubfuncao"), QStringLiteral("04122")));
}

TEST(RecordTable, StoresValuesAsTheFileCarriesThem)
{
    Layout layout(2026);
    RecordTable& tabela = layout.table(QStringLiteral("PrevisaoReceita"));
    tabela.append();
    // Field names match whatever their case. The value is cut to the field's 8 characters without
    // an error, so "12345678" is read back.
    tabela.setField(QStringLiteral("naturezareceita"), QStringLiteral("123456789"));   // one over its size
    tabela.setField(QStringLiteral("Valor"), QString::fromUtf8("ação ł"));             // ł is not in Windows-1252
    tabela.append();                                                                   // posts the first row
    tabela.setField(QStringLiteral("Exercicio"), QStringLiteral("2026"));
    tabela.post();

    ASSERT_EQ(tabela.rowCount(), 2);
    // A field not set in its row reads as empty. Qt treats a null and an empty string as equal
    // here, so the check accepts either.
    EXPECT_EQ(tabela.value(0, 0), QString());
    EXPECT_EQ(tabela.value(0, 1), QStringLiteral("12345678"));
    EXPECT_EQ(tabela.value(0, 2), QString::fromUtf8("ação ?"));
    EXPECT_EQ(tabela.value(1, 0), QStringLiteral("2026"));

    tabela.clear();
    EXPECT_EQ(tabela.rowCount(), 0);
    EXPECT_THROW(tabela.setField(QStringLiteral("Valor"), QStringLiteral("1")), Error);   // no row appended
}

// Bytes the allocator has handed out and not had back, mapped chunks included.
std::size_t alocados()
{
    // The figures cover the whole process, so they mean something only as a difference between two
    // calls.
    const struct mallinfo2 m = ::mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A run keeps its data sets and record tables from file to file: emptied, each must give its
// rows' memory back, or every later file starts with the largest file's rows still held.
TEST(KeptTables, GiveTheirRowsMemoryBackOnceEmptied)
{
    constexpr int kLinhas = 100000;
    // 1 MiB of slack for small leftovers. The fill must exceed four times that, about 42 bytes for
    // each of the 100000 rows, so the two limits stay well apart.
    constexpr std::size_t kFolga = 1u << 20;
    // Each case fresh, so no case starts on another's leftovers.
    std::optional<Layout> layout;
    std::optional<data::DataSet> conjunto;
    // The field has to be added before createDataSet, which opens the set with the fields it has
    // by then.
    const auto novoConjunto = [&] {
        conjunto.emplace(QStringLiteral("Linhas"));
        data::Field campo;
        campo.name = QStringLiteral("N");
        campo.size = 10;
        conjunto->addField(campo);
        conjunto->createDataSet();
    };
    const auto encheConjunto = [&] {
        for (int i = 0; i < kLinhas; ++i) {
            conjunto->append();
            conjunto->setValue(0, QStringLiteral("1"));
            conjunto->post();
        }
        // The filter lets every row through; whatever the set keeps for filtering must also be
        // given back once it is emptied.
        conjunto->setFilter([](const data::DataSet&, int) { return true; });
    };
    // The steps run in the order prepara, enche, esvazia. They capture the locals above by
    // reference, so they must not outlive this test.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::function<void()> enche;
        std::function<void()> esvazia;
    };
    const Caso casos[] = {
        {"record table cleared", [&] { layout.emplace(2026); },
         [&] {
             RecordTable& tabela = layout->table(QStringLiteral("PrevisaoReceita"));
             for (int i = 0; i < kLinhas; ++i) {
                 // Each append posts the row before it, so one post after the loop is enough to
                 // close the last row.
                 tabela.append();
                 tabela.setField(QStringLiteral("Exercicio"), QStringLiteral("2026"));
             }
             tabela.post();
             tabela.value(0, 0);   // read once, so its order is built
         },
         [&] { layout->table(QStringLiteral("PrevisaoReceita")).clear(); }},
        {"data set closed", novoConjunto, encheConjunto, [&] { conjunto->close(); }},
        {"data set made anew with one row", novoConjunto, encheConjunto,
         [&] {
             // The set is recreated while still open and full, with no close in between. The row
             // posted afterwards shows that it is usable again.
             conjunto->setFilter({});
             conjunto->createDataSet();
             conjunto->append();
             conjunto->post();
         }},
    };
    for (const Caso& caso : casos) {
        caso.prepara();
        // Measured after prepara, so the memory of the layout or of the empty set itself is not
        // counted as rows.
        const std::size_t antes = alocados();
        caso.enche();
        // Without this guard a fill that took no memory would let the next check pass while
        // proving nothing.
        ASSERT_GT(alocados(), antes + 4 * kFolga) << caso.nome;   // the rows took memory
        caso.esvazia();
        // The table or set still exists here, so the memory has to come back from emptying it and
        // not from its destructor.
        EXPECT_LT(alocados(), antes + kFolga) << caso.nome;
        layout.reset();
        conjunto.reset();
    }
}

TEST(RecordTable, IntegerFieldTakesOnlyIntegers)
{
    Layout layout(2026);
    RecordTable& tabela = layout.table(QStringLiteral("InfoRemessa"));
    const int bimestre = tabela.fieldIndex(QStringLiteral("Bimestre"));
    tabela.append();
    // An empty value is accepted and stays empty; it does not become 0.
    tabela.setField(QStringLiteral("Bimestre"), QString());
    tabela.append();
    tabela.setField(QStringLiteral("Bimestre"), QStringLiteral(" 03"));
    // A refused value leaves the field as it was: after both throws the row still holds the "3"
    // made from " 03".
    EXPECT_THROW(tabela.setField(QStringLiteral("Bimestre"), QStringLiteral("3a")), Error);
    EXPECT_THROW(tabela.setField(QStringLiteral("Bimestre"), QStringLiteral("2147483648")), Error);
    tabela.post();

    ASSERT_EQ(tabela.rowCount(), 2);
    EXPECT_EQ(tabela.value(0, bimestre), QString());
    EXPECT_EQ(tabela.value(1, bimestre), QStringLiteral("3"));
}

// An integer is kept as a number writes it, however it was given; the ends of the range stay.
TEST(RecordTable, IntegerFieldKeepsTheNumbersOwnText)
{
    // The range is judged by value and not by length: "02147483647" has eleven characters but is
    // the largest 32-bit integer, so it is kept without its zero.
    const std::pair<const char*, const char*> casos[] = {
        {"0", "0"}, {"-0", "0"}, {"007", "7"}, {"-007", "-7"}, {"+5", "5"}, {"5 ", "5"}, {"42", "42"}, {"-42", "-42"},
        {"2147483647", "2147483647"}, {"-2147483648", "-2147483648"}, {"02147483647", "2147483647"},
    };
    Layout layout(2026);
    RecordTable& tabela = layout.table(QStringLiteral("InfoRemessa"));
    const int bimestre = tabela.fieldIndex(QStringLiteral("Bimestre"));
    for (const auto& [dado, guardado] : casos) {
        tabela.append();
        tabela.setField(bimestre, QString::fromLatin1(dado));
        tabela.post();
        EXPECT_EQ(tabela.value(tabela.rowCount() - 1, bimestre), QString::fromLatin1(guardado)) << dado;
    }
    // A row is opened so that the errors come from the values. The first two are one past each end
    // of the 32-bit range, and "1.0" is refused although it is whole.
    tabela.append();
    for (const char* recusado : {"-2147483649", "2147483648", "--1", "-", "1-", "1.0"})
        EXPECT_THROW(tabela.setField(bimestre, QString::fromLatin1(recusado)), Error) << recusado;
}

} // namespace

namespace {

// Rows come in the table's reading order, each as its values joined by bars. An empty first value
// leaves a leading bar, as in "|period_change|D".
QStringList linhas(const RecordTable& tabela)
{
    QStringList textos;
    for (int linha = 0; linha < tabela.rowCount(); ++linha) {
        QStringList valores;
        for (int campo = 0; campo < static_cast<int>(tabela.fields().size()); ++campo)
            valores << tabela.value(linha, campo);
        textos << valores.join(u'|');
    }
    return textos;
}

} // namespace

// Text order, not numeric: "11" before "2", empty first; ties keep the order of posting,
// also for rows posted after the table was read.
TEST(RecordTable, IndexFieldsOrderTheRowsAsText)
{
    // Built without a Layout, from name and size pairs. Tipo takes 18 characters, so
    // "beginning_balance", with 17, is not cut.
    RecordTable tabela(QStringLiteral("Saldo"), {{QStringLiteral("Conta"), 9}, {QStringLiteral("Tipo"), 18},
                                                 {QStringLiteral("Natureza"), 1}});
    // One unknown name is enough to refuse the list, even though CONTA is a field.
    EXPECT_THROW(tabela.setIndexFieldNames(QStringLiteral("CONTA;Valor")), Error);
    // Natureza is left out of the order, so rows equal in Conta and Tipo are ties.
    tabela.setIndexFieldNames(QStringLiteral("CONTA;tipo"));
    auto posta = [&](const char* conta, const char* tipo, const char* natureza) {
        tabela.append();
        tabela.setField(QStringLiteral("Conta"), QLatin1String(conta));
        tabela.setField(QStringLiteral("Tipo"), QLatin1String(tipo));
        tabela.setField(QStringLiteral("Natureza"), QLatin1String(natureza));
        tabela.post();
    };
    // This row and the third differ only in Natureza. D must stay before C because it was posted
    // first; sorting on Natureza too would swap them.
    posta("2", "period_change", "D");
    posta("11", "beginning_balance", "D");
    posta("2", "period_change", "C");
    posta("2", "beginning_balance", "C");
    EXPECT_EQ(linhas(tabela), (QStringList{u"11|beginning_balance|D"_qs, u"2|beginning_balance|C"_qs,
                                           u"2|period_change|D"_qs, u"2|period_change|C"_qs}));
    posta("2", "ending_balance", "D");
    posta("", "period_change", "D");
    EXPECT_EQ(linhas(tabela), (QStringList{u"|period_change|D"_qs, u"11|beginning_balance|D"_qs,
                                           u"2|beginning_balance|C"_qs, u"2|ending_balance|D"_qs,
                                           u"2|period_change|D"_qs, u"2|period_change|C"_qs}));
    // clear drops the rows but keeps the index fields: 3 and 1 are read back as 1 and 3 without
    // setting the order again.
    tabela.clear();
    posta("3", "x", "D");
    posta("1", "x", "D");
    EXPECT_EQ(linhas(tabela), (QStringList{u"1|x|D"_qs, u"3|x|D"_qs}));
}
