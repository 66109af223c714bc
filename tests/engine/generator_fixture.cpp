/*
 * Brings up an installed program with its data modules, opens the generator screen on it and lets
 * tests drive that screen and judge the files it writes. instala comes first, since the rest
 * relies on the modules it starts; rows and settings go in next, and abreTela then builds the
 * screen over them. Widgets are reached by object name through m_tela, so those helpers need an
 * open screen. Package files come back through conteudo, for bateComEsperado to compare or valores
 * to search. TearDown undoes the layers from the screen down.
 */
#include "generator_fixture.h"

#include "core/data/win1252.h"
#include "core/dm.h"
#include "core/ini_file.h"
#include "core/paths.h"
#include "core/startup.h"
#include "engine/log/report_preview.h"
#include "engine/writer_protocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace zumar::test {

QByteArray conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    // A failure to open gives the marker while an empty file gives empty bytes, so a comparison
    // can tell the two apart.
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente: ") + caminho.toUtf8() + '>';
}

::testing::AssertionResult mesmosBytes(const QByteArray& obtido, const QByteArray& esperado)
{
    if (obtido == esperado)
        return ::testing::AssertionSuccess();
    const QList<QByteArray> a = obtido.split('\n');
    const QList<QByteArray> b = esperado.split('\n');
    // value(i) past the end gives an empty array, so the loop can run to the longer side's length.
    // "a\n" against "a" splits into two lines and one; the second pair compares as empty with
    // empty, and only the message after the loop reports the difference.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return ::testing::AssertionFailure() << "line " << i + 1 << ": got [" << a.value(i).toStdString()
                                                 << "] expected [" << b.value(i).toStdString() << "]";
    return ::testing::AssertionFailure() << "same lines, different bytes";
}

::testing::AssertionResult bateComEsperado(const QByteArray& obtido, const QString& esperado, int anoLido)
{
    // A run of another year sharing the 2026 file, such as anoLido 2024, skips the writing and is
    // still compared, so it cannot overwrite the file with its own year.
    if (qEnvironmentVariableIsSet("ZUMAR_UPDATE_GOLDEN") && (anoLido == 0 || anoLido == 2026)) {
        QDir().mkpath(QFileInfo(esperado).path());
        QFile saida(esperado);
        if (!saida.open(QIODevice::WriteOnly | QIODevice::Truncate) || saida.write(obtido) != obtido.size())
            return ::testing::AssertionFailure() << "cannot write " << esperado.toStdString();
        return ::testing::AssertionSuccess();
    }
    if (!QFile::exists(esperado))
        return ::testing::AssertionFailure() << "no expected file " << esperado.toStdString();
    QByteArray bytes = conteudo(esperado);
    // Each run of the digits 2026 is replaced wherever it stands: with anoLido 2024, 2026-01-31 is
    // expected as 2024-01-31. A shared file must therefore hold 2026 for nothing but the fiscal
    // year.
    if (anoLido != 0)
        bytes.replace("2026", QByteArray::number(anoLido));
    return mesmosBytes(obtido, bytes);
}

::testing::AssertionResult colunasInteiras(const QTreeWidget& lista)
{
    // QTreeView makes sizeHintForColumn protected; through the base class it is public and still
    // runs the tree's own version.
    const auto& vista = static_cast<const QAbstractItemView&>(lista);
    for (int coluna : {engine::ColArquivo, engine::ColStatus}) {
        if (lista.columnWidth(coluna) >= vista.sizeHintForColumn(coluna))
            continue;
        for (int i = 0; i < lista.topLevelItemCount(); ++i) {
            const QModelIndex celula = lista.indexFromItem(lista.topLevelItem(i), coluna);
            if (vista.sizeHintForIndex(celula).width() > lista.columnWidth(coluna))
                return ::testing::AssertionFailure() << "\"" << celula.data().toString().toStdString() << "\" needs "
                                                     << vista.sizeHintForIndex(celula).width() << " pixels, its column has "
                                                     << lista.columnWidth(coluna);
        }
        // Reached when the column as a whole asks for more width but no single top-level cell
        // explains it.
        return ::testing::AssertionFailure() << "column " << coluna << " is narrower than its rows need";
    }
    return ::testing::AssertionSuccess();
}

