/*
 * Drives the generator screen through its own widgets and engine commands and checks what each
 * choice does to the others. Parameterised cases cover the engine and boxes of each fiscal year,
 * the entity position read from the settings, and memory running out while a database opens. The
 * remaining tests follow the month and entity rules, saving and restoring settings, cancelling,
 * the folder dialog and scrolling. Tests that depend on what the screen reads at opening call
 * instala, prepare the files or rows, and only then abreTela; the others use abre.
 */
#include "generator_fixture.h"

#include "controls/date_edit.h"
#include "core/data/database_error.h"
#include "core/dm.h"
#include "core/stop_signals.h"
#include "core/folder_dialog.h"
#include "engine/engine_2023.h"
#include "engine/engine_2024.h"
#include "engine/engine_2025.h"
#include "engine/engine_2026.h"
#include "engine/file_boxes.h"
#include "support/memory_limit.h"
#include "support/test_databases.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <ibase.h>
#include <typeindex>

using namespace zumar;
using namespace zumar::engine;
using zumar::test::GeneratorScreen;

namespace {

const QString kTitulo2022 = u"   GERADOR XML (Layout 2022)"_qs;
const char* const kDuodecimo[] = {"ckRepasseDuoDecimo", "ckRecebimentoDuoDecimo", "ckLimiteCreditoAdicional", "ckConjugarContas"};
// Sorted by name, not by code, with codes padded to five digits: 3 becomes 00003, while 123456
// keeps its six. The position constants below and the indices passed to escolheEntidade count
// along this list, so a new entity in the fixture moves them.
const QStringList kEntidades = {u"00003 - AUTARQUIA DE ÁGUA"_qs, u"00005 - CAMARA DE VEREADORES"_qs,
                                u"123456 - CÂMARA MUNICIPAL DE TESTE"_qs, u"00004 - Câmara Mista"_qs,
                                u"00007 - PREFEITURA MUNICIPAL DE TESTE"_qs};
constexpr int kPrefeitura = 4;
constexpr int kCamaraMunicipal = 2;

QStringList itens(const QComboBox* combo)
{
    QStringList textos;
    for (int i = 0; i < combo->count(); ++i)
        textos << combo->itemText(i);
    return textos;
}

// Every file box of a module group, hidden ones included.
std::vector<QCheckBox*> caixasDe(const QWidget* tela, const char* grupo)
{
    const auto* g = tela->findChild<QGroupBox*>(QLatin1String(grupo));
    // Direct children only, so a box inside a nested container would not count towards the group.
    const QList<QCheckBox*> lista = g->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
    return {lista.begin(), lista.end()};
}

// One fiscal year and what the screen must show for it; the two flags say whether the optional
// boxes are expected to be visible. The engine is kept as a type_index because a type_info cannot
// be copied into a parameter.
struct YearCase {
    int ano;
    std::type_index motor;
    QString titulo;
    bool fonteModuloII;
    bool duodecimo;
};

// Googletest finds this overload by name and prints the year in a failure instead of the raw bytes
// of the struct.
void PrintTo(const YearCase& c, std::ostream* os) { *os << c.ano; }

class GeneratorYears : public GeneratorScreen, public ::testing::WithParamInterface<YearCase> {};

TEST_P(GeneratorYears, OpensWithTheEngineTitleAndBoxesOfTheYear)
{
    const YearCase& c = GetParam();
    abre(c.ano);
    ASSERT_NE(m_tela->motor(), nullptr);
    // typeid on the dereferenced pointer gives the engine's real class, and the match is exact: an
    // engine derived from the expected one fails.
    EXPECT_EQ(std::type_index(typeid(*m_tela->motor())), c.motor);
    EXPECT_EQ(m_tela->motor()->Ano, QString::number(c.ano));
    EXPECT_EQ(m_tela->windowTitle(), u"ZUM-AR (1.0.0.0)"_qs);
    EXPECT_EQ(m_tela->findChild<QLabel*>(u"PnTitulo"_qs)->text(), c.titulo);
    // isHidden looks at the box's own flag. isVisible would also be false when the tab page
    // holding the box is not the current one, and could not tell the years apart.
    EXPECT_EQ(!box("chkFonteRecursoProprioModuloII")->isHidden(), c.fonteModuloII);
    for (const char* nome : kDuodecimo)
        EXPECT_EQ(!box(nome)->isHidden(), c.duodecimo) << nome;
    // Disabled because the screen opens on the PREFEITURA, and this box is for chambers only.
    EXPECT_FALSE(box("ckConjugarContas")->isEnabled());
    EXPECT_EQ(m_tela->findChild<QTabWidget*>(u"pgGeracao"_qs)->currentWidget()->objectName(), u"tabGeracao"_qs);

    QComboBox* meses = combo("cbRef");
    ASSERT_EQ(meses->count(), 13);
    EXPECT_EQ(meses->itemText(0), u"01 - JANEIRO"_qs);
    EXPECT_EQ(meses->itemText(2), u"03 - MARÇO"_qs);
    EXPECT_EQ(meses->itemText(12), u"13 - ENCERRAMENTO"_qs);
    // No month is chosen at opening; a test that needs one has to pick it.
    EXPECT_EQ(meses->currentIndex(), -1);
    EXPECT_EQ(itens(combo("CbEnt")), kEntidades);
    EXPECT_EQ(combo("CbEnt")->currentIndex(), kPrefeitura);
    EXPECT_EQ(combo("CbEnt")->width(), 625);
}

// 2027 runs on the engine of 2026 and shows its boxes, yet expects the 2022 title, the same as
// 2023. The engine and the title are therefore checked as separate values.
INSTANTIATE_TEST_SUITE_P(FiscalYears, GeneratorYears, ::testing::Values(
    YearCase{2023, typeid(TdmGerador), kTitulo2022, true, false},
    YearCase{2024, typeid(TdmGerador24), u"   GERADOR XML (Layout 2024) - Manual de Referência SIAP - 1ª Edição"_qs, true, false},
    YearCase{2025, typeid(TdmGerador25), u"   GERADOR XML (Layout 2025) - Manual de Referência SIAP - 1ª Edição"_qs, false, false},
    YearCase{2026, typeid(TdmGerador26), u"   GERADOR XML (Layout 2026) - Manual de Referência SIAP - 1ª Edição"_qs, false, true},
    YearCase{2027, typeid(TdmGerador26), kTitulo2022, false, true}),
    [](const auto& info) { return std::to_string(info.param.ano); });

TEST_F(GeneratorScreen, EveryListedBoxExistsWithItsCaption)
{
    abre(2026);
    EXPECT_EQ(box("chkMarcarTodos")->text(), u"Marcar Todos"_qs);
    EXPECT_EQ(box("chkModulo_VII")->text(), u"Módulo VII"_qs);
    EXPECT_EQ(box("chkcreditosuplementar")->text(), u"CreditoSuplementar"_qs);
    EXPECT_EQ(box("chkDotacaoModuloII")->text(), u"Dotacao"_qs);
    EXPECT_EQ(box("ckConjugarContas")->text(), u"Conjulgar Contas"_qs);
    EXPECT_EQ(box("chkLicencaAmbiental")->text(), u"LicencaAmbiental"_qs);
    EXPECT_EQ(m_tela->findChild<QGroupBox*>(u"grpModulo_III"_qs)->title(),
              u"Módulo III – relatório Resumido de Execução Orçamentária – RREO"_qs);
    int caixas = 0;
    for (const GrupoCaixas& g : gruposDeCaixas())
        caixas += static_cast<int>(caixasDe(m_tela, g.nome).size());
    // The total runs over the module groups and includes hidden boxes, so a box added to or
    // dropped from a group changes it in every year.
    EXPECT_EQ(caixas, 108);
    EXPECT_EQ(m_tela->findChild<QGroupBox*>(u"grpGrupos"_qs)->findChildren<QCheckBox*>().size(), 7);
    auto* semestre = m_tela->findChild<QPushButton*>(u"BtnExigibilidade"_qs);
    EXPECT_TRUE(semestre->isHidden());
    EXPECT_FALSE(semestre->isEnabled());
}

TEST_F(GeneratorScreen, SettingsFileRestoresTheInputsAndTheChamberBoxFollowsTheEntity)
{
    instala(2026);
    // Unidade is a position in the entity list, not a code: 2 is the CÂMARA MUNICIPAL, whose code
    // is 123456. toLatin1 will do for a Windows-1252 file because the accented letters used here
    // have the same byte in both.
    gravaParametros(u"[QELVO]\r\nCaminho=/tmp/saída/\r\nUnidade=2\r\n[Controlador Interno]\r\nNOME=JOSÉ DA SILVA\r\n"
                    u"CPF=123.456.789-09\r\n"_qs.toLatin1());
    abreTela();
    EXPECT_EQ(m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->text(), u"/tmp/saída/"_qs);
    EXPECT_EQ(combo("CbEnt")->currentIndex(), kCamaraMunicipal);
    EXPECT_EQ(m_tela->findChild<QLineEdit*>(u"edtNomeContrInterno"_qs)->text(), u"JOSÉ DA SILVA"_qs);
    EXPECT_EQ(m_tela->findChild<QLineEdit*>(u"edtCpfContrInterno"_qs)->text(), u"123.456.789-09"_qs);
    EXPECT_TRUE(box("ckConjugarContas")->isEnabled());   // the chamber shown at open counts
}

TEST_F(GeneratorScreen, SettingsAreSavedInWindows1252AndAnEmptyCpfComesBackAsTyped)
{
    abre(2026);
    m_tela->findChild<QLineEdit*>(u"edtNomeContrInterno"_qs)->setText(u"JOSÉ"_qs);
    m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs)->setText(u"/srv/pacotes/"_qs);
    combo("CbEnt")->setCurrentIndex(1);
    m_tela->motor()->salvaParametros();
    QFile arquivo(arquivoParametros());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // É is the single byte C9 in Windows-1252; UTF-8 would have written C3 89 and failed here.
    EXPECT_TRUE(bytes.contains("NOME=JOS\xC9")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("Unidade=1"));
    EXPECT_TRUE(bytes.contains("CAMINHO=/srv/pacotes/"));
    // With nothing typed, the CPF is saved as its mask, with blanks where the digits go and the
    // separators in place.
    EXPECT_TRUE(bytes.contains("CPF=   .   .   -  ")) << bytes.toStdString();

