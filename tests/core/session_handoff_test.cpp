/*
 * Tests how a module asks a running host program for its session and opens or refuses according to
 * the answer. TfrmQTSModulo builds the request with pedido(), MODULO_LIBERADO() runs the whole
 * exchange, and WMCopyData() reads an answer into SessaoModulo::atual(), while the texts shown to
 * the user are recorded for comparison. Some tests talk to a real host process over a local
 * socket; the AnswerLayout ones skip the socket and pass in bytes laid out by hand. Installation,
 * DesignFlags and SessaoModulo are process-wide, so SessionHandoff resets them before and after
 * each of its tests. The last part covers the module codes and the entity that a design session
 * takes from the database.
 */
#include "core/text_cipher.h"
#include "core/data/connection.h"
#include "core/data/design_flags.h"
#include "core/data/error.h"
#include "core/dm.h"
#include "core/installation.h"
#include "core/module_codes.h"
#include "core/session_handoff.h"
#include "core/startup.h"
#include "support/installed_program.h"
#include "support/recording_messages.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace zumar;
using namespace std::chrono_literals;
using zumar::test::RecordingMessages;

namespace {

const QString kSoPrincipal = u"Este Módulo só poderá ser aberto pelo Módulo Principal!!!\rOperação Cancelada!!!"_qs;
const QString kSemPermissao = u"Usuário não tem permissão para abrir o Módulo!!!"_qs;
const QString kEntreComUsuario = u"Entre com o Usuário e Senha no Módulo Principal!!!\rOperação Cancelada!!!"_qs;
const QString kAtualize = u"Efetue a atualização do Módulo Principal para a Versão 8.21.14.418 ou superior!!!"_qs;

// Joins the texts in the order shown, so one string comparison checks their number, order and
// wording. The carriage returns inside the messages become a visible backslash and r; raw ones
// would garble the failure output on a terminal. An empty list gives an empty string.
std::string junta(const QStringList& textos)
{
    return textos.join(u" | "_qs).replace(u'\r', u"\\r"_qs).toStdString();
}

// Every test gets a socket folder of its own (QTemporaryDir makes it 0700) and a fresh session.
class SessionHandoff : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(m_pasta.isValid());
        Installation::current() = Installation{};
        // Must come after the reset above, which replaces the whole object and would wipe the
        // folder again.
        Installation::current().hostSocketFolder = m_pasta.path();
        DesignFlags::current() = {};
        SessaoModulo::atual() = {};
    }

    void TearDown() override
    {
        // Reached also when an ASSERT ended the test early, so a host still running is ended here
        // and does not outlive the test.
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished(10000);
        }
        Installation::current() = Installation{};
        DesignFlags::current() = {};
        SessaoModulo::atual() = {};
    }

    // Starts the stand-in host and returns once it listens.
    void iniciaHost(const QStringList& opcoes)
    {
        // ASSERT in a helper leaves only the helper. Callers therefore wrap this call in
        // ASSERT_NO_FATAL_FAILURE, or they would go on without a host.
        m_host.setProgram(QStringLiteral(ZUMAR_HOST_PATH));
        m_host.setArguments(QStringList{u"--pasta-canal"_qs, m_pasta.path(), u"--pasta-config"_qs, m_pasta.path()} + opcoes);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Lets the host run on a machine with no display.
        ambiente.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
        m_host.setProcessEnvironment(ambiente);
        m_host.start();
        ASSERT_TRUE(m_host.waitForStarted(10000)) << m_host.errorString().toStdString();
        // Waiting for this word closes the gap between the process having started and its socket
        // being ready; a request sent in between could find no host.
        ASSERT_TRUE(saidaDoHost("pronto").contains("pronto")) << m_host.readAllStandardError().toStdString();
    }

    // What the host wrote up to `marca`; it writes each request's line before answering it.
    const QByteArray& saidaDoHost(const char* marca = "pedido")
    {
        // Output piles up in m_saida across calls, so text read while waiting for one marker is
        // still there for the next. The loop ends when the marker is present, when 10 seconds
        // bring nothing new, or when the process has ended.
        m_saida += m_host.readAllStandardOutput();
        while (!m_saida.contains(marca) && m_host.waitForReadyRead(10000))
            m_saida += m_host.readAllStandardOutput();
        return m_saida;
    }

    // Socket name of a host started without --classe, for the test that connects on its own
    // instead of through TfrmQTSModulo.
    QString socketDoHost() const { return m_pasta.path() + u"/TFrmPrincipalKRDO8"_qs; }

    // Declared before m_host, hence destroyed after it: the folder with the socket is removed once
    // the process object is gone.
    QTemporaryDir m_pasta;
    QProcess m_host;
    QByteArray m_saida;
    RecordingMessages m_mensagens;
};

