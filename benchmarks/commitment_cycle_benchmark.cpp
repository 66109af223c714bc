// The creditor and commitment-cycle files of a month of 100,000 commitments to a thousand
// creditors, each settled and paid, a tenth of them with a bid, through the writer families' harness.
#include "screen_environment.h"

using namespace zumar;

namespace {

// ZUMAR_BENCH_EMPENHOS makes a smaller month, for instruction counts under callgrind.
const int kEmpenhos = qEnvironmentVariableIsSet("ZUMAR_BENCH_EMPENHOS") ? qEnvironmentVariableIntValue("ZUMAR_BENCH_EMPENHOS") : 100000;
// The creditors the commitments are spread over, each named in the month.
const int kCredores = std::min(kEmpenhos, 1000);
const QStringList kArquivos = {u"Fornecedor"_qs, u"Empenho"_qs, u"ReforcoEmpenho"_qs, u"AnulacaoEmpenho"_qs,
                               u"LiquidacaoEmpenho"_qs, u"AnulacaoLiquidacaoEmpenho"_qs, u"PagamentoEmpenho"_qs,
                               u"AnulacaoPagamentoEmpenho"_qs, u"RetencaoEmpenho"_qs, u"AnulacaoRetencaoEmpenho"_qs};

// A March of commitments of the city hall (entity 7) to a thousand creditors, each settled and
// paid; every tenth has a bid, of a hundred processes half tenders and half direct contractings.
void preencheMes(data::Connection& c)
{
    c.executeDirect(u"insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME, CODAUDESP) values (7, 1, 7, 'PREFEITURA', '1234')"_qs);
    c.executeDirect(u"update CADCLI set EMPRESA = 7"_qs);
    c.executeDirect(u"insert into DESDIS (PK_DESDIS, DB, FICHA, EMPRESA, CODLO, PROJATIV, FONRO, EXTRA, BALCO)"
        " values (1, 1, 10, 7, '020100', '2001', '15000000000', 'N', '33903000')"_qs);
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into DESFOR (PK_DESFOR, DB, CODIF, AUDESP_NUMERO, NOMEFOR, CODTIP) "
        "values (:i, 1, 100 + :i, lpad(:i, 14, '0'), 'Papelaria São José ' || :i, 1); "
        "i = i + 1; end end").arg(kCredores));
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (1, 1, 1, 'PREGAO ELETRONICO')"_qs);
    c.executeDirect(u"insert into MODLIC (PK_MODLIC, DB, CODMOD, DESCMODLEI) values (2, 1, 2, 'DISPENSA DE LICITACAO')"_qs);
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= 100) do begin "
        "insert into PEGA_NUMERO_CODIGOS (CODIGO, NUMERO) values ('PL-' || :i, :i); "
        "insert into CADLICITACAO (PK_CADLICITACAO, DB, NLICITACAO, NUMLIC) values (:i, 1, :i, :i); "
        "insert into CADLIC (PK_CADLIC, DB, NUMLIC, EMPRESA, PROCLIC, COMP, DTHOM, CODMOD, PROCESSO, PROCESSO_ANO, DATAE) "
        "values (:i, 1, :i, 7, 'PL-' || :i, 3, date '2026-02-20', 1 + mod(:i, 2), :i || '/2026', 2026, date '2026-02-01'); "
        "i = i + 1; end end"));
    c.executeDirect(QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "while (i <= %1) do begin "
        "insert into DESPES (PK_DESPES, DB, PKEMP, NEMPG, DATAE, VADEM, TPEM, PRODU, FICHA, FK_DESDIS, CODIF, FK_DESFOR, CATEC, NUMLIC) "
        "values (:i, 1, :i, :i, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'OR', "
        "'Aquisição de material de expediente nº ' || :i, 10, 1, 101 + mod(:i, %2), 1 + mod(:i, %2), '3.3.90.30.00', "
        "case when mod(:i, 10) = 0 then 1 + mod(:i / 10, 100) end); "
        "insert into VIEWLIQ_DADOS (PK_VIEWLIQ_DADOS, DB, FK_DESPES, PKEMP, NUMSUB, DATAE, VADEM, DOC, PRODU) "
        "values (:i, 1, :i, :i, 1, dateadd(mod(:i, 28) day to date '2026-03-01'), 100 + mod(:i, 900), 'RECIBO', 'Entrega'); "
        "insert into RATEIO_PAGAMENTO (ID, DB, ORDPG, NUMEMP, VALOR, PKEMP, NUMSUB, ORDPGSEQ, DTLAN) "
        "values (:i, 1, 0, :i, 100 + mod(:i, 900), :i, 1, 0, dateadd(mod(:i, 28) day to date '2026-03-01')); "
        "i = i + 1; end end").arg(kEmpenhos).arg(kCredores));
}

} // namespace

int main(int argc, char** argv)
{
    return bench::rodaFamilia(argc, argv, {kArquivos, kEmpenhos, preencheMes});
}
