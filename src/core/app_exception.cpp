/*
 * Turns exceptions into Portuguese message boxes and, where the main connection has been lost,
 * reopens it. AppException picks one route, mainly by the exception's dynamic type; database
 * errors go on to erroDeBanco, which tries field, status-code and connection cases before falling
 * back on the text table of tabelaMensagens. trataErroEspecifico is a separate entry that works on
 * the error's text and may look things up over a short-lived connection of its own. The shared
 * state is DM->Conexao, which reconecta closes and opens, and the flag behind tratadorInstalado.
 * An error thrown by a reopen comes back to AppException, which shows it without trying another
 * reopen.
 */
#include "core/app_exception.h"

#include "core/data/connection.h"
#include "core/data/firebird_client.h"
#include "core/dm.h"
#include "core/ini_file.h"
#include "core/installation.h"
#include "core/messages.h"
#include "core/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <cerrno>
#include <ibase.h>
#include <new>

namespace zumar {

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
// The menu path the three structure messages below have in common; each puts it between its own
// opening and closing text.
const QString kComo = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");

// Holds the flag in a function-local static, so it is initialised on first use and returned by
// reference for instalaTratadorExcecao to set. AppException does not consult it.
bool& instalado()
{
    static bool valor = false;
    return valor;
}

// Short form of caixaMensagem for the common case. Note the argument order: the text comes first
// here, the title first there.
void informa(const QString& texto, MsgTipo tipo = MsgTipo::Informacao, const QString& titulo = kAtencao)
{
    caixaMensagem(titulo, texto, tipo);
}

// An empty name still gives a box, with nothing between the quotes; that happens when
// linhaSeguinte finds no line after its marker.
void tabelaDesconhecida(const QString& nome)
{
    informa(QStringLiteral("A Tabela \"") + nome + QStringLiteral("\" não foi encontrada no banco de dados !! \r")
                + QStringLiteral("Atualize a estrutura dos arquivos!!!\r") + kComo + QStringLiteral("\r\r")
                + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                                 "pelo atualizador automático ou pela internet no site. "),
            MsgTipo::Informacao, kEstrutura);
}

void colunaDesconhecida(const QString& nome)
{
    informa(QStringLiteral("O Campo \"") + nome + QStringLiteral("\" não foi encontrado na tabela !! \r")
                + QStringLiteral("Atualize a estrutura dos arquivos!!!\r") + kComo + QStringLiteral("\r\r")
                + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                                 "através do módulo \"atualizador automático via internet\" ou pelo site."),
            MsgTipo::Informacao, kEstrutura);
}

// Unlike colunaDesconhecida this one can name the table too, because its callers have the data
// set's name and not just the column from the server's text.
void campoNaoEncontrado(const QString& campo, const QString& tabela)
{
    informa(QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela ") + tabela
                + QStringLiteral("!! \rAtualize a estrutura dos arquivos!!!\r") + kComo + QStringLiteral("\r\r")
                + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                                 "pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site."),
            MsgTipo::Informacao, kEstrutura);
}

// Reopens the main connection. Variant 3 also lets the next connect skip the file test.
// The parameter list of the connection is never shown: it carries the database's location
// and credentials.
void reconecta(int variante, const QString& mensagem, bool avisa = true)
{
    if (avisa)
        informa(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + mensagem);
    // Without the data module there is no connection to reopen; the user has had the notice by
    // then if avisa was set.
    if (!DM)
        return;
    DM->Conexao.tag = 1;
    // Only the close is guarded. Whatever open throws further down leaves this function and
    // reaches the catch blocks of AppException, which tell the user that the reconnect failed.
    try {
        DM->Conexao.close();
    } catch (const Error&) {
        // a lost attachment cannot detach; it is dropped all the same
    }
    // Set after the close and before the open, so that the open sees 33 instead of the 1 given
    // above. Variants 1 and 2 behave alike here.
    if (variante == 3)
        DM->Conexao.tag = 33;
    DM->Conexao.open();
}