// One row of the table: how the host is started, what the module is given, and what the user must
// see. opcoesDoHost has no effect when comHost is false.
struct Caso {
    const char* nome;
    bool comHost;
    QStringList opcoesDoHost;
    QStringList argumentos;
    bool liberadoAntes;   // an earlier hand-off of this process had released the module
    // Time allowed for the exchange. The rows whose host gives no answer use 300ms to keep the run
    // short; the others have 10s, so a slow machine does not fail them.
    std::chrono::milliseconds espera;
    QStringList mensagens;
    bool resultado;
};

// GoogleTest finds this overload by argument type and prints the row's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class HandoffTable : public SessionHandoff, public ::testing::WithParamInterface<Caso> {};

TEST_P(HandoffTable, ShowsTheMessagesInOrderAndAnswers)
{
    const Caso& caso = GetParam();
    if (caso.comHost) {
        ASSERT_NO_FATAL_FAILURE(iniciaHost(caso.opcoesDoHost));
    }
    // Set after SetUp has cleared the session and before the request, so the module starts out
    // with the state an earlier hand-off would have left.
    SessaoModulo::atual().liberado = caso.liberadoAntes;

    const bool resultado = TfrmQTSModulo(caso.argumentos, caso.espera).MODULO_LIBERADO();

    EXPECT_EQ(resultado, caso.resultado);
    EXPECT_EQ(junta(m_mensagens.texts()), junta(caso.mensagens));
    // Runs zero times for the silent rows; the comparison of the joined texts above already covers
    // those.
    for (const Mensagem& m : m_mensagens.shown()) {
        EXPECT_EQ(m.titulo, u"Atenção"_qs);
        EXPECT_EQ(m.tipo, MsgTipo::Aviso);
    }
}

const QStringList kModulo = {u"zumar"_qs};
const QStringList kPeloTributos = {u"zumar"_qs, u"TRIBUTOS"_qs};
const QStringList kHostTributos = {u"--classe"_qs, u"TFrmPrincipalTributos8"_qs};

