/*
 * Keeps the problems found during a run and words how the run ended. While writers work, gravaErro
 * adds rows to CdsLog and raises two pairs of flags, one for the current file and one for the
 * whole run. After a stop, marcaNaoAlcancados fills the file list with the files left out, and the
 * outcome messages search that same list for the place of the stop. informaResultado stores the
 * log before choosing its message from the run-wide flags and the list of files not written.
 */
#include "core/app_exception.h"
#include "core/data/database_error.h"
#include "core/data/error_cause.h"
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

namespace zumar::engine {

namespace {

// Compares the whole code, so just the exact one-letter values have a text; any other gives an
// empty string.
QString textoDoTipo(const QString& tipo)
{
    if (tipo == u"I")
        return QStringLiteral("Indicativo");
    if (tipo == u"E")
        return QStringLiteral("Impeditivo");
    return {};
}

// The wording doubles as a marker: marcaNaoAlcancados writes it into the status cells and
// arquivoDaParada later compares cells with it, so both must take it from here.
QString statusDaParada(MotorGerador::FimExecucao fim)
{
    return fim == MotorGerador::FimExecucao::Cancelada ? QStringLiteral("Não Gerado: geração cancelada")
                                                       : QStringLiteral("Não Gerado: geração interrompida");
}

// The file where a run stopped: the first row the stop left without its file, the one being
// written or, when the stop came between two files, the next one. Empty when none is left.
QString arquivoDaParada(const QObject* lstArqs, MotorGerador::FimExecucao fim)
{
    // When the control is missing or is no tree, the cast gives null, the loop below does not run
    // and the answer is empty.
    const auto* lista = qobject_cast<const QTreeWidget*>(lstArqs);
    for (int i = 0; lista && i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* linha = lista->topLevelItem(i);
        // Accepting both an empty status and the stop's own text makes the result the same before
        // and after marcaNaoAlcancados has marked the rows.
        if (linha->text(ColStatus).isEmpty() || linha->text(ColStatus) == statusDaParada(fim))
            return linha->text(ColArquivo);
    }
    return {};
}

// Says which files are complete: those before the one it names.
QString fraseDaParada(const QString& como, const QString& arquivo, int concluidos, int total)
{
    const QString onde =
        arquivo.isEmpty() ? QString() : QStringLiteral(" em \"%1\": esse arquivo e os seguintes não foram gerados").arg(arquivo);
    // The four values go in with a single arg call, so a percent sign inside a file name is not
    // taken for a placeholder. With 3 files done out of 10 it ends in "(3 de 10 arquivos
    // gerados)".
    return QStringLiteral("A geração dos arquivos foi %1%2 (%3 de %4 arquivos gerados).")
        .arg(como, onde, QString::number(concluidos), QString::number(total));
}

// The bar goes, as on a finished row: the list shows its cell again whenever it lays it out.
void marcaParada(QTreeWidget& lista, QTreeWidgetItem& linha, const QString& status)
{
    if (QWidget* celula = lista.itemWidget(&linha, ColStatus))
        if (auto* barra = celula->findChild<QProgressBar*>())
            barra->hide();
    marcaStatus(linha, status, StatusArquivo::ErrosImpeditivos, 4);
}

} // namespace

// Both flag pairs follow the same rule, but the outcome message reads just the run-wide one.
void MotorGerador::gravaErro(const QString& tipo, const QString& problema, const QString& correcao)
{
    Erro = true;
    ErroGeral = true;
    // "E" sticks: problems of kinds "I", "E", "I" in that order leave "E", so a later indicative
    // problem cannot hide a blocking one.
    if (ErroTipo != u"E")
        ErroTipo = tipo.left(1);
    if (ErroTipoGeral != u"E")
        ErroTipoGeral = tipo.left(1);
    if (!CdsLog.active()) {
        // The columns are defined once; a log that has its columns but is closed needs just
        // createDataSet.
        if (CdsLog.fields().empty())
            defineCamposLog(CdsLog);
        CdsLog.createDataSet();
    }
    // The order here is the column order of CdsLog, since the loop below writes by position.
    const QString valores[] = {Arquivo, textoDoTipo(tipo), problema, correcao};
    CdsLog.append();
    // Each text is cut to its column's size: with a size of 60, a text of 75 characters keeps its
    // first 60.
    for (int campo = 0; campo < 4; ++campo)
        CdsLog.setValue(campo, valores[campo].left(CdsLog.fields()[campo].size));
    CdsLog.post();
}

void MotorGerador::esvaziaLog()
{
    // An inactive log means no problem was logged yet, so there is nothing to empty and gravaErro
    // will create it when needed.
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
    // Tested before the database branch, so a memory shortage gets its own wording whatever class
    // of exception carries it.
    if (faltaDeMemoria(e))
        return kFaltaDeMemoria;
    // A DatabaseError that did not come from Firebird falls through to its own text; one from
    // Firebird with no known cause gets a general phrase instead.
    if (const auto* banco = dynamic_cast<const data::DatabaseError*>(&e); banco && banco->fromFirebird()) {
        const QString causa = data::causaPorCodigo(*banco);
        return causa.isEmpty() ? QStringLiteral("erro do banco de dados") : causa;
    }
    return textoDoErro(e);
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
    const QString status = statusDaParada(fim);
    auto* lista = qobject_cast<QTreeWidget*>(tela.lstArqs);
    if (lista) {
        QStringList vistos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            QTreeWidgetItem* linha = lista->topLevelItem(i);
            // Builds the same "GROUP/File.xml" form that m_marcados uses, so the two can be
            // compared below.
            vistos << linha->text(ColTipo) + u'/' + linha->text(ColArquivo);
            if (linha->text(ColStatus).isEmpty())
                marcaParada(*lista, *linha, status);
        }
        // Ticked files without a row get one, added in run order. "RREO/DespesaPorFuncao.xml"
        // splits at the first slash into the file for the first column and the group for the
        // third. The tree given to the constructor owns the new row.
        for (const QString& marcado : std::as_const(m_marcados))
            if (!vistos.contains(marcado))
                marcaParada(*lista, *new QTreeWidgetItem(lista, {marcado.section(u'/', 1), QString(), marcado.section(u'/', 0, 0)}),
                            status);
    }
    // QProgressBar itself replaces %v with its value and %m with its maximum.
    if (auto* barra = qobject_cast<QProgressBar*>(tela.p3))
        barra->setFormat((fim == FimExecucao::Cancelada ? QStringLiteral("Cancelada: ") : QStringLiteral("Interrompida: "))
                         + QStringLiteral("%v de %m arquivos"));
}

