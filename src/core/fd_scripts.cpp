#include "core/fd_scripts.h"

#include "core/data/error_cause.h"
#include "core/data/service.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/local_service.h"
#include "core/log_db.h"
#include "core/paths.h"
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QLockFile>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <condition_variable>
#include <ibase.h>
#include <mutex>
#include <thread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumar {

namespace {

QString quoted(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

struct Familia {
    const char* nome;
    const char* sigla;
    const char* clienteExigido;
};

const Familia kFamilias[] = {
    {"FireBird 1.0", "FB10", ""}, {"FireBird 1.5", "FB15", ""}, {"FireBird 2.0", "FB20", ""},
    {"FireBird 2.1", "FB21", ""}, {"FireBird 2.5", "FB25", "2.5.9.27139"}, {"FireBird 3.0", "FB30", ""},
    {"FireBird 4.0", "FB40", ""}, {"FireBird 5.0", "FB50", "5.0.0.0"},
};

const std::pair<const char*, Familia> kOds[] = {
    {"10.0", {"FireBird 1.0", "FB10", ""}}, {"10.1", {"FireBird 1.5", "FB15", ""}}, {"11.0", {"FireBird 2.0", "FB20", ""}},
    {"11.1", {"FireBird 2.1", "FB21", ""}}, {"11.2", {"FireBird 2.5", "FB25", ""}}, {"12.2", {"FireBird 3.0", "FB30", ""}},
    {"13.0", {"FireBird 4.0", "FB40", ""}}, {"13.1", {"FireBird 5.0", "FB50", ""}},
};

// The file a connection text names, comparable with another: the server in lower case and
// the path as given, or a local file's canonical path.
QString identidadeBase(const QString& texto)
{
    const PartesConexao p = separaServidorPortaBase(texto.trimmed(), {}, {});
    if (p.remoto)
        return p.servidor.toLower() + u'/' + p.porta + u':' + p.database;
    const QFileInfo arquivo(p.database);
    return arquivo.exists() ? arquivo.canonicalFilePath() : arquivo.absoluteFilePath();
}

// The helper's own files beside a file named `nome`: ".NAME" and `sufixo`, the name cut so that
// the whole stays within the 255 bytes a file name may have.
QString nomeAoLado(const QString& nome, const QString& sufixo)
{
    QString corpo = nome;
    while ((u'.' + corpo + sufixo).toUtf8().size() > 255)
        corpo.chop(corpo.size() > 1 && corpo.back().isLowSurrogate() ? 2 : 1);
    return u'.' + corpo + sufixo;
}

QString sufixoAleatorio(const QString& extensao)
{
    return QStringLiteral(".%1.").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) + extensao;
}

// A new file beside `caminho` (a path of this computer or of the server, either separator),
// named so that it meets no other: ".NAME.<random>.<extensao>".
QString caminhoAoLado(const QString& caminho, const QString& extensao)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
    return caminho.left(barra + 1) + nomeAoLado(caminho.mid(barra + 1), sufixoAleatorio(extensao));
}

// The helper's own new files beside `caminho`, as caminhoAoLado names them.
QRegularExpression padraoAoLado(const QString& caminho, const QString& extensao)
{
    const QString exemplo = nomeAoLado(QFileInfo(caminho).fileName(), sufixoAleatorio(extensao));
    return QRegularExpression(QStringLiteral("^%1\\.[0-9a-f]{8}\\.%2$")
                                  .arg(QRegularExpression::escape(exemplo.chopped(10 + extensao.size())), extensao));
}

// "KRDO.FBK" -> "KRDO_2026-12-18_143005_123.FBK", in the same folder (either separator).
QString caminhoComData(const QString& caminho, const QDateTime& quando)
{
    const qsizetype barra = std::max(caminho.lastIndexOf(u'/'), caminho.lastIndexOf(u'\\'));
    const qsizetype ponto = caminho.lastIndexOf(u'.');
    const qsizetype fimNome = ponto > barra ? ponto : caminho.size();
    return caminho.left(fimNome) + quando.toString(QStringLiteral("'_'yyyy-MM-dd'_'HHmmss'_'zzz")) + caminho.mid(fimNome);
}

// A file with a lock of this program's taking: Firebird keeps a lock on every database file it
// has open, so while this object holds the file no engine has it open, and none can open it.
// Only a regular file is opened: a pipe would hold open() until a writer came, a device may act
// on being opened.
class ArquivoLivre {
public:
    explicit ArquivoLivre(const QString& caminho)
    {
        if (!arquivoComum(caminho))
            return;
        m_fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat dados {};
        if (m_fd >= 0 && (::fstat(m_fd, &dados) != 0 || !S_ISREG(dados.st_mode))) {   // swapped since the look
            ::close(m_fd);
            m_fd = -1;
        }
        m_livre = m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~ArquivoLivre()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ArquivoLivre(const ArquivoLivre&) = delete;
    ArquivoLivre& operator=(const ArquivoLivre&) = delete;
    // Whether an engine holds it (false for a file that cannot be opened at all).
    bool emUso() const { return m_fd >= 0 && !m_livre; }
    bool livre() const { return m_livre; }

    static bool arquivoComum(const QString& caminho)
    {
        struct stat dados {};
        return ::stat(QFile::encodeName(caminho).constData(), &dados) == 0 && S_ISREG(dados.st_mode);
    }

private:
    int m_fd = -1;
    bool m_livre = false;
};

bool removeSeLivre(const QString& caminho)
{
    const ArquivoLivre arquivo(caminho);
    return arquivo.livre() && ::unlink(QFile::encodeName(caminho).constData()) == 0;
}

// What a path names when it is not a regular file, in words; empty for a regular file or none.
QString tipoEspecial(const QString& caminho)
{
    struct stat dados {};
    if (::stat(QFile::encodeName(caminho).constData(), &dados) != 0 || S_ISREG(dados.st_mode))
        return {};
    if (S_ISDIR(dados.st_mode))
        return QStringLiteral("uma pasta");
    if (S_ISFIFO(dados.st_mode))
        return QStringLiteral("um pipe (FIFO)");
    if (S_ISCHR(dados.st_mode) || S_ISBLK(dados.st_mode))
        return QStringLiteral("um dispositivo");
    return QStringLiteral("um arquivo especial");
}

// Only a regular file, or none yet, is a target: anything else is refused before any work.
void recusaAlvoEspecial(const QString& alvo, const QString& pedido, const QString& operacao)
{
    if (const QString tipo = tipoEspecial(alvo); !tipo.isEmpty())
        throw Error(QStringLiteral("%1 foi recusada: \"%2\" é %3, não um arquivo comum. Escolha um arquivo. Nada foi alterado.")
                        .arg(operacao, QDir::toNativeSeparators(pedido), tipo));
}

std::chrono::milliseconds& prazoDaTrava()
{
    static std::chrono::milliseconds prazo = std::chrono::minutes(10);
    return prazo;
}

} // namespace

