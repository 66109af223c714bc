/*
 * Turns expense classes and fund sources into SQL conditions for a state and fiscal year, and
 * tests whether a period had movement. Class lookups cut the code into fixed positions and search
 * _CdsNMSC, the year's national classes, loaded on first use. The closest level found there
 * becomes a LIKE text, which some states widen from 2021. The source filter and the movement test
 * fill the alias, year and month markers in the fixed texts at the top.
 */
#include "core/data/error.h"
#include "pcasp/pcasp.h"
#include "pcasp/rule_text.h"

#include <array>

namespace zumar::pcasp {

namespace {

// Condition on the source-of-funds columns, by state; @ stands for the caller's alias.
struct FonteUF {
    // The first entry that lists the state wins, so repeating a state in a later one has no
    // effect.
    std::initializer_list<const char*> ufs;
    const char* condicao;
};

// The casts compare numbers, so 0001 and 0020 are simply 1 and 20; GO's quoted VINGRUPO values are
// compared as text, zeros included. Each condition is in parentheses, so it can be joined to
// others with AND.
const std::array<FonteUF, 15> kFonteUF = {{
    {{"BA"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (0,01) ) "},
    {{"CE"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (1) ) "},
    {{"GO"}, " ((CAST(@.FONCODIGO AS INTEGER) IN (0,5,16,17,89)) OR  (CAST(@.FONCODIGO AS INTEGER) IN (90,91,92,93) AND @.VINGRUPO IN ('024','028','032'))) "},
    {{"MT", "MS"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (0,1) ) "},
    {{"PA"}, " ( CAST(@.FONGRUPO AS INTEGER) IN (1,3) ) "},
    {{"PI", "RR"}, " ( CAST(@.FONGRUPO AS INTEGER) IN (1,901) ) "},
    {{"SP"}, " ( CAST(@.FONGRUPO AS INTEGER) IN (1,4,91,94) ) "},
    {{"RS"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (0001,0020) ) "},
    {{"MG"}, " ( CAST(@.VINGRUPO AS INTEGER) IN (000,001) ) "},
    {{"AM"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (010) ) "},
    {{"AP", "MA", "RO"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (00,01) ) "},
    {{"RN"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (00,000) ) "},
    {{"PB"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (00,001,111) ) "},
    {{"RJ"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (0,00,11) ) "},
    {{"TO"}, " ( CAST(@.FONCODIGO AS INTEGER) IN (00) ) "},
}};

// An expense class by character position once its points are gone.
struct PartesClasse {
    QString categoria, grupo, modalidade, elemento, desdobro;

    // Only positions count: 3.3.90.30.01 and 33903001 both give 3, 3, 90, 30 and 01. A short class
    // leaves its later parts empty, and what follows the eighth character is ignored.
    explicit PartesClasse(const QString& classe)
    {
        const QString s = QString(classe).remove(u'.');
        categoria = s.mid(0, 1);
        grupo = s.mid(1, 1);
        modalidade = s.mid(2, 2);
        elemento = s.mid(4, 2);
        desdobro = s.mid(6, 2);
    }
};

// The prefix is put between quotes without escaping, so it must be a constant or already checked
// digits.
QString catecLike(const QString& inicio)
{
    return QStringLiteral(" TABCATEC.CATEC LIKE '") + inicio + QStringLiteral("%' ");
}

// From 2021 the transfer classes of some states also admit the 98 elements.
QString ampliaDesde2021(const QString& ufDespesa, const QString& comparacao, const QString& r)
{
    // Eight digits include the desdobro, six stop at the element: AL accepts 33200145 through
    // 332001, while RR needs 33200101.
    const QString oito = comparacao.left(8);
    const QString seis = comparacao.left(6);
    // The outer parentheses keep the OR from escaping into conditions the caller joins with AND.
    const QString com3391 = QStringLiteral(" ((") + r + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%') OR (TABCATEC.CATEC LIKE '339198%')) ");
    if (umDe(ufDespesa, {"AC", "AM", "CE", "PB", "RN", "RS", "RO"}) && (oito == u"33200101" || oito == u"33200301"))
        return com3391;
    if (ufDespesa == u"AL" && (seis == u"332001" || seis == u"332003"))
        return com3391;
    if (ufDespesa == u"RR" && oito == u"33200101")
        return com3391;
    if (ufDespesa == u"SP" && oito == u"33909398")
        return QStringLiteral(" ((") + r + QStringLiteral(") OR (TABCATEC.CATEC LIKE '339098%')) ");
    return r;
}

// Movement queries of a month, in the order they are tried: text before the entity condition,
// the qualified entity column, text after it. MM stands for the two-digit month, AAAA for the year.
struct ConsultaMovimento {
    const char* antes;
    const char* colunaEntidade;
    const char* depois;
};

// Only the existence of a row matters, so each query stops at the first. The text before the
// entity condition ends inside the WHERE clause, so the condition can start with "and" or be left
// out.
const std::array<ConsultaMovimento, 5> kMovimentoMes = {{
    {"select first 1 a.reg from ordcai a inner join descon_detalhe b on b.conta = a.conta and b.contad = a.contad "
     "and b.db = a.db inner join descon c on c.conta = a.conta and c.db = a.db where a.dtlan > '01.01.AAAA' ",
     "c.empresa",
     "and (cast(a.debit as numeric(14,2)) > 0  or cast(a.credi as numeric(14,2)) > 0) and extract(month from a.dtlan) = 'MM'"},
    {"select first 1 a.pkemp from despes a inner join desdis b on b.ficha = a.ficha and b.db = a.db where b.extra = 'N' "
     "and cast(a.vadem as numeric(14,2)) > 0 and extract(month from a.datae) = 'MM' ",
     "b.empresa", ""},
    {"select first 1 v.pkemp from viewliq v inner join despes a on a.pk_despes = v.fk_despes "
     "inner join desdis b on b.ficha = a.ficha and b.db = a.db "
     "where b.extra = 'N' and cast(v.vadem as numeric(14,2)) > 0 and extract(month from v.datae) = 'MM' ",
     "b.empresa", ""},
    {"select first 1 a.nlanc from desald a inner join desdis b on b.ficha = a.ficha and b.db = a.db where b.extra = 'N' "
     "and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = 'MM' ",
     "b.empresa", ""},
    {"select first 1 a.nlanc from recalp a inner join recdis b on b.ficha = a.ficha and b.db = a.db where b.extra = 'N' "
     "and cast(a.valor as numeric(14,2)) > 0 and extract(month from a.dtlan) = 'MM' ",
     "b.empresa", ""},
}};

// A null abertura_diario counts as 'S' and a null date sets no limit. The ORs are in parentheses,
// so an entity condition appended at the end applies to the whole.
const char* const kAberturaExercicio =
    "select first 1 a.empresa from tabempresa a where coalesce(a.abertura_diario, 'S') = 'S'  "
    "and (cast(a.data_ext as date) >= '01.01.AAAA' or a.data_ext is null) "
    "and (cast(a.data_inicio as date) <= '01.01.AAAA' or a.data_inicio is null)";

} // namespace

// Each @ gives way to the alias, three times in GO's condition. A state absent from the table gets
// an empty text.
QString TPCASP::getFiltroFonteUF(const QString& alias) const
{
    const QString apelido = apelidoSql(alias);
    for (const FonteUF& f : kFonteUF)
        if (umDe(FEstado, f.ufs))
            return QString::fromLatin1(f.condicao).replace(u'@', apelido);
    return {};
}

void TPCASP::carregaCatecNacional()
{
    // One query serves the later calls for as long as the set stays active.
    if (_CdsNMSC.active())
        return;
    _CdsNMSC = FDataAccess->consultaPCASP(
        QStringLiteral("select categoria c, grupo g, modalidade m, elemento e, desdobro d, tipo from tabcatec where uf = 'ZZ' and ano = ")
        + literal(FExercicio) + u' ');
}

// All five parts must match, with no fallback to a higher level. With analitico only type A
// counts; without it, S or A will do.
bool TPCASP::existeCatecNacional(const QString& catec, bool analitico)
{
    carregaCatecNacional();
    if (_CdsNMSC.isEmpty())
        return false;
    const PartesClasse p(catec);
    const QStringList chave = {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("E"),
                               QStringLiteral("D"), QStringLiteral("TIPO")};
    auto existe = [&](const char* tipo) {
        return _CdsNMSC.findKey(chave, {p.categoria, p.grupo, p.modalidade, p.elemento, p.desdobro, QString::fromLatin1(tipo)});
    };
    if (analitico)
        return existe("A");
    return existe("S") || existe("A");
}

// The LIKE texts reach the caller's SQL: a class with anything but digits and points has no filter.
QString TPCASP::getFiltroCatec(const QString& catec, const QString& desdobro)
{
    PartesClasse p(catec);
    // The desdobro needs no check: it is only compared in ampliaDesde2021 and never written into
    // the SQL.
    if (!soDigitosPontos(p.categoria + p.grupo + p.modalidade + p.elemento))
        return {};
    carregaCatecNacional();
    if (_CdsNMSC.isEmpty())
        return {};
    // Taken before the GO exchange, so the 2021 rule sees the class as given. A desdobro argument
    // replaces what follows the element: 33909300 with 98 gives 33909398.
    const QString comparacao = desdobro.trimmed().isEmpty() ? QString(catec).remove(u'.')
                                                             : p.categoria + p.grupo + p.modalidade + p.elemento + desdobro;
    if (FEstado == u"GO") {
        // GO looks these classes up under the other group: 339094 becomes 319094, and 319034
        // becomes 339034.
        const QString quatro = p.categoria + p.grupo + p.modalidade + p.elemento;
        if (quatro == u"339094" || quatro == u"339001" || quatro == u"339003")
            p.grupo = QStringLiteral("1");
        else if (quatro == u"319034")
            p.grupo = QStringLiteral("3");
    }
    // The closest national level: element, then modality, group and category.
    const QStringList campos = {QStringLiteral("C"), QStringLiteral("G"), QStringLiteral("M"), QStringLiteral("E")};
    const QStringList partes = {p.categoria, p.grupo, p.modalidade, p.elemento};
    QString r;
    // The longest match wins. For 339030 the keys tried are 3-3-90-30, 3-3-90, 3-3 and 3; if the
    // second is the first found, the filter is LIKE '3390%'.
    for (qsizetype n = partes.size(); n > 0 && r.isEmpty(); --n)
        if (_CdsNMSC.findKey(campos.first(n), QVariantList(partes.begin(), partes.begin() + n)))
            r = catecLike(partes.first(n).join(QString()));
    if (r.isEmpty()) {
        // Reached when not even the category exists. Category 7 may use the row of nines if the
        // year has it; otherwise the prefix -1 matches no class made of digits, so the filter
        // selects nothing rather than everything.
        const bool tem99 = p.categoria == u"7"
            && _CdsNMSC.findKey(campos + QStringList{QStringLiteral("D")},
                                {QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("99"), QStringLiteral("99"), QStringLiteral("99")});
        r = catecLike(tem99 ? QStringLiteral("99999999") : QStringLiteral("-1"));
    }
    return ano() > 2020 ? ampliaDesde2021(F_UF_DESPESA, comparacao, r) : r;
}

data::DataSet TPCASP::getCatecNacional() const
{
    // Queried anew on each call, apart from the rows kept in _CdsNMSC.
    return FDataAccess->consultaPCASP(QStringLiteral("select CATEC,DESCRICAO,TIPO FROM TABCATEC WHERE UF = 'ZZ' AND ANO = ")
                                      + literal(FExercicio) + u' ');
}

bool TPCASP::isCatecEspecial(const QString& catec) const
{
    // 339030 is special, 335030 and 337130 are not. Element 32 with modality 71 passes over the
    // first test and fails the last, as its element isn't 30.
    const PartesClasse p(catec);
    if (p.elemento == u"32" && p.modalidade != u"71")
        return FEstado == u"MT" && ano() >= 2020;
    return p.elemento == u"30" && p.modalidade != u"71" && p.modalidade != u"50";
}

// The entity code is bound, never spliced. Periods above 12 other than the opening have no query.
bool TPCASP::possuiMovimentoMes(quint8 periodo, const QString& entidade) const
{
    const QString codigo = entidade.trimmed();
    const QString anoTexto = QString::number(ano());
    // Each query has at most one ?, so the same list serves them all; a blank code removes both
    // the condition and its parameter.
    const QVariantList parametros = codigo.isEmpty() ? QVariantList() : QVariantList{codigo};
    auto condicao = [&](const char* coluna) {
        return codigo.isEmpty() ? QString() : QStringLiteral("and ") + QLatin1String(coluna) + QStringLiteral("  = ? ");
    };
    // Period 0 looks at the entities' opening settings and dates, not at postings.
    if (periodo == 0) {
        const QString sql = QString::fromLatin1(kAberturaExercicio).replace(QLatin1String("AAAA"), anoTexto) + condicao("a.empresa");
        return !FDataAccess->consulta(sql, parametros).isEmpty();
    }
    if (periodo > 12)
        return false;
    const QString mes = QStringLiteral("%1").arg(periodo, 2, 10, QLatin1Char('0'));
    for (const ConsultaMovimento& c : kMovimentoMes) {
        QString sql = QLatin1String(c.antes) + condicao(c.colunaEntidade) + QLatin1String(c.depois);
        // The markers are replaced after the condition is added; the bound entity code isn't part
        // of the text, so it can't be altered. March gives 03.
        sql.replace(QLatin1String("AAAA"), anoTexto).replace(QLatin1String("MM"), mes);
        if (!FDataAccess->consulta(sql, parametros).isEmpty())
            return true;
    }
    return false;
}

} // namespace zumar::pcasp
