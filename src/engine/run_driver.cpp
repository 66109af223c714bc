#include "core/app_exception.h"
#include "core/data/error.h"
#include "core/data/firebird_client.h"
#include "core/dm.h"
#include "core/folder_lock.h"
#include "core/helpers.h"
#include "core/messages.h"
#include "core/safe_file.h"
#include "engine/engine.h"
#include "engine/siap/value_format.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QRegularExpression>

#include <cerrno>
#include <malloc.h>
#include <sys/stat.h>

namespace zumar::engine {

namespace {

const QString kSemRateio = QStringLiteral(
    "Foram encontrados alguns pagamentos sem especificação do empenho!\r"
    "Entre no módulo contas, no menu \"Conta Corrente\" - \"6-Ordem de pagamento\" - "
    "\"6-Efetuar Rateio dos cheques p/ empenhos\"");

int inteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok, 10);
    if (!ok)
        throw ConversionError(u"'"_qs + texto + u"' não é um valor inteiro válido."_qs);
    return valor;
}

// The entity number is everything before " - ": a six-digit code must not lose its last digit.
QString numeroEntidade(const QString& texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = numero.match(texto);
    return QString::number(inteiro(m.hasMatch() ? m.captured(1) : texto));
}

QDateTime ultimoMomento(const QString& mes, const QString& ano)
{
    const QDate primeiro(inteiro(ano), inteiro(mes), 1);
    if (!primeiro.isValid())
        throw ConversionError(QStringLiteral("Mês de referência inválido: '%1/%2'.").arg(mes, ano));
    return QDateTime(QDate(primeiro.year(), primeiro.month(), primeiro.daysInMonth()), QTime(23, 59, 59, 999));
}

QString literal(const QString& texto)
{
    return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\'';
}

} // namespace

bool MotorGerador::botaoGerarArquivos()
{
    if (!confereEntradas())
        return false;
    ErroGeral = false;
    ErroTipoGeral.clear();
    ArquivosNaoGerados.clear();
    MotivosNaoGerados.clear();
    m_concluidos = 0;
    m_arquivoAberto = m_arquivoBarrado = false;
    Cancelar = false;
    habilitaEntradas(false);
    try {
        preparaExecucao();
        if (existePagamentoSemRateio()) {
            mensagem(kSemRateio, MsgTipo::Erro, Botao::Ok);
            habilitaEntradas(true);
            return false;
        }
    } catch (...) {
        habilitaEntradas(true);
        throw;
    }
    TravaPasta trava;
    if (!reservaPastaDoMes(trava)) {
        habilitaEntradas(true);
        return false;
    }
    try {
        geraGrupos();
    } catch (const data::fb::StopRequested&) {
        encerraExecucao(FimExecucao::Cancelada);   // the program is ending on a signal: as a cancel
        throw;
    } catch (const std::exception& e) {
        encerraExecucao(FimExecucao::Interrompida, &e);
        throw ErroInformado(std::current_exception());
    }
    encerraExecucao(FimExecucao::Concluida);
    return true;
}

bool MotorGerador::confereEntradas()
{
    QString mes;
    comandoCombo(QStringLiteral("PEGA_TEXTO"), {}, mes, tela.cbRef);
    if (mes.trimmed().isEmpty()) {
        mensagem(QStringLiteral("Selecione o Mês de Referência!"), MsgTipo::Aviso, Botao::Ok);
        comandoCombo(QStringLiteral("FOCO"), {}, mes, tela.cbRef);
        return false;
    }
    MesRef = mes.left(2);
    Encerramento = MesRef == u"13";
    if (Encerramento)
        MesRef = QStringLiteral("12");
    UltMov = ultimoMomento(MesRef, Ano);
    return leExercicioEEntidade() && leCodigoUnidade() && confereLocal();
}

// The fiscal year of CADCLI and the entity chosen on the screen. The year goes into SQL text
// as part of dates, so anything but four digits is refused; a database of another year than
// KRDO.INI names would write a package of one year that says another, so it is refused too.
bool MotorGerador::leExercicioEEntidade()
{
    DM->CdsAux.close();
    DM->CdsAux.setSql(QStringLiteral("SELECT MEXER FROM CADCLI "));
    DM->CdsAux.open();
    Ano = DM->CdsAux.text(QStringLiteral("mexer"));
    static const QRegularExpression quatroDigitos(QStringLiteral("^\\d{4}$"));
    if (!quatroDigitos.match(Ano).hasMatch())
        throw ConversionError(QStringLiteral("O exercício '%1' de CADCLI não é um ano de quatro dígitos.").arg(Ano));

    if (Ano != DM->ano) {
        mensagem(QStringLiteral("A base de dados aberta é do exercício de %1, mas o sistema está configurado para o "
                                "exercício de %2 (arquivo KRDO.INI). Nenhum arquivo foi gerado: abra a base de dados "
                                "do exercício de %2 ou corrija o ano no KRDO.INI.")
                     .arg(Ano, DM->ano),
                 MsgTipo::Erro, Botao::Ok);
        return false;
    }

    QString entidade;
    comandoCombo(QStringLiteral("PEGA_TEXTO"), {}, entidade, tela.cbEnt);
    Entidade = numeroEntidade(entidade);
    return true;
}

