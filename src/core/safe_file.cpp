/*
 * Replaces a file by writing a hidden temporary one in the same folder and renaming it over the
 * final name. A writer goes through opening, any number of appends and a conclusion, in that
 * order. A failing system call records its reason in Portuguese, then closes and deletes the
 * temporary file, so later steps answer false and the first reason remains. Destroying an
 * unfinished writer cleans up the same way.
 */
#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zumar {

namespace {

// Shared by all writers and not guarded by a lock, so it is to be changed only while no other
// thread writes.
FuncaoEscrita g_escreve = nullptr;

ssize_t escreve(int fd, const void* dados, size_t tamanho)
{
    return g_escreve ? g_escreve(fd, dados, tamanho) : ::write(fd, dados, tamanho);
}

// Past a file-size limit the kernel kills a process unless the signal is ignored; ignored,
// the write fails with EFBIG and is reported like any other failed write.
void ignoraLimiteDeTamanho()
{
    // Signal handling belongs to the whole process, so the first writer created settles it for the
    // rest of the run.
    static std::once_flag feito;
    std::call_once(feito, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

// "/d/a.txt" may give "/d/.a.txt.00ab12cd.tmp". Staying in the same folder lets rename replace the
// file in one step; the pattern in removeTemporariosAbandonados must keep matching this form.
QByteArray nomeTemporario(const QString& caminho)
{
    const QFileInfo info(caminho);
    const QString nome = QStringLiteral(".%1.%2.tmp")
                             .arg(info.fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return QFile::encodeName(info.dir().filePath(nome));
}

// The folder's entry of the renamed file reaches the disk too; a folder that cannot be
// synchronised (some file systems refuse) changes nothing for the file itself.
void sincronizaPasta(const QString& caminho)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString motivoDoSistema(int codigo)
{
    switch (codigo) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EDQUOT: return QStringLiteral("a cota de disco do usuário se esgotou");
    case EFBIG: return QStringLiteral("o arquivo passou do tamanho máximo permitido");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("o disco é somente para leitura");
    case ENOENT: return QStringLiteral("a pasta não existe");
    case ENOTDIR: return QStringLiteral("uma parte do caminho não é uma pasta");
    case ENAMETOOLONG: return QStringLiteral("o caminho é longo demais");
    case EISDIR: return QStringLiteral("já existe uma pasta com esse nome");
    case EIO: return QStringLiteral("erro de leitura ou gravação no disco");
    default: return QStringLiteral("erro do sistema %1 (%2)").arg(codigo).arg(QString::fromLocal8Bit(std::strerror(codigo)));
    }
}

void defineFuncaoEscrita(FuncaoEscrita funcao)
{
    g_escreve = funcao;
}

GravacaoSegura::GravacaoSegura(QString caminho) : m_caminho(std::move(caminho))
{
    ignoraLimiteDeTamanho();
}

GravacaoSegura::~GravacaoSegura()
{
    descarta();
}

bool GravacaoSegura::abre()
{
    // Reopening abandons whatever an earlier attempt had written.
    descarta();
    // A file that already exists keeps its permissions; a new one gets the user's defaults.
    struct stat anterior {};
    const bool existe = ::stat(QFile::encodeName(m_caminho).constData(), &anterior) == 0;
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        m_temporario = nomeTemporario(m_caminho);
        // O_EXCL refuses a name already in use, so another writer's file is never opened; EEXIST
        // leads to a new random name, while other errors end the attempts.
        m_fd = ::open(m_temporario.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_fd >= 0) {
            // The mode given to open is reduced by the umask, so the old mode, say 0660, is set
            // explicitly.
            if (existe)
                ::fchmod(m_fd, anterior.st_mode & 07777);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    // errno is saved before other calls can change it. The name is cleared because this object did
    // not create that file, and falha would otherwise delete it.
    const int codigo = errno;
    m_temporario.clear();
    return falha("criar", codigo);
}

bool GravacaoSegura::grava(const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    const char* dados = bytes.constData();
    qsizetype resta = bytes.size();
    // A write may take only part: if 4 of 10 bytes are accepted, the pointer advances by 4 and 6
    // remain. Empty input succeeds without writing.
    while (resta > 0) {
        const ssize_t escritos = escreve(m_fd, dados, static_cast<size_t>(resta));
        if (escritos < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno and would repeat for ever, so it counts as a full
        // disk.
        if (escritos <= 0)
            return falha("gravar", escritos < 0 ? errno : ENOSPC);
        dados += escritos;
        resta -= escritos;
    }
    return true;
}

bool GravacaoSegura::conclui()
{
    if (m_fd < 0)
        return false;
    // The content must be on disk before the rename, or a crash could leave the final name on
    // incomplete data.
    if (::fsync(m_fd) != 0)
        return falha("gravar", errno);
    // Forgotten before close, so that the cleanup after a failed close does not close the same
    // number again.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return falha("gravar", errno);
    if (::rename(m_temporario.constData(), QFile::encodeName(m_caminho).constData()) != 0)
        return falha("gravar", errno);
    // The temporary name no longer exists after the rename; clearing it leaves the destructor
    // nothing to delete.
    m_temporario.clear();
    sincronizaPasta(m_caminho);
    return true;
}

bool GravacaoSegura::falha(const char* acao, int codigo)
{
    m_motivo = motivoDoSistema(codigo);
    m_erro = QStringLiteral("Não foi possível %1 o arquivo \"%2\": %3.").arg(QLatin1String(acao), QDir::toNativeSeparators(m_caminho), m_motivo);
    descarta();
    return false;
}

// Can be called in any state and repeatedly; the final file is not touched.
void GravacaoSegura::descarta()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporario.isEmpty()) {
        ::unlink(m_temporario.constData());
        m_temporario.clear();
    }
}

void removeTemporariosAbandonados(const QString& pasta)
{
    static const QRegularExpression temporario(QStringLiteral("^\\..+\\.[0-9a-f]{8}\\.tmp$"));
    QDir dir(pasta);
    // The temporary names begin with a dot, so without QDir::Hidden they would not be listed.
    for (const QString& nome : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (temporario.match(nome).hasMatch())
            dir.remove(nome);
}

bool gravaArquivoSeguro(const QString& caminho, const QByteArray& conteudo, QString* erro)
{
    GravacaoSegura gravacao(caminho);
    // The first step that fails stops the chain, and its reason is the one handed to `erro`, which
    // stays untouched on success.
    const bool ok = gravacao.abre() && gravacao.grava(conteudo) && gravacao.conclui();
    if (!ok && erro)
        *erro = gravacao.erro();
    return ok;
}

} // namespace zumar
