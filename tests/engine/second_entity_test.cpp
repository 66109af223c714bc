// Other entities copied into the demo databases, one run per fiscal year (the demo's chamber
// holds DB 2: the copies go to DB 3 and above). The city hall's package is written byte for byte
// as before beside each kind of copy, and a copy of the city hall's own package is the city
// hall's, record for record.
#include "generator_fixture.h"

#include "core/data/data_set.h"
#include "core/dm.h"
#include "core/startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSet>

using namespace zumar;
using namespace zumar::test;

namespace {

constexpr int kMarco = 2;
constexpr int kEncerramento = 12;
constexpr int kPrefeitura = 1;

// Every file of the folder, by its path inside it.
QMap<QString, QByteArray> arquivosDe(const QString& pasta)
{
    QMap<QString, QByteArray> todos;
    for (QDirIterator it(pasta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString caminho = it.next();
        todos.insert(caminho.mid(pasta.size()), conteudo(caminho));
    }
    return todos;
}

class Demo : public PackageFiles {
protected:
    // The demo's databases of `ano` in place of the templates, with the data modules started.
    void instalaDemo(int ano)
    {
        m_ano = ano;
        m_program = std::make_unique<InstalledProgram>(QString::number(ano));
        const QString demo = QStringLiteral(ZUMAR_DEMO_DIR "/KRDO_8/");
        for (const auto& [de, para] : {std::pair{demo + u"ARQ%1/KRDO%1.FDB"_qs.arg(ano), m_program->accountingDatabase()},
                                       std::pair{demo + u"TABDEF/TCE_PCASP.FDB"_qs, m_program->eventsDatabase()}}) {
            QFile::remove(para);
            ASSERT_TRUE(QFile::copy(de, para)) << de.toStdString();
            QFile::setPermissions(para, QFile::ReadOwner | QFile::WriteOwner);
        }
        iniciaModulos({u"zumar"_qs});
        ASSERT_NE(DM, nullptr);
    }

    // The screen on the entity of code `empresa`, in month `mes`, every file ticked.
    void abreNa(int empresa, int mes)
    {
        if (!m_tela)
            abreTela();
        escolheMes(mes);
        const int indice = combo("CbEnt")->findText(u"%1 - "_qs.arg(empresa, 5, 10, QChar(u'0')), Qt::MatchStartsWith);
        ASSERT_GE(indice, 0) << empresa;
        escolheEntidade(indice);
        for (QCheckBox* caixa : m_tela->findChildren<QCheckBox*>())
            if (caixa->objectName().startsWith(u"chkModulo"_qs))
                caixa->setChecked(true);
    }

    // The month's package written into `pasta`.
    QMap<QString, QByteArray> gera(const QString& pasta)
    {
        QDir().mkpath(pasta);
        m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(pasta + u'/');
        m_messages.clear();
        m_tela->motor()->botaoGerarArquivos();
        return arquivosDe(pasta);
    }
};

struct Variante {
    const char* nome;
    Copia copia;
};

class DemoOtherEntity : public Demo, public ::testing::WithParamInterface<std::tuple<int, Variante>> {};

TEST_P(DemoOtherEntity, TheCityHallsPackageIsWrittenAsBefore)
{
    instalaDemo(std::get<0>(GetParam()));
    abreNa(kPrefeitura, kMarco);
    const QMap<QString, QByteArray> antes = gera(m_saida.path() + u"/antes"_qs);
    const QStringList mensagensAntes = m_messages.texts();
    ASSERT_FALSE(antes.isEmpty());

    copiaSegundaEntidade(DM->Conexao, std::get<1>(GetParam()).copia);
    const QMap<QString, QByteArray> depois = gera(m_saida.path() + u"/depois"_qs);
    EXPECT_EQ(m_messages.texts(), mensagensAntes);
    EXPECT_EQ(depois.keys(), antes.keys());
    for (auto it = antes.cbegin(); it != antes.cend(); ++it)
        if (!kArquivosDeTodasAsEntidades.contains(it.key().section(u'/', -1)))
            EXPECT_TRUE(mesmosBytes(depois.value(it.key()), it.value())) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Copies, DemoOtherEntity,
    ::testing::Combine(::testing::Values(2023, 2024, 2025, 2026),
                       ::testing::Values(Variante{"SameCodes", {}},
                                         Variante{"SameCommitmentKeys", {.empenhosIguais = true, .outrosValores = true}},
                                         Variante{"LowerKeys", {.chavesMenores = true, .outrosValores = true}},
                                         Variante{"OtherValues", {.outrosValores = true}})),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + std::get<1>(info.param).nome;
    });

// The elements that name the entity: the process, contracting and asset numbers begin with its
// code (the copy's code is kDesvioEntidades times the DB above the original's).
const QSet<QString> kCamposDaEntidade = {u"NumeroLicitacao"_qs, u"NumeroContratacao"_qs, u"Codigo"_qs, u"CodigoBem"_qs};

// Files the copy does not write as its own: those that list every entity, and from 2024 the
// carried-over withholdings, written for the client's own DB alone.
bool comparavel(const QString& caminho)
{
    const QString nome = caminho.section(u'/', -1);
    return !kArquivosDeTodasAsEntidades.contains(nome) && nome != u"RetencaoRestosPagar.xml";
}

// The lines of `copia` against `original`, element for element; a line of an element that names
// the entity may differ. Names the first other line that differs.
::testing::AssertionResult mesmosRegistros(const QByteArray& copia, const QByteArray& original)
{
    const QList<QByteArray> a = copia.split('\n'), b = original.split('\n');
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " linhas em vez de " << b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        const QByteArray elemento = b[i].mid(1, b[i].indexOf('>') - 1);
        if (!b[i].startsWith('<') || a[i].mid(1, a[i].indexOf('>') - 1) != elemento
            || !kCamposDaEntidade.contains(QString::fromLatin1(elemento)))
            return ::testing::AssertionFailure() << "linha " << i + 1 << ": " << a[i].trimmed().toStdString()
                                                 << " em vez de " << b[i].trimmed().toStdString();
    }
    return ::testing::AssertionSuccess();
}

