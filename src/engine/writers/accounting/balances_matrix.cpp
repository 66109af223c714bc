#include "core/data/data_set.h"
#include "core/data/database_error.h"
#include "core/data/error.h"
#include "core/data/win1252.h"
#include "core/dm.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/record_writer.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <optional>

namespace zumar::engine {

namespace {

const QString kRegistro = u"MatrizSaldosContabeis"_qs;
const QString kArquivo = kRegistro + u".xml"_qs;

// The account's information-complement class: characters 2 and 3 of "(NN)"; none is class 00.
const QString kClasse = u"substring(coalesce(b.especific,'(00)') from 2 for 2)"_qs;

// The debit and credit halves of a pass: amount column and the condition that keeps a row.
struct Somas {
    const char* debito;
    const char* condicaoDebito;
    const char* credito;
    const char* condicaoCredito;
};

// Net balance: one row per combination, debit or credit; a zero balance gives none.
const Somas kSaldo{
    "cast(sum(a.debit-a.credi) as numeric(15,2)) valor, ",
    "having cast(sum(a.debit-a.credi) as numeric(15,2)) > 0 ",
    "cast(sum(a.debit-a.credi) as numeric(15,2)) * -1 valor, ",
    "having cast(sum(a.debit-a.credi) as numeric(15,2)) < 0 ",
};
// Gross movement: the debits and the credits of the month apart.
const Somas kMovimento{
    "cast(sum(a.debit) as numeric(15,2)) valor, ",
    "having cast(sum(a.debit) as numeric(15,2)) > 0 ",
    "cast(sum(a.credi) as numeric(15,2)) valor, ",
    "having cast(sum(a.credi) as numeric(15,2)) > 0 ",
};

enum class TipoPasse { Abertura, Periodo, Encerramento };

// The information items a pass result may carry (column alias) and the element each fills.
// FR's element is named by the layout year.
enum class Item { PO, FP, DC, FR, CO, NR, ND, FS, AI };

const QString kCorrijaValor = u"Corrija o lançamento da conta no Diário e gere o arquivo novamente!"_qs;
struct ItemMatriz {
    Item item;
    const char* coluna;
    const char* elemento;
};
const ItemMatriz kItens[] = {
    {Item::PO, "PO", "PoderOrgao"},
    {Item::FP, "FP", "FinanceiroPermanente"},
    {Item::DC, "DC", "DividaConsolidada"},
    {Item::FR, "FR", nullptr},
    {Item::CO, "CO", "CodigoOrcamentario"},
    {Item::NR, "NR", "NaturezaReceita"},
    {Item::ND, "ND", "NaturezaDespesa"},
    {Item::FS, "FS", "FuncaoSubfuncao"},
    {Item::AI, "AI", "AnoInscricao"},
};

QString elementoFonte(int anoLayout)
{
    return anoLayout >= 2025 ? u"CodigoFonteRecurso"_qs : u"CodigoFonteRecursoProprio"_qs;
}

QString indiceMatriz(int anoLayout)
{
    return u"CONTA;PoderOrgao;"_qs + elementoFonte(anoLayout)
        + u";CodigoOrcamentario;FinanceiroPermanente;NaturezaReceita;FuncaoSubfuncao;NaturezaDespesa;AnoInscricao;"
          "TIPOVALOR"_qs;
}

// The classes of the entity's entries up to the month, ascending.
QString consultaClasses(int mes, const QString& ug)
{
    return u"select distinct a.ug, "_qs + kClasse + u" as cc from condia_tce a "
        "inner join conpla_tce b on b.balco = a.balco and b.db = a.db "
        "inner join tabempresa t on t.empresa = a.ug "
        "where extract(month from a.datae) <= "_qs + QString::number(mes) + u" and a.ug = "_qs + ug
        + u" group by a.ug, coalesce(b.especific,'(00)') order by 2"_qs;
}

// Entries of kind 30 and above never count; January opens with the opening entries (kinds 0
// and 1) whatever their date.
QString condicaoPasse(TipoPasse passe, int mes)
{
    const QString m = QString::number(mes);
    switch (passe) {
    case TipoPasse::Abertura:
        return mes == 1 ? u" A.IE IN (0,1) "_qs : u"  A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) < "_qs + m + u' ';
    case TipoPasse::Periodo:
        return u" A.IE >=2 AND A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) = "_qs + m + u' ';
    case TipoPasse::Encerramento:
        return u" A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) <= "_qs + m + u' ';
    }
    return {};
}

QString filtroPasse(TipoPasse passe, int mes, const QString& ug)
{
    return condicaoPasse(passe, mes) + u" AND A.UG = "_qs + ug + u' ';
}

// The information items of a class: select items and joins. From 2024 every class also carries
// the items of class 3, which read the entity table (alias C): a class that joins nothing of its
// own (class 00) takes class 3's join. A pass groups by the account and the selected items
// themselves (`itens` columns in all), not by the columns they are made of: two combinations
// that read alike once selected ("1" + "22" and "12" + "2") are one row with their sum, so no
// amount is lost to the UNION of equal rows and no key is written twice.
struct Fragmentos {
    QString selecao;
    QString juncao;
    int itens = 0;
};

Fragmentos fragmentosDaClasse(const pcasp::IPCASP& regras, int classe, bool comClasse3)
{
    const auto fragmento = [&](int tipo, const char* especie) {
        return regras.getComposicaoMSC2022(tipo, QLatin1String(especie)).toString();
    };
    Fragmentos f{fragmento(classe, "S"), fragmento(classe, "L")};
    if (comClasse3) {
        f.selecao += fragmento(3, "S");
        if (f.juncao.isEmpty())
            f.juncao = fragmento(3, "L");
    }
    return f;
}

const QString kDeClasse = u"from condia_tce a inner join CONPLA_TCE B on B.BALCO = A.BALCO AND B.DB = A.DB "_qs;

// The number of columns the account and the selected items make, as the database describes them.
int contaItens(data::Query& cds, const Fragmentos& f)
{
    cds.setSql(u"select A.UG, A.BALCO, "_qs + f.selecao + u"0 as FIM "_qs + kDeClasse + f.juncao + u"where 1 = 0"_qs);
    cds.open();
    const int itens = static_cast<int>(cds.fields().size()) - 1;
    cds.close();
    return itens;
}

// One pass of one class, the class bound as :CLASSE.
QString consultaPasse(const Fragmentos& f, const QString& filtro, const Somas& somas)
{
    const auto metade = [&](const char* valor, const char* natureza, const char* condicao) {
        return u"select A.UG, A.BALCO, "_qs + f.selecao + QLatin1String(valor) + QLatin1String(natureza) + kDeClasse
            + f.juncao + u"where "_qs + filtro + u"and "_qs + kClasse + u" = :CLASSE "_qs + agrupaPelas(f.itens)
            + QLatin1String(condicao);
    };
    return metade(somas.debito, "'D' NATUREZA ", somas.condicaoDebito) + u"UNION "_qs
        + metade(somas.credito, "'C' NATUREZA ", somas.condicaoCredito);
}

// The sums of a class's three passes in one scan of the journal, one row per combination of
// items: each sum takes only the entries of its own pass, so it is the sum that pass totals.
// The item columns come first, as in a pass; then the four sums and two guards:
// - the entries' gross total: when it fits, no partial sum of any pass can overflow in any
//   order, so a pass of its own would not have failed either; when it does not, the query
//   fails and the passes run apart;
// - whether a text the items read holds a blank: Firebird groups 'X' and 'X ' as one value and
//   a pass of its own shows the spelling of whichever of its entries it met, which the shared
//   scan cannot tell, so such a class runs its passes apart.
const char* const kColunasDaClasse[] = {"SALDO_ANTERIOR", "DEBITO_MES", "CREDITO_MES", "SALDO_ATUAL",
                                        "TOTAL_BRUTO", "COM_BRANCO"};
constexpr int kSomasNaClasse = 4;
constexpr int kColunasNaClasse = static_cast<int>(std::size(kColunasDaClasse));

// The journal's text columns that reach a record through the items (alias A of the compositions).
const QString kTextosDosItens =
    u"A.BALCO || coalesce(A.FONRO, '') || coalesce(A.CODRE, '') || coalesce(A.CDCATEC, '') || "
    "coalesce(A.CDFUNCAO, '') || coalesce(A.CDSUBFUNCAO, '')"_qs;

QString consultaClasse(const Fragmentos& f, int mes, const QString& ug)
{
    const QString abertura = condicaoPasse(TipoPasse::Abertura, mes);
    const QString periodo = condicaoPasse(TipoPasse::Periodo, mes);
    const QString encerramento = condicaoPasse(TipoPasse::Encerramento, mes);
    const auto soma = [](const QString& condicao, const char* valor, const char* nome) {
        return u"cast(sum(case when "_qs + condicao + u"then "_qs + QLatin1String(valor)
            + u" end) as numeric(15,2)) "_qs + QLatin1String(nome) + u", "_qs;
    };
    return u"select A.UG, A.BALCO, "_qs + f.selecao + soma(abertura, "a.debit-a.credi", kColunasDaClasse[0])
        + soma(periodo, "a.debit", kColunasDaClasse[1]) + soma(periodo, "a.credi", kColunasDaClasse[2])
        + soma(encerramento, "a.debit-a.credi", kColunasDaClasse[3])
        + u"sum(coalesce(abs(a.debit), 0) + coalesce(abs(a.credi), 0)) "_qs + QLatin1String(kColunasDaClasse[4])
        + u", max(case when position(' ' in "_qs + kTextosDosItens + u") > 0 then 1 else 0 end) "_qs
        + QLatin1String(kColunasDaClasse[5]) + u' ' + kDeClasse + f.juncao + u"where (("_qs + abertura + u") or ("_qs
        + periodo + u") or ("_qs + encerramento + u")) and A.UG = "_qs + ug + u" and "_qs + kClasse
        + u" = :CLASSE "_qs + agrupaPelas(f.itens);
}

// The class as the rules object numbers it; a code that is no number brings no items.
int numeroClasse(const QString& classe)
{
    bool ok = false;
    const int numero = classe.toInt(&ok, 10);
    return ok ? numero : -1;
}

// What an item puts in its element. Before 2024 FP and DC pass as they come (DC of an opening
// row only when it is "1"); from 2024 FP defaults to "1" and DC is always "1".
QString valorItem(Item item, const QString& valor, TipoPasse passe, int anoLayout)
{
    switch (item) {
    case Item::FP:
        return anoLayout >= 2024 && valor.trimmed().isEmpty() ? u"1"_qs : valor;
    case Item::DC:
        if (anoLayout >= 2024)
            return u"1"_qs;
        return passe == TipoPasse::Abertura && valor != u"1" ? QString() : valor;
    case Item::ND:
        return somenteNumeros(valor);
    default:
        return valor;
    }
}

const char* tipoValor(TipoPasse passe)
{
    switch (passe) {
    case TipoPasse::Abertura: return "beginning_balance";
    case TipoPasse::Periodo: return "period_change";
    case TipoPasse::Encerramento: return "ending_balance";
    }
    return "";
}

// The items the current result of CdsMSCMov carries, each with its element and the first
// column of its name.
struct Presente {
    Item item;
    QString elemento;
    int coluna;
};

std::vector<Presente> itensPresentes(const MotorGerador& motor)
{
    std::vector<Presente> itens;
    for (const ItemMatriz& i : kItens)
        if (motor.existeCampoMSCMov(QLatin1String(i.coluna)))
            itens.push_back({i.item, i.elemento ? QLatin1String(i.elemento) : elementoFonte(motor.anoLayout()),
                             motor.CdsMSCMov.fieldIndex(QLatin1String(i.coluna))});
    return itens;
}

// One row of a pass: the result row that holds its account and items, its amount as text and
// its nature.
struct LinhaPasse {
    int registro;
    QString valor;
    QString natureza;
};

// Appends one record per pass row.
void acrescentaLinhas(MotorGerador& motor, layouts::RecordTable& tabela, TipoPasse passe,
                      const std::vector<LinhaPasse>& linhas, QSet<QString>& avisados)
{
    const int ano = motor.anoLayout();
    data::Query& cds = motor.CdsMSCMov;
    const std::vector<Presente> itens = itensPresentes(motor);
    const QString tipo = QLatin1String(tipoValor(passe));
    for (const LinhaPasse& linha : linhas) {
        cds.moveTo(linha.registro);
        const QString conta = cds.text(u"balco"_qs);
        tabela.append();
        tabela.setField(u"Conta"_qs, conta);
        // A stored amount the notation cannot take is left out and logged; the run goes on.
        try {
            tabela.setField(u"Valor"_qs, siap::formataCampo(u"V"_qs, 20, linha.valor, ano));
        } catch (const Error& e) {
            motor.gravaErro(u"E"_qs, u"Valor inválido na conta "_qs + conta + u": "_qs + e.message(), kCorrijaValor);
        }
        tabela.setField(u"TipoValor"_qs, tipo);
        tabela.setField(u"NaturezaValor"_qs, linha.natureza);
        for (const Presente& p : itens) {
            QString texto = cds.text(p.coluna);
            while (p.item == Item::CO && texto.endsWith(u' '))   // trailing blanks are no part of the budget code
                texto.chop(1);
            // An entry's code reaches a row of each pass: it is logged once.
            const QString problema = u"Código orçamentário da fonte de recurso não numérico ("_qs + texto
                + u") na conta "_qs + conta;
            if (p.item == Item::CO && !soDigitos(texto) && !avisados.contains(problema)) {
                avisados.insert(problema);
                motor.gravaErro(u"E"_qs, problema, kCorrijaValor);
            }
            tabela.setField(p.elemento, valorItem(p.item, texto, passe, ano));
        }
        tabela.post();
    }
}

// A failed month leaves the class without movement rows; the file then carries the database's
// message as a blocking problem instead of passing for complete.
void registraMesNaoGerado(MotorGerador& motor, const QString& classe, const Error& e)
{
    motor.gravaErro(u"E"_qs,
                    u"Movimentação do mês da classe "_qs + classe + u" não gerada: "_qs
                        + QString(e.message()).replace(u'\n', u' '),
                    u"Corrija o problema apontado e gere o arquivo novamente!"_qs);
}

// One pass of a class in a query of its own.
void acrescentaPasse(MotorGerador& motor, layouts::RecordTable& tabela, const Fragmentos& fragmentos,
                     const QString& classe, TipoPasse passe, int mes, const QString& ug, QSet<QString>& avisados)
{
    data::Query& cds = motor.CdsMSCMov;
    cds.setSql(consultaPasse(fragmentos, filtroPasse(passe, mes, ug), passe == TipoPasse::Periodo ? kMovimento : kSaldo));
    cds.setParam(u"CLASSE"_qs, classe);
    cds.open();
    std::vector<LinhaPasse> linhas;
    for (cds.first(); !cds.eof(); cds.next())
        linhas.push_back({cds.recNo(), cds.text(u"valor"_qs), cds.text(u"natureza"_qs)});
    acrescentaLinhas(motor, tabela, passe, linhas, avisados);
    cds.close();
}

// The three passes of a class, each in a query of its own: an error of the month is logged and
// the balances are still written; an error of a balance ends the run.
void acrescentaPassesApartados(MotorGerador& motor, layouts::RecordTable& tabela, const Fragmentos& fragmentos,
                               const QString& classe, int mes, const QString& ug, QSet<QString>& avisados)
{
    acrescentaPasse(motor, tabela, fragmentos, classe, TipoPasse::Abertura, mes, ug, avisados);
    try {
        acrescentaPasse(motor, tabela, fragmentos, classe, TipoPasse::Periodo, mes, ug, avisados);
    } catch (const Error& e) {
        registraMesNaoGerado(motor, classe, e);
    }
    acrescentaPasse(motor, tabela, fragmentos, classe, TipoPasse::Encerramento, mes, ug, avisados);
}

// How a UNION of Firebird orders and merges rows: nulls first, numbers by value, text by its
// code-page bytes with blanks padding the shorter ('A' and 'A ' are one value).
int comparaValor(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return static_cast<int>(b.isNull()) - static_cast<int>(a.isNull());
    if (a.metaType() == QMetaType::fromType<QByteArray>()) {
        const QByteArray x = a.toByteArray();
        const QByteArray y = b.toByteArray();
        for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
            const auto cx = static_cast<unsigned char>(i < x.size() ? x[i] : ' ');
            const auto cy = static_cast<unsigned char>(i < y.size() ? y[i] : ' ');
            if (cx != cy)
                return cx < cy ? -1 : 1;
        }
        return 0;
    }
    if (a.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal x = a.value<Decimal>();
        const Decimal y = b.value<Decimal>();
        return x == y ? 0 : (x < y ? -1 : 1);
    }
    const QPartialOrdering ordem = QVariant::compare(a, b);
    return ordem == QPartialOrdering::Less ? -1 : (ordem == QPartialOrdering::Greater ? 1 : 0);
}

// One row of the class's sums: the account and items (text as code-page bytes, for ordering),
// the four sums, each as a value and as text, and whether a blank showed.
struct Combinacao {
    int registro;
    std::vector<QVariant> chave;
    std::array<std::optional<Decimal>, kSomasNaClasse> somas;
    std::array<QString, kSomasNaClasse> textos;
    bool comBranco;
};

std::vector<Combinacao> leCombinacoes(data::Query& cds)
{
    const int colunas = static_cast<int>(cds.fields().size()) - kColunasNaClasse;
    std::vector<Combinacao> combinacoes;
    for (cds.first(); !cds.eof(); cds.next()) {
        Combinacao c{cds.recNo(), {}, {}, {}, cds.value(QLatin1String(kColunasDaClasse[5])).toInt() != 0};
        for (int coluna = 0; coluna < colunas; ++coluna) {
            const QVariant v = cds.value(coluna);
            c.chave.push_back(cds.fields()[coluna].type == data::FieldType::Text && !v.isNull()
                                  ? QVariant(toWin1252(v.toString()))
                                  : v);
        }
        for (int s = 0; s < kSomasNaClasse; ++s)
            if (const QVariant v = cds.value(colunas + s); !v.isNull()) {
                c.somas[s] = v.value<Decimal>();
                c.textos[s] = cds.text(colunas + s);
            }
        combinacoes.push_back(std::move(c));
    }
    return combinacoes;
}

// The rows a pass's own query gives, from the class's sums: its HAVING conditions on the same
// sums, and the UNION's order (every column, the amount and the nature last) and merging of
// equal rows.
std::vector<LinhaPasse> linhasDoPasse(const std::vector<Combinacao>& combinacoes, TipoPasse passe)
{
    struct Candidata {
        const Combinacao* combinacao;
        Decimal valor;
        QString texto;
        QChar natureza;
    };
    std::vector<Candidata> candidatas;
    for (const Combinacao& c : combinacoes) {
        const auto saldo = [&](int s) {
            if (!c.somas[s] || c.somas[s]->isZero())
                return;
            if (c.somas[s]->isNegative())
                candidatas.push_back({&c, Decimal{-c.somas[s]->units, c.somas[s]->scale}, c.textos[s].mid(1), u'C'});
            else
                candidatas.push_back({&c, *c.somas[s], c.textos[s], u'D'});
        };
        const auto movimento = [&](int s, QChar natureza) {
            if (c.somas[s] && !c.somas[s]->isZero() && !c.somas[s]->isNegative())
                candidatas.push_back({&c, *c.somas[s], c.textos[s], natureza});
        };
        switch (passe) {
        case TipoPasse::Abertura: saldo(0); break;
        case TipoPasse::Periodo: movimento(1, u'D'); movimento(2, u'C'); break;
        case TipoPasse::Encerramento: saldo(3); break;
        }
    }
    const auto compara = [](const Candidata& a, const Candidata& b) {
        for (std::size_t i = 0; i < a.combinacao->chave.size(); ++i)
            if (const int c = comparaValor(a.combinacao->chave[i], b.combinacao->chave[i]); c != 0)
                return c;
        if (!(a.valor == b.valor))
            return a.valor < b.valor ? -1 : 1;
        return a.natureza == b.natureza ? 0 : (a.natureza < b.natureza ? -1 : 1);
    };
    std::stable_sort(candidatas.begin(), candidatas.end(),
                     [&](const Candidata& a, const Candidata& b) { return compara(a, b) < 0; });
    std::vector<LinhaPasse> linhas;
    for (std::size_t i = 0; i < candidatas.size(); ++i)
        if (i == 0 || compara(candidatas[i - 1], candidatas[i]) != 0)
            linhas.push_back({candidatas[i].combinacao->registro, candidatas[i].texto, QString(candidatas[i].natureza)});
    return linhas;
}

// The combinations of a class with their sums, from one scan of the journal; none when the
// database cannot total the class in one query or a blank shows in the texts of its items.
std::optional<std::vector<Combinacao>> somasDaClasse(data::Query& cds, const Fragmentos& fragmentos,
                                                     const QString& classe, int mes, const QString& ug)
{
    try {
        cds.setSql(consultaClasse(fragmentos, mes, ug));
        cds.setParam(u"CLASSE"_qs, classe);
        cds.open();
    } catch (const data::DatabaseError&) {
        cds.close();
        return std::nullopt;
    }
    std::vector<Combinacao> combinacoes = leCombinacoes(cds);
    if (std::any_of(combinacoes.begin(), combinacoes.end(), [](const Combinacao& c) { return c.comBranco; })) {
        cds.close();
        return std::nullopt;
    }
    return combinacoes;
}

// The three passes of a class from one scan of the journal, or from a query each when the scan
// cannot stand for them, so that each pass keeps its own outcome.
void acrescentaClasse(MotorGerador& motor, layouts::RecordTable& tabela, const QString& classe, int mes,
                      const QString& ug, QSet<QString>& avisados)
{
    Fragmentos fragmentos = fragmentosDaClasse(*motor.PCASP_OBJ, numeroClasse(classe), motor.anoLayout() >= 2024);
    fragmentos.itens = contaItens(motor.CdsMSCMov, fragmentos);
    const auto combinacoes = somasDaClasse(motor.CdsMSCMov, fragmentos, classe, mes, ug);
    if (!combinacoes) {
        acrescentaPassesApartados(motor, tabela, fragmentos, classe, mes, ug, avisados);
        return;
    }
    acrescentaLinhas(motor, tabela, TipoPasse::Abertura, linhasDoPasse(*combinacoes, TipoPasse::Abertura), avisados);
    try {
        acrescentaLinhas(motor, tabela, TipoPasse::Periodo, linhasDoPasse(*combinacoes, TipoPasse::Periodo), avisados);
    } catch (const Error& e) {
        registraMesNaoGerado(motor, classe, e);
    }
    acrescentaLinhas(motor, tabela, TipoPasse::Encerramento, linhasDoPasse(*combinacoes, TipoPasse::Encerramento),
                     avisados);
    motor.CdsMSCMov.close();
}

} // namespace