bool MotorGerador::leCodigoUnidade()
{
    // Emptied first: an entity without a register row must not take the previous entity's code.
    codUnidCARDUG.clear();
    DM->CdsAux.close();
    DM->CdsAux.setSql(QStringLiteral("SELECT CODAUDESP FROM TABEMPRESA WHERE EMPRESA = ") + Entidade);
    DM->CdsAux.open();
    if (!DM->CdsAux.isEmpty())
        codUnidCARDUG = DM->CdsAux.text(QStringLiteral("CODAUDESP"));
    if (codUnidCARDUG.trimmed().isEmpty()) {
        mensagem(QStringLiteral("Informe o código da Unidade Gestora de acordo com cadastro no CARDUG! "
                                "(Módulo ZUM-AR > Parâmetros > Unidade Gestora)"),
                 MsgTipo::Erro, Botao::Ok);
        return false;
    }
    return true;
}

bool MotorGerador::confereLocal()
{
    QVariant local;
    comandoEdit(QStringLiteral("PEGA_TEXTO"), {}, local, tela.edtLocal);
    if (local.toString().trimmed().isEmpty()) {
        mensagem(QStringLiteral("Local onde o Arquivo será gerado deve ser informado!"), MsgTipo::Aviso, Botao::Ok);
        comandoEdit(QStringLiteral("FOCO"), {}, local, tela.edtLocal);
        return false;
    }
    Caminho = getCaminhoDestino();
    if (!QDir(Caminho).exists()) {
        mensagem(QStringLiteral("Local onde o Arquivo será gerado Inexistente!"), MsgTipo::Aviso, Botao::Ok);
        comandoBotao(QStringLiteral("CLICK"), {}, tela.sb);
        return false;
    }
    return true;
}

void MotorGerador::habilitaEntradas(bool habilitar)
{
    QString ignorado;
    QVariant nada;
    comandoCombo(QStringLiteral("HABILITAR"), habilitar, ignorado, tela.cbRef);
    comandoCombo(QStringLiteral("HABILITAR"), habilitar, ignorado, tela.cbEnt);
    comandoEdit(QStringLiteral("HABILITAR"), habilitar, nada, tela.edtLocal);
    comandoBotao(QStringLiteral("HABILITAR"), habilitar, tela.sb);
    comandoBotao(QStringLiteral("HABILITAR"), habilitar, tela.rzbitbtn1);
}

void MotorGerador::preparaExecucao()
{
    dtini = QStringLiteral("01.") + MesRef + u'.' + Ano;
    dtfim = ultimoDiaMes(MesRef, Ano) + u'.' + MesRef + u'.' + Ano;
    comandoLista(QStringLiteral("LIMPAR"), tela.lstArqs);
    ilst = nullptr;
    esvaziaLog();
    Erro = false;
    salvaParametros();
    if (siap::temQuebraDeLinha(codUnidCARDUG)) {   // it opens every file of the package
        Arquivo.clear();
        gravaErro(QStringLiteral("E"),
                  QStringLiteral("Código da Unidade Gestora da entidade %1 com quebra de linha: gravado como \"%2\" em todos os arquivos")
                      .arg(Entidade, siap::semQuebrasDeLinha(codUnidCARDUG)),
                  QStringLiteral("Corrija o código em ZUM-AR > Parâmetros > Unidade Gestora e gere os arquivos novamente!"));
        Erro = false;
    }
}

// Payments of the run's entity's commitments up to the reference month that were never split
// among them. Order numbers repeat across databases: another entity's split is not this one's.
bool MotorGerador::existePagamentoSemRateio()
{
    DM->CdsAux.close();
    DM->CdsAux.setSql(QStringLiteral(
        "SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG=ORDPAG.ORDPG AND RP.DB = ORDPAG.DB "
        "WHERE RP.ID IS NULL AND ORDPAG.COMP='S' AND EXTRACT(MONTH FROM ORDPAG.DTPAG) <= ") + literal(MesRef)
        + QStringLiteral(" AND EXTRACT(YEAR FROM ORDPAG.DTPAG)=(SELECT CADCLI.MEXER FROM CADCLI)"
                         " AND EXISTS (SELECT 1 FROM TABEMPRESA T WHERE T.DB = ORDPAG.DB AND T.EMPRESA = ")
        + literal(Entidade) + u')');
    DM->CdsAux.open();
    return !DM->CdsAux.isEmpty();
}