    // Only the screen is replaced and the installation stays, so what the new one shows can come
    // only from the saved file.
    delete m_tela.data();
    abreTela();
    QVariant cpf;
    m_tela->motor()->comandoEdit(u"PEGA_TEXTO"_qs, {}, cpf, m_tela->findChild<QLineEdit*>(u"edtCpfContrInterno"_qs));
    EXPECT_EQ(cpf.toString(), u"   .   .   -  "_qs);
    EXPECT_EQ(combo("CbEnt")->currentIndex(), 1);
    EXPECT_EQ(m_tela->motor()->getCaminhoDestino(), u"/srv/pacotes/"_qs);
}

// `unidade` is the raw text after the equals sign, and `indice` the list position expected from
// it, -1 meaning no selection.
struct UnidadeCase {
    const char* name;
    const char* unidade;
    int indice;
};

void PrintTo(const UnidadeCase& c, std::ostream* os) { *os << c.name; }

class GeneratorUnidade : public GeneratorScreen, public ::testing::WithParamInterface<UnidadeCase> {};

TEST_P(GeneratorUnidade, EntityPositionFromTheSettingsFile)
{
    instala(2025);
    gravaParametros(QByteArray("[QELVO]\r\nUNIDADE=") + GetParam().unidade + "\r\n");
    abreTela();
    EXPECT_EQ(combo("CbEnt")->currentIndex(), GetParam().indice);
}

