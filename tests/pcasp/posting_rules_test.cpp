/*
 * Checks how an expense class or a revenue code becomes the key of a posting rule, and what comes
 * back when the key matches a row or none does. Tests insert rule rows into TABCATEC, TABRECEITA
 * or the local TABCATEC_SUB, then ask a TPCASP built for one state and year. The class loses its
 * separators and is padded or cut to a length set by the state, and the accounts and filters of
 * the matching row are returned with the account placeholder filled in. An unmatched key gives a
 * result object with empty fields.
 */
#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "rules_databases.h"

#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

class PostingRules : public zumar::test::RulesDatabases {
protected:
    // Stores an expense rule for 2024, the default year of despesa(). CONTA_VARIACAO comes back as
    // the debit account and CONTA_COMPETEN as the credit account, so their two values differ to
    // reveal a swap.
    void regraDespesa(const QString& catec, const QString& uf, const QString& debito = u"D /*CONTA*/"_qs)
    {
        m_eventos.execute(u"insert into TABCATEC (CATEC, UF, ANO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, CONTA_COMPETEN) "
                          "values (?, ?, 2024, ?, 'C /*CONTA*/', '331110101', '213110101')"_qs,
                          {catec, uf, debito});
    }
    // Stores a sub-item in the accounting database. VALIDO is fixed at 'S', so importado alone
    // decides whether the fallback accepts the row.
    void subClasse(const QString& catecsub, const QString& importado)
    {
        m_krdo.execute(u"insert into TABCATEC_SUB (CATECSUB, VALIDO, IMPORTADO, EMPENHO_DEBITO, EMPENHO_CREDITO, CONTA_VARIACAO, "
                       "CONTA_COMPETEN) values (?, 'S', ?, 'local /*CONTA*/', 'localC', '3', '4')"_qs,
                       {catecsub, importado});
    }
    std::shared_ptr<IPCASPDespesaResult> despesa(const QString& uf, const QString& catec, const QString& ano = u"2024"_qs)
    {
        // The rules object is a temporary that dies at the end of this statement; the shared
        // pointer keeps the result usable without it.
        return TPCASP(uf, ano, acesso(), -1).getRegraDespesa(catec);
    }
};

// True when the rule has neither accounts nor filters, which is how a missing rule is reported.
// The result pointer itself is still valid and may be dereferenced.
bool vazia(const IPCASPDespesaResult& r)
{
    return r.GetContaDebito().isEmpty() && r.GetContaCredito().isEmpty() && r.GetFiltroDebito().isEmpty()
        && r.GetFiltroCredito().isEmpty();
}

struct ChaveCase {
    const char* name;
    const char* uf;
    const char* classe;
    const char* chave;   // CATEC stored for the state's own rule set
};

void PrintTo(const ChaveCase& c, std::ostream* os) { *os << c.name; }

class ChaveDespesa : public PostingRules, public ::testing::WithParamInterface<ChaveCase> {};

// The stored key is the class without points plus the state's zeros: for SC, 3.3.90.39.01 becomes
// 33903901 and then 3390390100. Any other padding misses the row and the accounts come back empty.
TEST_P(ChaveDespesa, ClassWithoutSubItemTakesTheStateDefault)
{
    const ChaveCase& c = GetParam();
    const QString uf = QString::fromUtf8(c.uf);
    configura(uf, u"NNN"_qs);
    regraDespesa(QString::fromUtf8(c.chave), uf);
    const auto r = despesa(uf, QString::fromUtf8(c.classe));
    EXPECT_EQ(r->GetContaDebito(), u"331110101"_qs);
    EXPECT_EQ(r->GetContaCredito(), u"213110101"_qs);
    EXPECT_EQ(r->GetFiltroCredito(), u"C BALCO"_qs);
}