void MotorGerador::informaCancelamento()
{
    mensagem(fraseDaParada(QStringLiteral("cancelada"), arquivoDaParada(tela.lstArqs, FimExecucao::Cancelada), m_concluidos,
                           static_cast<int>(m_marcados.size()))
                 + u'\r' + pacoteIncompleto(),
             MsgTipo::Aviso, Botao::Ok);
}

// The end of a run that was not cancelled. A run that a writer broke off, or whose files did
// not all reach the disk, never reports success, and a log that could not be saved is still
// shown, from memory, this once.
void MotorGerador::informaResultado(FimExecucao fim, const std::exception* erro)
{
    // Filled just when storing the log fails, then added to whichever message follows, so that
    // failure does not replace the run's outcome. Exceptions other than Error pass through.
    QString logNaoGravado;
    try {
        errorlog::armazenaLog(CdsLog);
    } catch (const Error& e) {
        logNaoGravado = QStringLiteral("\rO log de erros desta geração não pôde ser gravado (%1); ele é mostrado agora e "
                                       "não ficará em \"Log de Erros\".")
                            .arg(e.message());
    }
    if (fim == FimExecucao::Interrompida) {
        const QString causa = erro ? causaDoErro(*erro) : QString();
        const QString detalhe = erro ? textoDoErro(*erro) : QString();
        // The detail is left empty when it would repeat the cause, as happens when causaDoErro
        // returned the error's own text.
        mensagem(fraseDaParada(QStringLiteral("interrompida"), arquivoDaParada(tela.lstArqs, fim), m_concluidos,
                               static_cast<int>(m_marcados.size()))
                     + QStringLiteral("\rCausa: %1.\r").arg(causa) + pacoteIncompleto() + logNaoGravado,
                 MsgTipo::Erro, Botao::Ok, detalhe == causa ? QString() : detalhe);
    } else if (!ArquivosNaoGerados.isEmpty()) {
        // The first arg call fills %1 with the count; the second fills %2 and %3 together, so a
        // percent sign in a reason stays as written.
        mensagem(QStringLiteral("Arquivos não gerados: %1! Motivo: %2\r%3\r").arg(ArquivosNaoGerados.size()).arg(MotivosNaoGerados.join(u' '),
                                                                                 ArquivosNaoGerados.join(u'\r'))
                     + QStringLiteral("Os arquivos anteriores com esses nomes ficaram como estavam. ") + pacoteIncompleto()
                     + logNaoGravado,
                 MsgTipo::Erro, Botao::Ok);
    } else if (ErroGeral && ErroTipoGeral == u"I") {
        mensagem(QStringLiteral("Arquivos gerados com erros Indicativos!") + logNaoGravado, MsgTipo::Aviso, Botao::Ok);
    } else if (ErroGeral) {
        // Reached for "E" and for any kind other than "I", so an unknown kind is reported as
        // blocking.
        mensagem(QStringLiteral("Arquivos gerados com erros Impeditivos!") + logNaoGravado, MsgTipo::Erro, Botao::Ok);
    } else {
        mensagem(QStringLiteral("Arquivos gerados com sucesso!") + logNaoGravado, MsgTipo::Informacao, Botao::Ok);
    }
    // Also applies to a finished run that left files unwritten, provided a problem was logged.
    if (ErroGeral && fim == FimExecucao::Concluida)
        imprimeLog();
}

} // namespace zumar::engine
