/*
 * Produces files without records for the layouts listed here. Each public writer only passes a
 * file name and a table name to geraSoEnvelope, which starts the file, empties the table, runs a
 * token query and finishes the file. Start and finish must be given the same Tipo_Arq and file
 * name.
 */
#include "engine/engine.h"

namespace zumar::engine {

// A file the court's layout asks for but that no data of ours fills: it carries the envelope
// alone. The query only keeps the protocol's echo and progress bar; moving to its last row
// ends the result, so no record is appended.
void MotorGerador::geraSoEnvelope(const QString& arquivo, const QString& tabela)
{
    // When the file is not started, nothing else happens: the table keeps its rows, no query is
    // opened and the file is not finished.
    if (!iniciaArquivo(Tipo_Arq, arquivo))
        return;
    layouts::RecordTable& registros = _dmACP.table(tabela);
    // The table may still hold rows from earlier use; without this they would be passed on to
    // finalizaArquivo.
    registros.clear();
    abreConsulta(QStringLiteral("select first 1 * from tabempresa"), true);
    CdsGeral.last();
    // The count is read from the table after the clearing, not from the query, whose one row must
    // not count as a record.
    finalizaArquivo(Tipo_Arq, arquivo, registros, registros.rowCount());
}

// In this writer and those below, the file name is the table name plus ".xml"; keep the two in
// step when adding one.
void MotorGerador::geraAlteracaoAtaRegistroDePreco()
{
    geraSoEnvelope(QStringLiteral("AlteracaoAtaRegistroDePreco.xml"), QStringLiteral("AlteracaoAtaRegistroDePreco"));
}

void MotorGerador::geraItemAditivo()
{
    geraSoEnvelope(QStringLiteral("ItemAditivo.xml"), QStringLiteral("ItemAditivo"));
}

void MotorGerador::geraMetasExecucaoContrato()
{
    geraSoEnvelope(QStringLiteral("MetasExecucaoContrato.xml"), QStringLiteral("MetasExecucaoContrato"));
}

void MotorGerador::geraEtapaCronogramaFisico()
{
    geraSoEnvelope(QStringLiteral("EtapaCronogramaFisico.xml"), QStringLiteral("EtapaCronogramaFisico"));
}

void MotorGerador::geraCronogramaDesembolso()
{
    geraSoEnvelope(QStringLiteral("CronogramaDesembolso.xml"), QStringLiteral("CronogramaDesembolso"));
}

void MotorGerador::geraSituacaoConvenio()
{
    geraSoEnvelope(QStringLiteral("SituacaoConvenio.xml"), QStringLiteral("SituacaoConvenio"));
}

void MotorGerador::geraAditivoConvenio()
{
    geraSoEnvelope(QStringLiteral("AditivoConvenio.xml"), QStringLiteral("AditivoConvenio"));
}

void MotorGerador::geraCancelamentoConvenio()
{
    geraSoEnvelope(QStringLiteral("CancelamentoConvenio.xml"), QStringLiteral("CancelamentoConvenio"));
}

// Nothing here looks at the layout year, so whether a year calls for this file has to be settled
// outside this writer.
void MotorGerador::geraObra()
{
    geraSoEnvelope(QStringLiteral("Obra.xml"), QStringLiteral("Obra"));
}

void MotorGerador::geraOrdemServico()
{
    geraSoEnvelope(QStringLiteral("OrdemServico.xml"), QStringLiteral("OrdemServico"));
}

void MotorGerador::geraCadastroNacionalObras()
{
    geraSoEnvelope(QStringLiteral("CadastroNacionalObras.xml"), QStringLiteral("CadastroNacionalObras"));
}

void MotorGerador::geraAcompanhamento()
{
    geraSoEnvelope(QStringLiteral("Acompanhamento.xml"), QStringLiteral("Acompanhamento"));
}

void MotorGerador::geraMedicao()
{
    geraSoEnvelope(QStringLiteral("Medicao.xml"), QStringLiteral("Medicao"));
}

void MotorGerador::geraDocumentoResponsabilidadeTecnica()
{
    geraSoEnvelope(QStringLiteral("DocumentoResponsabilidadeTecnica.xml"),
                   QStringLiteral("DocumentoResponsabilidadeTecnica"));
}

void MotorGerador::geraAutorizacaoLicencaAmbiental()
{
    geraSoEnvelope(QStringLiteral("AutorizacaoLicencaAmbiental.xml"), QStringLiteral("AutorizacaoLicencaAmbiental"));
}

} // namespace zumar::engine