// Each refused row contains kSemPermissao, with the more specific reason, if there is one, before
// it. SilentHostAfterAnEarlierRelease differs from HostDoesNotAnswer only in liberadoAntes, and
// that alone adds kAtualize at the end; the old release does not make the result true. The two
// second-host rows share one host and differ in the TRIBUTOS argument, which decides whether that
// host is accepted. Row names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Situations, HandoffTable, ::testing::Values(
    Caso{"LoggedInAndPermittedOpensSilently", true, {}, kModulo, false, 10s, {}, true},
    Caso{"HostNotRunning", false, {}, kModulo, false, 10s, {kSoPrincipal, kSemPermissao}, false},
    Caso{"HostDoesNotAnswer", true, {u"--resposta"_qs, u"nenhuma"_qs}, kModulo, false, 300ms, {kSemPermissao}, false},
    Caso{"ProofDiffers", true, {u"--resposta"_qs, u"prova-errada"_qs}, kModulo, false, 10s, {kSoPrincipal, kSemPermissao}, false},
    Caso{"NotLoggedIn", true, {u"--login"_qs, u"F"_qs}, kModulo, false, 10s, {kEntreComUsuario, kSemPermissao}, false},
    Caso{"LoggedInWithoutPermission", true, {u"--permissao"_qs, u"F"_qs}, kModulo, false, 10s, {kSemPermissao}, false},
    Caso{"ShortAnswerIsIgnored", true, {u"--resposta"_qs, u"curta"_qs}, kModulo, false, 10s, {kSemPermissao}, false},
    Caso{"AnyOtherLoginStateReleases", true, {u"--login"_qs, u"S"_qs}, kModulo, false, 10s, {}, true},
    Caso{"SilentHostAfterAnEarlierRelease", true, {u"--resposta"_qs, u"nenhuma"_qs}, kModulo, true, 300ms,
         {kSemPermissao, kAtualize}, false},
    Caso{"SecondHostProgramByFirstArgument", true, kHostTributos, kPeloTributos, false, 10s, {}, true},
    Caso{"SecondHostIsNotTheMainOne", true, kHostTributos, kModulo, false, 10s, {kSoPrincipal, kSemPermissao}, false}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SessionHandoff, KeepsTheSessionTheHostHandsOver)
{
    ASSERT_NO_FATAL_FAILURE(iniciaHost({u"--usuario"_qs, u"JOÃO"_qs, u"--entidade"_qs, u"2"_qs}));
    ASSERT_TRUE(TfrmQTSModulo(kModulo).MODULO_LIBERADO());
    const SessaoModulo& s = SessaoModulo::atual();
    EXPECT_TRUE(s.liberado && s.permitido && s.logado && s.respostaRecebida);
    // The user name arrives in two of the seven texts, positions 0 and 2.
    EXPECT_EQ(s.textos[0], u"JOÃO"_qs);
    EXPECT_EQ(s.textos[2], u"JOÃO"_qs);
    EXPECT_EQ(s.textos[4], u"1"_qs);
    EXPECT_EQ(s.entidade, u"2"_qs);
    EXPECT_TRUE(saidaDoHost().contains("modulo=0"));   // this program is no module of the suite
}

// Anyone who could enter the folder could put a socket of their own in the host's place.
TEST_F(SessionHandoff, SocketFolderOthersMayEnterIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(iniciaHost({}));
    // Adds the group's execute bit, turning mode 0700 into 0710. It is done after the host is
    // listening, so the refusal comes from the folder's mode and not from a missing socket.
    ASSERT_TRUE(QFile::setPermissions(m_pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup));
    EXPECT_FALSE(TfrmQTSModulo(kModulo).MODULO_LIBERADO());
    // One message here, whereas a host that is not running also brings kSemPermissao.
    EXPECT_EQ(junta(m_mensagens.texts()), junta({kSoPrincipal}));
}

TEST_F(SessionHandoff, PeerOfAnotherUserIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(iniciaHost({}));
    QLocalSocket canal;
    canal.connectToServer(socketDoHost());
    ASSERT_TRUE(canal.waitForConnected(10000));
    EXPECT_NO_THROW(handoff::exigeParDoUsuario(canal.socketDescriptor(), ::geteuid()));
    // The host runs under the test's own user, so a mismatch is made from the other side, by
    // requiring the next user id.
    EXPECT_THROW(handoff::exigeParDoUsuario(canal.socketDescriptor(), ::geteuid() + 1), Error);
}

TEST_F(SessionHandoff, DesignModeSendsNothingAndGivesTheDeveloperSession)
{
    // With login F a real exchange is refused, so the release expected below cannot have come from
    // this host.
    ASSERT_NO_FATAL_FAILURE(iniciaHost({u"--login"_qs, u"F"_qs}));
    DesignFlags::current().design = true;
    EXPECT_TRUE(TfrmQTSModulo(kModulo).MODULO_LIBERADO());
    EXPECT_TRUE(m_mensagens.shown().empty()) << junta(m_mensagens.texts());
    const SessaoModulo& s = SessaoModulo::atual();
    EXPECT_TRUE(s.liberado && s.permitido && s.logado && s.respostaRecebida);
    const std::array<QString, 7> desenvolvedor = {u"MASTER"_qs, {}, u"MASTER"_qs, {}, u"1"_qs, {}, u"-1"_qs};
    EXPECT_EQ(s.textos, desenvolvedor);
    EXPECT_EQ(s.entidade, QString());   // no database to pick an entity from

    // The host saw one request only: the one made out of design mode.
    DesignFlags::current().design = false;
    // The design session above left liberado set, yet this call is refused: the host's answer
    // counts, not the earlier state.
    EXPECT_FALSE(TfrmQTSModulo(kModulo).MODULO_LIBERADO());
    EXPECT_EQ(saidaDoHost().count("pedido"), 1);
}

