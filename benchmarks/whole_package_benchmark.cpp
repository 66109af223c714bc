// The whole March package of a large city hall, every box ticked, through the generator screen as
// the user runs it, at a size N, twice N and four times N (the generated municipality of
// large_municipality.h).
// Each file's engine time is read off the screen's file list (from the file's line appearing to
// the next one's) and set against its limit: every query the engine ran for the file, fetched
// bare, and its bytes written by a tight loop. The runs timed follow a first one, on Firebird's
// warm page cache; the first is timed too. The peak memory is the process's resident peak over
// all runs (the embedded database engine's cache included), each file's the peak while it ran and
// what the process held when it started (what the files before it left behind). The temporary
// space is the largest sum of the engine's sort files open at one moment, per file and per run:
// Firebird unlinks them as it makes them, so a sampler finds them among the process's open files.
// The program's ZUMAR.INI takes PaginasCacheBanco from ZUMAR_BENCH_PAGINAS when it is set.
//
// The generated databases are kept in the build folder, one per size, seed and stand-in schema,
// so that a second run starts at once. ZUMAR_BENCH_ESCALAS picks the sizes ("1,2,4" by default);
// ZUMAR_BENCH_SEMENTE the seed; ZUMAR_BENCH_PLANOS, when set, prints the plans of the queries
// of every file that took more than a fifth of a second; ZUMAR_BENCH_SAIDA names a folder that
// receives the package each size wrote, to compare packages of two schemas byte for byte;
// ZUMAR_BENCH_ARQUIVOS, a pattern of file names without ".xml", ticks only the files it matches;
// ZUMAR_BENCH_RODADAS, the number of timed rounds (one by default), keeps each figure's least;
// sizes above 2N take a single timed round whatever it says (4N's takes well over a minute).
#include "large_municipality.h"
#include "screen_environment.h"

#include "core/data/decimal.h"
#include "core/data/firebird_client.h"
#include "core/data/sql_params.h"
#include "core/data/win1252.h"
#include "core/dm.h"
#include "support/file_tools.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <QApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zumar;

