/*
 * Checks the table that answers, per builder, fiscal year, type and kind, with the key names or
 * SQL fragments that make up a composition query. Most checks are rows of one parameterised suite:
 * each row is asked of the built-in table and compared through a small notation for no answer,
 * empty text, name list or text without free blanks. Separate tests compare fixed texts character
 * by character, follow the revenue joins through levels and states, and find where a bad year is
 * an error. The last ones read small faulty tables and expect the line of the fault.
 */
#include "core/data/error.h"
#include "pcasp/composition_table.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace zumar;
using namespace zumar::pcasp;

namespace {

// The last two arguments are easy to swap: the entity's own state comes first, the state of the
// revenue rules second. By default both are empty and the account code has 0 levels, which selects
// no revenue join by level.
ContextoComposicao contexto(const char* exercicio, int niveis = 0, const char* estado = "", const char* receita = "")
{
    // " FONTE " is a marker for the source expression, so a fragment that uses the expression
    // shows the word FONTE. The lambda copies the number of levels, because the table calls it
    // after this function has returned.
    return {QString::fromUtf8(exercicio), u" FONTE "_qs, QString::fromUtf8(estado), QString::fromUtf8(receita),
            [niveis] { return niveis; }};
}

QVariant resposta(const char* construtor, const ContextoComposicao& c, int tipo, const char* especie)
{
    // All rows share the one built-in table. The answer's type carries meaning: an invalid variant
    // is no answer, a string is SQL text and a string list is key names.
    return TabelaComposicoes::padrao().resposta(QString::fromUtf8(construtor), c, tipo, QString::fromUtf8(especie));
}

// Blanks between items carry no meaning: one blank between words, none around commas.
QString semBrancos(QString texto)
{
    // simplified() trims and collapses runs first, then the expression removes what is left around
    // commas: "A ,  B  C" becomes "A,B C". Blanks beside brackets or operators stay, so those have
    // to be written as the table gives them.
    return texto.simplified().replace(QRegularExpression(u"\\s*,\\s*"_qs), u","_qs);
}

// "-" no answer, "''" an empty text, "[A,B]" a list of names, anything else a text compared
// without free blanks; "..." at the start, the end or both compares only the end, the start or a part.
void confere(const QVariant& valor, const char* esperado)
{
    const QString e = QString::fromUtf8(esperado);
    if (e == u"-") {
        // Validity is tested rather than emptiness, because an invalid variant also converts to an
        // empty string.
        EXPECT_FALSE(valor.isValid()) << valor.toString().toStdString();
    } else if (e == u"''") {
        // The type check is what separates an empty text from no answer; the next line would pass
        // for both.
        EXPECT_EQ(valor.typeId(), QMetaType::QString);
        EXPECT_TRUE(valor.toString().isEmpty()) << valor.toString().toStdString();
    } else if (e.startsWith(u'[')) {
        EXPECT_EQ(valor.typeId(), QMetaType::QStringList);
        // The brackets are cut off and empty parts are kept, so "[A,,]" stands for A and two empty
        // names. Names are compared exactly, without removing blanks.
        EXPECT_EQ(valor.toStringList(), e.mid(1, e.size() - 2).split(u','));
    } else {
        EXPECT_EQ(valor.typeId(), QMetaType::QString);
        const QString texto = semBrancos(valor.toString());
        // Both ends have to be tested before either one. Otherwise a pattern with dots on both
        // sides would be taken for an end match, and its closing dots would be searched for in the
        // SQL.
        if (e.startsWith(u"...") && e.endsWith(u"..."))
            EXPECT_TRUE(texto.contains(semBrancos(e.mid(3).chopped(3)))) << texto.toStdString();
        else if (e.startsWith(u"..."))
            EXPECT_TRUE(texto.endsWith(semBrancos(e.mid(3)))) << texto.toStdString();
        else if (e.endsWith(u"..."))
            EXPECT_TRUE(texto.startsWith(semBrancos(e.chopped(3)))) << texto.toStdString();
        else
            EXPECT_EQ(texto, semBrancos(e));
    }
}

// One question to the table and its expected answer in the notation of confere(). Kinds are
// case-sensitive: "s" is not "S".
struct Caso {
    const char* construtor;
    const char* exercicio;
    int tipo;
    const char* especie;
    const char* esperado;
};

// The rows have no names and GoogleTest only numbers them, so this text is what identifies a
// failing row.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.construtor << ' ' << c.exercicio << " type " << c.tipo << " '" << c.especie << '\'';
}

class Builders : public ::testing::TestWithParam<Caso> {};

TEST_P(Builders, AnswerTheirTables)
{
    const Caso& c = GetParam();
    // The context has only the year here. Answers that depend on levels or states cannot be
    // checked by a row and have their own test further down.
    confere(resposta(c.construtor, contexto(c.exercicio), c.tipo, c.especie), c.esperado);
}