// A release build never sets the flag (release_flags_test), whatever the arguments say.
TEST_F(SessionHandoff, DesignArgumentAloneDoesNotSkipTheHost)
{
    // No host is started, so the messages are those of the HostNotRunning row; had the argument
    // switched design mode on, there would be none.
    EXPECT_FALSE(TfrmQTSModulo({u"zumar"_qs, u"krdo"_qs, u"design"_qs}).MODULO_LIBERADO());
    EXPECT_EQ(junta(m_mensagens.texts()), junta({kSoPrincipal, kSemPermissao}));
}

// The request has three slots of 101 bytes, one length byte and room for 100 hexadecimal digits,
// which gives 303 bytes with slots at 0, 101 and 202. They hold the window number, the proof and
// the module code.
TEST_F(SessionHandoff, RequestLayout)
{
    const QString chave = Installation::current().handoffKey;
    const TEvCriptografa cifra(chave);
    auto slot = [&](const QByteArray& pedido, int posicao) {
        // Read as unsigned because a length byte above 127 would turn negative where char is
        // signed and slip under the limit of 100.
        const int tamanho = static_cast<unsigned char>(pedido.at(posicao));
        EXPECT_LE(tamanho, 100);
        return cifra.CriptoHexToText(QString::fromLatin1(pedido.mid(posicao + 1, tamanho)));
    };

    // The path ends in KrdoCompras and the second argument is SRP, the pair that the ModuleCodes
    // table maps to 3.
    const QByteArray pedido = TfrmQTSModulo({u"/opt/krdo/KrdoCompras"_qs, u"krdo"_qs, u"SRP"_qs}).pedido();
    ASSERT_EQ(pedido.size(), 303);
    const QString janela = slot(pedido, 0);
    EXPECT_TRUE(QRegularExpression(u"^[1-9][0-9]*$"_qs).match(janela).hasMatch()) << janela.toStdString();
    // The proof is the agreed text followed by the window number, which ties it to this process.
    EXPECT_EQ(slot(pedido, 101), Installation::current().handoffText + janela);
    EXPECT_EQ(slot(pedido, 202), u"3"_qs);
    EXPECT_EQ(slot(TfrmQTSModulo(kModulo).pedido(), 0), janela);   // one handle per process

    // 60 letters plus at least one digit of the window number need at least 122 hexadecimal
    // digits, two per character, so the slot must be cut at 100.
    Installation::current().handoffText = QString(60, u'A');
    const QByteArray longo = TfrmQTSModulo(kModulo).pedido();
    EXPECT_EQ(static_cast<unsigned char>(longo.at(101)), 100);
    EXPECT_EQ(longo.at(202), 2);   // the next slot starts where it should
}

// Answers laid out by hand at the offsets the host product uses.
class AnswerLayout : public SessionHandoff {
protected:
    void SetUp() override
    {
        SessionHandoff::SetUp();
        // An answer has to repeat this module's window number in its proof, so the number is
        // recovered from the first slot of the request: the length at byte 0, the digits from byte
        // 1.
        m_janela = m_cifra.CriptoHexToText(QString::fromLatin1(m_modulo.pedido().mid(1, m_modulo.pedido().at(0))));
    }

    // Writes a length byte and then the digits, so "T7" takes a byte of value 4 and four digits.
    // Replacing as many bytes as are inserted keeps the array's size and the later offsets
    // unchanged.
    void grava(QByteArray& resposta, int posicao, const QString& texto)
    {
        const QByteArray hex = m_cifra.TextToCriptoHex(texto).toLatin1();
        resposta[posicao] = static_cast<char>(hex.size());
        resposta.replace(posicao + 1, hex.size(), hex);
    }

