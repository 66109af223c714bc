#include "core/data/data_set.h"
#include "core/data/error.h"
#include "core/dm.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"
#include "engine/writers/record_writer.h"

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
        "inner join conpla_tce b on b.balco = a.balco inner join tabempresa t on t.empresa = a.ug "
        "where extract(month from a.datae) <= "_qs + QString::number(mes) + u" and a.ug = "_qs + ug
        + u" group by a.ug, coalesce(b.especific,'(00)') order by 2"_qs;
}

// Entries of kind 30 and above never count; January opens with the opening entries (kinds 0
// and 1) whatever their date.
QString filtroPasse(TipoPasse passe, int mes, const QString& ug)
{
    const QString m = QString::number(mes);
    QString filtro;
    switch (passe) {
    case TipoPasse::Abertura:
        filtro = mes == 1 ? u" A.IE IN (0,1) "_qs : u"  A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) < "_qs + m + u' ';
        break;
    case TipoPasse::Periodo:
        filtro = u" A.IE >=2 AND A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) = "_qs + m + u' ';
        break;
    case TipoPasse::Encerramento:
        filtro = u" A.IE < 30 AND EXTRACT(MONTH FROM A.DATAE) <= "_qs + m + u' ';
        break;
    }
    return filtro + u" AND A.UG = "_qs + ug + u' ';
}

// One pass of one class, the class bound as :CLASSE. From 2024 every class also carries the
// items of class 3, which read the entity table (alias C): a class that joins nothing of its
// own (class 00) takes class 3's join.
QString consultaPasse(const pcasp::IPCASP& regras, int classe, bool comClasse3, const QString& filtro,
                      const Somas& somas)
{
    const auto fragmento = [&](int tipo, const char* especie) {
        return regras.getComposicaoMSC2022(tipo, QLatin1String(especie)).toString();
    };
    QString selecao = fragmento(classe, "S");
    QString juncao = fragmento(classe, "L");
    QString grupo = fragmento(classe, "G");
    if (comClasse3) {
        selecao += fragmento(3, "S");
        grupo += fragmento(3, "G");
        if (juncao.isEmpty())
            juncao = fragmento(3, "L");
    }
    const auto metade = [&](const char* valor, const char* natureza, const char* condicao) {
        return u"select A.UG, A.BALCO, "_qs + selecao + QLatin1String(valor) + QLatin1String(natureza)
            + u"from condia_tce a inner join CONPLA_TCE B on B.BALCO = A.BALCO "_qs + juncao + u"where "_qs + filtro
            + u"and "_qs + kClasse + u" = :CLASSE group by A.UG, A.BALCO "_qs + grupo + QLatin1String(condicao);
    };
    return metade(somas.debito, "'D' NATUREZA ", somas.condicaoDebito) + u"UNION "_qs
        + metade(somas.credito, "'C' NATUREZA ", somas.condicaoCredito);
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

// Runs one pass of a class in CdsMSCMov and appends a row per result row.
void acrescentaPasse(MotorGerador& motor, layouts::RecordTable& tabela, const QString& classe, TipoPasse passe,
                     int mes, const QString& ug)
{
    const int ano = motor.anoLayout();
    const Somas& somas = passe == TipoPasse::Periodo ? kMovimento : kSaldo;
    data::Query& cds = motor.CdsMSCMov;
    cds.setSql(consultaPasse(*motor.PCASP_OBJ, numeroClasse(classe), ano >= 2024, filtroPasse(passe, mes, ug), somas));
    cds.setParam(u"CLASSE"_qs, classe);
    cds.open();

    struct Presente {
        Item item;
        QString elemento;
        int coluna;   // the first of that name
    };
    std::vector<Presente> itens;
    for (const ItemMatriz& i : kItens)
        if (motor.existeCampoMSCMov(QLatin1String(i.coluna)))
            itens.push_back({i.item, i.elemento ? QLatin1String(i.elemento) : elementoFonte(ano),
                             cds.fieldIndex(QLatin1String(i.coluna))});
    const QString tipo = QLatin1String(tipoValor(passe));
    for (cds.first(); !cds.eof(); cds.next()) {
        const QString conta = cds.text(u"balco"_qs);
        tabela.append();
        tabela.setField(u"Conta"_qs, conta);
        // A stored amount the notation cannot take is left out and logged; the run goes on.
        try {
            tabela.setField(u"Valor"_qs, siap::formataCampo(u"V"_qs, 20, cds.text(u"valor"_qs), ano));
        } catch (const Error& e) {
            motor.gravaErro(u"E"_qs, u"Valor inválido na conta "_qs + conta + u": "_qs + e.message(), kCorrijaValor);
        }
        tabela.setField(u"TipoValor"_qs, tipo);
        tabela.setField(u"NaturezaValor"_qs, cds.text(u"natureza"_qs));
        for (const Presente& p : itens) {
            const QString texto = cds.text(p.coluna);
            if (p.item == Item::CO && !soDigitos(texto))
                motor.gravaErro(u"E"_qs,
                                u"Código orçamentário da fonte de recurso não numérico ("_qs + texto + u") na conta "_qs
                                    + conta,
                                kCorrijaValor);
            tabela.setField(p.elemento, valorItem(p.item, texto, passe, ano));
        }
        tabela.post();
    }
    cds.close();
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

    while (!CdsGeral.eof()) {
        const QString classe = CdsGeral.text(u"CC"_qs);
        acrescentaPasse(*this, tabela, classe, TipoPasse::Abertura, mes, ug);
        // A failed month leaves the class without movement rows; the file then carries the
        // database's message as a blocking problem instead of passing for complete.
        try {
            acrescentaPasse(*this, tabela, classe, TipoPasse::Periodo, mes, ug);
        } catch (const Error& e) {
            gravaErro(u"E"_qs,
                      u"Movimentação do mês da classe "_qs + classe + u" não gerada: "_qs
                          + QString(e.message()).replace(u'\n', u' '),
                      u"Corrija o problema apontado e gere o arquivo novamente!"_qs);
        }
        acrescentaPasse(*this, tabela, classe, TipoPasse::Encerramento, mes, ug);
        proximoRegistro();
        if (Cancelar)
            return;
    }
    finalizaArquivo(Tipo_Arq, kArquivo, tabela, tabela.rowCount());
}

} // namespace zumar::engine