class DemoOwnPackage : public Demo, public ::testing::WithParamInterface<std::tuple<int, int>> {};

// The city hall copied into a DB of its own, all but the tables the municipality keeps once,
// which the copy reads as the city hall does: its monthly and closing packages are the city
// hall's, record for record.
TEST_P(DemoOwnPackage, IsTheCityHallsRecordForRecord)
{
    const auto [ano, mes] = GetParam();
    instalaDemo(ano);
    const int db = copiaSegundaEntidade(DM->Conexao, {.tabelasDoMunicipio = false});
    abreNa(kPrefeitura, mes);
    const QMap<QString, QByteArray> original = gera(m_saida.path() + u"/prefeitura"_qs);
    ASSERT_FALSE(original.isEmpty());
    const QStringList mensagens = m_messages.texts();

    abreNa(kPrefeitura + kDesvioEntidades * (db - 1), mes);
    const QMap<QString, QByteArray> copia = gera(m_saida.path() + u"/copia"_qs);
    EXPECT_EQ(m_messages.texts(), mensagens);
    EXPECT_EQ(copia.keys(), original.keys());
    for (auto it = original.cbegin(); it != original.cend(); ++it)
        if (comparavel(it.key()))
            EXPECT_TRUE(mesmosRegistros(copia.value(it.key()), it.value())) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Packages, DemoOwnPackage,
    ::testing::Combine(::testing::Values(2023, 2024, 2025, 2026), ::testing::Values(kMarco, kEncerramento)),
    [](const auto& info) {
        return std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) == kMarco ? "March" : "Closing");
    });

// The demo's chamber keeps its own rows under the city hall's codes: its commitment settled and
// paid in March reaches its package every year, and from 2026 its programme of the municipal
// PPA (act 1, kept once by the city hall) and its allocation too. Without the chamber's rows
// the city hall's package is the same, byte for byte, but for the files of every entity.
class DemoChamber : public Demo, public ::testing::WithParamInterface<int> {};

TEST_P(DemoChamber, KeepsItsOwnRowsApart)
{
    const int ano = GetParam();
    instalaDemo(ano);
    abreNa(2, kMarco);
    gera(m_saida.path() + u"/camara"_qs);
    const QString pasta = m_saida.path() + u"/camara/MES03%1/"_qs.arg(ano);
    for (const char* arquivo : {"Empenho.xml", "LiquidacaoEmpenho.xml", "PagamentoEmpenho.xml"})
        EXPECT_EQ(valores(pasta + u"CONTÁBIL/"_qs + QLatin1String(arquivo), u"NumeroEmpenho"_qs),
                  QStringList{QString::number(ano) + u"000000031"_qs})
            << arquivo;
    if (ano >= 2026) {
        EXPECT_EQ(valores(pasta + u"ORÇAMENTO/ProgramaInicial.xml"_qs, u"Codigo"_qs), (QStringList{u"35492"_qs, u"0003"_qs}));
        EXPECT_EQ(valores(pasta + u"ORÇAMENTO/ProgramaInicial.xml"_qs, u"Valor"_qs), QStringList{u"390000.00"_qs});
        EXPECT_EQ(valores(pasta + u"CONTÁBIL/Programa.xml"_qs, u"NumeroAto"_qs), QStringList{u"4.512/2025"_qs});
        EXPECT_EQ(valores(pasta + u"ORÇAMENTO/DotacaoInicial.xml"_qs, u"Valor"_qs), QStringList{u"90000.00"_qs});
    }

    abreNa(kPrefeitura, kMarco);
    const QMap<QString, QByteArray> com = gera(m_saida.path() + u"/com"_qs);
    for (data::DataSet t = DM->Conexao.query(
             u"select f.rdb$relation_name from rdb$relation_fields f join rdb$relations r"
             " on r.rdb$relation_name = f.rdb$relation_name where f.rdb$field_name = 'DB' and r.rdb$view_blr is null"
             " and coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$relation_name not in ('TABEMPRESA', 'TABDB')"_qs);
         !t.eof(); t.next())
        DM->Conexao.execute(u"delete from "_qs + t.text(0).trimmed() + u" where DB = 2"_qs);
    const QMap<QString, QByteArray> sem = gera(m_saida.path() + u"/sem"_qs);
    EXPECT_EQ(com.keys(), sem.keys());
    for (auto it = sem.cbegin(); it != sem.cend(); ++it)
        if (!kArquivosDeTodasAsEntidades.contains(it.key().section(u'/', -1)))
            EXPECT_TRUE(mesmosBytes(com.value(it.key()), it.value())) << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Years, DemoChamber, ::testing::Values(2023, 2024, 2025, 2026));

} // namespace