// Text without a digit leaves the client's entity selected, and blanks around a number are
// ignored. A number past the five entries, such as 9, clears the selection instead of falling back
// to the client's entity.
INSTANTIATE_TEST_SUITE_P(Settings, GeneratorUnidade, ::testing::Values(
    UnidadeCase{"EmptyKeepsTheClientEntity", "", kPrefeitura},
    UnidadeCase{"NoDigitsKeepsTheClientEntity", "nenhuma", kPrefeitura},
    UnidadeCase{"PositionSelects", " 0 ", 0},
    UnidadeCase{"BeyondTheListSelectsNothing", "9", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GeneratorScreen, DigitsMixedWithLettersInTheSettingsAreAnError)
{
    abre(2025);
    // Written after the screen has opened, so the error comes out of the explicit load below,
    // where the test can catch it. "1a" mixes a digit with a letter; "nenhuma", with no digit at
    // all, is accepted.
    gravaParametros("[QELVO]\r\nUNIDADE=1a\r\n");
    EXPECT_THROW(m_tela->motor()->carregaParametros(), Error);
}

TEST_F(GeneratorScreen, ClientEntityMissingFromTheListSelectsTheFirst)
{
    instala(2024);
    // None of the fixture's entities has code 99. The fallback is the first entry, unlike a
    // position out of range in the settings, which selects nothing.
    DM->Conexao.execute(u"update CADCLI set EMPRESA = 99"_qs);
    abreTela();
    EXPECT_EQ(combo("CbEnt")->currentIndex(), 0);
}

TEST_F(GeneratorScreen, ClosingMonthUnticksEverythingTickedBefore)
{
    abre(2024);
    box("chkMarcarTodos")->click();
    // One click on the master box reaches the boxes of all the groups. ckConjugarContas is the
    // exception because it is disabled while the PREFEITURA is selected.
    for (const GrupoCaixas& g : gruposDeCaixas())
        for (QCheckBox* b : caixasDe(m_tela, g.nome))
            EXPECT_EQ(b->isChecked(), b->objectName() != u"ckConjugarContas") << b->objectName().toStdString();
    EXPECT_TRUE(box("ckRepasseDuoDecimo")->isChecked());   // hidden before 2026, but enabled

    // Indices start at zero, so 12 is the thirteenth entry, the closing month.
    escolheMes(12);
    for (const char* nome : {"chkMarcarTodos", "chkModulo_I", "chkModulo_II", "chkModulo_III", "chkModulo_IV",
                             "chkModulo_VI", "chkModulo_VII"})
        EXPECT_FALSE(box(nome)->isChecked()) << nome;
    for (const GrupoCaixas& g : gruposDeCaixas())
        for (QCheckBox* b : caixasDe(m_tela, g.nome))
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
}

TEST_F(GeneratorScreen, AprilAfterFebruaryTicksOnlyTheFiscalReportBoxes)
{
    abre(2026);
    escolheMes(1);
    EXPECT_TRUE(box("chkEmpenho")->isChecked());
    EXPECT_TRUE(box("chkReceitasPrimarias")->isChecked());
    EXPECT_FALSE(box("chkOperacoesDeCredito")->isChecked());
    EXPECT_FALSE(box("chkPrevisaoReceita")->isChecked());
    // Each click unticks a box that February had ticked. If April set those groups again, the two
    // would come back ticked, and the checks after the month change would notice.
    box("chkEmpenho")->click();   // the user's own choice
    box("chkReceitasPrimarias")->click();

    escolheMes(3);
    for (QCheckBox* b : caixasDe(m_tela, "grpModulo_IV"))
        EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
    EXPECT_FALSE(box("chkEmpenho")->isChecked());
    EXPECT_FALSE(box("chkReceitasPrimarias")->isChecked());
    // Still ticked from February, which shows that April left the rest of the monthly boxes as
    // they were.
    EXPECT_TRUE(box("chkFornecedor")->isChecked());
    EXPECT_FALSE(box("chkModulo_I")->isChecked());
    EXPECT_FALSE(box("chkPrevisaoReceita")->isChecked());

    escolheMes(0);   // January: module I on, III and IV off
    EXPECT_TRUE(box("chkPrevisaoReceita")->isChecked());
    EXPECT_FALSE(box("chkDespesaComPessoalDetalhada")->isChecked());
    EXPECT_FALSE(box("chkReceitasBalancoOrcamentario")->isChecked());
}

TEST_F(GeneratorScreen, TypedMonthTextOutsideTheListIsItsOwnValue)
{
    abre(2026);
    QComboBox* meses = combo("cbRef");
    // Setting the text of the line edit does not count as choosing an item, so cbRefChange is
    // called by hand after each text.
    meses->lineEdit()->setText(u"13 - encerramento"_qs);   // found without regard to case
    m_tela->cbRefChange();
    EXPECT_FALSE(box("chkModulo_II")->isChecked());
    // "04" matches no item, since the list holds longer texts, and has to act as a month by
    // itself. The closing month has just unticked module II, so finding it ticked again proves
    // that the new text was read.
    meses->lineEdit()->setText(u"04"_qs);
    m_tela->cbRefChange();
    EXPECT_TRUE(box("chkModulo_IV")->isChecked());
    EXPECT_TRUE(box("chkModulo_II")->isChecked());
}

TEST_F(GeneratorScreen, ChamberBoxFollowsTheEntityNameInCapitals)
{
    abre(2026);
    QCheckBox* conjugar = box("ckConjugarContas");
    escolheEntidade(kCamaraMunicipal);
    ASSERT_TRUE(conjugar->isEnabled());
    // A single click ends with the box ticked, so choosing a chamber enables it but does not tick
    // it.
    conjugar->click();
    EXPECT_TRUE(conjugar->isChecked());
    escolheEntidade(1);   // CAMARA without the accent
    EXPECT_TRUE(conjugar->isEnabled());
    EXPECT_TRUE(conjugar->isChecked());
    escolheEntidade(3);   // "Câmara" in mixed case does not count
    EXPECT_FALSE(conjugar->isEnabled());
    EXPECT_FALSE(conjugar->isChecked());
    escolheEntidade(kCamaraMunicipal);
    // The mixed-case entity had unticked the box and coming back to the chamber only enables it,
    // so the tick expected below comes from the month change.
    escolheMes(5);        // the month change applies the rule too
    EXPECT_TRUE(conjugar->isEnabled());
    EXPECT_TRUE(conjugar->isChecked());
    escolheEntidade(kPrefeitura);
    EXPECT_FALSE(conjugar->isEnabled());
    EXPECT_FALSE(box("chkMarcarTodos")->isChecked());
    // The two clicks take the module II cascade both ways while the box is disabled; a cascade
    // that ignored the disabled state could leave it ticked.
    box("chkModulo_II")->click();
    box("chkModulo_II")->click();
    EXPECT_FALSE(conjugar->isChecked());   // a disabled box keeps its state through the cascade
}

// Regression: with memory short, opening the screen blamed the events database ("TCE_PCASP.FDB
// não pôde ser aberta: o arquivo não pode ser lido ou não é uma base de dados") and left an
// unusable screen open, its month and entity lists empty. Memory that runs out while that
// database opens, in the engine or in our own allocation, is told once as memory, and the screen
// closes.
class MemoryAtTheEventsDatabase : public GeneratorScreen, public ::testing::WithParamInterface<test::MemoryCase> {};

TEST_P(MemoryAtTheEventsDatabase, IsToldAsMemoryAndTheScreenCloses)
{
    instala(2026);
    // Created after instala, so the installation has its memory and the shortage strikes only when
    // the named database opens. It stays in force until the test ends.
    const test::FalhaAoAbrir falha(u"TCE_PCASP.FDB"_qs, GetParam().esgota);
    abreTela();
    // Lets the close requested during opening take effect. The screen may then be deleted or
    // merely hidden, and the last check accepts both.
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(m_messages.texts().size(), 1) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_messages.texts()[0].startsWith(u"Falta de memória no computador"_qs)) << m_messages.texts()[0].toStdString();
    EXPECT_TRUE(m_tela.isNull() || !m_tela->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Kinds, MemoryAtTheEventsDatabase, test::formasDeFaltarMemoria(), test::nomeDaForma);

// An attach waits on a thread of its own while the program's stop handling stands (as in the
// program). A thread that cannot start for want of memory is told as memory, once, and the screen
// closes; before, the attach ran without one and the file was blamed, or the screen stayed open.
TEST_F(GeneratorScreen, AThreadThatCannotStartWhenTheEventsDatabaseOpensIsToldAsMemory)
{
    instala(2026);
    retemSinaisDeTermino();
    // Built by hand instead of through abreTela, so that construction has all its memory and the
    // limit covers show alone.
    m_tela = new engine::TFrmGerador;
    {
        // The limit ends with this block, so reading and comparing the messages has normal memory
        // again.
        const test::LimiteDeMemoria limite(2u << 20);
        m_tela->show();
    }
    // Given back before the assertions, because a failing ASSERT leaves the test at once and would
    // carry the handling into the next one.
    liberaSinaisDeTermino();
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(m_messages.texts().size(), 1) << m_messages.texts().join(u'\n').toStdString();
    EXPECT_TRUE(m_messages.texts()[0].startsWith(u"Falta de memória no computador"_qs)) << m_messages.texts()[0].toStdString();
    EXPECT_TRUE(m_tela.isNull() || !m_tela->isVisible());
}

TEST_F(GeneratorScreen, CancelWithoutARunClosesTheScreen)
{
    abre(2026);
    m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs)->click();
    // A deleteLater normally waits for an event loop, and none runs here, so the pending deletions
    // are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_tela.isNull());
    EXPECT_TRUE(m_messages.shown().empty());
}

TEST_F(GeneratorScreen, CancelDuringARunFlagsTheEngineAndGivesTheInputsBack)
{
    abre(2026);
    MotorGerador* motor = m_tela->motor();
    QString ignorado;
    // Disables the inputs through the engine's own commands, as during a run, without starting
    // one. This is all that differs from the test before, where the same button closes the screen.
    for (const char* nome : {"cbRef", "CbEnt"})
        motor->comandoCombo(u"HABILITAR"_qs, false, ignorado, combo(nome));
    QVariant nada;
    motor->comandoEdit(u"HABILITAR"_qs, false, nada, m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs));
    motor->comandoBotao(u"HABILITAR"_qs, false, m_tela->findChild<QToolButton*>(u"sb"_qs));
    motor->comandoBotao(u"HABILITAR"_qs, false, m_tela->findChild<QPushButton*>(u"RzBitBtn1"_qs));

    m_tela->findChild<QPushButton*>(u"RzBitBtn2"_qs)->click();
    EXPECT_FALSE(m_tela.isNull());
    EXPECT_TRUE(motor->Cancelar);
    EXPECT_TRUE(m_messages.shown().empty());   // the run tells its outcome when it has returned
    for (const char* nome : {"cbRef", "CbEnt", "EdtLocal", "sb", "RzBitBtn1"})
        EXPECT_TRUE(m_tela->findChild<QWidget*>(QLatin1String(nome))->isEnabled()) << nome;
}

