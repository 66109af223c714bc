#include "core/safe_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zumar;

namespace {

// A disk that fills up after a number of bytes: the write seam fails like the system does.
qint64 g_livre = 0;

ssize_t discoComLimite(int fd, const void* dados, size_t tamanho)
{
    if (g_livre <= 0) {
        errno = ENOSPC;
        return -1;
    }
    const size_t cabe = std::min<size_t>(tamanho, static_cast<size_t>(g_livre));
    const ssize_t escritos = ::write(fd, dados, cabe);
    if (escritos > 0)
        g_livre -= escritos;
    return escritos;
}

class DiscoCheio {
public:
    explicit DiscoCheio(qint64 livre)
    {
        g_livre = livre;
        defineFuncaoEscrita(discoComLimite);
    }
    ~DiscoCheio() { defineFuncaoEscrita(nullptr); }
};

// Runs `corpo` in a child process; answers its exit code, or -signal when a signal ended it.
int emFilho(const std::function<int()>& corpo)
{
    const pid_t filho = fork();
    if (filho == 0)
        _exit(corpo());
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -WTERMSIG(estado);
}

class SafeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(gravaArquivoSeguro(m_caminho, m_anterior));
    }

    QByteArray conteudo() const
    {
        QFile f(m_caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }

    QStringList entradas() const
    {
        return QDir(m_dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
    }

    QTemporaryDir m_dir;
    const QString m_caminho = m_dir.filePath(QStringLiteral("Empenho.xml"));
    const QByteArray m_anterior = QByteArray("<SIAP>anterior</SIAP>\r\n");
};

// Small files were committed empty and a 19 KB file cut at 16,384 bytes when the disk filled:
// now every case fails with the reason and the previous file stays whole.
TEST_F(SafeFile, AFullDiskNeverReplacesThePreviousFile)
{
    const struct {
        const char* nome;
        qint64 tamanho;
        qint64 livre;
    } casos[] = {
        {"SmallFileNoSpaceAtAll", 900, 0},
        {"SmallFileCutInside", 900, 300},
        {"NineteenKbCutAtSixteen", 19 * 1024, 16384},
        {"LastByteMissing", 19 * 1024, 19 * 1024 - 1},
    };
    for (const auto& caso : casos) {
        const DiscoCheio disco(caso.livre);
        GravacaoSegura gravacao(m_caminho);
        const QByteArray bytes(caso.tamanho, 'x');
        const bool ok = gravacao.abre() && gravacao.grava(bytes.left(caso.tamanho / 2))
            && gravacao.grava(bytes.mid(caso.tamanho / 2)) && gravacao.conclui();
        EXPECT_FALSE(ok) << caso.nome;
        EXPECT_EQ(gravacao.erro(), QString::fromUtf8("Não foi possível gravar o arquivo \"%1\": não há espaço livre no disco.")
                                       .arg(m_caminho))
            << caso.nome;
        EXPECT_EQ(conteudo(), m_anterior) << caso.nome;
        EXPECT_EQ(entradas(), QStringList{QStringLiteral("Empenho.xml")}) << caso.nome;
    }
}

TEST_F(SafeFile, ACompleteWriteReplacesTheFileAndKeepsItsPermissions)
{
    QFile::setPermissions(m_caminho, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    const QFile::Permissions antes = QFile::permissions(m_caminho);
    const QByteArray novo(40000, 'n');
    QString erro;
    ASSERT_TRUE(gravaArquivoSeguro(m_caminho, novo, &erro)) << erro.toStdString();
    EXPECT_EQ(conteudo(), novo);
    EXPECT_EQ(QFile::permissions(m_caminho), antes);
    EXPECT_EQ(entradas(), QStringList{QStringLiteral("Empenho.xml")});
}

// A file-size limit used to kill the program silently (SIGXFSZ) with the file cut.
TEST_F(SafeFile, AFileSizeLimitIsAFailedWriteWithItsReason)
{
    const int codigo = emFilho([this] {
        const rlimit limite{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limite);
        QString erro;
        if (gravaArquivoSeguro(m_caminho, QByteArray(5000, 'x'), &erro))
            return 1;
        if (!erro.endsWith(QString::fromUtf8("o arquivo passou do tamanho máximo permitido.")))
            return 2;
        return conteudo() == m_anterior ? 0 : 3;
    });
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(entradas(), QStringList{QStringLiteral("Empenho.xml")});
}

// A kill while the replacement is being written leaves the previous file whole.
TEST_F(SafeFile, AKilledWriteLeavesThePreviousFile)
{
    const int codigo = emFilho([this] {
        GravacaoSegura gravacao(m_caminho);
        if (gravacao.abre() && gravacao.grava(QByteArray(30000, 'k')))
            raise(SIGKILL);
        return 1;
    });
    EXPECT_EQ(codigo, -SIGKILL);
    EXPECT_EQ(conteudo(), m_anterior);
}

// The reason shown is the system's own: a read-only folder is "permission denied", a missing
// one "does not exist". Root passes permission checks, so that case runs as nobody.
TEST_F(SafeFile, TheReasonOfAFolderThatRefusesIsTheRealOne)
{
    const QString somenteLeitura = m_dir.filePath(QStringLiteral("somente_leitura"));
    ASSERT_TRUE(QDir().mkdir(somenteLeitura));
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFile::ExeOther | QFile::ReadOther);
    QFile::setPermissions(somenteLeitura, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    const int codigo = emFilho([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            return 9;
        QString erro;
        if (gravaArquivoSeguro(somenteLeitura + QStringLiteral("/Empenho.xml"), "x", &erro))
            return 1;
        return erro.endsWith(QString::fromUtf8(": permissão negada.")) ? 0 : 2;
    });
    EXPECT_EQ(codigo, 0);

    QString erro;
    EXPECT_FALSE(gravaArquivoSeguro(m_dir.filePath(QStringLiteral("sumiu/Empenho.xml")), "x", &erro));
    EXPECT_EQ(erro, QString::fromUtf8("Não foi possível criar o arquivo \"%1\": a pasta não existe.")
                        .arg(m_dir.filePath(QStringLiteral("sumiu/Empenho.xml"))));
}

} // namespace