namespace {

using Relogio = std::chrono::steady_clock;

double segundosDesde(Relogio::time_point inicio)
{
    return std::chrono::duration<double>(Relogio::now() - inicio).count();
}

quint32 semente()
{
    return qEnvironmentVariableIsSet("ZUMAR_BENCH_SEMENTE") ? qEnvironmentVariableIntValue("ZUMAR_BENCH_SEMENTE") : 2026;
}

// The generated accounting database of this size: made from the demo's year 2026 once, then
// copied. Its name carries a digest of the demo database and of the generator's SQL, so a
// changed stand-in schema or generator makes a new one.
QString baseGerada(int escala)
{
    const QString demo = QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8/ARQ2026/KRDO2026.FDB");
    QCryptographicHash resumo(QCryptographicHash::Sha1);
    QFile arquivoDemo(demo);
    if (!arquivoDemo.open(QIODevice::ReadOnly))
        qFatal("no demo database at %s", qPrintable(demo));
    resumo.addData(&arquivoDemo);
    const QStringList comandos = bench::comandosDoMunicipio(escala, semente());
    resumo.addData(comandos.join(u'\n').toUtf8());
    const QString pasta = QStringLiteral(ZUMAR_BENCH_CACHE);
    QDir().mkpath(pasta);
    const QString prefixo = QStringLiteral("municipio-%1-%2-").arg(escala).arg(semente());
    const QString base = pasta + u'/' + prefixo + QString::fromLatin1(resumo.result().toHex().left(12)) + u".fdb"_qs;
    if (QFile::exists(base))
        return base;
    for (const QString& velha : QDir(pasta).entryList({prefixo + u"*.fdb"_qs}))
        QFile::remove(pasta + u'/' + velha);
    const QString temporaria = base + u".tmp"_qs;
    QFile::remove(temporaria);
    QFile::copy(demo, temporaria);
    QFile::setPermissions(temporaria, QFile::ReadOwner | QFile::WriteOwner);
    const auto inicio = Relogio::now();
    {
        data::Connection conexao;
        conexao.parameters().database = temporaria;
        bench::preencheMunicipio(conexao, escala, semente());
    }
    std::printf("generated the municipality of size %dN in %.1f s\n", escala, segundosDesde(inicio));
    QFile::rename(temporaria, base);
    return base;
}

// A program folder with the demo's events database and the generated accounting database.
void instala(const QString& pasta, int escala)
{
    QDir().mkpath(pasta + u"/KRDO_8/ARQ2026"_qs);
    test::copiaPasta(QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8/TABDEF"), pasta + u"/KRDO_8/TABDEF"_qs);
    const QString destino = pasta + u"/KRDO_8/ARQ2026/KRDO2026.FDB"_qs;
    QFile::copy(baseGerada(escala), destino);
    QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner);
    test::escreve(pasta + u"/KRDO.INI"_qs, "[KRDO]\r\nAno=2026\r\nCaminho_Base_Dados=" + pasta.toUtf8() + "/KRDO_8/\r\n");
    QByteArray ini = "[Instalacao]\r\nUsuarioBanco=SYSDBA\r\nPastaCanalHost=" + pasta.toUtf8() + "/canal\r\n";
    if (qEnvironmentVariableIsSet("ZUMAR_BENCH_PAGINAS"))
        ini += "PaginasCacheBanco=" + qgetenv("ZUMAR_BENCH_PAGINAS") + "\r\n";
    test::escreve(pasta + u"/ZUMAR.INI"_qs, ini);
}

// The bytes of the engine's temporary files open now: unlinked files of Firebird's ("fb_…").
qint64 bytesTemporarios()
{
    qint64 bytes = 0;
    DIR* pasta = opendir("/proc/self/fd");
    if (!pasta)
        return 0;
    while (const dirent* entrada = readdir(pasta)) {
        const QByteArray caminho = QByteArray("/proc/self/fd/") + entrada->d_name;
        char alvo[512];
        const ssize_t tamanho = readlink(caminho.constData(), alvo, sizeof alvo - 1);
        if (tamanho <= 0)
            continue;
        const QByteArray nome(alvo, tamanho);
        struct stat dados;
        if (nome.endsWith(" (deleted)") && nome.contains("/fb_") && stat(caminho.constData(), &dados) == 0)
            bytes += dados.st_size;
    }
    closedir(pasta);
    return bytes;
}

// Samples the temporary space every few milliseconds while it lives; `toma` answers the
// largest sum seen since the last call and starts anew.
class AmostraTemporaria {
public:
    AmostraTemporaria()
        : m_thread([this] {
              while (!m_fim) {
                  const qint64 agora = bytesTemporarios();
                  qint64 maior = m_maior;
                  while (agora > maior && !m_maior.compare_exchange_weak(maior, agora)) {
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~AmostraTemporaria()
    {
        m_fim = true;
        m_thread.join();
    }
    double toma() { return std::max(m_maior.exchange(bytesTemporarios()), bytesTemporarios()) / 1048576.0; }

private:
    std::atomic<qint64> m_maior{0};
    std::atomic<bool> m_fim{false};
    std::thread m_thread;
};

// A line of the process's status in MB: "VmHWM" the resident peak since the last reset,
// "VmRSS" the resident memory now.
double statusMb(const QByteArray& chave)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(chave + ':'))
            return linha.mid(chave.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double picoMb()
{
    return statusMb("VmHWM");
}

void zeraPico()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The peak since the last reset, starting a new one.
double tomaPico()
{
    const double pico = picoMb();
    zeraPico();
    return pico;
}

// Firebird's plan of a query on the open database, as its optimizer chose it.
QString plano(const QString& sql)
{
    using namespace Firebird;
    IAttachment* att = DM->Conexao.attachment();
    data::fb::Status st;
    ITransaction* tra = att->startTransaction(&st, 0, nullptr);
    const QByteArray texto = toWin1252(sql);
    IStatement* stmt = att->prepare(&st, tra, 0, texto.constData(), 3, 0);
    const QString resultado = QString::fromUtf8(stmt->getPlan(&st, false)).trimmed();
    stmt->free(&st);
    tra->commit(&st);
    return resultado;
}

// A query's text with its parameters written in as literals, so that it runs bare.
QString literal(const QVariant& valor)
{
    if (valor.isNull())
        return QStringLiteral("null");
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return valor.toString();
    case QMetaType::Bool:
        return valor.toBool() ? u"1"_qs : u"0"_qs;
    case QMetaType::QDate:
        return u'\'' + valor.toDate().toString(Qt::ISODate) + u'\'';
    case QMetaType::QDateTime:
        return u'\'' + valor.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss.zzz"_qs) + u'\'';
    default:
        if (valor.typeId() == qMetaTypeId<Decimal>())
            return valor.value<Decimal>().toString();
        return u'\'' + valor.toString().replace(u'\'', u"''"_qs) + u'\'';
    }
}

QString comValores(const QString& sql, const QVariantList& valores)
{
    QString texto;
    bool emAspas = false;
    qsizetype proximo = 0;
    for (const QChar c : data::toPositional(sql).sql) {
        if (c == u'\'')
            emAspas = !emAspas;
        if (c == u'?' && !emAspas && proximo < valores.size())
            texto += literal(valores[proximo++]);
        else
            texto += c;
    }
    return texto;
}

struct Arquivo {
    QString nome;
    QStringList planos;
    double motor = 0;    // seconds
    double limite = 0;   // seconds
    double pico = 0;     // MB, the process's resident peak while the file ran
    double inicio = 0;   // MB, resident when the file started: what the files before it left
    double temporario = 0;   // MB, the largest temporary space open at one moment while it ran
    int consultas = 0;
};

struct Medida {
    double fria = 0;     // seconds, the first run, on a cold cache
    double total = 0;    // seconds, the engine's run
    double limite = 0;   // seconds, the sum of the files' limits
    double pico = 0;     // MB, over every run of the size and the limits
    double temporario = 0;   // MB, the largest of the files'
    int rodadas = 1;     // timed rounds
    std::vector<Arquivo> arquivos;
};

std::map<int, Medida>& medidas()
{
    static std::map<int, Medida> m;
    return m;
}

// One timed run of the package, per file. Each file's limit runs as soon as the file is written,
// before the next one starts, so it finds the caches as warm as the engine did; its time is
// left out of the engine's.
Medida rodada(bench::AmbienteTela& ambiente, bool planos)
{
    auto* lista = ambiente.tela->findChild<QTreeWidget*>(QStringLiteral("lstArqs"));
    // Each file's line appearing in the list, and every query the engine ran while it was the
    // last one (lookups and per-class queries included), with its values written in.
    struct Inicio {
        int linha;
        Relogio::time_point quando;
        double residente = 0;
        QStringList consultas;
    };
    Medida medida;
    AmostraTemporaria amostra;
    medida.pico = tomaPico();   // the runs before this one
    std::optional<Inicio> atual;
    double pausas = 0;   // seconds the limits and plans took inside the engine's run
    const auto fecha = [&](const Inicio& inicio) {
        const auto pausa = Relogio::now();
        Arquivo arquivo;
        arquivo.motor = segundosDesde(inicio.quando);
        arquivo.pico = tomaPico();
        arquivo.temporario = amostra.toma();
        arquivo.inicio = inicio.residente;
        const QTreeWidgetItem* item = lista->topLevelItem(inicio.linha);
        arquivo.nome = item->text(0);
        bench::Limite limite;
        limite.consultas = inicio.consultas;
        limite.bytes.push_back(QFileInfo(ambiente.saida + item->text(2) + u'/' + arquivo.nome).size());
        arquivo.consultas = limite.consultas.size();
        const auto antes = Relogio::now();
        limite.roda(ambiente.saida);
        arquivo.limite = segundosDesde(antes);
        medida.pico = std::max({medida.pico, arquivo.pico, tomaPico()});   // the limit's too
        amostra.toma();                                                    // not the limit's
        if (planos && arquivo.motor > 0.2)
            for (const QString& sql : limite.consultas)
                arquivo.planos << plano(sql);
        medida.limite += arquivo.limite;
        medida.temporario = std::max(medida.temporario, arquivo.temporario);
        medida.arquivos.push_back(arquivo);
        pausas += segundosDesde(pausa);
    };
    const QMetaObject::Connection ligacaoLista = QObject::connect(
        lista->model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex& pai, int primeira, int) {
            if (pai.isValid())
                return;
            if (atual)
                fecha(*atual);
            atual = Inicio{primeira, Relogio::now(), statusMb("VmRSS"), {}};
        });
    DM->Conexao.setQueryObserver([&](const QString& sql, const QVariantList& valores) {
        if (atual)
            atual->consultas << comValores(sql, valores);
    });
    amostra.toma();
    const auto inicio = Relogio::now();
    if (!bench::rodaMotor(ambiente))
        qFatal("the run was refused");
    medida.total = segundosDesde(inicio) - pausas;
    QObject::disconnect(ligacaoLista);
    DM->Conexao.setQueryObserver({});
    if (atual)
        fecha(*atual);
    return medida;
}

// The package with every box ticked: a first run on a cold cache, then the timed rounds; each
// figure is the least the rounds gave, the one least disturbed by the rest of the machine.
Medida mede(int escala)
{
    QTemporaryDir pasta;
    instala(pasta.path(), escala);
    bench::AmbienteTela& ambiente = bench::ambienteInstalado(pasta.path());
    ambiente.escolhe("cbRef", 2);
    auto* entidades = ambiente.tela->findChild<QComboBox*>(QStringLiteral("CbEnt"));
    ambiente.escolhe("CbEnt", std::max(0, entidades->findText(u"PREFEITURA"_qs, Qt::MatchContains)));
    const QRegularExpression arquivos(qEnvironmentVariable("ZUMAR_BENCH_ARQUIVOS", u"."_qs));
    ambiente.marcaArquivos([&](const QString& caixa) { return arquivos.match(caixa.mid(3)).hasMatch(); });

    // A first run warms Firebird's page cache, as a server's is warm.
    zeraPico();
    const auto primeira = Relogio::now();
    if (!bench::rodaMotor(ambiente))
        qFatal("the run was refused");
    const double fria = segundosDesde(primeira);

    const int rodadas = escala > 2 ? 1 : std::max(1, qEnvironmentVariableIntValue("ZUMAR_BENCH_RODADAS"));
    Medida medida = rodada(ambiente, qEnvironmentVariableIsSet("ZUMAR_BENCH_PLANOS"));
    for (int r = 1; r < rodadas; ++r) {
        const Medida outra = rodada(ambiente, false);
        medida.total = std::min(medida.total, outra.total);
        medida.limite = std::min(medida.limite, outra.limite);
        medida.pico = std::max(medida.pico, outra.pico);
        medida.temporario = std::max(medida.temporario, outra.temporario);
        for (size_t i = 0; i < medida.arquivos.size() && i < outra.arquivos.size(); ++i) {
            Arquivo& arquivo = medida.arquivos[i];
            arquivo.motor = std::min(arquivo.motor, outra.arquivos[i].motor);
            arquivo.limite = std::min(arquivo.limite, outra.arquivos[i].limite);
            arquivo.pico = std::max(arquivo.pico, outra.arquivos[i].pico);
            arquivo.inicio = std::max(arquivo.inicio, outra.arquivos[i].inicio);
            arquivo.temporario = std::max(arquivo.temporario, outra.arquivos[i].temporario);
        }
    }
    medida.fria = fria;
    medida.rodadas = rodadas;
    if (qEnvironmentVariableIsSet("ZUMAR_BENCH_SAIDA"))
        test::copiaPasta(ambiente.saida.chopped(1), qEnvironmentVariable("ZUMAR_BENCH_SAIDA") + u"/%1N"_qs.arg(escala));
    bench::encerraAmbiente();
    return medida;
}

void WholePackage(benchmark::State& state)
{
    const int escala = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const Medida medida = mede(escala);
        state.SetIterationTime(medida.total);
        state.counters["engine_s"] = medida.total;
        state.counters["cold_s"] = medida.fria;
        state.counters["limit_s"] = medida.limite;
        state.counters["files"] = static_cast<double>(medida.arquivos.size());
        state.counters["peak_mb"] = medida.pico;
        state.counters["temp_mb"] = medida.temporario;
        medidas()[escala] = medida;
    }
}

void imprime(int escala, const Medida& medida)
{
    std::printf("\nsize %dN (%d timed round%s): engine %.1f s (first run, cold cache: %.1f s), limits %.1f s, %zu files, "
                "peak %.0f MB, temporary space %.0f MB\n",
                escala, medida.rodadas, medida.rodadas == 1 ? "" : "s", medida.total, medida.fria, medida.limite,
                medida.arquivos.size(), medida.pico, medida.temporario);
    std::printf("%-44s %10s %10s %7s %8s %8s %8s %8s\n", "file", "engine_s", "limit_s", "ratio", "queries", "peak_mb",
                "start_mb", "temp_mb");
    for (const Arquivo& a : medida.arquivos)
        std::printf("%-44s %10.3f %10.3f %7.2f %8d %8.0f %8.0f %8.0f\n", qPrintable(a.nome), a.motor, a.limite,
                    a.limite > 0 ? a.motor / a.limite : 0.0, a.consultas, a.pico, a.inicio, a.temporario);
    for (const Arquivo& a : medida.arquivos)
        for (const QString& p : a.planos)
            std::printf("  %s: %s\n", qPrintable(a.nome), qPrintable(p));
}

// Per file, how its engine time and its limit grow from each size to the next, files in the
// order of the largest size's run.
void imprimeCrescimento()
{
    if (medidas().size() < 2)
        return;
    std::vector<int> escalas;
    for (const auto& [escala, medida] : medidas())
        escalas.push_back(escala);
    std::printf("\ngrowth from each size to the next: engine time (its limit's)\n%-44s", "file");
    for (size_t k = 1; k < escalas.size(); ++k)
        std::printf(" %18s", qPrintable(u"%1N->%2N"_qs.arg(escalas[k - 1]).arg(escalas[k])));
    std::printf(" %14s\n", qPrintable(u"start %1N-%2N"_qs.arg(escalas.back()).arg(escalas.front())));
    const auto crescimento = [](double de, double para) { return de > 0 ? para / de : 0.0; };
    const std::vector<Arquivo>& maiores = medidas()[escalas.back()].arquivos;
    for (size_t i = 0; i < maiores.size(); ++i) {
        std::printf("%-44s", qPrintable(maiores[i].nome));
        for (size_t k = 1; k < escalas.size(); ++k) {
            const std::vector<Arquivo>& de = medidas()[escalas[k - 1]].arquivos;
            const std::vector<Arquivo>& para = medidas()[escalas[k]].arquivos;
            if (i < de.size() && i < para.size() && de[i].nome == para[i].nome)
                std::printf(" %7.2fx (%6.2fx)", crescimento(de[i].motor, para[i].motor),
                            crescimento(de[i].limite, para[i].limite));
            else
                std::printf(" %18s", "-");
        }
        // What the process holds at the file's start, largest size less smallest.
        const std::vector<Arquivo>& menores = medidas()[escalas.front()].arquivos;
        if (i < menores.size() && menores[i].nome == maiores[i].nome)
            std::printf(" %11.0f MB", maiores[i].inicio - menores[i].inicio);
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> escalas;
    for (const QString& e : qEnvironmentVariable("ZUMAR_BENCH_ESCALAS", u"1,2,4"_qs).split(u','))
        escalas << e.toInt();
    for (int escala : escalas)
        benchmark::RegisterBenchmark(qPrintable(u"WholePackage/%1N"_qs.arg(escala)), WholePackage)
            ->Arg(escala)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::encerraAmbiente();
    double pico = 0;
    for (const auto& [escala, medida] : medidas()) {
        imprime(escala, medida);
        pico = std::max(pico, medida.pico);
    }
    imprimeCrescimento();
    if (medidas().size() >= 2) {
        const Medida& menor = medidas().begin()->second;
        const Medida& maior = medidas().rbegin()->second;
        double diferenca = 0;
        QString arquivo;
        for (size_t i = 0; i < menor.arquivos.size() && i < maior.arquivos.size(); ++i)
            if (menor.arquivos[i].nome == maior.arquivos[i].nome
                && maior.arquivos[i].inicio - menor.arquivos[i].inicio > diferenca) {
                diferenca = maior.arquivos[i].inicio - menor.arquivos[i].inicio;
                arquivo = maior.arquivos[i].nome;
            }
        std::printf("\nmemory at the files' starts: largest size less smallest at most %.0f MB (%s)\n", diferenca,
                    qPrintable(arquivo));
    }
    const auto total = [](int escala) { return medidas().count(escala) ? medidas()[escala].total : 0.0; };
    const auto razao = [](double de, double para) { return de > 0 ? para / de : 0.0; };
    std::printf("\nwhole package: N=%.1f s, 2N=%.1f s, 4N=%.1f s, ratio=%.2f, ratio4=%.2f, peak=%.0f MB\n", total(1),
                total(2), total(4), razao(total(1), total(2)), razao(total(2), total(4)), pico);
    const auto temporario = [](int escala) { return medidas().count(escala) ? medidas()[escala].temporario : 0.0; };
    std::printf("temporary space: N=%.0f MB, 2N=%.0f MB, 4N=%.0f MB\n", temporario(1), temporario(2), temporario(4));
    return 0;
}