// Type 0 shows the difference between an empty text and no answer: S and G answer with nothing to
// add, while types 10 and -1 and the lower-case kind are unknown.
INSTANTIATE_TEST_SUITE_P(AC, Builders, ::testing::Values(
    Caso{"AC", "2024", 0, "A", "[UG,BALCO]"}, Caso{"AC", "2024", 0, "S", "''"}, Caso{"AC", "2024", 0, "G", "''"},
    Caso{"AC", "2024", 10, "A", "-"}, Caso{"AC", "2024", -1, "S", "-"}, Caso{"AC", "2024", 3, "s", "-"},
    Caso{"AC", "20x4", 2, "G", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE"},   // AC never reads the year
    Caso{"AC", "2010", 8, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO"}));

// In 2023 the type does not matter, and even 19 and -5 give UG and BALCO. In 2024 it does: 14 has
// a second list, A2, with agreement fields in place of contract fields, while 3 answers A2 with an
// empty text. Type 16 selects a name through a sub-select that its group text leaves out.
INSTANTIATE_TEST_SUITE_P(MS, Builders, ::testing::Values(
    Caso{"MS", "2023", 19, "A", "[UG,BALCO]"}, Caso{"MS", "2023", -5, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO"},
    Caso{"MS", "2023", 3, "X", "-"}, Caso{"MS", "2024", 20, "A", "''"}, Caso{"MS", "2024", 3, "A2", "''"},
    Caso{"MS", "2024", 14, "A", "[UG,BALCO,ANO_CONTRATO,NUMCONTRATO,FORN_IDENT,FORN_TIPO,FORN_IDENT,TIPOATO]"},
    Caso{"MS", "2024", 14, "A2", "[UG,BALCO,ANO_CONV,NUMCONV,FORN_IDENT,FORN_TIPO,FORN_IDENT,TIPOATO]"},
    Caso{"MS", "2024", 16, "S", "...CONDIA_TCE.FORN_TIPO, (SELECT FIRST 1 X.NOME FROM DESFOR X WHERE X.AUDESP_NUMERO = (SELECT "
                                "Z.NUMERO FROM PEGA_NUMERO(CONDIA_TCE.FORN_IDENT) Z) AND X.AUDESP_TIPO = CONDIA_TCE.FORN_TIPO "
                                "ORDER BY X.CODIF) AS NOME"},
    Caso{"MS", "2024", 16, "G", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.EXERC_COMPET, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO"}));

// The marker FONTE proves that the source expression of the context is inserted into the TCES and
// TCEG texts. Type 16 uses it unconditionally in 2020 but only for indicator F in 2021. In 2023
// the resource type of type 20 is computed: a document year of 2021 gives '22021', while a null
// year or the one held in CADCLI gives '10000'. Several types also change their last column from
// year to year, so neighbouring years are checked in pairs.
INSTANTIATE_TEST_SUITE_P(MG, Builders, ::testing::Values(
    Caso{"MG", "2019", 0, "G", "-"}, Caso{"MG", "2025", 0, "TCES", "-"},
    Caso{"MG", "2022", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"MG", "2020", 29, "A", "-"}, Caso{"MG", "2021", 29, "A", "[UG,BALCO,FONCODIGO,VINGRUPO,ISF]"},
    Caso{"MG", "2022", 32, "S", "-"}, Caso{"MG", "2023", 32, "A", "[UG,BALCO,ISF,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,VINGRUPO,VINCODIGO,CONTA]"},
    Caso{"MG", "2023", 20, "TCES", "...CONDIA_TCE.ANO_DOC, CASE WHEN ((CONDIA_TCE.ANO_DOC = (SELECT FIRST 1 CADCLI.MEXER FROM CADCLI)) OR "
                                   "(CONDIA_TCE.ANO_DOC IS NULL)) THEN '10000' ELSE '2'||CONDIA_TCE.ANO_DOC END AS TIPORECURSO"},
    Caso{"MG", "2024", 20, "TCES", "...CONDIA_TCE.ANO_DOC, CONDIA_TCE.TIPO_RECURSO TIPORECURSO"},
    Caso{"MG", "2023", 20, "TCEG", "...COALESCE(CONDIA_TCE.FONRO,0), CONDIA_TCE.ANO_DOC, CONDIA_TCE.TIPO_RECURSO"},
    Caso{"MG", "2024", 29, "A", "[UG,BALCO,DIVIDACONSOLIDADA,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,VINGRUPO,ISF]"},
    Caso{"MG", "2025", 29, "A", "[UG,BALCO,DIVIDACONSOLIDADA,PROCESSO,DTREF,NUMEROATO,ATO_DATA,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,VINGRUPO,ISF]"},
    Caso{"MG", "2022", 17, "AP", "-"}, Caso{"MG", "2023", 17, "AP", "[UG,BALCO,ISF,CONTA]"}, Caso{"MG", "2023", 18, "AP", "-"},
    Caso{"MG", "2021", 19, "A", "[UG,BALCO,FORN_IDENT,FORN_TIPO]"},
    Caso{"MG", "2021", 19, "G", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"},
    Caso{"MG", "2020", 22, "S", "...CONDIA_TCE.CONTA"}, Caso{"MG", "2021", 22, "S", "...AS ISF"},
    Caso{"MG", "2020", 17, "S", "...CONDIA_TCE.CONTA"}, Caso{"MG", "2022", 17, "S", "...CONDIA_TCE.VINCODIGO"},
    Caso{"MG", "2023", 17, "S", "...CONDIA_TCE.CONTA"}, Caso{"MG", "2023", 32, "S", "...CONDIA_TCE.VINCODIGO"},
    Caso{"MG", "2022", 11, "TCES", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CDCATEC, TABUNIDADE.CODTCE, CONDIA_TCE.CDFUNCAO, "
                                   "CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDACAO, FONTE AS FONTERECURSO"},
    Caso{"MG", "2020", 12, "TCEG", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, FONTE"},
    Caso{"MG", "2021", 16, "TCES", "...CASE WHEN COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' "
                                   "THEN FONTE ELSE NULL END AS FONTERECURSO"},
    Caso{"MG", "2020", 16, "TCES", "...AS ISF, FONTE AS FONTERECURSO"}));

// Type 1 gains two source columns between 2024 and 2025, and type 5 lists CODRE alone while its
// group text also has UG. Group texts repeat the COALESCE expressions without the aliases of the
// select. In type 13 they fall back from the journal's supplier to the registers.
INSTANTIATE_TEST_SUITE_P(AM, Builders, ::testing::Values(
    Caso{"AM", "2024", 0, "A", "[UG,BALCO,CODLO,ISF]"}, Caso{"AM", "2025", 0, "G", "-"},
    Caso{"AM", "2024", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"AM", "2025", 5, "A", "[CODRE]"}, Caso{"AM", "2025", 5, "G", "CONDIA_TCE.UG, CONDIA_TCE.CODRE"},
    Caso{"AM", "2024", 1, "A", "[UG,CODLO,FONCODIGO]"}, Caso{"AM", "2025", 1, "A", "[UG,CODLO,FONINDUSO,FONGRUPO,FONCODIGO]"},
    Caso{"AM", "2024", 34, "A", "-"}, Caso{"AM", "2025", 34, "S", "-"},
    Caso{"AM", "2024", 13, "G", "CONDIA_TCE.UG, COALESCE(CONDIA_TCE.CONTRATO, CONDIA_TCE.NUMCONTRATO), CONDIA_TCE.ANO_CONTRATO, "
                                "CONDIA_TCE.CONTRATO_ADIT, CONDIA_TCE.CONTRATO_ADIT_ANO, COALESCE(CONDIA_TCE.FORN_IDENT, DF_CONTR.AUDESP_NUMERO), "
                                "COALESCE(CONDIA_TCE.FORN_TIPO, DF_CONTR.CODTIP), COALESCE(DESFOR.NOME, DF_CONTR.NOME)"}));

// The years 2013 to 2016 differ in small steps: type 8 gains the act columns in 2014 and loses
// most others in 2016, and the list with ISF moves from type 0 to type 1. Type 99 is answered in
// 2012 and 2026 with FICHA_DES, yet type 26 has no answer in 2015. The group kind has none in the
// rows here.
INSTANTIATE_TEST_SUITE_P(BA, Builders, ::testing::Values(
    Caso{"BA", "2015", 0, "A", "[UG,BALCO,ISF]"}, Caso{"BA", "2016", 0, "A", "-"}, Caso{"BA", "2016", 1, "A", "[UG,BALCO,ISF]"},
    Caso{"BA", "2013", 8, "A", "[UG,BALCO,CDCATEC,CODLO,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,FONGRUPO,VINGRUPO,VINCODIGO,DATA_XML]"},
    Caso{"BA", "2014", 8, "A", "[UG,BALCO,CDCATEC,CODLO,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,FONGRUPO,VINGRUPO,VINCODIGO,DATA_XML,NUMEROATO,TIPOATO]"},
    Caso{"BA", "2016", 8, "A", "[UG,BALCO,CODLO,UO,UE,NDOC,ANO_DOC]"},
    Caso{"BA", "2012", 99, "A", "[UG,BALCO,FICHA_DES]"}, Caso{"BA", "2026", 99, "A", "[UG,BALCO,FICHA_DES]"},
    Caso{"BA", "2016", 9, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.ISF"},
    Caso{"BA", "2015", 0, "G", "-"}, Caso{"BA", "2020", 3, "G", "-"}, Caso{"BA", "2015", 26, "A", "-"}));

INSTANTIATE_TEST_SUITE_P(MT, Builders, ::testing::Values(
    Caso{"MT", "2024", 0, "A", "[UG,BALCO,ISF]"},
    Caso{"MT", "2024", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"MT", "2016", 66, "A", "[UG,BALCO,NUMCONTRATO,ANO_CONTRATO,CONTRATO_TIPO,CONTRATO_XML,CONTRATO_ADIT,CONTRATO_ADIT_ANO,FORN_TIPO,"
                                "FORN_IDENT,CDFUNCAO,CDSUBFUNCAO,CDCATEC,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,TIPO_MSC]"},
    Caso{"MT", "2024", 35, "A", "-"}, Caso{"MT", "2024", 67, "S", "-"}, Caso{"MT", "2024", 84, "A", "-"},
    Caso{"MT", "2015", 28, "A", "-"}, Caso{"MT", "2024", 3, "G", "-"}, Caso{"MT", "2024", 3, "a", "-"},
    Caso{"MT", "2015", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"},
    Caso{"MT", "2016", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
    Caso{"MT", " 2015", 28, "A", "[UG,BALCO,CODDIVIDA_FUNDADA,PROCESSO]"},   // the exact text decides, blanks included
    Caso{"MT", "ano", 29, "A", "[UG,BALCO,CODDIVIDA_FUNDADA]"},
    Caso{"MT", "2024", 10, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                                "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') "
                                "AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, CONDIA_TCE.DECRETO_TIPOALT"},
    Caso{"MT", "2024", 24, "S", "...CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00'), CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
    Caso{"MT", "2024", 15, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, CONDIA_TCE.GRUPO_PAT, CONDIA_TCE.CHAPA_PAT"},
    Caso{"MT", "2024", 6, "S", "...CONDIA_TCE.FONRO, ORGAORECEBEDOR, ORGAOCONCESSOR, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
    Caso{"MT", "2024", 47, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, COALESCE(CONDIA_TCE.FONINDUSO, 0) AS FONINDUSO, CONDIA_TCE.FONGRUPO, "
                                "CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONRO"},
    Caso{"MT", "2015", 12, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FORN_TIPO"}));

// The group texts build one string, and type 3 changes its form over the years. From 2018 the
// revenue code is cut to eight characters first: 1112500100 becomes 11125001, and with '000' it
// has exactly the eleven that RIGHT keeps. The ending goes from the court's code in 2014 to group
// plus code, and to FONRO in 2022. The indicator maps F to 1, P to 2 and everything else, null
// included, to 99.
INSTANTIATE_TEST_SUITE_P(PE, Builders, ::testing::Values(
    Caso{"PE", "2014", 3, "G", "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)|| VINCODIGO.VINCODIGO_TCE), '.', '')"},
    Caso{"PE", "2015", 3, "G", "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"},
    Caso{"PE", "2017", 3, "G", "REPLACE((RIGHT(CONDIA_TCE.CODRE||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"},
    Caso{"PE", "2018", 3, "G", "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"},
    Caso{"PE", "2020", 3, "G", "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.VINGRUPO||CONDIA_TCE.VINCODIGO)), '.', '')"},
    Caso{"PE", "2022", 3, "G", "REPLACE((RIGHT(substring(CONDIA_TCE.CODRE from 1 for 8)||'000',11)||(CONDIA_TCE.FONRO)), '.', '')"},
    Caso{"PE", "2021", 5, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.FONRO"},
    Caso{"PE", "2020", 5, "S", "...CONDIA_TCE.CDSUBFUNCAO, CONDIA_TCE.CDCATEC, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO"},
    Caso{"PE", "2020", 2, "A", "[UG,BALCO,CDFUNCAO,CDSUBFUNCAO,CDCATEC,VINGRUPO,VINCODIGO]"},
    Caso{"PE", "2021", 2, "A", "[UG,BALCO,CDFUNCAO,CDSUBFUNCAO,CDCATEC,FONRO]"},
    Caso{"PE", "2021", 8, "A", "-"}, Caso{"PE", "2021", -2, "G", "-"},
    Caso{"PE", "2021", 1, "G", "CASE WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' THEN '1' "
                               "WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END"},
    Caso{"PE", "2021", 0, "G", "CONDIA_TCE.UG||CONDIA_TCE.BALCO||CASE WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'F' "
                               "THEN '1' WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END AS ISF"}));

// Type 1 is checked in four years because its columns change each time: 2023 has CODRE, and 2024
// drops it and reorders the source fields. Other types begin or end with a year, such as 5 from
// 2021, 10 up to 2023, and 25 and 28 from 2025. The text "'00')AS" has no blank before AS and has
// to be expected that way, since only blanks around commas are ignored.
INSTANTIATE_TEST_SUITE_P(RO, Builders, ::testing::Values(
    Caso{"RO", "2016", 1, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, COALESCE(CONDIA_TCE.FONCODIGO,'00')AS FONCODIGO, "
                               "COALESCE(CONDIA_TCE.FONRO,0) AS FONRO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
                               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"RO", "2017", 1, "A", "[UG,BALCO,ISF]"}, Caso{"RO", "2023", 1, "A", "[UG,BALCO,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,CODRE]"},
    Caso{"RO", "2024", 1, "A", "[UG,BALCO,FONGRUPO,FONCODIGO,FONINDUSO,FONRO]"},
    Caso{"RO", "2024", 1, "G", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONRO"},
    Caso{"RO", "2020", 5, "A", "-"}, Caso{"RO", "2021", 5, "A", "[UG,BALCO,BANCO,AGENCIA,CONTA,FONINDUSO,FONGRUPO,FONCODIGO,FONRO]"},
    Caso{"RO", "2017", 12, "S", "-"}, Caso{"RO", "2021", 12, "A", "[UG,BALCO,ATO_DATA,NUMEROATO,FORN_TIPO,FORN_IDENT]"},
    Caso{"RO", "2023", 10, "A", "[UG,BALCO,DIVIDA]"}, Caso{"RO", "2024", 10, "A", "-"}, Caso{"RO", "2024", 16, "S", "-"},
    Caso{"RO", "2024", 25, "A", "-"}, Caso{"RO", "2025", 25, "A", "[UG,BALCO,FORN_TIPO,FORN_IDENT,PROCESSO,ANO_CONV,NUMCONV,DTREF]"},
    Caso{"RO", "2024", 28, "S", "-"},
    Caso{"RO", "2025", 28, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO_PNCP, CONDIA_TCE.ATO_ANO, CONDIA_TCE.NUMEROATO, "
                                "CONDIA_TCE.TIPO_MOV, CONDIA_TCE.NUMCONTRATO, CONDIA_TCE.ANO_CONTRATO, CONDIA_TCE.PROCESSO, "
                                "CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"},
    Caso{"RO", "2023", 2, "G", "-"}, Caso{"RO", "2025", 0, "G", "-"},
    Caso{"RO", "2022", 14, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CONTRATO, CONDIA_TCE.ANO_CONTRATO AS ANO_CONTRATO_TCE, "
                                "CONDIA_TCE.CONVENIO, CONDIA_TCE.ANO_CONV AS ANO_CONVENIO_TCE, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT"}));

// In 2022 type 2 groups by account type '0' whenever the first nine digits of BALCO are 111110100,
// so 111110100000 counts as such an account. In 2023 the select maps 5 to 1 and 6 to 2 instead.
// The cast turns a null group into 0 and '01' into 1. Type 20 names IE and FORN_IDENT in a
// different order in G and S; the order of grouping columns does not change the groups.
INSTANTIATE_TEST_SUITE_P(PI, Builders, ::testing::Values(
    Caso{"PI", "2022", 2, "A", "[UG,FONINDUSO,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML,CONTA_TIPO,ISF,FONRO,FONGRUPO,TIPO_MOV]"},
    Caso{"PI", "2023", 2, "A", "[UG,FONINDUSO,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML,CONTA_TIPO,ISF,FONRO,FONGRUPO,TIPO_MOV]"},
    Caso{"PI", "2022", 2, "G", "...CONDIA_TCE.CONTA, CASE WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' THEN '0' "
                               "ELSE CONDIA_TCE.CONTA_TIPO END, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), "
                               "CONDIA_TCE.FONRO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS INTEGER), CONDIA_TCE.TIPO_MOV, CONDIA_TCE.IE"},
    Caso{"PI", "2023", 2, "S", "...CONDIA_TCE.CONTA, CASE WHEN CONDIA_TCE.CONTA_TIPO = '5' THEN '1' WHEN CONDIA_TCE.CONTA_TIPO = '6' "
                               "THEN '2' ELSE CONDIA_TCE.CONTA_TIPO END AS CONTA_TIPO, COALESCE(CONDIA_TCE.ISF, "
                               "CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, CONDIA_TCE.FONRO, CAST(COALESCE(CONDIA_TCE.FONGRUPO,0) AS "
                               "INTEGER) AS FONGRUPO, CONDIA_TCE.TIPO_MOV, CONDIA_TCE.IE"},
    Caso{"PI", "2015", 15, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.DATA_XML, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC"},
    Caso{"PI", "2016", 15, "A", "[UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,NDOC_TIPO,NUMLIQ]"},
    Caso{"PI", "2021", 20, "A", "[UG,BALCO,ISF,ANO_DOC,DATA_XML,NUMLIQ]"},
    Caso{"PI", "2022", 20, "G", "...CONDIA_TCE.NUMLIQ, CONDIA_TCE.IE, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.TIPO_RECURSO"},
    Caso{"PI", "2022", 20, "S", "...CONDIA_TCE.NUMLIQ, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.IE, CONDIA_TCE.TIPO_RECURSO"},
    Caso{"PI", "2024", 0, "G", "-"}, Caso{"PI", "2024", 22, "A", "-"},
    Caso{"PI", "2024", 3, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"}));

// The list of type 7 ends with two empty names, and a caller that turns names into columns has to
// skip them. The list and select kinds are not parallel here: type 0 lists EVTCE and HISTOTCE,
// which its select text does not read. The year is not looked at, so "ano" is accepted.
INSTANTIATE_TEST_SUITE_P(PA, Builders, ::testing::Values(
    Caso{"PA", "2024", 0, "A", "[UG,BALCO,EVTCE,HISTOTCE]"}, Caso{"PA", "2024", 0, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO"},
    Caso{"PA", "2024", 7, "A", "[UG,BALCO,FORN_TIPO,FORN_IDENT,,]"},
    Caso{"PA", "2024", 7, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FORN_IDENT"},
    Caso{"PA", "2024", 4, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.CDFUNCAO, CONDIA_TCE.CDSUBFUNCAO, "
                               "CONDIA_TCE.CDPROGRAMA, CONDIA_TCE.CDPROJATIV, CONDIA_TCE.CDCATEC||'.'||COALESCE(CONDIA_TCE.SUBDESDOBRO, '00') "
                               "AS CDCATEC, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO"},
    Caso{"PA", "2024", 16, "A", "-"}, Caso{"PA", "2024", 19, "S", "-"}, Caso{"PA", "2024", 1, "G", "-"},
    Caso{"PA", "ano", 17, "A", "[UG,BALCO,ISF,EVTCE,HISTOTCE]"}));

// The group text of type 0 covers more than its key list, adding VINGRUPO and VINCODIGO. It
// repeats the indicator expression without the AS ISF that the select of type 3 has. Types 2 and
// 15 have no group text.
INSTANTIATE_TEST_SUITE_P(PR, Builders, ::testing::Values(
    Caso{"PR", "2024", 0, "A", "[UG,BALCO,ISF]"},
    Caso{"PR", "2024", 0, "G", "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO, "
                               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN)"},
    Caso{"PR", "2024", 3, "S", "...CONDIA_TCE.VINCODIGO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"PR", "2024", 2, "G", "-"}, Caso{"PR", "2024", 15, "G", "-"}, Caso{"PR", "2024", 1, "A", "-"}, Caso{"PR", "2024", 16, "S", "-"}));

// The source columns come and go with the year: type 2 has them in 2018 but not in 2017, type 22
// in 2022 but not in 2020. CA_COMPLETO stands before VINCODIGO in type 8 and after it in types 2
// and 22, so the lists cannot share one order.
INSTANTIATE_TEST_SUITE_P(SP, Builders, ::testing::Values(
    Caso{"SP", "2024", 39, "A", "-"}, Caso{"SP", "2024", -1, "A", "-"}, Caso{"SP", "2024", 1, "G", "-"}, Caso{"SP", "2024", 1, "a", "-"},
    Caso{"SP", "2017", 2, "A", "[UG,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML]"},
    Caso{"SP", "2018", 2, "A", "[UG,BALCO,BANCO,AGENCIA,DVAGENCIA,CONTA_XML,DVCONTA_XML,FONGRUPO,VINGRUPO,VINCODIGO,CA_COMPLETO]"},
    Caso{"SP", "2014", 8, "A", "[UG,BALCO,CDCATEC,CODLO,UO,UE,CDFUNCAO,CDSUBFUNCAO,CDPROGRAMA,CDPROJATIV,FONGRUPO,VINGRUPO,CA_COMPLETO,"
                               "VINCODIGO,DATA_XML,NUMEROATO,TIPOATO]"},
    Caso{"SP", "2022", 22, "A", "[UG,BALCO,ANO_CONV,NUMCONV,FONGRUPO,VINGRUPO,VINCODIGO,CA_COMPLETO,DATA_XML,FORN_TIPO,FORN_IDENT]"},
    Caso{"SP", "2020", 22, "A", "[UG,BALCO,ANO_CONV,NUMCONV,DATA_XML,FORN_TIPO,FORN_IDENT]"},
    Caso{"SP", "2024", 1, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.VINGRUPO, CONDIA_TCE.VINCODIGO"},
    Caso{"SP", "2024", 4, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE"},
    Caso{"SP", "2019", 30, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.ORGAORECEBEDOR"},
    Caso{"SP", "2024", 13, "A", "[UG,BALCO]"}));

// NULLIF turns an empty text into null so that COALESCE can pass it by: an empty FONGRUPOTCE with
// FONGRUPO '5' gives 5, and two empty texts give 0. Key lists are kept as the table has them,
// including the repeated ANO_DOC of type 10 and the name of type 13 that already carries its
// table.
INSTANTIATE_TEST_SUITE_P(RR, Builders, ::testing::Values(
    Caso{"RR", "2024", 0, "G", "-"}, Caso{"RR", "2024", 22, "A", "-"},
    Caso{"RR", "2018", 1, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CAST(COALESCE(NULLIF(FONGRUPO.FONGRUPOTCE, ''), "
                               "NULLIF(FONGRUPO.FONGRUPO, ''), 0) AS INTEGER) AS FONGRUPO, "
                               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"RR", "2019", 1, "A", "[UG,BALCO,FONINDUSO,FONGRUPO,FONCODIGO,FONRO,ISF]"},
    Caso{"RR", "2010", 2, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, "
                               "CONDIA_TCE.BANCO, CONDIA_TCE.AGENCIA, CONDIA_TCE.DVAGENCIA, CONDIA_TCE.CONTA_XML, CONDIA_TCE.DVCONTA_XML, "
                               "CONDIA_TCE.CONTA_TIPO, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"RR", "2024", 10, "A", "[UG,BALCO,CODLO,UO,DATA_XML,ANO_DOC,NDOC,ANO_DOC]"},
    Caso{"RR", "2024", 13, "A", "[UG,BALCO,CODLO,UO,DTREF,ANO_DOC,NDOC,CONDIA_TCE.NDOC_TIPO]"},
    Caso{"RR", "2024", 13, "S", "...CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC_TIPO"},
    Caso{"RR", "2024", 15, "G", "...CONDIA_TCE.FORN_IDENT, CONDIA_TCE.FONGRUPO, CONDIA_TCE.FONCODIGO, CONDIA_TCE.FONINDUSO, CONDIA_TCE.CONTA_XML..."},
    Caso{"RR", "2024", 9, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.UO, CONDIA_TCE.NDOC"}));

// IE stands second in the key list of type 4 but last in the select of type 1 and the group text
// of type 2. Type 2 treats the nine digits 111110100 as account type 0. The year is not read, so
// "ano" gets an answer.
INSTANTIATE_TEST_SUITE_P(SE, Builders, ::testing::Values(
    Caso{"SE", "2024", 0, "G", "-"}, Caso{"SE", "2024", 22, "S", "-"}, Caso{"SE", "2024", 4, "A", "[UG,IE,BALCO,CODRE,FONRO,ISF]"},
    Caso{"SE", "2024", 1, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.FONRO, "
                               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF, CONDIA_TCE.IE"},
    Caso{"SE", "2024", 2, "G", "...CONDIA_TCE.DVCONTA_XML, CONDIA_TCE.CONTA, CASE WHEN SUBSTRING(CONDIA_TCE.BALCO FROM 1 FOR 9) = '111110100' "
                               "THEN '0' ELSE CONDIA_TCE.CONTA_TIPO END, COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN), CONDIA_TCE.IE"},
    Caso{"SE", "ano", 16, "S", "...CONDIA_TCE.CONTA, CONDIA_TCE.NDOC_TIPO, CONDIA_TCE.PKEMP, CONDIA_TCE.CDCATEC"}));

// Type 0 groups by a quoted constant, which puts all rows into one group. Type 9 pads the unit on
// the left: '12' becomes '00012', and a null unit makes the whole concatenation null, so COALESCE
// puts 'XXXXX' in its place. Type 4 is checked on both sides of its year limits, 2016 to 2017 and
// 2021 to 2022.
INSTANTIATE_TEST_SUITE_P(PB, Builders, ::testing::Values(
    Caso{"PB", "2024", 0, "G", "'Sem conta corrente'"}, Caso{"PB", "2024", 11, "A", "-"},
    Caso{"PB", "2016", 4, "A", "[UG,BALCO,CODRE,VINCODIGO_TCE]"}, Caso{"PB", "2016", 4, "G", "REPLACE(CONDIA_TCE.CODRE,'.','')"},
    Caso{"PB", "2021", 4, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODRE, VINCODIGO.VINCODIGO_TCE"},
    Caso{"PB", "2017", 4, "G", "case when CONDIA_TCE.CODRE like '95%' then..."},
    Caso{"PB", "2022", 4, "A", "[UG,BALCO,CODRE,FONCODIGO]"},
    Caso{"PB", "2022", 4, "G", "...|| VINCODIGO.VINCODIGO_TCE || VINCODIGO.VINCODIGO_TCE"},
    Caso{"PB", "2024", 2, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.NDOC"},
    Caso{"PB", "2024", 8, "S", "CONDIA_TCE.UG, CONDIA_TCE.BALCO, CONDIA_TCE.CODLO, CONDIA_TCE.ANO_DOC, CONDIA_TCE.NDOC, CONDIA_TCE.NUMLIQ, "
                               "COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) AS ISF"},
    Caso{"PB", "2024", 9, "G", "COALESCE(RIGHT('00000'||CONDIA_TCE.CODLO,5),'XXXXX')||CONDIA_TCE.NDOC||CONDIA_TCE.ANO_DOC"}));

// This builder has L texts for joins beside S and G. With the default 0 levels no revenue join is
// chosen, which leaves an empty text in 2018 and the origin join alone in 2017.
INSTANTIATE_TEST_SUITE_P(Layout2018, Builders, ::testing::Values(
    Caso{"MSC2018", "2018", 9, "S", "-"}, Caso{"MSC2018", "2018", 1, "A", "-"}, Caso{"MSC2018", "2024", 10, "S", "-"},
    Caso{"MSC2018", "2019", 0, "L", "''"}, Caso{"MSC2018", "2022", 0, "G", "''"},
    Caso{"MSC2018", "2018", 6, "L", "''"},   // a number of levels without a join of its own
    Caso{"MSC2018", "2017", 6, "L", " LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM AND RE.DB = D.DB "}));

// Texts given character for character are answered so, blanks included.
TEST(BuildersVerbatim, FixedTextsKeepEveryCharacter)
{
    // Blanks and commas at the ends belong to these texts because they are put straight into a
    // query: an S text of MSC2018 ends with a comma as more columns follow, and a G text starts
    // with one as columns come before. The PB rows also show the side of padding:
    // LEFT(CODLO||'00000',5) turns '12' into '12000', while RIGHT('00'||CDFUNCAO,2) turns '4' into
    // '04'.
    const struct {
        const char* construtor;
        const char* exercicio;
        int tipo;
        const char* especie;
        const char* texto;
    } casos[] = {
        {"MSC2018", "2019", 9, "S", " C.CONTA_MATRIZ AS PO, E.CONTA_MATRIZ AS FS, A.FONTE_STN AS FR, A.CDCATEC_STN AS ND, CASE WHEN A.TIPO_MSC = "
                                    "'ED' THEN '1' WHEN A.TIPO_MSC = 'SD' THEN '2' END AS ES, A.ANO_DOC AS AI, "},
        {"MSC2018", "2018", 3, "S", " C.CONTA_MATRIZ AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                                    "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP, '0' DC, "},
        {"MSC2018", "2019", 3, "S", " C.CONTA_MATRIZ AS PO, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                                    "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null end FP, '0' DC, "},
        {"MSC2018", "2022", 8, "G", " ,C.CONTA_MATRIZ, case when (a.balco like '1%' or a.balco like '2%') then (case coalesce(a.isf, "
                                    "X.IDENTIFICADOR_SUP_FINAN) when 'F' then '1' else '2' end) else null END, A.FONTE_STN "},
        {"MSC2018", "2021", 5, "G", " ,C.CONTA_MATRIZ, A.FONTE_STN "},
        {"MSC2018", "2023", 5, "S", " C.CONTA_MATRIZ AS PO, A.FONTE_STN FR, CASE   WHEN CAST(COALESCE(A.COMPFR_STN, '0') AS INTEGER) = 0 THEN NULL"
                                    "   ELSE A.COMPFR_STN END CF, "},
        {"MSC2018", "2018", 7, "L", " LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG  LEFT JOIN TABCATEC D ON D.CATEC = A.CDCATEC  LEFT JOIN "
                                    "TABFUNCAOSUBFUNCAO E ON E.FUNCAO = A.CDFUNCAO AND E.SUBFUNCAO = A.CDSUBFUNCAO "},
        {"PE", "2022", 7, "G", "(CONDIA_TCE.FONRO) "},
        {"PE", "2010", 6, "G", "REPLACE(( RIGHT(('000'||CONDIA_TCE.BANCO),3)    || RIGHT(('000000'||CONDIA_TCE.AGENCIA),5) || "
                               "RIGHT(('0'||CONDIA_TCE.DVAGENCIA),1) ||  RIGHT(('00000000000'||CONDIA_TCE.CONTA_XML),11) || "
                               "RIGHT(('0'||CONDIA_TCE.DVCONTA_XML),1) || CASE   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) "
                               "= 'F' THEN '1'   WHEN coalesce(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) = 'P' THEN '2' ELSE '99' END),'.','') "},
        {"PB", "2016", 5, "G", "RIGHT('0000000000000'||CONDIA_TCE.CONTA,13)||COALESCE(CONDIA_TCE.ISF, CONPLA_TCE.IDENTIFICADOR_SUP_FINAN) "},
        {"PB", "2017", 6, "G", "REPLACE(COALESCE(LEFT(CONDIA_TCE.CODLO||'00000',5),'XXXXX')||RIGHT('00'||CONDIA_TCE.CDFUNCAO,2)||"
                               "RIGHT('000'||CONDIA_TCE.CDSUBFUNCAO,3)||RIGHT('0000'||CONDIA_TCE.CDPROGRAMA,4)||RIGHT('0000'||"
                               "CONDIA_TCE.CDPROJATIV,4)||LEFT(CONDIA_TCE.CDCATEC,9),'.','')||VINCODIGO.VINCODIGO_TCE"},
        {"SP", "2020", 30, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.ORGAORECEBEDOR, CONDIA_TCE.BALCOC, CONDIA_TCE.NATCONTRAPARTIDA, "
                                "CONDIA_TCE.DATA_XML "},
        {"SP", "2020", 38, "S", "CONDIA_TCE.UG,CONDIA_TCE.BALCO, CONDIA_TCE.FORN_TIPO, CONDIA_TCE.FORN_IDENT, CONDIA_TCE.CONTR_GESTAO, "
                                "CONDIA_TCE.ANO_CONTR_GESTAO, CONDIA_TCE.NDOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.ANO_DOC, CONDIA_TCE.DATA_XML "},
        {"MS", "2023", 7, "G", "CONDIA_TCE.UG,CONDIA_TCE.BALCO"},
    };
    // Compared as plain strings, without semBrancos(), so a single lost blank fails.
    for (const auto& c : casos)
        EXPECT_EQ(resposta(c.construtor, contexto(c.exercicio), c.tipo, c.especie).toString(), QString::fromUtf8(c.texto))
            << c.construtor << ' ' << c.exercicio << ' ' << c.tipo << ' ' << c.especie;
}

// The revenue joins of type 6 depend on the levels of the account code and on two states.
TEST(BuildersVerbatim, RevenueJoinsFollowTheLevelsAndTheStates)
{
    // Joins the entity under the alias C. The revenue comes after it: F is found from the
    // journal's code, D is the origin of F, and RE is the origin of D.
    const QString entidade = u" LEFT JOIN TABEMPRESA C ON C.EMPRESA = A.UG "_qs;
    const QString origem = u" LEFT JOIN RECTAB RE ON RE.CODRE = D.CODRE_ORIGEM AND RE.DB = D.DB "_qs;
    // Type 6 with kind L stays the same throughout; only the context varies below.
    auto juncao = [](const ContextoComposicao& c) { return resposta("MSC2018", c, 6, "L").toString(); };

    const QString j14 = juncao(contexto("2024", 11));
    // The whole text is compared at 11 levels. An ordinary code keeps up to 14 characters and gets
    // '00', so 1112500100 looks for 111250010000. A deduction first loses its leading 9:
    // 91112500100 looks for the same revenue. Codes starting with 97 have each 9 replaced by 1
    // instead, and those starting with 999 only get a '0'.
    EXPECT_EQ(semBrancos(j14),
              semBrancos(entidade + u"LEFT JOIN RECTAB F ON F.DB = A.DB AND F.CODRENUMERO = CASE WHEN A.CODRE LIKE '97%' THEN replace(A.CODRE, '9', '1') ||'00' "
                                    u"WHEN (A.CODRE LIKE '9%') AND (A.CODRE NOT LIKE '97%') AND (A.CODRE NOT LIKE '999%') THEN "
                                    u"substring(A.CODRE from 2 for 14) ||'00' WHEN (A.CODRE LIKE '999%') THEN A.CODRE ||'0' ELSE "
                                    u"substring(A.CODRE from 1 for 14)||'00' END AND F.VALIDO = 'S' AND F.CONTA_MATRIZ IS NOT NULL "
                                    u"LEFT JOIN RECTAB D ON D.CODRE = F.CODRE_ORIGEM AND D.DB = F.DB"_qs + origem));
    // Checked on the raw text this time, so the blanks at both ends of the origin join count.
    EXPECT_TRUE(j14.endsWith(origem));

    // the MS test reads the entity's own state, the PB test the revenue-rule state
    const QString ms = juncao(contexto("2020", 10, "MS", "SP"));
    // An empty tenth character means a code of at most nine. Then 911125001 loses its 9 and gets
    // six zeros, giving the fourteen digits 11125001000000.
    EXPECT_TRUE(ms.contains(u"(substring(a.codre from 10 for 1) = '') AND (A.CODRE NOT LIKE '97%') AND (A.CODRE NOT LIKE '999%') "
                            u"THEN substring(A.CODRE from 2 for 12) ||'000000'"_qs)) << ms.toStdString();
    // With the two states swapped the special branch has to disappear, which proves which of the
    // two is read.
    EXPECT_FALSE(juncao(contexto("2020", 10, "SP", "MS")).contains(u"from 10 for 1"_qs));
    const QString pb = juncao(contexto("2021", 8, "RJ", "PB"));
    // The deduction is looked up by the court's code within the journal row's own DB, since
    // another entity may hold the same code.
    EXPECT_TRUE(pb.contains(u"FROM RECORC_DEDUCOES Z WHERE Z.COD_TCE = A.CODRE AND Z.DB = A.DB"_qs)) << pb.toStdString();
    // PB as the entity's own state changes nothing; it counts only as the state of the revenue
    // rules.
    EXPECT_FALSE(juncao(contexto("2021", 8, "PB", "SP")).contains(u"RECORC_DEDUCOES"_qs));
    // only the 2019 form leaves out the MSC-code condition; only the form of other years reads PEGA_NUMERO at 8 levels
    EXPECT_FALSE(juncao(contexto("2019", 9)).contains(u"CONTA_MATRIZ IS NOT NULL"_qs));
    EXPECT_TRUE(juncao(contexto("2020", 9)).contains(u"F.CONTA_MATRIZ IS NOT NULL"_qs));
    // Levels are equal here too: at 8, 2024 normalises the origin code through PEGA_NUMERO and
    // 2020 does not.
    EXPECT_TRUE(juncao(contexto("2024", 8)).contains(u"PEGA_NUMERO(Y.CODRE_ORIGEM)"_qs));
    EXPECT_FALSE(juncao(contexto("2020", 8)).contains(u"PEGA_NUMERO"_qs));
    // the 9-level PA join cuts the ELSE branch at ten characters
    EXPECT_TRUE(juncao(contexto("2021", 9, "PA")).contains(u"ELSE  substring(A.CODRE from 1 for 10)||'00'"_qs));
    // the form is chosen by the exact text: " 2019" and "02019" are no 2019
    for (const char* ano : {" 2019", "02019", "+2019"})
        EXPECT_TRUE(juncao(contexto(ano, 9)).endsWith(origem)) << ano;
}

// Where a builder reads the fiscal year, a text that is no whole number is an error.
TEST(BuildersYear, AYearThatIsNoNumberFailsWhereTheBuilderReadsIt)
{
    // The rows record at which point each builder reads the year. RO fails even for a type and
    // kind without a rule, so it reads the year before looking anything up. PE and RR fail for
    // type 2 and type 1 with a known kind but not with X, so there the year is read only once a
    // kind needs it. PB reads it for the group text of type 3 and not for its select.
    const struct {
        const char* construtor;
        int tipo;
        const char* especie;
        bool falha;
    } casos[] = {
        {"RO", 99, "X", true},   {"MS", 1, "A", true},     {"MG", 0, "S", true},    {"AM", 34, "A", true},
        {"BA", 1, "G", true},    {"AC", 1, "S", false},    {"PA", 1, "A", false},   {"PR", 0, "G", false},
        {"SE", 4, "S", false},   {"MT", 3, "S", false},    {"MSC2018", 6, "L", false},
        {"SP", 2, "G", true},    {"SP", 3, "A", false},    {"PI", 2, "A", true},    {"PI", 3, "S", false},
        {"PE", 2, "A", true},    {"PE", 2, "X", false},    {"PE", 0, "G", false},   {"RR", 1, "S", true},
        {"RR", 1, "X", false},   {"RR", 2, "S", false},    {"PB", 4, "A", true},    {"PB", 3, "G", true},
        {"PB", 3, "S", false},
    };
    for (const auto& c : casos) {
        // The call is wrapped so that it runs inside the macro that watches for the exception.
        // Nine levels let MSC2018 reach a revenue join, which shows that an unreadable year does
        // no harm there.
        auto pede = [&] { return resposta(c.construtor, contexto("20x4", 9), c.tipo, c.especie); };
        if (c.falha)
            EXPECT_THROW(pede(), Error) << c.construtor << ' ' << c.tipo << ' ' << c.especie;
        else
            EXPECT_NO_THROW(pede()) << c.construtor << ' ' << c.tipo << ' ' << c.especie;
    }
}

TEST(CompositionTable, TheBuiltInTableReadsAndEveryRuleAnswers)
{
    // Reading the table can raise an Error. Catching it here puts the reader's own message, with
    // the line of the fault, into the test result.
    try {
        EXPECT_FALSE(TabelaComposicoes::padrao().pedidos().empty());
    } catch (const Error& e) {
        FAIL() << e.what();
    }
}

TEST(CompositionTable, FaultsInATableAreFoundWhenItIsRead)
{
    const QString inicio = u"expr indicador \"X AS ISF\"\nbuilder XX ano=sempre\n0 A * : UG BALCO\n"_qs;
    // Where two rules clash, the second one is reported: -2020 and 2020- share the year 2020, and
    // 1-3 and 3,4 share type 3. "keys" fails for type 1 because only type 0 has a key list, and
    // "=S" fails because type 0 has no S rule to copy. In the last case the rule without a
    // condition already answers every request, so the one for 8 levels could never be reached.
    const struct {
        const char* caso;
        const char* linhas;
        int linha;
    } casos[] = {
        {"UnknownExpression", "0 S * : UG @nenhuma", 4},
        {"ExpressionNeverGrouped", "0 G * : UG @indicador", 4},
        {"OverlappingBands", "1 S -2020 : UG\n1 S 2020- : BALCO", 5},
        {"OverlappingTypes", "1-3 S * : UG\n3,4 S * : BALCO", 5},
        {"UnknownKind", "0 Q * : UG", 4},
        {"KeysWithoutKeyRule", "1 S * : keys", 4},
        {"CopyOfAMissingKind", "0 G * : =S", 4},
        {"ExpressionAmongKeys", "1 A * : UG @indicador", 4},
        {"UnknownCondition", "1 L * cor=azul : \"x\"", 4},
        {"UnknownText", "1 L * : &nada", 4},
        {"UnclosedQuote", "1 L * : \"x", 4},
        {"ShadowedRule", "1 S * : UG\n1 S * niveis=8 : BALCO", 5},
    };
    for (const auto& c : casos) {
        try {
            // The object is not kept: reading happens in the constructor, and the next line is
            // reached only if no fault was found.
            TabelaComposicoes(inicio + QString::fromUtf8(c.linhas));
            ADD_FAILURE() << c.caso << ": read without error";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(u"linha "_qs + QString::number(c.linha) + u':')) << c.caso << ": " << e.what();
        }
    }
    EXPECT_THROW(TabelaComposicoes(u"builder YY ano=nunca\n0 A 2020- : UG"_qs), Error);   // a band where no year is read
}

} // namespace