    QByteArray resposta(const QString& login)
    {
        // The last slot starts at 902 and has one length byte and 100 bytes of room, hence 1003.
        // The distances between slots are uneven, so offsets cannot be worked out from a slot's
        // number.
        QByteArray r(1003, '\0');
        grava(r, 0, u"USUARIO1"_qs);
        grava(r, 121, u"T2"_qs);
        grava(r, 222, u"USUARIO3"_qs);
        grava(r, 343, u"T4"_qs);
        grava(r, 444, u"ABCDEF"_qs);
        grava(r, 545, u"T6"_qs);
        grava(r, 646, Installation::current().handoffText + m_janela);
        grava(r, 747, login);
        grava(r, 859, u"T"_qs);
        grava(r, 890, u"7"_qs);
        grava(r, 902, u"T7"_qs);
        return r;
    }

    // Members are built before SetUp runs, so the key comes from the Installation that is current
    // at that moment.
    TEvCriptografa m_cifra{Installation::current().handoffKey};
    TfrmQTSModulo m_modulo{kModulo};
    QString m_janela;
};

TEST_F(AnswerLayout, ReadsEachSlotAtItsOffset)
{
    m_modulo.WMCopyData(resposta(u"T"_qs));
    EXPECT_TRUE(m_mensagens.shown().empty()) << junta(m_mensagens.texts());
    const SessaoModulo& s = SessaoModulo::atual();
    EXPECT_TRUE(s.respostaRecebida && s.liberado && s.permitido && s.logado);
    // The fifth text was sent as "ABCDEF" and is kept as "ABC": the first three characters are
    // what the session holds.
    const std::array<QString, 7> textos = {u"USUARIO1"_qs, u"T2"_qs, u"USUARIO3"_qs, u"T4"_qs, u"ABC"_qs, u"T6"_qs, u"T7"_qs};
    EXPECT_EQ(s.textos, textos);
    EXPECT_EQ(s.entidade, u"7"_qs);
}

TEST_F(AnswerLayout, ReadsOnlyWithinTheData)
{
    QByteArray r = resposta(u"T"_qs);
    r.truncate(903 + 4);   // the last text claims 4 hexadecimal digits: "T7" whole
    m_modulo.WMCopyData(r);
    EXPECT_EQ(SessaoModulo::atual().textos[6], u"T7"_qs);

    r.truncate(903 + 2);   // its length byte reaches past the end: one character left
    m_modulo.WMCopyData(r);
    EXPECT_EQ(SessaoModulo::atual().textos[6], u"7"_qs);   // the cipher writes texts backwards

    // The two answers above released the module; without this reset the checks below would see
    // their flags.
    SessaoModulo::atual() = {};
    r.truncate(902);   // no room for the last length byte
    m_modulo.WMCopyData(r);
    EXPECT_FALSE(SessaoModulo::atual().respostaRecebida);
    EXPECT_FALSE(SessaoModulo::atual().liberado);
}

TEST_F(AnswerLayout, NotHexadecimalIsAWrongProof)
{
    QByteArray r = resposta(u"T"_qs);
    // Byte 646 is the proof's length, so 647 is its first digit.
    r[647] = 'Z';
    m_modulo.WMCopyData(r);
    // WMCopyData() alone reports the wrong proof; kSemPermissao joins it when the exchange runs
    // through MODULO_LIBERADO(), as in the ProofDiffers row.
    EXPECT_EQ(junta(m_mensagens.texts()), junta({kSoPrincipal}));
    EXPECT_FALSE(SessaoModulo::atual().liberado);
    EXPECT_EQ(SessaoModulo::atual().textos[0], u"USUARIO1"_qs);   // kept all the same
}

TEST_F(AnswerLayout, InDesignModeAnAnswerChangesNothing)
{
    DesignFlags::current().design = true;
    // Login F would bring a message outside design mode; here the answer is noted as received and
    // nothing else is taken from it.
    m_modulo.WMCopyData(resposta(u"F"_qs));
    EXPECT_TRUE(m_mensagens.shown().empty()) << junta(m_mensagens.texts());
    const SessaoModulo& s = SessaoModulo::atual();
    EXPECT_TRUE(s.respostaRecebida);
    EXPECT_FALSE(s.liberado || s.permitido || s.logado);
    const std::array<QString, 7> vazios;
    EXPECT_EQ(s.textos, vazios);
    EXPECT_EQ(s.entidade, QString());
}