// The padding applies only to a class without a sub-item: TO adds eight zeros to 33903901, but
// 3.3.90.39.01.07 keeps its own 07 and becomes 3390390107.
INSTANTIATE_TEST_SUITE_P(States, ChaveDespesa, ::testing::Values(
    ChaveCase{"SCTwoZeros", "SC", "3.3.90.39.01", "3390390100"},
    ChaveCase{"RSSixZeros", "RS", "3.3.90.39.01", "33903901000000"},
    ChaveCase{"TOEightZeros", "TO", "3.3.90.39.01", "3390390100000000"},
    ChaveCase{"OwnSubItemKept", "TO", "3.3.90.39.01.07", "33903901" "07"},
    ChaveCase{"BlanksSeparateLikePoints", "SC", "3.3.90.39 01", "339039" "01" "00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PostingRules, StandardExpenseSetReadsTheSPRowsWithTheOwnStatesKey)
{
    configura(u"MT"_qs, u"NSN"_qs);
    regraDespesa(u"33903901"
                 "0000"_qs, u"SP"_qs);   // MT's four-zero sub-item, SP's rule set
    // A decoy under the two-zero key. If the key were padded in another way than MT's, this row
    // would be found and its text would show in the filter.
    regraDespesa(u"3390390100"_qs, u"SP"_qs, u"wrong key"_qs);
    const auto r = despesa(u"MT"_qs, u"3.3.90.39.01"_qs);
    EXPECT_EQ(r->GetFiltroDebito(), u"D BALCO"_qs);
}

TEST_F(PostingRules, EveryPlaceholderOfAFilterIsReplaced)
{
    // The placeholder stands twice in one filter, so replacing only the first occurrence would
    // fail. No configuration row is written, and SC therefore reads its own rule set.
    regraDespesa(u"3390390100"_qs, u"SC"_qs, u"/*CONTA*/ like '1%' and /*CONTA*/ <> '2'"_qs);
    EXPECT_EQ(despesa(u"SC"_qs, u"3.3.90.39.01"_qs)->GetFiltroDebito(), u"BALCO like '1%' and BALCO <> '2'"_qs);
}

TEST_F(PostingRules, RioGrandeDoSulFallsBackToLocalValidNotImportedSubItems)
{
    // No TABCATEC row is added here, so the answer can only come from the local sub-items. They
    // are stored with the points kept, unlike the keys of TABCATEC.
    subClasse(u"3.3.90.39.01.001"_qs, u"N"_qs);
    subClasse(u"3.3.90.39.01.002"_qs, u"S"_qs);
    const auto local = despesa(u"RS"_qs, u"3.3.90.39.01.001"_qs);
    EXPECT_EQ(local->GetFiltroDebito(), u"local BALCO"_qs);
    EXPECT_EQ(local->GetContaCredito(), u"4"_qs);
    EXPECT_TRUE(vazia(*despesa(u"RS"_qs, u"3.3.90.39.01.002"_qs)));
    EXPECT_TRUE(vazia(*despesa(u"SC"_qs, u"3.3.90.39.01.001"_qs)));   // only RS looks there
}

TEST_F(PostingRules, RevenueKeyIsTheCodeWithoutPointsCutToTheStatesLength)
{
    configura(u"SP"_qs, u"NNN"_qs);
    m_eventos.execute(u"insert into TABRECEITA (CODRE, UF, ANO, FILTRO_VARIACAO, FILTRO_COMPETEN, CONTA_VARIACAO, CONTA_COMPETEN) "
                      "values ('1112500100', 'SP', 2021, '/*CONTA*/ = 1', '/*CONTA*/=2', '4', '5')"_qs);
    // Without points the code is 111250010000. For 2021 it is cut to ten characters, 1112500100,
    // which is the stored CODRE; with eight it would be 11125001.
    const auto r = TPCASP(u"SP"_qs, u"2021"_qs, acesso(), -1).getRegraReceita(u"1.1.1.2.50.0.1.00.00"_qs);
    EXPECT_EQ(r->GetFILTRO_BALCO_PATRIM_V(), u"BALCO = 1"_qs);
    EXPECT_EQ(r->GetFILTRO_BALCO_PATRIM_C(), u"BALCO=2"_qs);
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_V(), u"4"_qs);
    EXPECT_EQ(r->GetCONTA_BALCO_PATRIM_C(), u"5"_qs);
    // 2018 keeps eight characters for SP: no such rule row
    EXPECT_TRUE(TPCASP(u"SP"_qs, u"2018"_qs, acesso(), -1).getRegraReceita(u"1.1.1.2.50.0.1.00.00"_qs)->GetCONTA_BALCO_PATRIM_V().isEmpty());
}

// A class or code with anything but digits and points has no rule: an empty answer, never an
// error, and its text reaches no query.
TEST_F(PostingRules, ClassesAndCodesOtherThanDigitsAndPointsHaveNoRule)
{
    // RS is tried beside SP because its expense lookup has the extra step into the local
    // sub-items, which must also stay unreached by such text.
    for (const char* uf : {"SP", "RS"}) {
        const TPCASP regras(QString::fromLatin1(uf), u"2024"_qs, acesso(), -1);
        // The null string belongs here too: a class with no digits at all gets the same empty
        // rule.
        for (const QString& hostil : {u"3.3.90' or '1'='1"_qs, u"3.3.9x.39"_qs, QString()})
            EXPECT_TRUE(vazia(*regras.getRegraDespesa(hostil))) << uf << ' ' << qPrintable(hostil);
        const auto receita = regras.getRegraReceita(u"1.1'--"_qs);
        EXPECT_TRUE(receita->GetCONTA_BALCO_PATRIM_V().isEmpty() && receita->GetFILTRO_BALCO_PATRIM_V().isEmpty());
    }
}

} // namespace