void setPrazoDaTravaDeOperacao(std::chrono::milliseconds prazo)
{
    prazoDaTrava() = prazo;
}

namespace {

// One backup or restore per target at a time, across programs and computers that see the
// folder: a lock file beside the target, held while the operation lasts and touched every tenth
// of the lock's term, so that a lock nobody touched for the whole term (its program ended, on
// this computer or another) is taken over. A folder where no lock file can be made (a server's
// folder this computer cannot write) is left to the server.
class OperacaoNoAlvo {
public:
    OperacaoNoAlvo(const QString& alvo, const QString& nomeDoUsuario)
        : m_caminho(QFileInfo(alvo).absolutePath() + u'/' + nomeAoLado(QFileInfo(alvo).fileName(), QStringLiteral(".lock")))
        , m_trava(m_caminho)
    {
        if (!QFileInfo(QFileInfo(alvo).absolutePath()).isDir())
            return;
        if (const QString tipo = tipoEspecial(m_caminho); !tipo.isEmpty())
            throw Error(QStringLiteral("O arquivo de trava \"%1\", que marca a cópia de segurança ou restauração de \"%2\" em "
                                       "andamento, é %3. Remova-o e tente de novo. Nada foi alterado.")
                            .arg(QDir::toNativeSeparators(m_caminho), QDir::toNativeSeparators(nomeDoUsuario), tipo));
        m_trava.setStaleLockTime(prazoDaTrava());
        if (m_trava.tryLock(0)) {
            m_renova = std::thread([this] { renova(); });
            return;
        }
        if (m_trava.error() != QLockFile::LockFailedError)
            return;
        qint64 pid = 0;
        QString computador, programa;
        const QString termo = QLocale(QLocale::Portuguese, QLocale::Brazil)
                                  .toString(std::chrono::duration_cast<std::chrono::seconds>(prazoDaTrava()).count() / 60.0, 'g', 3);
        if (!m_trava.getLockInfo(&pid, &computador, &programa))
            throw Error(QStringLiteral("O arquivo de trava \"%1\", que marca a cópia de segurança ou restauração de \"%2\" em "
                                       "andamento, está vazio ou danificado e não diz de que computador é. Ele deixa de valer %3 "
                                       "minutos depois da última alteração; se nenhuma cópia ou restauração de \"%2\" estiver em "
                                       "andamento, remova-o e tente de novo. Nada foi alterado.")
                            .arg(QDir::toNativeSeparators(m_caminho), QDir::toNativeSeparators(nomeDoUsuario), termo));
        throw Error(QStringLiteral("Outra cópia de segurança ou restauração de \"%1\" está em andamento no computador \"%2\" "
                                   "(programa \"%3\", processo %4), segundo o arquivo de trava \"%5\"; espere que ela termine e "
                                   "tente de novo. Se ela parou sem terminar, a trava deixa de valer %6 minutos depois da última "
                                   "alteração do arquivo. Nada foi alterado.")
                        .arg(QDir::toNativeSeparators(nomeDoUsuario), computador, programa, QString::number(pid),
                             QDir::toNativeSeparators(m_caminho), termo));
    }
    ~OperacaoNoAlvo()
    {
        if (!m_renova.joinable())
            return;
        {
            const std::lock_guard trava(m_mutex);
            m_fim = true;
        }
        m_sinal.notify_one();
        m_renova.join();
    }
    OperacaoNoAlvo(const OperacaoNoAlvo&) = delete;
    OperacaoNoAlvo& operator=(const OperacaoNoAlvo&) = delete;

private:
    void renova()
    {
        const QByteArray caminho = QFile::encodeName(m_caminho);
        std::unique_lock trava(m_mutex);
        while (!m_sinal.wait_for(trava, prazoDaTrava() / 10, [this] { return m_fim; }))
            ::utimensat(AT_FDCWD, caminho.constData(), nullptr, 0);
    }