// The text between "Field" and the next quote, and the data set before it, of the class
// library's "<data set>: Field '<name>' ..." messages.
void campoEDados(const QString& m, QString& campo, QString& dados)
{
    // Callers have checked that "Field" is present, so p is not negative. For "Clientes: Field
    // 'NOME' not found" p is 10: the left 8 characters give "Clientes", dropping the colon and
    // blank, and p + 6 lands on the opening quote, which the next step skips to leave "NOME".
    const qsizetype p = m.indexOf(QLatin1String("Field"));
    // The floor of 0 matters when the message starts with "Field": left() with a negative count
    // would return the whole message as the data set's name.
    dados = m.left(std::max<qsizetype>(0, p - 2));
    const QString resto = m.mid(p + 6);
    const QString nome = resto.mid(1);
    const qsizetype aspa = nome.indexOf(u'\'');
    campo = aspa < 0 ? nome : nome.left(aspa);
}

// Rewrites a range error in Portuguese. "150 is not a valid value for field 'PercPerda'. The
// allowed range is 0 to 100" yields the value 150, the field "Percentual da Perda" and the limits
// 0 and 100. The value and the upper limit are shown with a percent sign whatever the field is.
QString mensagemFaixa(const QString& m)
{
    const QString invalido = QStringLiteral("is not a valid value for field");
    const QString faixa = QStringLiteral("The allowed range is");
    const qsizetype p1 = m.indexOf(invalido);
    const qsizetype p2 = m.indexOf(faixa, p1);
    // the "to" of the range, looked for after the range text so that a value holding "to" cannot mislead it
    const qsizetype p3 = p2 < 0 ? -1 : m.indexOf(QLatin1String(" to "), p2 + faixa.size());
    // All three markers must be found, since the cuts below are computed from their positions. A
    // message lacking one is returned untouched, so the user still sees the original text.
    if (p1 < 0 || p2 < 0 || p3 < 0)
        return m;
    const QString valor = m.left(p1).trimmed();
    QString campo = m.mid(p1 + invalido.size(), p2 - p1 - invalido.size()).trimmed();
    // What lies between the two markers is the quoted name and the full stop that ends the
    // sentence, such as 'PercPerda'. with its quotes. Both have to go before the comparisons with
    // the bare field names.
    campo.remove(u'\'');
    if (campo.endsWith(u'.'))
        campo.chop(1);
    if (campo == QLatin1String("PercConsumo"))
        campo = QStringLiteral("Percentual de Consumo");
    else if (campo == QLatin1String("PercPerda"))
        campo = QStringLiteral("Percentual da Perda");
    const QString baixo = m.mid(p2 + faixa.size(), p3 - p2 - faixa.size()).trimmed();
    // The 4 is the length of " to " with its blanks; everything after it counts as the upper
    // limit.
    const QString alto = m.mid(p3 + 4).trimmed();
    return QStringLiteral("O Valor Informado de: <") + valor + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + campo
        + QStringLiteral(">  deve estar entre  <") + baixo + QStringLiteral(">  e  <") + alto + QStringLiteral("%>");
}

