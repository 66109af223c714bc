#include "engine/engine.h"
#include "engine/writers/record_writer.h"

namespace zumar::engine {

namespace {

// The month of the transfer and the instalment 0, each as two digits.
const Campo kRepasse[] = {
    {"DataRepasse", "DTLAN", Formato::Data, 10},
    {"CodigoUnidadeGestoraDestino", "CODAUDESP"},
    {"Periodo", "PERIODO", Formato::Inteiro, 2},
    {"Parcela", "PARCELA", Formato::Inteiro, 2},
    {"Valor", "VALOR", Formato::Valor, 20},
};

const Campo kRecebimento[] = {
    {"DataRecebimento", "DTLAN", Formato::Data, 10},
    {"CodigoUnidadeGestoraOrigem", "CODAUDESP"},
    {"Periodo", "PERIODO", Formato::Inteiro, 2},
    {"Parcela", "PARCELA", Formato::Inteiro, 2},
    {"Valor", "VALOR", Formato::Valor, 20},
};

// The link goes as read: the package file escapes what XML reserves, while "S" would blank
// the "?", "&" and "," an address needs.
const Campo kJulgamento[] = {
    {"ExercicioJulgado", "EXERCICIO_JULGADO"},
    {"DataRecebimento", "DATA_RECEBIMENTO", Formato::Data, 10},
    {"DataSessaoVotacao", "DATA_SESSAO_VOTACAO", Formato::Data, 10},
    {"ResultadoVotacao", "RESULTADO_VOTACAO"},
    {"NumeroResolucaoDecisao", "NUMERO_RESOLUCAO", Formato::Texto, 50},
    {"DataPublicacao", "DATA_PUBLICACAO", Formato::Data, 10},
    {"VeiculoPublicacao", "VEICULO_PUBLICACAO"},
    {"LinkPublicacao", "LINK_PUBLICACAO"},
};

// Every transfer the table holds whose entity on `lado` has the given type, whatever its
// date or entity: each package reports them all again.
QString sqlTransferencia(const char* lado, int tipo)
{
    return uR"(select T.DTLAN, E.CODAUDESP, EXTRACT(MONTH  from T.DTLAN) as PERIODO, 0 as PARCELA, T.VALOR
from TRANSFENTIDADE T
inner join TABEMPRESA E on E.EMPRESA = T.)"_qs
        + QLatin1String(lado) + uR"(
where E.TIPO IN ()"_qs + QString::number(tipo) + u')';
}

} // namespace

void MotorGerador::geraRepasseDuodecimo()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"RepasseDuoDecimo"_qs, sqlTransferencia("ENTIDADEDESTINO", 1),
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kRepasse, linha, ano);
                  },
                  {u"RepasseDuodecimo.xml"_qs, {}});
}

void MotorGerador::geraRecebimentoDuodecimo()
{
    const int ano = anoLayout();
    geraRegistros(*this, u"RecebimentoDuoDecimo"_qs, sqlTransferencia("ENTIDADEORIGEM", 2),
                  [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
                      preencheCampos(tabela, kRecebimento, linha, ano);
                  },
                  {u"RecebimentoDuodecimo.xml"_qs, {}});
}

// Every judgement published up to the last day of the month, of any entity and any year.
void MotorGerador::geraJulgamentoContas()
{
    const int ano = anoLayout();
    const QString sql = uR"(select EXERCICIO_JULGADO, DATA_RECEBIMENTO, DATA_SESSAO_VOTACAO, NUMERO_RESOLUCAO,
    DATA_PUBLICACAO, VEICULO_PUBLICACAO, LINK_PUBLICACAO, RESULTADO_VOTACAO
from JULGAMENTO_CONTAS
where  DATA_PUBLICACAO <=')"_qs
        + UltMov.date().toString(u"dd.MM.yyyy"_qs) + u'\'';
    geraRegistros(*this, u"JulgamentoContas"_qs, sql, [ano](layouts::RecordTable& tabela, const data::DataSet& linha) {
        preencheCampos(tabela, kJulgamento, linha, ano);
    });
}

} // namespace zumar::engine