    QString m_caminho;
    QLockFile m_trava;
    std::thread m_renova;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    bool m_fim = false;
};

QString tamanhoLegivel(qint64 bytes)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Whether a database file this computer sees is shut down, from its header page (Firebird 3's
// layout: page type 1, flags at byte 42, shutdown bits 0x1080): the monitoring tables cannot be
// read for a path longer than 255 bytes. -1 when the file cannot be read here.
int modoDeParadaNoCabecalho(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray cabecalho = arquivo.read(64);
    if (cabecalho.size() < 44 || cabecalho[0] != 1)
        return -1;
    return (static_cast<unsigned char>(cabecalho[42]) | static_cast<unsigned char>(cabecalho[43]) << 8) & 0x1080;
}

// What a backup of a database this computer sees will take at most: its record and blob pages
// (page types 5 and 8, the page size at byte 16 of the header), which is what a backup copies;
// index pages, free pages and the rest it leaves out. The file's size when its pages cannot be
// read here.
qint64 tamanhoDoBackup(const QString& base)
{
    QFile arquivo(base);
    if (!ArquivoLivre::arquivoComum(base) || !arquivo.open(QIODevice::ReadOnly))
        return QFileInfo(base).size();
    const QByteArray cabecalho = arquivo.read(18);
    const qint64 pagina = cabecalho.size() == 18 && cabecalho[0] == 1
        ? static_cast<unsigned char>(cabecalho[16]) | static_cast<unsigned char>(cabecalho[17]) << 8
        : 0;
    if (pagina < 1024 || !arquivo.seek(0))
        return arquivo.size();
    qint64 dados = 0;
    for (QByteArray bloco; !(bloco = arquivo.read(128 * pagina)).isEmpty();)
        for (qsizetype i = 0; i < bloco.size(); i += pagina)
            if (bloco[i] == 5 || bloco[i] == 8)
                dados += pagina;
    return dados;
}

// Whether the service's error lines only say that the backup ended early (the engine's own words;
// whether the line arrives at all depends on timing).
bool soOCorte(const QStringList& linhasDeErro)
{
    return std::all_of(linhasDeErro.begin(), linhasDeErro.end(), [](const QString& linha) {
        return linha.section(QStringLiteral("ERROR:"), 1).trimmed() == QLatin1String("Backup incomplete");
    });
}

// Little enough room left that a write may have failed for it.
constexpr qint64 kDiscoCheio = 1 << 20;

// The operating system's error that a service wrote as an error line of its own (the error's
// text, alone on its line): the first cause, which the error that ends the service often lacks.
long erroDoSistemaNasLinhas(const QStringList& linhasDeErro)
{
    for (const QString& linha : linhasDeErro) {
        const QString texto = linha.section(QStringLiteral("ERROR:"), 1).trimmed();
        for (long erro : data::errosDoSistemaConhecidos())
            if (texto == QString::fromUtf8(::strerrordesc_np(static_cast<int>(erro))))
                return erro;
    }
    return 0;
}

// The cause of a service failure in Portuguese. The folder of the new copy, nearly full once it
// failed, tells a full disk whatever the engine made of it (an abort, "invalid argument", an I/O
// error); else the engine's codes tell.
QString causaDaFalha(const Error& e, const QStringList& linhasDeErro, bool discoCheio)
{
    if (discoCheio)
        return QStringLiteral("faltou espaço em disco");
    const auto* local = dynamic_cast<const FalhaServicoLocal*>(&e);
    if (local && local->fim() == FalhaServicoLocal::Fim::Anormal)
        return QStringLiteral("o processo do Firebird que a executava terminou de forma anormal");
    if (const auto* banco = dynamic_cast<const data::DatabaseError*>(&e)) {
        const long sistema = banco->systemError() != 0 ? banco->systemError() : erroDoSistemaNasLinhas(linhasDeErro);
        if (const QString causa = data::causaPorCodigo(banco->codes(), sistema); !causa.isEmpty())
            return causa;
    }
    return QStringLiteral("o Firebird informou um erro");
}

// Errors of the engine get a Portuguese cause with the engine's own text as detail: the error
// lines the service wrote (where the first cause shows) and the error. The helper's own
// refusals are already Portuguese.
QString mensagemDeFalha(const QString& operacao, const Error& e, const QStringList& linhasDeErro, bool discoCheio = false)
{
    const auto* banco = dynamic_cast<const data::DatabaseError*>(&e);
    const auto* local = dynamic_cast<const FalhaServicoLocal*>(&e);
    if (local && local->fim() == FalhaServicoLocal::Fim::Parado)
        return QStringLiteral("%1 foi interrompida: o processo que a executava recebeu um pedido para terminar. Nada foi alterado.")
            .arg(operacao);
    if (!(banco && banco->fromFirebird()) && !local)
        return e.message();
    QStringList linhas;   // one engine line a line: the engine's own text holds several
    for (const QString& texto : linhasDeErro + QStringList{e.message()})
        for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
            if (!linha.trimmed().isEmpty())
                linhas << linha.trimmed();
    const QString detalhe = linhas.join(u'\r');
    QString mensagem = QStringLiteral("%1 falhou: %2.").arg(operacao, causaDaFalha(e, linhasDeErro, discoCheio));
    if (!detalhe.isEmpty())
        mensagem += QStringLiteral("\rDetalhe: ") + detalhe;
    return mensagem;
}

// A file name may end in blanks; blanks before it are the typing's.
QString semBrancosNoInicio(const QString& caminho)
{
    qsizetype inicio = 0;
    while (inicio < caminho.size() && caminho[inicio].isSpace())
        ++inicio;
    return caminho.mid(inicio);
}

bool comandoCommit(const QString& comando)
{
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"), QRegularExpression::CaseInsensitiveOption);
    return commit.match(comando.simplified()).hasMatch();
}

} // namespace

PartesConexao separaServidorPortaBase(const QString& texto, const QString& servidor, const QString& porta)
{
    PartesConexao p{servidor, porta, texto.trimmed(), false};
    if (texto.trimmed().isEmpty())
        return p;
    const qsizetype doisPontos = texto.count(u':');
    const bool separa = texto.contains(u'\\') ? doisPontos >= 2 : doisPontos == 1;
    const qsizetype barra = texto.indexOf(u'/');
    if (!separa || barra < 0)
        return p;
    const QString resto = texto.mid(barra + 1);
    const qsizetype sep = resto.indexOf(u':');
    if (sep < 0)
        return p;
    p.servidor = texto.left(barra).trimmed();
    p.porta = resto.left(sep).trimmed();
    p.database = resto.mid(sep + 1).trimmed();
    p.remoto = true;
    return p;
}

QString listaProcessos(const QList<QPair<QString, QString>>& ipProcesso, int limite)
{
    QString lista;
    for (const auto& [ip, processo] : ipProcesso)
        lista += ip.trimmed() + u' ' + processo.trimmed() + u'\r';
    if (ipProcesso.size() == limite)
        lista += QStringLiteral("...");
    return lista;
}

QStringList comandosScript(const QString& script)
{
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"), QRegularExpression::CaseInsensitiveOption);
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    for (qsizetype i = 0; i < script.size();) {
        const QChar c = script[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype fim = script.indexOf(c, i + 1);
            const qsizetype ate = fim < 0 ? script.size() : fim + 1;
            atual += script.mid(i, ate - i);
            i = ate;
        } else if (script.mid(i, 2) == QLatin1String("--")) {
            const qsizetype fim = script.indexOf(u'\n', i);
            i = fim < 0 ? script.size() : fim + 1;
        } else if (script.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype fim = script.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? script.size() : fim + 2;
        } else if (script.mid(i, terminador.size()) == terminador) {
            const QString comando = atual.trimmed();
            atual.clear();
            i += terminador.size();
            if (const auto termo = setTerm.match(comando); termo.hasMatch())
                terminador = termo.captured(1);
            else if (!comando.isEmpty())
                comandos << comando;
        } else {
            atual += c;
            ++i;
        }
    }
    if (!atual.trimmed().isEmpty())
        comandos << atual.trimmed();
    return comandos;
}

TFDScripts::TFDScripts()
{
    _paramsConfig.Default_Password = Installation::current().adminPassword;
    setParamsConfig();
}

TFDScripts::~TFDScripts() = default;

void TFDScripts::setParamsConfig()
{
    m_partes = separaServidorPortaBase(_paramsConfig.Server_Port_Database, QStringLiteral("localhost"), QStringLiteral("3050"));
    montaParametrosConexao(false);
}

void TFDScripts::montaParametrosConexao(bool separado)
{
    closeCnx();
    data::Connection::Parameters& p = _FDConnection.parameters();
    p.database = separado && m_partes.remoto ? m_partes.servidor + u'/' + m_partes.porta + u':' + m_partes.database
                                             : separado ? m_partes.database : _paramsConfig.Server_Port_Database.trimmed();
    p.user = _paramsConfig.User_Name.trimmed();
    p.password = _paramsConfig.Password.trimmed();
    p.characterSet = _paramsConfig.DefaultCharacter.trimmed();
}

bool TFDScripts::testCnx(bool vMsgError)
{
    try {
        closeCnx();
        _FDConnection.open();
        return true;
    } catch (const Error&) {
        closeCnx();
        if (vMsgError)
            throw;
        return false;
    }
}

void TFDScripts::closeCnx()
{
    try {
        _FDConnection.close();
    } catch (const Error& e) {
        qWarning("%s", e.what());   // a lost attachment is dropped all the same
    }
}

void TFDScripts::executaComandoScript(const QString& comando, bool transacoesDoScript, int& erros)
{
    try {
        if (comandoCommit(comando)) {
            _FDConnection.commit();
            return;
        }
        if (transacoesDoScript && !_FDConnection.inTransaction())
            _FDConnection.beginTransaction();
        _FDConnection.executeDirect(comando);
    } catch (const Error& e) {
        ++erros;
        if (!e.message().trimmed().isEmpty())
            pErrorScriptExec += (pErrorScriptExec.isEmpty() ? QString() : QStringLiteral("\r")) + e.message();
    }
}

bool TFDScripts::execScripts(const QString& sqls, int nroScript, bool usaTransaction, bool logLigado, const QString& logUsuarioSistema)
{
    if (sqls.trimmed().isEmpty())
        return true;
    FNroScriptExec = nroScript;
    m_textoScript = sqls;
    pErrorScriptExec.clear();
    try {
        montaParametrosConexao(true);
        const QString maiusculo = sqls.toUpper();
        // a script that commits by itself runs its statements in transactions it ends
        const bool transacoesDoScript = maiusculo.contains(QLatin1String("COMMIT WORK;")) || maiusculo.contains(QLatin1String("COMMIT;"));
        if (!logUsuarioSistema.trimmed().isEmpty()) {
            try {
                TLogDB::GetInstance(&_FDConnection)->iniciaLog().logNomeUsuarioKRDO(logUsuarioSistema);
            } catch (const Error&) {
            }
        }
        if (!logLigado) {
            try {
                TLogDB::GetInstance(&_FDConnection)->logDesligado();
            } catch (const Error&) {
            }
        }
        if (usaTransaction && !_FDConnection.inTransaction())
            _FDConnection.beginTransaction();
        int erros = 0;
        for (const QString& comando : comandosScript(sqls))
            executaComandoScript(comando, transacoesDoScript, erros);
        if (usaTransaction && _FDConnection.inTransaction()) {
            if (erros > 0)
                throw Error(QStringLiteral("Erro script ") + QString::number(FNroScriptExec));
            _FDConnection.commit();
        }
        montaParametrosConexao(false);
        return true;
    } catch (const Error& e) {
        if (!e.message().trimmed().isEmpty())
            pErrorScriptExec += (pErrorScriptExec.isEmpty() ? QString() : QStringLiteral("\r")) + e.message();
        if (usaTransaction && _FDConnection.inTransaction()) {
            try {
                _FDConnection.rollback();
            } catch (const Error& r) {
                qWarning("%s", r.what());
            }
        }
        return false;
    }
}

std::unique_ptr<data::ServiceManager> TFDScripts::servico(bool administrador) const
{
    const QString host = m_partes.remoto ? m_partes.servidor + u'/' + m_partes.porta : QString();
    return administrador
        ? std::make_unique<data::ServiceManager>(host, _paramsConfig.Default_User_Name.trimmed(), _paramsConfig.Default_Password)
        : std::make_unique<data::ServiceManager>(host, _paramsConfig.User_Name.trimmed(), _paramsConfig.Password);
}

QString& TFDScripts::errosDe(Servico servico)
{
    switch (servico) {
    case Servico::Validacao: return pErrorValidateExec;
    case Servico::Backup: return pErrorBackupExec;
    case Servico::Restauracao: return pErrorRestoreExec;
    }
    return pErrorValidateExec;
}

template <typename Passo>
void TFDScripts::executaServico(Servico servico, Passo&& passo)
{
    static const QString kOperacoes[] = {QStringLiteral("A validação"), QStringLiteral("A cópia de segurança"),
                                         QStringLiteral("A restauração")};
    m_linhasDeErro.clear();
    m_copia = {};
    m_discoCheio = false;
    try {
        passo();
    } catch (const Error& e) {
        QString mensagem = mensagemDeFalha(kOperacoes[static_cast<int>(servico)], e, m_linhasDeErro, m_discoCheio);
        if (!m_copia.first.isEmpty())   // the engine names the new copy, which the user never sees
            mensagem.replace(m_copia.first, m_copia.second);
        QString& erros = errosDe(servico);
        if (!mensagem.trimmed().isEmpty())
            erros += (erros.isEmpty() ? QString() : QStringLiteral("\r")) + mensagem;
        throw Error(mensagem);
    }
}

void TFDScripts::mostraProgressoServico(QStringList* linhas, bool mostraUsuario, const QString& linha)
{
    // the engine at times writes an error line without its end, glued to the next one
    static const QRegularExpression juncao(QStringLiteral("(?<=\\S)(?=gbak:)"));
    if (linha.contains(juncao)) {
        for (const QString& parte : linha.split(juncao))
            mostraProgressoServico(linhas, mostraUsuario, parte);
        return;
    }
    if (linha.trimmed().isEmpty())
        return;
    QString texto = linha;
    if (!mostraUsuario)
        for (const QString& nome : {_paramsConfig.User_Name.trimmed(), _paramsConfig.Default_User_Name.trimmed()})
            if (!nome.isEmpty())
                texto.replace(nome, QStringLiteral("*****"));
    if (texto.contains(QLatin1String("ERROR:")))
        m_linhasDeErro << texto.trimmed();
    if (linhas)
        *linhas << texto;
}

// The runner of a backup or restore: the tool in a process of its own for the embedded engine
// (an engine that aborts ends that process, not this program), the services API for a server on
// a thread of its own (the program's stop must reach the wait).
class TFDScripts::Executor {
public:
    explicit Executor(const TFDScripts& dono) : m_dono(dono) {}
    void backup(const QString& base, const QString& arquivo, const std::function<void(const QString&)>& linha) const
    {
        if (m_dono.m_partes.remoto)
            executaServicoNoServidor(
                [&](const auto& linhas, const auto& parar) {
                    const auto servico = m_dono.servico(false);
                    servico->setStop(parar);
                    servico->backup(base, arquivo, linhas);
                },
                linha);
        else
            executaServicoLocal(m_dono._paramsConfig.User_Name.trimmed(), {QStringLiteral("backup"), base, arquivo}, linha);
    }
    // Through a server only, `substituir` restores over an existing database.
    void restore(const QString& arquivo, const QString& base, const std::function<void(const QString&)>& linha,
                 bool substituir = false) const
    {
        const int pagina = (u'0' + m_dono._paramsConfig.PageSize.trimmed()).toInt();
        if (m_dono.m_partes.remoto)
            executaServicoNoServidor(
                [&](const auto& linhas, const auto& parar) {
                    const auto servico = m_dono.servico(false);
                    servico->setStop(parar);
                    servico->restore(arquivo, base, pagina, linhas, substituir);
                },
                linha);
        else
            executaServicoLocal(m_dono._paramsConfig.User_Name.trimmed(),
                                {QStringLiteral("restore"), arquivo, base, QString::number(pagina)}, linha);
    }

private:
    const TFDScripts& m_dono;
};

TFDScripts::Executor TFDScripts::executor() const
{
    return Executor(*this);
}

bool TFDScripts::execBackup(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    pErrorBackupExec.clear();
    pAvisosExec.clear();
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    const QString pedido = semBrancosNoInicio(pathBackupFile);
    const auto linha = [&](const QString& l) { mostraProgressoServico(vMemoLines, showUserNameMsgProgress, l); };
    executaServico(Servico::Backup, [&] {
        const QString alvo = arquivoNesteComputador(pedido);
        recusaAlvoEspecial(alvo, pedido, QStringLiteral("A cópia de segurança"));
        const QString base = arquivoDaBase();
        recusaBackupSobreBase(alvo, base, pedido);
        const OperacaoNoAlvo operacao(alvo, pedido);
        removeSobras(alvo, QStringLiteral("fbk"), vMemoLines);
        confereEspaco(alvo, tamanhoDoBackup(base), QStringLiteral("a cópia de segurança"),
                      QStringLiteral("as páginas de registros da base, que a cópia leva"));
        if (m_partes.remoto && !pastaVisivel(alvo)) {
            // nothing made on the server could be renamed from here: a name of its own, which
            // puts no older backup at risk (the backup removes its file when it fails)
            const QString datado = caminhoComData(pedido, QDateTime::currentDateTime());
            executor().backup(m_partes.database, datado, linha);
            avisa(QStringLiteral("A pasta da cópia de segurança no servidor não é acessível deste computador; para não "
                                 "substituir uma cópia anterior, a cópia foi gravada no servidor como \"%1\".")
                      .arg(datado),
                  vMemoLines);
            return;
        }
        const QString nova = caminhoAoLado(alvo, QStringLiteral("fbk"));
        m_copia = {nova, pedido};
        try {
            executor().backup(m_partes.database, nova, linha);
            substitui(nova, alvo, pedido);
        } catch (...) {
            anotaEspaco(nova);
            removeCopia(nova);
            throw;
        }
    });
    return true;
}

// An engine that aborted says nothing of its cause: the folder of its new file tells whether
// the disk was full (looked at before that file is removed).
void TFDScripts::anotaEspaco(const QString& nova)
{
    if (!servidorNesteComputador())
        return;
    const QStorageInfo disco(QFileInfo(nova).absolutePath());
    m_discoCheio = disco.isValid() && disco.isReady() && disco.bytesAvailable() < kDiscoCheio;
}

void TFDScripts::avisa(const QString& aviso, QStringList* linhas)
{
    pAvisosExec += (pAvisosExec.isEmpty() ? QString() : QStringLiteral("\r")) + aviso;
    if (linhas)
        *linhas << aviso;
}

// A restore or backup killed part-way leaves its hidden copy: removed before the next one. Run
// while this operation holds its target, so no operation that could still use one is running;
// a copy an engine holds is left all the same.
void TFDScripts::removeSobras(const QString& alvo, const QString& extensao, QStringList* linhas)
{
    if (!QDir::isAbsolutePath(alvo))
        return;
    const QRegularExpression padrao = padraoAoLado(alvo, extensao);
    QStringList removidas;
    for (const QFileInfo& sobra : QFileInfo(alvo).dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (padrao.match(sobra.fileName()).hasMatch() && removeSeLivre(sobra.filePath()))
            removidas << u'"' + sobra.fileName() + u'"';
    if (!removidas.isEmpty())
        avisa(QStringLiteral("Removidas sobras de operações anteriores interrompidas, na pasta \"%1\": %2.")
                  .arg(QDir::toNativeSeparators(QFileInfo(alvo).absolutePath()), removidas.join(QStringLiteral(", "))),
              linhas);
}

bool TFDScripts::servidorNesteComputador() const
{
    if (!m_partes.remoto)
        return true;
    const QHostAddress endereco(m_partes.servidor);
    return m_partes.servidor.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || endereco.isLoopback()
        || m_partes.servidor.compare(QHostInfo::localHostName(), Qt::CaseInsensitive) == 0
        || (!endereco.isNull() && QNetworkInterface::allAddresses().contains(endereco));
}

// The new copy is written beside the old one, so its folder must hold a whole copy more.
// Measured only on this computer's own disks.
void TFDScripts::confereEspaco(const QString& alvo, qint64 necessario, const QString& operacao, const QString& regra) const
{
    const QString pasta = QFileInfo(alvo).absolutePath();
    if (necessario <= 0 || !QDir::isAbsolutePath(alvo) || !servidorNesteComputador() || !QFileInfo(pasta).isDir())
        return;
    const QStorageInfo disco(pasta);
    if (!disco.isValid() || !disco.isReady() || disco.bytesAvailable() >= necessario)
        return;
    throw Error(QStringLiteral("Não há espaço para %1 na pasta \"%2\": são necessários %3 (%4) e há %5 livres. Nada foi alterado.")
                    .arg(operacao, QDir::toNativeSeparators(pasta), tamanhoLegivel(necessario), regra,
                         tamanhoLegivel(disco.bytesAvailable())));
}

// Whether what the server writes beside `caminho` can be renamed from here: the server creates
// a small database there, which must then be a file this computer can see; it is dropped at once.
bool TFDScripts::pastaVisivel(const QString& caminho) const
{
    const QFileInfo pasta(QFileInfo(caminho).absolutePath());
    if (!pasta.isDir() || !pasta.isWritable())
        return false;
    const QString sonda = caminhoAoLado(caminho, QStringLiteral("fdb"));
    data::Connection conexao(QStringLiteral("sondaPasta"));
    conexao.parameters() = _FDConnection.parameters();
    conexao.parameters().database = enderecoNoServidor(sonda);
    try {
        conexao.create();
    } catch (const Error&) {
        return false;   // a user who may not create databases: the folder counts as unseen
    }
    const bool visivel = QFileInfo::exists(sonda);
    try {
        conexao.drop();
    } catch (const Error& e) {
        qWarning("%s", e.what());
        QFile::remove(sonda);
    }
    return visivel;
}

// A new file of a failed step: removed here when this computer sees it, else a database is
// dropped through the server (a backup that fails removes its own file).
void TFDScripts::removeCopia(const QString& nova) const
{
    if (QFile::remove(nova) || !m_partes.remoto || !nova.endsWith(QLatin1String(".fdb")))
        return;
    data::Connection copia(QStringLiteral("removeCopia"));
    copia.parameters() = _FDConnection.parameters();
    copia.parameters().database = enderecoNoServidor(nova);
    try {
        copia.drop();
    } catch (const Error& e) {
        qWarning("%s", e.what());   // never created, or a server that has stopped
    }
}

QString TFDScripts::enderecoNoServidor(const QString& caminho) const
{
    return m_partes.remoto ? m_partes.servidor + u'/' + m_partes.porta + u':' + caminho : caminho;
}

void TFDScripts::recusaBaseDoSistema() const
{
    const QString destino = identidadeBase(_paramsConfig.Server_Port_Database);
    if (DM)
        for (const data::Connection* aberta : {&DM->Conexao, &DM->ConexaoPCASP})
            if (!aberta->parameters().database.trimmed().isEmpty() && identidadeBase(aberta->parameters().database) == destino)
                throw Error(QStringLiteral("A restauração foi recusada: a base de dados de destino é a que o sistema está usando."));
}

// Only the server can tell whether it has the database open: on a network folder (NFS, SMB) its
// lock on its own disk never meets the one taken here. A database it cannot open may be held by
// another engine, and is refused like one in use, unless this computer sees the file and no
// engine holds it here (a damaged database, the usual reason to restore); one that is not
// there yet is no refusal.
void TFDScripts::recusaRestauracaoEmUso(bool arquivoVistoDaqui) const
{
    data::Connection sonda(QStringLiteral("sondaRestauracao"));
    sonda.parameters() = _FDConnection.parameters();
    sonda.parameters().database = _paramsConfig.Server_Port_Database.trimmed();
    int outras = 0;
    try {
        outras = sonda.query(QStringLiteral("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS A WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                            "AND A.MON$SYSTEM_FLAG = 0"))
                     .asInteger(QStringLiteral("N"));
    } catch (const data::DatabaseError& e) {
        if (e.systemError() == ENOENT || (e.systemError() == 0 && e.hasCode(isc_io_open_err)))
            return;   // no database there yet
        if (arquivoVistoDaqui && !e.hasCode(isc_lock_timeout) && !e.hasCode(isc_already_opened))
            return;
        throw Error(QStringLiteral("A restauração foi recusada: a base de dados de destino não pôde ser aberta para saber se "
                                   "está em uso (ela pode estar aberta por outro servidor ou programa).\r")
                    + e.message());
    }
    if (outras > 0)
        throw Error(QStringLiteral("A restauração foi recusada: a base de dados de destino está em uso por outra conexão."));
}

// A backup never goes over the database it copies, nor over a database an engine has open.
void TFDScripts::recusaBackupSobreBase(const QString& alvo, const QString& base, const QString& pedido) const
{
    const QFileInfo arquivo(alvo);
    if (!arquivo.exists())
        return;
    if (QFileInfo(base).exists() && arquivo.canonicalFilePath() == QFileInfo(base).canonicalFilePath())
        throw Error(QStringLiteral("A cópia de segurança foi recusada: o arquivo \"%1\" é a própria base de dados. "
                                   "Escolha outro arquivo para a cópia. Nada foi alterado.")
                        .arg(QDir::toNativeSeparators(pedido)));
    if (ArquivoLivre(alvo).emUso())
        throw Error(QStringLiteral("A cópia de segurança foi recusada: o arquivo \"%1\" é uma base de dados em uso. "
                                   "Escolha outro arquivo para a cópia. Nada foi alterado.")
                        .arg(QDir::toNativeSeparators(pedido)));
}

// The restore finished only when the database it made is online; a backup that ends early
// leaves it shut down. The validation must then find nothing.
void TFDScripts::confereRestaurada(const QString& nova) const
{
    const QString incompleta = QStringLiteral("A restauração não chegou ao fim: a cópia de segurança está incompleta ou danificada. "
                                              "A base de dados de destino não foi alterada.")
        + (m_linhasDeErro.isEmpty() ? QString() : QStringLiteral("\rDetalhe: ") + m_linhasDeErro.join(u'\r'));
    int modo = modoDeParadaNoCabecalho(nova);
    if (modo < 0) {
        data::Connection copia(QStringLiteral("confereRestauracao"));
        copia.parameters() = _FDConnection.parameters();
        copia.parameters().database = enderecoNoServidor(nova);
        try {
            modo = copia.query(QStringLiteral("SELECT MON$SHUTDOWN_MODE AS MODO FROM MON$DATABASE")).asInteger(QStringLiteral("MODO"));
        } catch (const data::DatabaseError& e) {
            // the engine makes the new database once it has read the backup's first records: a
            // backup that ends before them leaves none
            if (e.systemError() == ENOENT || (e.systemError() == 0 && e.hasCode(isc_io_open_err)))
                throw Error(incompleta);
            throw;
        }
    }
    if (modo != 0 && !m_linhasDeErro.isEmpty() && !soOCorte(m_linhasDeErro))   // the engine said why it stopped
        throw Error(QStringLiteral("A restauração não chegou ao fim: o Firebird parou de refazer a base pelos motivos do "
                                   "detalhe. A base de dados de destino não foi alterada.\rDetalhe: ")
                    + m_linhasDeErro.join(u'\r'));
    if (modo != 0)
        throw Error(incompleta);
    QStringList problemas;
    servico(false)->validate(nova, [&](const QString& l) {
        if (!l.trimmed().isEmpty())
            problemas << l.trimmed();
    });
    if (!problemas.isEmpty())
        throw Error(QStringLiteral("A base restaurada não passou na validação; a base de dados de destino não foi alterada.\r")
                    + problemas.join(u'\r'));
}

// The new file was written by the engine that serves the database; it replaces the old one
// through this computer's file system, so that file must be visible here. A database an engine
// holds is never replaced; the lock taken here keeps any engine from opening it meanwhile.
void TFDScripts::substitui(const QString& nova, const QString& destino, const QString& nomeDoUsuario) const
{
    if (!QFileInfo::exists(nova))
        throw Error(QStringLiteral("\"%1\" não foi substituído: a pasta dele no servidor não é acessível deste computador. "
                                   "O arquivo novo, se completo, ficou no servidor como \"%2\".")
                        .arg(QDir::toNativeSeparators(nomeDoUsuario), QDir::toNativeSeparators(nova)));
    const ArquivoLivre antigo(destino);
    if (antigo.emUso())
        throw Error(QStringLiteral("A restauração foi recusada: a base de dados \"%1\" está em uso por outro programa ou servidor. "
                                   "Nada foi alterado.")
                        .arg(QDir::toNativeSeparators(nomeDoUsuario)));
    mantemDonoEModo(nova, destino, nomeDoUsuario);
    if (::rename(QFile::encodeName(nova).constData(), QFile::encodeName(destino).constData()) != 0)
        throw Error(QStringLiteral("Não foi possível substituir \"%1\": %2.")
                        .arg(QDir::toNativeSeparators(nomeDoUsuario), motivoDoSistema(errno)));
}

// The new file takes the owner, group and permissions of the one it replaces. Without the right to
// give a file away (not root), the new file stays the writer's, as any file it writes.
void TFDScripts::mantemDonoEModo(const QString& nova, const QString& destino, const QString& nomeDoUsuario) const
{
    struct stat antigo {};
    if (::stat(QFile::encodeName(destino).constData(), &antigo) != 0)
        return;
    const QByteArray caminho = QFile::encodeName(nova);
    if ((::chown(caminho.constData(), antigo.st_uid, antigo.st_gid) != 0 && errno != EPERM)
        || (::chmod(caminho.constData(), antigo.st_mode & 07777) != 0 && errno != EPERM))
        throw Error(QStringLiteral("Não foi possível substituir \"%1\": o arquivo novo não pôde receber o dono e as permissões do "
                                   "antigo (%2). Nada foi alterado.")
                        .arg(QDir::toNativeSeparators(nomeDoUsuario), motivoDoSistema(errno)));
}

// The file a path names on this computer: a link leads to the file it points to, which is the
// one replaced (the link stays). Paths of a server that this computer does not see stay as given.
QString TFDScripts::arquivoNesteComputador(const QString& caminho) const
{
    const QFileInfo arquivo(caminho);
    if (!servidorNesteComputador() && !arquivo.exists())
        return caminho;
    if (arquivo.isSymLink()) {
        const QString real = arquivo.canonicalFilePath();
        return real.isEmpty() ? QFileInfo(arquivo.symLinkTarget()).absoluteFilePath() : real;
    }
    return QDir::isAbsolutePath(caminho) || !servidorNesteComputador() ? caminho : arquivo.absoluteFilePath();
}

// The file of the configured database. A name that is no path is an alias: the engine itself
// says which file it opens for it.
QString TFDScripts::arquivoDaBase() const
{
    const QString& nome = m_partes.database;
    if (QDir::isAbsolutePath(nome) || nome.contains(u'/') || nome.contains(u'\\'))
        return arquivoNesteComputador(nome);
    data::Connection sonda(QStringLiteral("sondaApelido"));
    sonda.parameters() = _FDConnection.parameters();
    sonda.parameters().database = _paramsConfig.Server_Port_Database.trimmed();
    try {
        return arquivoNesteComputador(sonda.query(QStringLiteral("SELECT MON$DATABASE_NAME AS ARQUIVO FROM MON$DATABASE"))
                                          .text(QStringLiteral("ARQUIVO"))
                                          .trimmed());
    } catch (const Error& e) {
        throw Error(QStringLiteral("O apelido \"%1\" não pôde ser levado ao arquivo da base de dados: a base não pôde ser "
                                   "aberta. Informe o caminho do arquivo em vez do apelido. Nada foi alterado.\r")
                        .arg(nome)
                    + e.message());
    }
}

bool TFDScripts::execRestore(const QString& pathBackupFile, bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    pErrorRestoreExec.clear();
    pAvisosExec.clear();
    if (pathBackupFile.trimmed().isEmpty())
        return false;
    const QString backup = semBrancosNoInicio(pathBackupFile);
    const auto linha = [&](const QString& l) { mostraProgressoServico(vMemoLines, showUserNameMsgProgress, l); };
    executaServico(Servico::Restauracao, [&] {
        recusaBaseDoSistema();
        closeCnx();
        const QString alvo = arquivoDaBase();
        const QString& pedido = m_partes.database;
        recusaAlvoEspecial(alvo, pedido, QStringLiteral("A restauração"));
        const OperacaoNoAlvo operacao(alvo, pedido);
        removeSobras(alvo, QStringLiteral("fdb"), vMemoLines);
        confereEspaco(alvo, std::max(QFileInfo(alvo).size(), 2 * QFileInfo(backup).size()), QStringLiteral("a restauração"),
                      QStringLiteral("o tamanho atual da base ou o dobro da cópia de segurança, o que for maior"));
        if (ArquivoLivre(alvo).emUso())   // refused before the restore, not after it
            throw Error(QStringLiteral("A restauração foi recusada: a base de dados \"%1\" está em uso por outro programa ou "
                                       "servidor. Nada foi alterado.")
                            .arg(QDir::toNativeSeparators(pedido)));
        const QString nova = caminhoAoLado(alvo, QStringLiteral("fdb"));
        m_copia = {nova, pedido};
        try {
            executor().restore(backup, nova, linha);
            confereRestaurada(nova);
            if (m_partes.remoto && !(QFileInfo::exists(nova) && QFileInfo(QFileInfo(nova).absolutePath()).isWritable())) {
                substituiPeloServidor(backup, nova, linha, vMemoLines);
                return;
            }
            if (m_partes.remoto)   // asked once the copy is sound: a failed restore never opens the target
                recusaRestauracaoEmUso(true);
            substitui(nova, alvo, pedido);
        } catch (...) {
            anotaEspaco(nova);
            removeCopia(nova);
            throw;
        }
    });
    return true;
}

// The validated copy cannot be renamed from here: the backup, now known to restore whole, is
// restored again over the target by the server, and the copy dropped.
void TFDScripts::substituiPeloServidor(const QString& backup, const QString& nova, const std::function<void(const QString&)>& linha,
                                       QStringList* linhas)
{
    recusaRestauracaoEmUso(false);
    removeCopia(nova);
    try {
        executor().restore(backup, m_partes.database, linha, true);
        confereRestaurada(m_partes.database);
        avisa(QStringLiteral("A pasta da base no servidor não é acessível deste computador: depois de validada uma cópia, "
                             "a base \"%1\" foi restaurada de novo pelo próprio servidor.")
                  .arg(QDir::toNativeSeparators(m_partes.database)),
              linhas);
    } catch (const Error& e) {
        throw Error(mensagemDeFalha(QStringLiteral("A restauração sobre a base"), e, m_linhasDeErro)
                    + QStringLiteral("\rA base \"%1\" pode ter ficado incompleta: restaure a cópia de segurança de novo.")
                          .arg(QDir::toNativeSeparators(m_partes.database)));
    }
}

bool TFDScripts::execSweep(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    pErrorValidateExec.clear();
    executaServico(Servico::Validacao, [&] {
        servico(false)->sweep(m_partes.database, [&](const QString& l) { mostraProgressoServico(vMemoLines, showUserNameMsgProgress, l); });
    });
    return true;
}

bool TFDScripts::execAnalyze(bool showUserNameMsgProgress, QStringList* vMemoLines)
{
    pErrorValidateExec.clear();
    executaServico(Servico::Validacao, [&] {
        servico(false)->validate(m_partes.database, [&](const QString& l) { mostraProgressoServico(vMemoLines, showUserNameMsgProgress, l); });
    });
    return true;
}

QString TFDScripts::getVrsFD()
{
    _getParams.GetFD.clear();
    _getParams.GetDescFD.clear();
    _getParams.GetSiglaFD.clear();
    _getParams.GetVrsFBClientRequired.clear();
    if (_paramsConfig.User_Name.trimmed().isEmpty())
        return {};
    _getParams.GetFD = servico(false)->serverVersion();
    const QString versao = _getParams.GetFD.toUpper();
    for (const Familia& f : kFamilias) {
        if (!versao.contains(QString::fromLatin1(f.nome).toUpper()))
            continue;
        _getParams.GetDescFD = QString::fromLatin1(f.nome);
        _getParams.GetSiglaFD = QString::fromLatin1(f.sigla);
        _getParams.GetVrsFBClientRequired = QString::fromLatin1(f.clienteExigido);
        if (_getParams.GetSiglaFD == QLatin1String("FB50")) {
            if (const qsizetype p = _getParams.GetFD.indexOf(QLatin1String("5.")); p >= 0)
                _getParams.GetVrsFBClientRequired = _getParams.GetFD.mid(p).section(u' ', 0, 0);
        }
        return _getParams.GetFD;
    }
    _getParams.GetDescFD = _getParams.GetODS;
    _getParams.GetSiglaFD = _getParams.GetODS;
    return _getParams.GetFD;
}

QString TFDScripts::getVrsDB()
{
    TGetParams& g = _getParams;
    g.GetODS.clear();
    g.GetDescODS.clear();
    g.GetSiglaODS.clear();
    g.GetPageSize.clear();
    g.GetDescPageSize.clear();
    testCnx(true);
    data::DataSet linha;
    try {
        linha = _FDConnection.query(QStringLiteral("SELECT I.MON$ODS_MAJOR AS ODS_MAJOR, I.MON$ODS_MINOR AS ODS_MINOR, "
                                                   "I.MON$PAGE_SIZE AS PAGE_SIZE FROM MON$DATABASE I"));
    } catch (const Error&) {
        try {
            linha = _FDConnection.query(QStringLiteral("SELECT * FROM MON$DATABASE"));
        } catch (const Error&) {
            g.GetODS = QStringLiteral("10.1");
            g.GetDescODS = QStringLiteral("FireBird 1.5");
            g.GetSiglaODS = QStringLiteral("FB15");
            g.GetPageSize = QStringLiteral("4096");
            g.GetDescPageSize = QStringLiteral("Pag. 4096");
            return g.GetDescODS;
        }
    }
    if (linha.isEmpty())
        return g.GetDescODS;
    auto coluna = [&](const char* curto, const char* completo) {
        return linha.text(linha.hasField(QLatin1String(curto)) ? QLatin1String(curto) : QLatin1String(completo)).trimmed();
    };
    g.GetODS = coluna("ODS_MAJOR", "MON$ODS_MAJOR") + u'.' + coluna("ODS_MINOR", "MON$ODS_MINOR");
    g.GetPageSize = coluna("PAGE_SIZE", "MON$PAGE_SIZE");
    g.GetDescPageSize = QStringLiteral("Pag. ") + g.GetPageSize;
    g.GetDescODS = QStringLiteral("FireBird OSD ") + g.GetODS;
    g.GetSiglaODS = g.GetODS;
    for (const auto& [ods, familia] : kOds)
        if (g.GetODS == QLatin1String(ods)) {
            g.GetDescODS = QString::fromLatin1(familia.nome);
            g.GetSiglaODS = QString::fromLatin1(familia.sigla);
        }
    return g.GetDescODS;
}

QString TFDScripts::getCaminhoFD()
{
    return servico(true)->installationPath();
}

QString TFDScripts::getListaProcessosConectados()
{
    testCnx(true);
    const Installation& inst = Installation::current();
    QStringList filtros;
    for (const QString& nome : {inst.hostProgram, inst.scriptProgram, nomeModulo()})
        filtros << QStringLiteral("(UPPER(A.MON$REMOTE_PROCESS) LIKE UPPER(%1))").arg(quoted(u'%' + nome + u'%'));
    const QString endereco = QStringLiteral("SUBSTRING(A.MON$REMOTE_ADDRESS FROM 1 FOR POSITION('/' IN A.MON$REMOTE_ADDRESS))");
    const data::DataSet linhas = _FDConnection.query(
        QStringLiteral("SELECT FIRST 20 DISTINCT %1 AS IP, COALESCE(A.MON$REMOTE_PROCESS, '') AS PROCESSO FROM MON$ATTACHMENTS A "
                       "WHERE A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND A.MON$REMOTE_ADDRESS IS DISTINCT FROM "
                       "(SELECT B.MON$REMOTE_ADDRESS FROM MON$ATTACHMENTS B WHERE B.MON$ATTACHMENT_ID = CURRENT_CONNECTION) "
                       "AND (%2) ORDER BY 2, 1")
            .arg(endereco, filtros.join(QStringLiteral(" OR "))));
    QList<QPair<QString, QString>> pares;
    for (int i = 0; i < linhas.recordCount(); ++i)
        pares.append({linhas.textAt(linhas.rowOfRecNo(i + 1), 0), linhas.textAt(linhas.rowOfRecNo(i + 1), 1)});
    return listaProcessos(pares, 20);
}

bool TFDScripts::verifFD_addUsrDB()
{
    auto seguranca = servico(true);
    const QStringList usuarios = seguranca->users();
    if (usuarios.isEmpty())
        return false;
    const QString usuario = _paramsConfig.User_Name.trimmed();
    if (!usuarios.contains(usuario, Qt::CaseInsensitive))
        servico(true)->addUser(usuario, _paramsConfig.Password);
    return true;
}

} // namespace zumar
