#include "core/data/database_error.h"
#include "core/dm.h"
#include "core/messages.h"
#include "engine/engine.h"
#include "engine/log/log_file.h"
#include "engine/log/rel_log.h"
#include "engine/status_icons.h"
#include "engine/writer_protocol.h"

#include <QDir>
#include <QProgressBar>
#include <QTreeWidget>
#include <ibase.h>

namespace zumar::engine {

namespace {

QString textoDoTipo(const QString& tipo)
{
    if (tipo == u"I")
        return QStringLiteral("Indicativo");
    if (tipo == u"E")
        return QStringLiteral("Impeditivo");
    return {};
}

void marcaParada(QTreeWidget& lista, QTreeWidgetItem& linha, const QString& status)
{
    if (QWidget* celula = lista.itemWidget(&linha, ColStatus))
        celula->hide();
    marcaStatus(linha, status, StatusArquivo::ErrosImpeditivos, 4);
}

} // namespace

void MotorGerador::gravaErro(const QString& tipo, const QString& problema, const QString& correcao)
{
    Erro = true;
    ErroGeral = true;
    if (ErroTipo != u"E")
        ErroTipo = tipo.left(1);
    if (ErroTipoGeral != u"E")
        ErroTipoGeral = tipo.left(1);
    if (!CdsLog.active()) {
        if (CdsLog.fields().empty())
            defineCamposLog(CdsLog);
        CdsLog.createDataSet();
    }
    const QString valores[] = {Arquivo, textoDoTipo(tipo), problema, correcao};
    CdsLog.append();
    for (int campo = 0; campo < 4; ++campo)
        CdsLog.setValue(campo, valores[campo].left(CdsLog.fields()[campo].size));
    CdsLog.post();
}

void MotorGerador::esvaziaLog()
{
    if (!CdsLog.active())
        return;
    CdsLog.close();
    CdsLog.createDataSet();
}

void MotorGerador::imprimeLog()
{
    errorlog::imprimeLog(CdsLog);
}

QString causaDoErro(const std::exception& e)
{
    if (const auto* banco = dynamic_cast<const data::DatabaseError*>(&e); banco && banco->fromFirebird()) {
        struct Causa {
            long codigo;
            const char* texto;
        };
        static const Causa kCausas[] = {
            {isc_network_error, "o servidor de banco de dados não respondeu"},
            {isc_net_read_err, "a conexão com o servidor de banco de dados foi perdida"},
            {isc_net_write_err, "a conexão com o servidor de banco de dados foi perdida"},
            {isc_lost_db_connection, "a conexão com o servidor de banco de dados foi perdida"},
            {isc_att_shutdown, "a conexão com o servidor de banco de dados foi encerrada"},
            {isc_io_error, "erro de leitura ou gravação no arquivo da base de dados"},
            {isc_io_read_err, "erro de leitura no arquivo da base de dados"},
            {isc_io_write_err, "erro de gravação no arquivo da base de dados"},
            {isc_sort_err, "o banco de dados não conseguiu ordenar os dados da consulta (falta espaço temporário no servidor)"},
            {isc_sort_mem_err, "o banco de dados não conseguiu ordenar os dados da consulta (falta memória no servidor)"},
        };
        for (long codigo : banco->codes())
            for (const Causa& causa : kCausas)
                if (codigo == causa.codigo)
                    return QString::fromUtf8(causa.texto);
        return QStringLiteral("erro do banco de dados");
    }
    if (const auto* erro = dynamic_cast<const Error*>(&e))
        return erro->message();
    return QString::fromLocal8Bit(e.what());
}

QString MotorGerador::pacoteIncompleto() const
{
    return QStringLiteral("O pacote da pasta \"%1\" está incompleto: os arquivos gerados nesta execução substituíram os "
                          "anteriores; os demais são de uma geração anterior ou não existem.")
        .arg(QDir::toNativeSeparators(m_pastaPacote));
}

// The row being written when the run stopped, and a row for every file it did not reach.
void MotorGerador::marcaNaoAlcancados(FimExecucao fim)
{
    const QString status = fim == FimExecucao::Cancelada ? QStringLiteral("Não Gerado: geração cancelada")
                                                         : QStringLiteral("Não Gerado: geração interrompida");
    auto* lista = qobject_cast<QTreeWidget*>(tela.lstArqs);
    if (lista) {
        QStringList vistos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* linha = lista->topLevelItem(i);
            vistos << linha->text(ColTipo) + u'/' + linha->text(ColArquivo);
            if (linha->text(ColStatus).isEmpty())
                marcaParada(*lista, *linha, status);
        }
        for (const QString& marcado : std::as_const(m_marcados))
            if (!vistos.contains(marcado))
                marcaParada(*lista, *new QTreeWidgetItem(lista, {marcado.section(u'/', 1), QString(), marcado.section(u'/', 0, 0)}),
                            status);
    }
    if (auto* barra = qobject_cast<QProgressBar*>(tela.p3))
        barra->setFormat((fim == FimExecucao::Cancelada ? QStringLiteral("Cancelada: ") : QStringLiteral("Interrompida: "))
                         + QStringLiteral("%v de %m arquivos"));
}