QStringList valores(const QString& caminho, const QString& elemento)
{
    // A missing file arrives as the marker of conteudo, which is not well-formed XML, so the error
    // check after the loop fails with the path.
    QXmlStreamReader xml(fromWin1252(conteudo(caminho)));
    QStringList textos;
    while (!xml.atEnd()) {
        xml.readNext();
        // readElementText accepts text alone: a child element inside `elemento` raises a reader
        // error, which ends the loop.
        if (xml.isStartElement() && xml.name() == elemento)
            textos << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << caminho.toStdString() << ": " << xml.errorString().toStdString();
    return textos;
}

QString comAno(const char* sql, int ano)
{
    return QString::fromUtf8(sql)
        .replace(QStringLiteral("@ANO@"), QString::number(ano))
        .replace(QStringLiteral("@ANT@"), QString::number(ano - 1));
}

void GeneratorScreen::SetUp()
{
    // The callback holds this fixture's address, so TearDown has to remove it before the fixture
    // goes away.
    errorlog::PreviewSeam::instala([this](QPrinter&, const errorlog::PreviewSeam::Pintor&) { ++m_relatorios; });
}

void GeneratorScreen::TearDown()
{
    errorlog::PreviewSeam::instala({});
    // The screen uses the data modules, and those use the installed program, so they go in that
    // order. A screen that has already deleted itself leaves the QPointer null, and deleting null
    // does nothing.
    delete m_tela.data();
    finalizaModulos();
    m_program.reset();
}

// By name: "AUTARQUIA ...", "CAMARA DE ...", "CÂMARA MUNICIPAL ...", "Câmara Mista", "PREFEITURA ..." (the client's).
void GeneratorScreen::instala(int ano)
{
    m_program = std::make_unique<InstalledProgram>(QString::number(ano));
    iniciaModulos({QStringLiteral("zumar")});
    ASSERT_NE(DM, nullptr);
    ASSERT_TRUE(m_messages.shown().empty()) << m_messages.texts().join(u'\n').toStdString();
    const std::pair<int, const char*> entidades[] = {
        {7, "PREFEITURA MUNICIPAL DE TESTE"}, {123456, "CÂMARA MUNICIPAL DE TESTE"}, {3, "AUTARQUIA DE ÁGUA"},
        {4, "Câmara Mista"}, {5, "CAMARA DE VEREADORES"}};
    for (const auto& [codigo, nome] : entidades)
        DM->Conexao.execute(QStringLiteral("insert into TABEMPRESA (PK_TABEMPRESA, DB, EMPRESA, NOME) values (?, 1, ?, ?)"),
                            {codigo, codigo, QString::fromUtf8(nome)});
    // Makes the PREFEITURA row the client's entity, the one the screen selects when the settings
    // name none.
    DM->Conexao.execute(QStringLiteral("update CADCLI set EMPRESA = 7"));
}

void GeneratorScreen::abreTela()
{
    m_tela = new engine::TFrmGerador;
    m_tela->show();
}

QString GeneratorScreen::arquivoParametros() const
{
    return caminhoBase(QStringLiteral("D")) + QStringLiteral("ZUMARPARAM.INI");
}

void GeneratorScreen::gravaParametros(const QByteArray& conteudo) const
{
    QFile arquivo(arquivoParametros());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
}

QCheckBox* GeneratorScreen::box(const char* nome) const
{
    // A name that matches no box is reported by name here, before the caller uses the pointer.
    auto* b = m_tela->findChild<QCheckBox*>(QLatin1String(nome));
    EXPECT_NE(b, nullptr) << nome;
    return b;
}

QComboBox* GeneratorScreen::combo(const char* nome) const
{
    return m_tela->findChild<QComboBox*>(QLatin1String(nome));
}

void GeneratorScreen::escolheMes(int indice)
{
    combo("cbRef")->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand to run what the screen ties to it.
    emit combo("cbRef")->activated(indice);
}

void GeneratorScreen::escolheEntidade(int indice)
{
    combo("CbEnt")->setCurrentIndex(indice);
    emit combo("CbEnt")->activated(indice);
}

void PackageFiles::SetUp()
{
    GeneratorScreen::SetUp();
    ASSERT_TRUE(m_saida.isValid());
}

void PackageFiles::instalaCom(int ano, std::span<const char* const> linhas)
{
    m_ano = ano;
    instala(ano);
    // The rows need the connection that instala opens, and they run in the order given, so a row
    // others refer to goes first.
    for (const char* sql : linhas)
        DM->Conexao.execute(comAno(sql, ano));
}

void PackageFiles::saidaTemporaria()
{
    // The separator is added here because setting the text goes around the folder dialog, whose
    // handler would append it.
    m_tela->findChild<QLineEdit*>(QStringLiteral("EdtLocal"))->setText(m_saida.path() + u'/');
}

void PackageFiles::marcaSo(const QStringList& arquivos)
{
    const auto ehGrupo = [](const QCheckBox* caixa) {
        return caixa->objectName().startsWith(QLatin1String("chkModulo")) || caixa->objectName() == u"chkMarcarTodos";
    };
    // Groups first: ticking or unticking one sets its files' boxes.
    const QList<QCheckBox*> caixas = m_tela->findChildren<QCheckBox*>();
    for (QCheckBox* caixa : caixas)
        if (ehGrupo(caixa))
            caixa->setChecked(false);
    // The file name is the box name without its first three letters: chkEmpenho answers to
    // "Empenho.xml". A box starting with "ck" loses a letter of its name as well, so
    // ckConjugarContas would need "onjugarContas.xml" and otherwise ends up unticked.
    for (QCheckBox* caixa : caixas)
        if (!ehGrupo(caixa))
            caixa->setChecked(arquivos.contains(caixa->objectName().mid(3) + QStringLiteral(".xml")));
}

QString PackageFiles::status(const QString& arquivo) const
{
    const auto* lista = m_tela->findChild<QTreeWidget*>(QStringLiteral("lstArqs"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(engine::ColArquivo) == arquivo)
            return lista->topLevelItem(i)->text(engine::ColStatus);
    return QStringLiteral("<ausente>");
}

QList<QStringList> PackageFiles::linhasDoLog() const
{
    const data::DataSet& log = m_tela->motor()->CdsLog;
    QList<QStringList> linhas;
    // The active test comes first, so a log that was never opened gives an empty list without
    // being asked for its count.
    for (int l = 0; log.active() && l < log.recordCount(); ++l)
        linhas << QStringList{log.valueAt(l, 0).toString(), log.valueAt(l, 1).toString(), log.valueAt(l, 2).toString(),
                              log.valueAt(l, 3).toString()};
    return linhas;
}

} // namespace zumar::test