struct CodigoCaso {
    const char* arquivo;
    const char* segundoArgumento;
    const char* codigo;
};

// The rows fix three rules: an unknown program gives 0, capitals in the program name make no
// difference, and SRP counts only in capitals, so KRDOCOMPRAS with "srp" stays 2. SRP does not
// turn every program into 3 either: KRDOFOLHA remains 4.
TEST(ModuleCodes, NumberOfEachSuiteProgram)
{
    const CodigoCaso casos[] = {
        {"zumar", "SRP", "0"},
        {"krdo8", "", "1"},
        {"KRDOCOMPRAS", "", "2"},
        {"KrdoCompras", "SRP", "3"},
        {"KRDOLICITACAO", "SRP", "3"},
        {"KRDOCOMPRAS", "srp", "2"},
        {"KRDOFOLHA", "SRP", "4"},
    };
    for (const CodigoCaso& c : casos)
        EXPECT_EQ(codigoModulo(QString::fromLatin1(c.arquivo), {u"x"_qs, u"krdo"_qs, QString::fromLatin1(c.segundoArgumento)}),
                  QString::fromLatin1(c.codigo))
            << c.arquivo << " " << c.segundoArgumento;
}

struct BaseCaso {
    const char* nome;
    const char* debugDB;   // nullptr: no key
    std::vector<int> entidades;
    const char* esperado;
};

void PrintTo(const BaseCaso& caso, std::ostream* os) { *os << caso.nome; }

class DebugBase : public ::testing::TestWithParam<BaseCaso> {
protected:
    void TearDown() override
    {
        finalizaModulos();
        DesignFlags::current() = {};
        SessaoModulo::atual() = {};
    }

    zumar::test::InstalledProgram m_programa;
    RecordingMessages m_mensagens;
};

TEST_P(DebugBase, PicksTheConfiguredOrTheLowestEntity)
{
    const BaseCaso& caso = GetParam();
    // The blank after the equals sign checks that the value is trimmed before it is used.
    if (caso.debugDB)
        m_programa.writeKrdoIni(m_programa.defaultKrdoSection() + u"DebugDB= "_qs + QString::fromLatin1(caso.debugDB) + u"\r\n"_qs);
    {
        // The block ends this connection before iniciaModulos() opens the same database through
        // DM.
        data::Connection c;
        c.parameters().database = m_programa.accountingDatabase();
        for (int db : caso.entidades)
            c.execute(u"insert into TABDB (DB, NOME) values (?, 'ENTIDADE')"_qs, {db});
    }
    iniciaModulos({u"zumar"_qs});
    ASSERT_NE(DM, nullptr);
    EXPECT_EQ(selecionaBaseDebug(), QString::fromLatin1(caso.esperado));

    // The same choice must reach the session through the design-mode path, which has a database
    // here.
    DesignFlags::current().design = true;
    ASSERT_TRUE(TfrmQTSModulo(kModulo).MODULO_LIBERADO());
    EXPECT_EQ(SessaoModulo::atual().entidade, QString::fromLatin1(caso.esperado));
}

// A configured number that is absent from TABDB falls back to the lowest one, so 9 with entities 4
// and 2 gives 2. A value that is not a number does not fall back: "um" gives an empty result
// although entity 1 exists.
INSTANTIATE_TEST_SUITE_P(Cases, DebugBase, ::testing::Values(
    BaseCaso{"ConfiguredEntityExists", "3", {1, 2, 3}, "3"},
    BaseCaso{"ConfiguredEntityMissingFallsBackToTheLowest", "9", {4, 2}, "2"},
    BaseCaso{"NoKeyTakesTheLowest", nullptr, {5, 4}, "4"},
    BaseCaso{"EmptyTableGivesEmpty", "1", {}, ""},
    BaseCaso{"NotANumberGivesEmpty", "um", {1}, ""}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