// One run at a time writes a month folder, and never through another user's link. What a
// killed run left half written goes before this run starts.
bool MotorGerador::reservaPastaDoMes(TravaPasta& trava)
{
    Pasta = Encerramento ? QStringLiteral("ENCERRAMENTO") + Ano + u'/' : QStringLiteral("MES") + MesRef + Ano + u'/';
    QStringList pastas{Caminho + Pasta};
    for (const GrupoEscritores& grupo : gruposEscritores())
        pastas << Caminho + Pasta + QString::fromUtf8(grupo.nome);
    for (const QString& pasta : pastas) {
        const QString recusa = recusaLinkDeOutroUsuario(pasta);
        if (!recusa.isEmpty()) {
            mensagem(recusa, MsgTipo::Erro, Botao::Ok);
            return false;
        }
    }
    if (!criaPastaDoPacote(pastas.first()))
        return false;
    if (!trava.trava(pastas.first())) {
        mensagem(trava.erro(), MsgTipo::Erro, Botao::Ok);
        return false;
    }
    for (const QString& pasta : pastas)
        removeTemporariosAbandonados(pasta);
    return true;
}

// A package folder that cannot be made is told with its own reason (a read-only folder is no
// missing one).
bool MotorGerador::criaPastaDoPacote(const QString& pasta)
{
    if (::mkdir(QFile::encodeName(pasta).constData(), 0777) == 0 || errno == EEXIST)
        return true;
    const int codigo = errno;
    mensagem(QStringLiteral("Não foi possível criar a pasta \"%1\": %2.")
                 .arg(QDir::toNativeSeparators(QDir::cleanPath(pasta)), motivoDoSistema(codigo)),
             MsgTipo::Erro, Botao::Ok);
    return false;
}

void MotorGerador::geraGrupos()
{
    comandoProgresso(QStringLiteral("TOTAL"), contaArquivosMarcados(), tela.p3);
    comandoProgresso(QStringLiteral("POSICAO"), 0, tela.p3);
    if (auto* barra = qobject_cast<QProgressBar*>(tela.p3))
        barra->resetFormat();   // a stopped run's text goes with it
    Caminho += Pasta;
    m_pastaPacote = Caminho;
    QDir().mkdir(Caminho);
    chamaEscritores(false);
}

// Counting, the writers only ask iniciaArquivo whether their file would start: no folder, no
// query, no test writer.
void MotorGerador::chamaEscritores(bool contando)
{
    const layouts::Years ano = layouts::only(anoLayout());
    for (const GrupoEscritores& grupo : gruposEscritores()) {
        Tipo_Arq = QString::fromUtf8(grupo.nome);
        if (!contando)
            QDir().mkdir(Caminho + Tipo_Arq);   // a folder that fails shows up as files that fail
        for (const Escritor& escritor : grupo.escritores)
            if (escritor.anos & ano) {
                (this->*escritor.gera)();
                if (!contando)
                    devolveMemoria();
            }
        if (!contando && escritoresDeTeste)
            escritoresDeTeste();
    }
}

// A file's rows are held whole while it is written (its bar needs their count first), and an
// ordered file's records until it is written. Once it is done both go, and when the heap keeps
// much free memory it goes back to the system: the run's memory is that of its largest file,
// not what the allocator kept from every file before.
void MotorGerador::devolveMemoria()
{
    constexpr std::size_t kLivreParaDevolver = 16u << 20;   // below it the system calls cost more than they give
    CdsGeral.close();
    _dmACP.clearTables();
    if (::mallinfo2().fordblks > kLivreParaDevolver)
        ::malloc_trim(0);
}

// A run that stopped says so on its rows and bar. A cancelled run leaves the previous run's
// log file in place; its outcome is told by the screen (not while the screen is closing).
// A cancel that came after the last file stopped nothing: the run ends as finished.
void MotorGerador::encerraExecucao(FimExecucao fim, const std::exception* erro)
{
    rolaLista();
    habilitaEntradas(true);
    if (execucaoCancelada() && fim == FimExecucao::Concluida)
        fim = FimExecucao::Cancelada;
    if (fim != FimExecucao::Concluida)
        marcaNaoAlcancados(fim);
    if (fim != FimExecucao::Cancelada)
        informaResultado(fim, erro);
}

} // namespace zumar::engine