bool MotorGerador::existeCampoMSCMov(const QString& nome) const
{
    return CdsMSCMov.hasField(nome);
}

void MotorGerador::geraMatrizSaldosContabeis()
{
    if (!iniciaArquivo(Tipo_Arq, kArquivo))
        return;
    const int mes = numeroSql(MesRef).toInt();
    const QString ug = numeroSql(Entidade);
    layouts::RecordTable& tabela = _dmACP.table(kRegistro);
    tabela.clear();
    tabela.setIndexFieldNames(indiceMatriz(anoLayout()));

    abreConsulta(consultaClasses(mes, ug), true);
    if (CdsGeral.text(u"CC"_qs).trimmed().isEmpty()) {
        const QString correcao = u"Atualizar o Plano de Contas do Diário e relançar o mês!"_qs;
        gravaErro(u"E"_qs, u"Plano de Contas Desatualizado!"_qs, correcao);
        mensagem(correcao, MsgTipo::Erro, Botao::Ok);
        CdsGeral.last();
    }
    // Only the month of the lock date counts, not its year; no date is month 0.
    DM->CdsAux.close();
    DM->CdsAux.setSql(u"SELECT coalesce(extract(month from trava),0) as mes FROM TABEMPRESA WHERE EMPRESA = "_qs + ug);
    DM->CdsAux.open();
    if (DM->CdsAux.asInteger(u"mes"_qs) < mes) {
        const QString problema = u"MatrizSaldosContabeis não pode ser gerado!"_qs;
        const QString correcao = u"Efetue os Lancamentos de Rotina do Diário até "_qs + dtfim;
        gravaErro(u"E"_qs, problema, correcao + u'!');
        mensagem(problema + u' ' + correcao, MsgTipo::Erro, Botao::Ok);
        CdsGeral.last();
    }

    QSet<QString> avisados;
    while (!CdsGeral.eof()) {
        acrescentaClasse(*this, tabela, CdsGeral.text(u"CC"_qs), mes, ug, avisados);
        proximoRegistro();
        if (Cancelar)
            return;
    }
    finalizaArquivo(Tipo_Arq, kArquivo, tabela, tabela.rowCount());
}

} // namespace zumar::engine