// The database-message table; `variante` is the reconnect of its last rows.
void tabelaMensagens(const QString& m, int variante)
{
    // The rows are tried from top to bottom and the first match wins, so a specific text must
    // stand before a looser one that would also match it. Rows that test u ignore case, those that
    // test m need the exact case. The variables declared inside the conditions stay visible in the
    // later branches.
    const QString u = m.toUpper();
    QString campo, dados;
    if (m.contains(QLatin1String("Field")) && u.contains(QLatin1String("NOT FOUND"))) {
        campoEDados(m, campo, dados);
        campoNaoEncontrado(campo, dados);
    } else if (m.contains(QLatin1String("Field")) && u.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE"))) {
        campoEDados(m, campo, dados);
        informa(QStringLiteral("O Tipo do Campo \"") + campo + QStringLiteral("\" foi modificado !!  \r")
                    + QStringLiteral("Atualize a estrutura dos arquivos!!!\r")
                    + QStringLiteral("Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                                     "\"Correção da Estrutura\"!!!\r\r")
                    + QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" pela internet no site."),
                MsgTipo::Informacao, kEstrutura);
    } else if (m == QLatin1String("Key violation")) {
        // This row needs the message to be exactly these words. A longer text containing them
        // falls to the later "Key violation" row, which adds the original message because it may
        // hold details.
        informa(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), MsgTipo::Aviso);
    } else if (m == QLatin1String("Master has detail records. Cannot delete or modify.")) {
        informa(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\rVerifique e tente novamente..."));
    } else if (m.contains(QLatin1String("a valid date"))) {
        informa(QStringLiteral("Data inválida, favor redigitá-la."));
    } else if (const qsizetype p = m.indexOf(QLatin1String("must have a value")); p >= 0) {
        // For "Field 'NOME' must have a value" p is 13: position 6 is just after "Field " and the
        // length p - 7 = 6 takes 'NOME' with its quotes, without the blank after it. The floor of
        // 0 keeps a short prefix from giving a negative length, which mid() reads as "up to the
        // end".
        informa(QStringLiteral("O Campo ") + m.mid(6, std::max<qsizetype>(0, p - 7)) + QStringLiteral(" deve ser preenchido!!"));
    } else if (m.contains(QLatin1String("Record locked by another user"))) {
        informa(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\rVerifique, ou tente mais tarde."));
    } else if (m == QLatin1String("Record/Key deleted")) {
        informa(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    } else if (const qsizetype f = m.indexOf(QLatin1String("Field:")); m.contains(QLatin1String("Field value required")) && f >= 0) {
        // Takes at most 28 characters after "Field:", so text that follows the name within that
        // span is shown with it.
        informa(QStringLiteral("O Campo ") + m.mid(f + 6, 28) + QStringLiteral(" deve ser preenchido!!"));
    } else if (m == QLatin1String("Cannot perform this operation on a closed dataset")) {
        informa(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    } else if (m.contains(QLatin1String("There is no default printer currently selected"))) {
        informa(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    } else if (const qsizetype a = m.indexOf(QLatin1String("File:")); m.contains(QLatin1String("Table does not exist")) && a >= 0) {
        informa(QStringLiteral("O Arquivo não existe. -> ") + m.mid(a + 5));
    } else if (m.contains(QLatin1String("Dataset not in edit or insert mode"))) {
        informa(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    } else if (m.contains(QLatin1String("Cannot focus a disable"))) {
        informa(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    } else if (m.contains(QLatin1String("empty dataset"))) {
        informa(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    } else if (m.contains(QLatin1String("Circular datalinks are not"))) {
        informa(QStringLiteral("Ocorreu um Circular Datalink!!"));
    } else if (m.contains(QLatin1String("is not a valid floating point"))) {
        informa(QStringLiteral("Número inválido favor redigitá-lo!"));
    } else if (m.contains(QLatin1String("Key violation"))) {
        informa(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m);
    } else if (m.contains(QLatin1String("Invalid input value."))) {
        informa(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"));
    } else if (m.contains(QLatin1String("is not a valid value for field"))) {
        // Only the field part of the range message is tested here; mensagemFaixa hands the text
        // back unchanged if the range itself is missing.
        informa(mensagemFaixa(m));
    } else if (u.contains(QLatin1String("UNABLE TO COMPLETE"))) {
        // The one row that acts besides telling: it closes and reopens the main connection, and
        // may therefore throw.
        reconecta(variante, m);
    } else if (!m.isEmpty()) {
        // Text that no row knows is shown as it came. An empty message shows nothing at all.
        informa(m);
    }
}

// Firebird names the missing object on the line after "Table unknown" / "Column unknown".
QString linhaSeguinte(const QString& m, const QString& marca)
{
    const QStringList linhas = m.split(u'\n');
    for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
        if (linhas[i].contains(marca, Qt::CaseInsensitive)) {
            QString nome = linhas[i + 1].trimmed();
            if (nome.startsWith(u'-'))
                nome.remove(0, 1);
            // Trimmed a second time for a blank between the dash and the name.
            return nome.trimmed();
        }
    return {};
}

// Firebird status codes, compared through hasCode. Testing the code instead of the text keeps
// these cases independent of the wording of the server's message.
constexpr long isc_dsql_field_err = 335544578L;
constexpr long isc_net_read_err = 335544726L;
constexpr long isc_net_write_err = 335544727L;

// The server went away: the attachment is dead, and only a reconnect brings the program back.
// Firebird on Linux says so without the "Unable to complete" text of a failed connect.
bool conexaoPerdida(const data::DatabaseError& e)
{
    return e.message().toUpper().contains(QLatin1String("UNABLE TO COMPLETE")) || e.hasCode(isc_net_read_err)
        || e.hasCode(isc_net_write_err);
}
constexpr long isc_dsql_relation_err = 335544580L;

// Chooses the treatment of a database error. The order counts: the library's own errors, which
// carry no Firebird origin, are split off first, then the codes that deserve a message naming the
// table or column, then the lost connection, and only then the general tables.
void erroDeBanco(const data::DatabaseError& e)
{
    const QString m = e.message();
    if (e.isFieldNotFound()) {
        campoNaoEncontrado(e.field(), e.dataSet());
    } else if (!e.fromFirebird()) {
        // Errors not raised by Firebird have only their text to go by, so the status-code tests
        // below are skipped for them.
        tabelaMensagens(m, 2);
    } else if (m.toLower().contains(QLatin1String("cannot load vendor library")) && m.toLower().contains(QLatin1String("architecture"))) {
        informa(QStringLiteral("DLL de conexão “FBCLIENT.DLL” do Firebird instalado no servidor deve ser de mesma versão e 32 bits (x86).\r\r") + m,
                MsgTipo::Erro);
    } else if (e.hasCode(isc_dsql_relation_err)) {
        tabelaDesconhecida(linhaSeguinte(m, QStringLiteral("Table unknown")));
    } else if (e.hasCode(isc_dsql_field_err)) {
        colunaDesconhecida(linhaSeguinte(m, QStringLiteral("Column unknown")));
    } else if (conexaoPerdida(e)) {
        // Must be asked before traduzErroIB: its table has a text for 335544726, the value of
        // isc_net_read_err, and would settle the case with a message and no reopening.
        reconecta(1, m);
    } else if (!traduzErroIB(e)) {
        // The text table is the last resort, used only when none of the error's codes has a
        // translation.
        tabelaMensagens(m, 1);
    }
}

// For exceptions that are not database errors but may carry a database message in their text, with
// no codes to test. It recognises unknown table, unknown column and failed connect, and shows
// anything else as it is.
void outroErro(const QString& m)
{
    const QString u = m.toUpper();
    if (u.contains(QLatin1String("TABLE UNKNOWN"))) {
        // "Table unknown" and the line break after it make 14 characters, so the name is cut out
        // correctly when the message opens with these words. "Table unknown", break, "CLIENTES"
        // gives "CLIENTES"; anything after the next break is dropped.
        const QString resto = m.mid(14);
        tabelaDesconhecida(resto.left(resto.indexOf(u'\n') < 0 ? resto.size() : resto.indexOf(u'\n')));
    } else if (const qsizetype p = u.indexOf(QLatin1String("UNKNOWN")); u.contains(QLatin1String("COLUMN UNKNOWN")) && p >= 0) {
        // The name starts 8 characters after the position of "UNKNOWN": seven for the word and one
        // for the separator. In "Column unknown", break, "NOME", p is 7 and the name begins at 15.
        const QString resto = m.mid(p + 8, 19999);
        colunaDesconhecida(resto.left(resto.indexOf(u'\n') < 0 ? resto.size() : resto.indexOf(u'\n')));
    } else if (u.contains(QLatin1String("UNABLE TO COMPLETE"))) {
        reconecta(3, m);
    } else {
        informa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + m);
    }
}

// What is left of an error the user has been told: a lost main connection is reopened quietly.
void recupera(const ErroInformado& informado)
{
    // Rethrowing is the way to get at the type inside an exception_ptr. The pointer must not be
    // null, as std::rethrow_exception requires. If the reopen fails, its exception is thrown from
    // inside the first handler, so the second one, a sibling, does not swallow it and it travels
    // on to AppException.
    try {
        std::rethrow_exception(informado.original());
    } catch (const data::DatabaseError& e) {
        if (conexaoPerdida(e))
            reconecta(1, e.message(), false);
    } catch (const std::exception&) {
        // told already, and nothing to reopen
    }
}

// Said in Portuguese whatever ran out of memory; the database engine's own text is the detail.
void memoriaEsgotada(const std::exception& e)
{
    // Anything that is not a DatabaseError, such as std::bad_alloc, gives a null pointer here and
    // the box is shown with an empty detail.
    const auto* banco = dynamic_cast<const data::DatabaseError*>(&e);
    MessageSeam::mostra({kAtencao,
                         QStringLiteral("Falta de memória no computador: a operação não pôde ser concluída.\r"
                                        "Feche outros programas e tente novamente."),
                         MsgTipo::Erro, Botao::Ok, banco ? banco->message() : QString()});
}

} // namespace

void instalaTratadorExcecao()
{
    instalado() = true;
}

bool tratadorInstalado()
{
    return instalado();
}

// The message is left empty because the user has already seen the error. The exception_ptr shares
// ownership of the original and keeps it alive for recupera to examine.
ErroInformado::ErroInformado(std::exception_ptr original) : Error(QString()), m_original(std::move(original))
{
}

const QString kFaltaDeMemoria = QStringLiteral("falta de memória no computador");

// Recognises lack of memory in three shapes: a failed allocation in this program, the engine's own
// status code, and an operating system error reported through the engine. EAGAIN alone is not
// enough, since it also stands for passing conditions; it counts only together with
// "pthread_create" in the message.
bool faltaDeMemoria(const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return true;
    const auto* banco = dynamic_cast<const data::DatabaseError*>(&e);
    if (!banco)
        return false;
    // A thread the engine could not start (its lock manager's, at an attach) had no memory for its stack.
    const bool linhaNaoIniciada = banco->systemError() == EAGAIN && banco->message().contains(QLatin1String("pthread_create"));
    return banco->hasCode(isc_virmemexh) || banco->systemError() == ENOMEM || linhaNaoIniciada;
}

// An Error keeps its own message even when memory is the cause, because that test comes first; the
// fixed memory text is for exceptions outside that hierarchy. The rest have only what(), read as
// text in the local 8-bit encoding.
QString textoDoErro(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const Error*>(&e))
        return erro->message();
    if (faltaDeMemoria(e))
        return kFaltaDeMemoria;
    return QString::fromLocal8Bit(e.what());
}

void AppException(const std::exception& e)
{
    if (dynamic_cast<const data::fb::StopRequested*>(&e))
        return;   // the program was asked to stop while it waited for a server: it ends, nothing to tell
    // ErroInformado is tested first: it is an Error with an empty message, and further down it
    // would end in outroErro as a second, blank error box. Lack of memory comes before
    // DatabaseError because a database error can also mean that, and erroDeBanco would treat it as
    // an ordinary one. The catch blocks exist for the reopening: after a lost connection,
    // reconecta may throw from within any of these routes.
    try {
        if (const auto* informado = dynamic_cast<const ErroInformado*>(&e))
            recupera(*informado);
        else if (faltaDeMemoria(e))
            memoriaEsgotada(e);
        else if (const auto* base = dynamic_cast<const BaseIndisponivel*>(&e))
            caixaMensagem(QStringLiteral("Erro na Base de Dados"), base->message(), MsgTipo::Erro);
        else if (const auto* banco = dynamic_cast<const data::DatabaseError*>(&e))
            erroDeBanco(*banco);
        else if (const auto* conversao = dynamic_cast<const ConversionError*>(&e))
            informa(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa permitida! "
                                   "O seguinte Erro Ocorreu:") + conversao->message());
        else
            outroErro(textoDoErro(e));
    } catch (const BaseIndisponivel& novo) {
        caixaMensagem(QStringLiteral("Erro na Base de Dados"), novo.message(), MsgTipo::Erro);
    } catch (const data::fb::StopRequested&) {
        // a reconnect that a stop request gave up on
    } catch (const std::exception& novo) {
        // a reconnect that fails: its error is shown in turn, once
        informa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + textoDoErro(novo));
    }
}

// Shows the Portuguese text for the first of the error's codes that has one and returns true. On
// false nothing has been shown, and the caller must tell the user itself; erroDeBanco does so
// through tabelaMensagens.
bool traduzErroIB(const data::DatabaseError& e)
{
    static const QHash<long, QString> mensagens = {
        {335544321, QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")},
        {335544324, QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa")},
        {335544346, QStringLiteral("Tabelas de Sistema Corrompidas")},
        {335544363, QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")},
        {335544375, QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r"
                                   "(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está "
                                   "sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE "
                                   "SERVER está ativo")},
        {335544402, QStringLiteral("Internal ERROR. ")},
        {335544415, QStringLiteral("Internal ERROR. ")},
        {335544404, QStringLiteral("O Banco de Dados está corrompido.\rAnote o módulo que você está operando e entre em contato "
                                   "com o suporte técnico.")},
        {335544451, QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por outro Usuário")},
        {335544466, QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos")},
        {335544472, QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador")},
        {335544517, QStringLiteral("Exceção encontrata no banco de dados. ")},
        {335544531, QStringLiteral("Voce não pode entrar com um Registro NULO.")},
        {335544665, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")},
        {335544676, QStringLiteral("Falta de Memória no Servidor Interbase")},
        {335544706, QStringLiteral("O Nome do Servidor não foi Encontrado ")},
        {335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ")},
        {335544722, QStringLiteral("Erro na Conexão de Rede Local ")},
        {335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")},
        {335544741, QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \r"
                                   "localidade selecionada ou tente mais tarde.")},
        {335544751, QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")},
        {335544753, QStringLiteral("Usuário Já Existente no Interbase")},
        {335544754, QStringLiteral("Erro Adicionando Usuário")},
        {335544755, QStringLiteral("Erro Modificando dados do Usuário")},
        {335544756, QStringLiteral("Erro deletando Usuário do Servidor Interbase")},
    };
    // texts that end in a blank, and the access error, carry the database's own message
    static const QList<long> comMensagem = {335544324, 335544402, 335544415, 335544472, 335544517, 335544706, 335544721, 335544722};
    // Codes without a translation are passed over, not treated as a failure, so a general leading
    // code does not hide a known one behind it. At most one box is shown, even if several codes
    // are in the table.
    for (long codigo : e.codes()) {
        const auto it = mensagens.constFind(codigo);
        if (it == mensagens.constEnd())
            continue;
        // For 335544721 the database's message is appended to the text; for 335544665, which is
        // not in the list, the text stands alone.
        informa(comMensagem.contains(codigo) ? *it + e.message() : *it);
        return true;
    }
    return false;
}

// Copies from posicao through the next double quote, that quote included, on a new line. With the
// text "FK_ITEM" in quotes and posicao on the F, the result ends in ITEM and its closing quote. If
// no quote follows, the rest of the text is copied.
QString copiaAteAspas(const QString& texto, qsizetype posicao)
{
    const qsizetype aspa = texto.indexOf(u'"', posicao);
    return u'\n' + (aspa < 0 ? texto.mid(posicao) : texto.mid(posicao, aspa - posicao + 1));
}

namespace {

// A throw-away connection to the main database, as the connection test makes it.
data::DataSet consultaAvulsa(const QString& sql)
{
    // Built from the ini file and the installation data instead of DM->Conexao, so the lookup
    // neither needs nor disturbs the main connection. With Ano = 2024 the file name is
    // KRDO2024.FDB. The connection is local and ends with this call, while the data set is
    // returned to the caller.
    const IniFile ini = IniFile::cached(krdoIniPath());
    data::Connection conexao(QStringLiteral("avulsa"));
    conexao.parameters().database = caminhoBase(QStringLiteral("B")) + QStringLiteral("KRDO")
        + ini.readString(QStringLiteral("KRDO"), QStringLiteral("Ano")) + QStringLiteral(".FDB");
    conexao.parameters().user = Installation::current().databaseUser;
    conexao.parameters().password = Installation::current().databasePassword;
    return conexao.query(sql);
}

// The value is trimmed because violacaoDeDetalhe compares it for equality with "N" and "ME"; a
// trailing blank would make those comparisons fail.
QString parametro(const QString& nome)
{
    return consultaAvulsa(QStringLiteral("SELECT A.* FROM CONFIG_KRDO A WHERE A.modulo = 'CONTAS' AND A.parametro = '%1' ").arg(nome)
                          + filtraDB(QStringLiteral("A"), QStringLiteral("AND")))
        .text(QStringLiteral("VALOR"))
        .trimmed();
}

void caixaErro(const QString& texto)
{
    // Pending events are handled before the box opens, so slots and repaints already queued may
    // run at this point.
    QCoreApplication::processEvents();
    caixaMensagem(QStringLiteral("Erro"), texto, MsgTipo::Erro);
}

void caixaAviso(const QString& texto)
{
    QCoreApplication::processEvents();
    caixaMensagem(kAtencao, texto, MsgTipo::Aviso);
}

// Explains one particular unique-key violation, and only if all four name fragments occur in the
// upper-case text u. Returns true once the user has been told; the original text t is used for the
// display.
bool violacaoDeDetalhe(const QString& t, const QString& u)
{
    if (!(u.contains(QLatin1String("UNQ1_DESCON_DETALHE")) && u.contains(QLatin1String("_RECEIT_DESCON_DETALHE"))
          && u.contains(QLatin1String("_DESCSUB")) && u.contains(QLatin1String("_SUBORD"))))
        return false;
    try {
        const QString receita = parametro(QStringLiteral("RECEITA_DETALHE"));
        const QString desconto = parametro(QStringLiteral("CTA_PAG_DESCO"));
        // The explanation applies when the first parameter is "N" or "ME" or the second is "N".
        // With "S" in both, for instance, the function declines and the caller goes on with its
        // other tests.
        if (receita != QLatin1String("N") && receita != QLatin1String("ME") && desconto != QLatin1String("N"))
            return false;
        caixaAviso(QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\r"
                                  "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                                  "Detalhamento da Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente igual "
                                  "o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente do "
                                  "Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do problema: \r") + t);
        return true;
    } catch (const Error&) {
        // The lookup runs while another error is being handled, so its own failure must not
        // replace that error: the answer is just "not handled".
        return false;
    }
}

// Looks up who blocked the database and adds the name and message to the box. If BLOQBANCO is not
// "S" the plain error text is shown instead; both count as handled. False after a match means the
// lookup failed, and the caller's general message then takes over.
bool bancoBloqueado(const QString& t, const QString& u)
{
    if (!u.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) && !u.contains(QStringLiteral("FALHA CATASTRÓFICA")))
        return false;
    try {
        const data::DataSet cadcli = consultaAvulsa(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        if (cadcli.text(QStringLiteral("BLOQBANCO")) == QLatin1String("S"))
            caixaErro(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                                     "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ")
                      + cadcli.text(QStringLiteral("BLOQNOME")) + QStringLiteral("\rMensagem do usuário: ")
                      + cadcli.text(QStringLiteral("BLOQMSG")) + QStringLiteral("\r\rErro:") + t);
        else
            caixaErro(t);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

// Tells the user about an error by the words found in its text. The tests are separate ifs and not
// a chain, so a text that contains both "DEADLOCK" and "FK_" brings up two boxes. tratado only
// decides whether the general box at the end is needed; the result is true in every case.
bool trataErroEspecifico(const QString& t)
{
    // QString's upper-casing covers accented letters too, which the comparisons with "OPERAÇÃO"
    // and "CATASTRÓFICA" depend on.
    const QString u = t.toUpper();
    bool tratado = violacaoDeDetalhe(t, u);
    if (u.contains(QLatin1String("DEADLOCK"))) {
        caixaAviso(QStringLiteral("Ocorreram Problemas com conflito de transação! \r\rTente novamente! Se persistir o problema entre "
                                  "em contato com seu representante ou suporte técnico, informando o problema abaixo.\r\r"
                                  "Descrição do problema: \r") + t);
        tratado = true;
    }
    // The position is kept, not just the match, so that the box can quote the constraint's name
    // from there on through copiaAteAspas.
    if (const qsizetype p = u.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); p >= 0) {
        caixaErro(QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir "
                                 "uma anulação! \rA Operação será cancelada.\r\r Checagem:") + copiaAteAspas(t, p));
        tratado = true;
    }
    if (const qsizetype p = u.indexOf(QLatin1String("FK_")); p >= 0) {
        caixaErro(QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou excluir...\r"
                                 "A Operação será cancelada.\r\r Erro de chave estrangeira:") + copiaAteAspas(t, p));
        tratado = true;
    }
    if (u.contains(QLatin1String("UNIQUE INDEX")) || u.contains(QLatin1String("PK_"))) {
        caixaErro(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será cancelada.\r") + u);
        tratado = true;
    }
    if (u.contains(QLatin1String("MUST HAVE A VALUE"))) {
        caixaErro(QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"));
        tratado = true;
    }
    if (u.contains(QLatin1String("COLUMN UNKNOWN"))) {
        caixaErro(QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do TABDEF...\r\r"
                                 "Pode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não Encontrado:") + u);
        tratado = true;
    }
    if (u.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) || u.contains(QStringLiteral("FALHA CATASTRÓFICA")))
        tratado = bancoBloqueado(t, u);
    // Reached with tratado still false, the error has had no explanation of its own and is shown
    // whole, so that no error passes in silence.
    if (!tratado)
        caixaErro(QStringLiteral("Ocorreram Problemas...\r") + t);
    return true;
}

// Lack of memory can be told from the codes and the system error, which the text version does not
// receive, so it is settled here first. Everything else goes on as plain text.
bool trataErroEspecifico(const data::DatabaseError& e)
{
    if (!faltaDeMemoria(e))
        return trataErroEspecifico(e.message());
    memoriaEsgotada(e);
    return true;
}

} // namespace zumar