TEST_F(GeneratorScreen, GenerateShowsTheFileListPage)
{
    abre(2026);
    auto* paginas = m_tela->findChild<QTabWidget*>(u"pgGeracao"_qs);
    // Moves away from the file list first; it is the page shown at opening, so the check would
    // otherwise pass without the button doing anything.
    paginas->setCurrentIndex(1);
    m_tela->findChild<QPushButton*>(u"RzBitBtn1"_qs)->click();
    EXPECT_EQ(paginas->currentWidget()->objectName(), u"tabGeracao"_qs);
}

TEST_F(GeneratorScreen, FolderDialogAppendsTheSeparatorAndCancelKeepsTheText)
{
    abre(2026);
    QString titulo;
    QString resposta = u"/tmp/pacotes"_qs;
    // The callback replaces the real dialog and reads `resposta` by reference, so the test changes
    // the answer between calls. An empty answer stands for a cancelled dialog.
    FolderDialogSeam::instala([&](const QString& t, const QString&) {
        titulo = t;
        return resposta;
    });
    auto* local = m_tela->findChild<QLineEdit*>(u"EdtLocal"_qs);
    m_tela->motor()->comandoBotao(u"CLICK"_qs, {}, m_tela->findChild<QToolButton*>(u"sb"_qs));
    EXPECT_EQ(titulo, u"Selecione onde o Arquivo será Gerado"_qs);
    EXPECT_EQ(local->text(), u"/tmp/pacotes/"_qs);
    resposta.clear();
    m_tela->sbClick();
    EXPECT_EQ(local->text(), u"/tmp/pacotes/"_qs);
    // Removed before the test returns, since the callback refers to local variables.
    FolderDialogSeam::instala({});
}

TEST_F(GeneratorScreen, WheelOverTheFileBoxesScrollsByTwentyPixels)
{
    abre(2026);
    // A low window makes the boxes overflow their area. The scroll range is known only once the
    // pending layout events have run, hence processEvents before it is read.
    m_tela->resize(1002, 500);
    auto* paginas = m_tela->findChild<QTabWidget*>(u"pgGeracao"_qs);
    paginas->setCurrentIndex(1);
    auto* rolagem = m_tela->findChild<QScrollArea*>(u"scrArquivos"_qs);
    QApplication::processEvents();
    // With a smaller range the bar would stop at its end, and two steps down could not reach 40.
    ASSERT_GT(rolagem->verticalScrollBar()->maximum(), 40);
    auto roda = [&](int delta) {
        QWheelEvent evento(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(rolagem->viewport(), &evento);
    };
    // A delta of 120 is one notch and a negative one scrolls down: two notches go from 0 to 40,
    // and one back up gives 20.
    roda(-120);
    roda(-120);
    EXPECT_EQ(rolagem->verticalScrollBar()->value(), 40);
    roda(120);
    EXPECT_EQ(rolagem->verticalScrollBar()->value(), 20);
}

} // namespace