void MotorGerador::informaCancelamento()
{
    mensagem(QStringLiteral("A geração dos arquivos foi cancelada em \"%1\" (%2 de %3 arquivos gerados).\r")
                     .arg(Arquivo)
                     .arg(m_concluidos)
                     .arg(m_marcados.size())
                 + pacoteIncompleto(),
             MsgTipo::Aviso, Botao::Ok);
}

// The end of a run that was not cancelled. A run that a writer broke off, or whose files did
// not all reach the disk, never reports success, and a log that could not be saved is still
// shown, from memory, this once.
void MotorGerador::informaResultado(FimExecucao fim, const QString& causa)
{
    QString logNaoGravado;
    try {
        errorlog::armazenaLog(CdsLog);
    } catch (const Error& e) {
        logNaoGravado = QStringLiteral("\rO log de erros desta geração não pôde ser gravado (%1); ele é mostrado agora e "
                                       "não ficará em \"Log de Erros\".")
                            .arg(e.message());
    }
    if (fim == FimExecucao::Interrompida)
        mensagem(QStringLiteral("A geração dos arquivos foi interrompida em \"%1\" (%2 de %3 arquivos gerados).\rCausa: %4.\r")
                         .arg(Arquivo)
                         .arg(m_concluidos)
                         .arg(m_marcados.size())
                         .arg(causa)
                     + pacoteIncompleto() + logNaoGravado,
                 MsgTipo::Erro, Botao::Ok);
    else if (!ArquivosNaoGerados.isEmpty())
        mensagem(QStringLiteral("Arquivos não gerados: %1! Motivo: %2\r%3\r").arg(ArquivosNaoGerados.size()).arg(MotivosNaoGerados.join(u' '),
                                                                                 ArquivosNaoGerados.join(u'\r'))
                     + QStringLiteral("Os arquivos anteriores com esses nomes ficaram como estavam. ") + pacoteIncompleto()
                     + logNaoGravado,
                 MsgTipo::Erro, Botao::Ok);
    else if (ErroGeral && ErroTipoGeral == u"I")
        mensagem(QStringLiteral("Arquivos gerados com erros Indicativos!") + logNaoGravado, MsgTipo::Aviso, Botao::Ok);
    else if (ErroGeral)
        mensagem(QStringLiteral("Arquivos gerados com erros Impeditivos!") + logNaoGravado, MsgTipo::Erro, Botao::Ok);
    else
        mensagem(QStringLiteral("Arquivos gerados com sucesso!") + logNaoGravado, MsgTipo::Informacao, Botao::Ok);
    if (ErroGeral && fim == FimExecucao::Concluida)
        imprimeLog();
}

} // namespace zumar::engine
